#pragma once
// The best guess of a whole table by a loop over every one of its patterns:
// what the fast choice among every pattern (BestGuessOfTable) is compared
// with by the tests.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/pattern_length.h"
#include "game/score_code.h"
#include "game/table_view.h"
#include "reference_score.h"
#include "search/table_choice.h"

namespace zembra::test {

// Each pattern of `table` scored against every candidate (table indices),
// its groups counted by the true scores; the first with the smallest
// largest group is kept.
inline TTableChoice BestOfEveryPattern(TTableView table, std::span<const std::int32_t> candidates) {
    return WithPatternLength(table.Length, [&](auto constant) {
        constexpr int Length = decltype(constant)::value;
        std::vector<TScoreCode> codes;
        for (const std::int32_t i : candidates)
            codes.push_back(EncodeScore<Length>(table.Digits(i)));
        TTableChoice best{-1, static_cast<std::int32_t>(candidates.size()) + 1};
        for (std::size_t g = 0; g < table.Entries.size(); ++g) {
            const TScoreCode guess = EncodeScore<Length>(table.Entries[g].Digits);
            std::array<std::int32_t, ScoreKeyCount> counts{};
            for (const TScoreCode& code : codes) ++counts[ScoreKeyOf<Length>(guess, code)];
            const std::int32_t largest = *std::max_element(counts.begin(), counts.end());
            if (largest < best.Largest) best = {static_cast<std::int32_t>(g), largest};
        }
        return best;
    });
}

// The largest group of the candidates by their score against the entry at
// `guess`, by the score's definition.
inline std::int32_t LargestGroupOf(TTableView table, std::span<const std::int32_t> candidates,
                                   std::int32_t guess) {
    std::array<std::int32_t, ScoreKeyCount> counts{};
    for (const std::int32_t i : candidates) {
        const TScore score = ReferenceScore(table.Digits(guess), table.Digits(i), table.Length);
        ++counts[static_cast<std::size_t>(score.Bulls) * ScoreKeyStride +
                 static_cast<std::size_t>(score.Cows)];
    }
    return *std::max_element(counts.begin(), counts.end());
}

}  // namespace zembra::test
