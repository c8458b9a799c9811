#pragma once
// The strongest level's choice as it would be with one counter per answer,
// without the index that 0 bulls with Length cows and 1 bull with 0 cows
// share: lists on which it differs from MinimaxChoice are the ones where the
// shared counter decides.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/game_engine.h"

namespace zembra::test {

inline std::int32_t ChoiceWithSeparateCounters(const TGameEngine& e,
                                               const std::vector<std::int32_t>& set) {
    std::int32_t best = -1;
    std::int32_t bestMax = 0;
    for (const std::int32_t g : set) {
        std::array<std::int32_t, 49> counters{};
        for (const std::int32_t c : set) {
            TGuessRow row{g, -1, -1};
            e.ScorePattern(e.Candidates[static_cast<std::size_t>(c)].Digits, row);
            ++counters[static_cast<std::size_t>(row.Bulls * 7 + row.Cows)];
        }
        const std::int32_t m = *std::max_element(counters.begin(), counters.end());
        if (best < 0 || m < bestMax) {
            best = g;
            bestMax = m;
        }
    }
    return best;
}

}  // namespace zembra::test
