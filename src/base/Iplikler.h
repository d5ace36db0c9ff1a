#pragma once
#include <cstddef>
#include <functional>

// Runs iş(0) ... iş(n - 1), each on a thread of its own (on this one
// when there is one), and waits for all.
void IplikleredeCalistir(size_t n, const std::function<void(size_t)> &is);
// What threads held goes back to the system, not to their arenas.
void IpliklerinBelleginiBirak();
