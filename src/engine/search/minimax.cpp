#include "search/minimax.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/engine_contract.h"
#include "core/scoring.h"

namespace zembra {

namespace {

// One counter per answer index: up to 6 bulls * 6 + 0 cows = 36.
constexpr std::size_t CounterCount = 37;

}  // namespace

std::int32_t LargestCounter(TTableView table, std::span<const std::int32_t> eligible,
                            std::int32_t g) {
    RequirePlayableLength("LargestCounter", table.Length);
    std::array<std::int32_t, CounterCount> counters{};
    const TPattern& guess = table.Digits(g);
    for (const std::int32_t c : eligible) {
        std::int32_t bulls = 0;
        std::int32_t cows = 0;
        ScorePair(table.Digits(c), guess, table.Length, bulls, cows);
        const std::int32_t score = bulls * table.Length + cows;
        ++counters[static_cast<std::size_t>(score)];
    }
    return *std::max_element(counters.begin(), counters.end());
}

std::int32_t MinimaxChoice(TTableView table, std::span<const std::int32_t> eligible,
                           std::int32_t bound) {
    RequirePlayableLength("MinimaxChoice", table.Length);
    std::int32_t best = -1;
    std::int32_t bestMax = bound;
    // A set can leave every candidate at or above the bound (59049 patterns
    // of five digits with repeats left by 00000 scored 0/0): then the first
    // candidate with the smallest largest counter is taken, so that a guess
    // is always made.
    std::int32_t fallback = -1;
    std::int32_t fallbackMax = 0;
    for (const std::int32_t g : eligible) {
        const std::int32_t m = LargestCounter(table, eligible, g);
        if (m < bestMax) {
            best = g;
            bestMax = m;
        }
        if (fallback < 0 || m < fallbackMax) {
            fallback = g;
            fallbackMax = m;
        }
    }
    return best >= 0 ? best : fallback;
}

}  // namespace zembra
