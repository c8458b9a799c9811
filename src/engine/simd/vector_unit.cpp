#include "simd/vector_unit.h"

#include <algorithm>
#include <atomic>

#include "simd/vector_lanes.h"

namespace zembra {

namespace {

std::atomic<TVectorUnit> limit{TVectorUnit::Avx512};

// The best unit of the processor (the run-time's checks include the
// operating system's saving of the wider registers).
TVectorUnit ProcessorUnit() {
#if defined(ZEMBRA_AVX2_BUILD)
    static const TVectorUnit best = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
            __builtin_cpu_supports("avx512vl"))
            return TVectorUnit::Avx512;
        return __builtin_cpu_supports("avx2") ? TVectorUnit::Avx2 : TVectorUnit::Portable;
    }();
    return best;
#else
    return TVectorUnit::Portable;
#endif
}

}  // namespace

TVectorUnit ActiveVectorUnit() {
    return std::min(ProcessorUnit(), limit.load(std::memory_order_relaxed));
}

void LimitVectorUnit(TVectorUnit most) { limit.store(most, std::memory_order_relaxed); }

}  // namespace zembra
