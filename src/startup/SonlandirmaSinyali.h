#pragma once
#include <functional>

// SIGTERM (a logout without a session manager, kill, systemd) runs the
// given work on the window's thread, in place of the default end.
namespace SonlandirmaSinyali {
void Kur(std::function<void()> is);
}
