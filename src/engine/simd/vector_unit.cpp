#include <atomic>

#include "simd/vector_lanes.h"

namespace zembra {

namespace {

std::atomic<bool> portableAsked{false};

bool ProcessorHasAvx2() {
#if defined(ZEMBRA_AVX2_BUILD)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

}  // namespace

TVectorUnit ActiveVectorUnit() {
    if (portableAsked.load(std::memory_order_relaxed)) return TVectorUnit::Portable;
    return ProcessorHasAvx2() ? TVectorUnit::Avx2 : TVectorUnit::Portable;
}

void UsePortableVectorUnit(bool portable) {
    portableAsked.store(portable, std::memory_order_relaxed);
}

}  // namespace zembra
