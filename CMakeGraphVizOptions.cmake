# cmake --graphviz draws the rooms and the programs, not the tests or the checks.
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^sina_" "^carpisma_" "_odasi$" "^dervana_sina$" "^dervana_kaynaklari" "_resources_" "^dervana_kitaplik$")
