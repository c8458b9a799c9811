#pragma once
// The game's numbers, each written once: the lengths it plays, the board,
// the digit values, the score keys and the limits of its rules. Every part
// of the engine takes them from here.

#include <cstddef>
#include <cstdint>

namespace zembra {

// Longest pattern the game plays, and the number of slots of every pattern.
inline constexpr int MaxPatternLength = 6;
// Shortest pattern the game plays.
inline constexpr int MinPatternLength = 3;
// Number of rows on the guess board (rows 1 to 30).
inline constexpr int BoardRowCount = 30;

// The values a digit slot holds: 0 to 9.
inline constexpr int DigitValues = 10;
// The digit slot of a padding entry behind the end of a vector kernel's
// list: no digit, so a padding entry scores 0 bulls and 0 common digits
// against any guess.
inline constexpr std::uint8_t PaddingDigit = 0xFF;

// Scores as keys: bulls * ScoreStride + cows, a key of its own for each
// score (no two scores share one), all below ScoreKeyCount.
inline constexpr std::size_t ScoreStride = MaxPatternLength + 1;
inline constexpr std::size_t ScoreKeyCount = ScoreStride * ScoreStride;

// At 6 digits the computer guesses at random while more than this many
// patterns are left, which bounds the minimax to 2000 x 2000 scores.
inline constexpr std::int32_t SixDigitRandomLimit = 2000;
// The hint list shows at most this many eligible patterns.
inline constexpr std::int32_t HintLineLimit = 1000;
// The strongest guess is worked out only for sets of at most this many
// patterns.
inline constexpr std::int32_t StrongestGuessLimit = 10000;

}  // namespace zembra
