/*
 * Counts the bits of the Linux affinity mask, and falls back to the standard library's thread
 * count elsewhere or on failure.
 */
#include "search/cpu_affinity.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace zembra {

std::int32_t UsableCores() {
#if defined(__linux__)
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        const int count = CPU_COUNT(&mask);
        if (count > 0) return count;
    }
#endif
    // hardware_concurrency may return 0 for an unknown count, which the floor turns into 1.
    return std::max<std::int32_t>(1,
                                  static_cast<std::int32_t>(std::thread::hardware_concurrency()));
}

}  // namespace zembra
