#pragma once
// Runs the vector kernels on one unit for a scope's lifetime: the portable
// one, which a processor with AVX2 would otherwise never run, or the best.

#include "simd/vector_lanes.h"

namespace zembra::test {

// On the portable unit (or the best) while it lives, then on the best again.
class TPortableVectors {
public:
    explicit TPortableVectors(bool portable) { UsePortableVectorUnit(portable); }
    ~TPortableVectors() { UsePortableVectorUnit(false); }
    TPortableVectors(const TPortableVectors&) = delete;
    TPortableVectors& operator=(const TPortableVectors&) = delete;
};

}  // namespace zembra::test
