#pragma once
// The rules by which the computer chooses a guess: the choice records the
// one it used for each row, and the reasons read that record.

#include <cstdint>

namespace zembra {

// The rule that chose a guess.
enum class TGuessRule : std::uint8_t {
    grOpeningList,     // the strongest level's first guess, from the opening list
    grRandomFirst,     // the first guess, at random
    grRandomSecond,    // the second guess, at random
    grRandomSixDigit,  // 6 digits with more than SixDigitRandomLimit left, at random
    grFirstFitting,    // "Pretty smart": the first pattern that fits every score
    grFirstWeak,       // "Not real dumb": the first pattern that the weak rule keeps
    grMinimax,         // "Smarter than you": the minimax
    grOnlyOne,         // the only pattern left
};

}  // namespace zembra
