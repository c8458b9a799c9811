#pragma once
// Why the computer made its latest guess, and what the guess and its score
// leave: the words beside each of the computer's rows.

#include <cstdint>
#include <string>

#include "core/guess_rule.h"
#include "core/row_tally.h"

namespace zembra {

struct TGuessReason {
    TGuessRule Rule = TGuessRule::grRandomFirst;
    // Patterns still held possible when the guess was chosen.
    std::int32_t Among = 0;
    // The largest group of them that any score of the guess leaves.
    std::int32_t Largest = 0;
    // The weak rule of "Not real dumb" keeps more than the exact groups.
    bool WeakRule = false;
};

// What a guess's score left of the patterns held possible when it was
// chosen, the guess itself struck out.
struct TScoreLeft {
    // By the rule of the level, as the next elimination counts them.
    std::int32_t Left = 0;
    // Those that give the guess exactly its score: Left at the exact levels.
    std::int32_t Fitting = 0;
    // The level's weak rule ("Not real dumb") counted Left.
    bool WeakRule = false;
    // The score had every digit in place: the guess was the pattern.
    bool Solved = false;
};

// The reason and the score's count of a row from its tally over the rows as
// they stand (TGameEngine::TallyRows), with the rule that chose its guess:
// what a row says once an earlier score was corrected.
TGuessReason ReasonOfTally(TGuessRule rule, const TRowTally& tally, bool weakRule);
TScoreLeft ScoreLeftOfTally(const TRowTally& tally, bool weakRule, bool solved);

// "Chosen by the minimax among 340 patterns: it leaves at most 12 of 340
// patterns, whatever the score"; at the weak rule's level, the weak rule's
// count and the exact group each named for what it is.
std::string ReasonText(const TGuessReason& reason);
// "Its score left 12 patterns"; "It was the pattern"; at the weak rule's
// level "Its score fits 12 patterns exactly; the weak rule keeps 40".
std::string ScoreLeftText(const TScoreLeft& left);

}  // namespace zembra
