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

#include "core/pattern_length.h"
#include "core/scoring.h"
#include "core/table_view.h"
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
            TScoreTally counts{};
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
    TScoreTally counts{};
    for (const std::int32_t i : candidates) {
        const TScore score = ReferenceScore(table.Digits(guess), table.Digits(i), table.Length);
        ++counts[ScoreKey(score.Bulls, score.Cows)];
    }
    return *std::max_element(counts.begin(), counts.end());
}

}  // namespace zembra::test
