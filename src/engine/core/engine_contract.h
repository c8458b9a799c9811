#pragma once
// The refusal of an engine operation called outside what it relies on. The
// game itself keeps every operation's terms (see game_engine.h), so it never
// meets one; a caller that uses the engine as a library on its own does, and
// gets the operation's name and the broken term instead of a corrupted table
// or a write past the board. A refused call changes nothing of the engine.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/game_constants.h"

namespace zembra {

class TEngineContractError : public std::invalid_argument {
public:
    TEngineContractError(const std::string& operation, const std::string& term)
        : std::invalid_argument(operation + ": " + term), operation_(operation), term_(term) {}

    // The refused operation, e.g. "ChooseNextGuess".
    const std::string& Operation() const { return operation_; }
    // The term the call broke, e.g. "GuessCount 30 is outside 0 to 29".
    const std::string& Term() const { return term_; }

private:
    std::string operation_;
    std::string term_;
};

// Whether a pattern of `length` digits can be played: 3 to 6.
constexpr bool IsPlayableLength(std::int32_t length) {
    return length >= MinPatternLength && length <= MaxPatternLength;
}

// Refuses `operation` for a pattern length of `length` digits, one that
// cannot be played. Every entry point of the engine that is given a length,
// or a table with its length, refuses any length outside 3 to 6 this way:
// none clamps it, counts it as another length or answers nothing.
[[noreturn]] void RefuseLength(const char* operation, std::int32_t length);

// Refuses `operation` unless a pattern length of `length` digits can be
// played: 3 to 6 (MinPatternLength to MaxPatternLength), what a pattern's
// slots hold. Returns `length`, for a constructor's initialiser.
// Inline, so that the compiler knows the length's range after the check.
inline std::int32_t RequirePlayableLength(const char* operation, std::int32_t length) {
    if (!IsPlayableLength(length)) RefuseLength(operation, length);
    return length;
}

}  // namespace zembra
