#pragma once
#include "base/Hata.h"

#include <exception>
#include <functional>

// Ends the process at once with the given exit code. Tests replace the
// ending with one that throws, so they can watch it happen.
[[noreturn]] void SureciBitir(int kod);
void SurecBitiriciKur(std::function<void(int)> bitirici);

// Shows the fatal report for the error and ends the process.
[[noreturn]] void BeklenmeyenHataBildir(const Hata &hata);
// Any exception caught at the top of a handler.
[[noreturn]] void BeklenmeyenHataBildir(const std::exception &hata);
// A server's failure (the connection lost, a statement refused or out of
// time) ends only the step that met it: it is told and the program goes
// on, the store reconnecting by itself. Whether the error was one.
bool SunucuHatasiysaBildir(const std::exception &hata);


// The step of an error-ignoring handler: a failure is passed over and
// the handler goes on with its next step.
template <typename Is> void HatayiGec(Is is)
{
    try {
        is();
    } catch (...) {
    }
}
