# dervana_soname(VAR LIBRARY): the soname of a shared library, for the
# libraries the program loads itself when first used.
function(dervana_soname degisken kitaplik)
  execute_process(COMMAND objdump -p ${kitaplik} OUTPUT_VARIABLE cikti RESULT_VARIABLE sonuc)
  string(REGEX MATCH "SONAME +([^ \n]+)" _ "${cikti}")
  if(NOT sonuc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "${kitaplik}: soname okunamadı")
  endif()
  set(${degisken} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
