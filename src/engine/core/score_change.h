#pragma once
// A new score for one scored row of the current game.

#include <cstdint>

namespace zembra {

struct TScoreChange {
    std::int32_t Row = 0;  // the board's row, 1-based
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
    bool operator==(const TScoreChange&) const = default;
};

}  // namespace zembra
