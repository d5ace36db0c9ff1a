#include "base/Iplikler.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <thread>
#include <vector>

// Runs iş(0) ... iş(n - 1), each on a thread of its own (on this one
// when there is one), and waits for all.
void IplikleredeCalistir(size_t n, const std::function<void(size_t)> &is)
{
    if (n == 1) {
        is(0);
        return;
    }
    std::vector<std::thread> iplikler;
    for (size_t i = 0; i < n; ++i)
        iplikler.emplace_back(is, i);
    for (std::thread &t : iplikler)
        t.join();
}

void IpliklerinBelleginiBirak()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
