#pragma once
// Patterns, candidate-table entries and the engine's half of a guess row.

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_constants.h"

namespace zembra {

// Six digit slots, slot 0 the leftmost digit. Only the first PatternLength
// slots belong to the pattern; a slot holding a value above 9 comes from a
// typed non-digit and makes the pattern invalid.
using TPattern = std::array<std::uint8_t, MaxPatternLength>;

// One entry of the candidate table.
struct TCandidate {
    TPattern Digits{};
    std::uint8_t Eligible = 0;  // 1 while the entry may still be the secret
};

// The bytes of one table entry, as the passes that read the table in place
// step through it.
inline constexpr std::size_t EntryBytes = sizeof(TCandidate);

// The data of one guess: an index into the candidate table and its score.
// Bulls and Cows are -1 for a computer guess that is not scored yet.
struct TGuessRow {
    std::int32_t CandidateIndex = 0;
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
};

// State of the current game.
enum TGameOutcome : std::uint8_t {
    goPlaying = 0,
    goSolved = 1,
    goOutOfGuesses = 2,
    goStopped = 3,
    goBadScoring = 4,
};

}  // namespace zembra
