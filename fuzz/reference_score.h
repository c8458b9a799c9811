#pragma once
// What the fuzz targets of the engine share: a check that stops the run on
// the first failure, and the score of two patterns by its definition.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/pattern.h"

namespace zembra::fuzz {

// Ends the run with `what` when `ok` is false, so that libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

struct TScore {
    std::int32_t Bulls;
    std::int32_t Cows;
};

// Bulls by position; common digits as the smaller count per digit value.
inline TScore ReferenceScore(const TPattern& a, const TPattern& b, std::int32_t length) {
    std::array<int, 10> countA{};
    std::array<int, 10> countB{};
    std::int32_t bulls = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        if (a[i] == b[i]) ++bulls;
        ++countA[a[i]];
        ++countB[b[i]];
    }
    std::int32_t common = 0;
    for (int d = 0; d < 10; ++d) common += std::min(countA[d], countB[d]);
    return {bulls, common - bulls};
}

}  // namespace zembra::fuzz
