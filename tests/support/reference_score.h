#pragma once
// The score of two patterns by its definition, written out plainly: what the
// engine's scoring is compared with by the tests, the fuzz targets and the
// scripted user of the window tests.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/pattern.h"

namespace zembra::test {

struct TScore {
    std::int32_t Bulls;
    std::int32_t Cows;

    friend bool operator==(const TScore&, const TScore&) = default;
};

// Bulls by position; common digits as the smaller count per digit value;
// cows the common digits that are not bulls. Reads the first `length` slots.
inline TScore ReferenceScore(const TPattern& a, const TPattern& b, std::int32_t length) {
    std::array<int, 10> countA{};
    std::array<int, 10> countB{};
    std::int32_t bulls = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(length); ++i) {
        if (a[i] == b[i]) ++bulls;
        ++countA[a[i]];
        ++countB[b[i]];
    }
    std::int32_t common = 0;
    for (std::size_t d = 0; d < 10; ++d) common += std::min(countA[d], countB[d]);
    return {bulls, common - bulls};
}

}  // namespace zembra::test
