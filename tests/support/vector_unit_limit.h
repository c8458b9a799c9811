#pragma once
// Runs the vector kernels on the best build up to one unit for a scope's
// lifetime: the portable one or the AVX2 one, which a processor with more
// would otherwise never run, or the best.

#include "simd/vector_lanes.h"

namespace zembra::test {

// Within `most` while it lives, then on the best again.
class TVectorUnitLimit {
public:
    explicit TVectorUnitLimit(TVectorUnit most) { LimitVectorUnit(most); }
    ~TVectorUnitLimit() { LimitVectorUnit(TVectorUnit::Avx512); }
    TVectorUnitLimit(const TVectorUnitLimit&) = delete;
    TVectorUnitLimit& operator=(const TVectorUnitLimit&) = delete;
};

// The portable unit where `portable` holds, else the best.
inline TVectorUnit PortableOrBest(bool portable) {
    return portable ? TVectorUnit::Portable : TVectorUnit::Avx512;
}

}  // namespace zembra::test
