#pragma once
// Why the computer made its latest guess, and what the guess and its score
// leave: the words beside each of the computer's rows.

#include <cstdint>
#include <string>

namespace zembra {

class TGameEngine;

// The rule that chose a guess.
enum class TGuessRule : std::uint8_t {
    grOpeningList,     // the strongest level's first guess, from the opening list
    grRandomFirst,     // the first guess, at random
    grRandomSecond,    // the second guess, at random
    grRandomSixDigit,  // 6 digits with more than 2000 patterns left, at random
    grFirstFitting,    // "Pretty smart": the first pattern that fits every score
    grFirstWeak,       // "Not real dumb": the first pattern that the weak rule keeps
    grMinimax,         // "Smarter than you": the minimax
    grOnlyOne,         // the only pattern left
};

struct TGuessReason {
    TGuessRule Rule = TGuessRule::grRandomFirst;
    // Patterns still held possible when the guess was chosen.
    std::int32_t Among = 0;
    // The largest group of them that any score of the guess leaves.
    std::int32_t Largest = 0;
    // The weak rule of "Not real dumb" keeps more than the exact groups.
    bool WeakRule = false;
};

// The reason for the latest guess, Guesses[GuessCount], read right after
// ChooseFirstGuess or ChooseNextGuess has added it (the Eligible flags, the
// level and the counters as the choice left them).
TGuessReason ExplainLatestGuess(const TGameEngine& engine);

// The patterns that the latest guess's score leaves, by the rule of the
// level, as the next elimination will count them: the eligible entries that
// agree with the score, the guess itself struck out. Read once the latest
// row is scored.
std::int32_t PatternsLeftByLatestScore(const TGameEngine& engine);

// "Chosen by the minimax among 340 patterns: it leaves at most 12 of 340
// patterns, whatever the score".
std::string ReasonText(const TGuessReason& reason);
// "Its score left 12 patterns".
std::string ScoreLeftText(std::int32_t left);

}  // namespace zembra
