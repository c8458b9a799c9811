/*
 * Turns the counts of one row into English: why its guess was chosen, and what its score left.
 * ReasonOfTally and ScoreLeftOfTally copy the counts they need out of the tally, and ReasonText
 * and ScoreLeftText later word those records without going back to the patterns. Under the weak
 * rule both texts tell exact fits apart from the patterns that rule holds.
 */
#include "reviews/guess_reason.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/game_constants.h"
#include "reviews/review_words.h"

namespace zembra {

namespace {

std::string Patterns(std::int32_t count) { return CountText(count, "pattern", "patterns"); }

// The rule that chose the guess, in words.
std::string RuleText(TGuessRule rule, std::int32_t among) {
    switch (rule) {
        case TGuessRule::grOpeningList:
            return "Chosen from the opening list";
        case TGuessRule::grRandomFirst:
            return "The first guess, chosen at random";
        case TGuessRule::grRandomSecond:
            return "The second guess, chosen at random";
        case TGuessRule::grRandomSixDigit:
            return "Chosen at random: at 6 digits the computer guesses at random while more than " +
                   std::to_string(SixDigitRandomLimit) + " patterns are left";
        case TGuessRule::grFirstFitting:
            return "The first pattern that fits every score (\"Pretty smart\")";
        case TGuessRule::grFirstWeak:
            return "The first pattern that the weak rule keeps (\"Not real dumb\")";
        // The one rule whose wording uses `among`; ReasonText then names that count a second time.
        case TGuessRule::grMinimax:
            return "Chosen by the minimax of \"Smarter than you\" among " + Patterns(among);
        case TGuessRule::grOnlyOne:
            return "The only pattern left";
    }
    // A rule without a case above gives no words, so ReasonText would begin at its semicolon.
    return {};
}

}  // namespace

TGuessReason ReasonOfTally(TGuessRule rule, const TRowTally& tally, bool weakRule) {
    // Values are matched by position, not by name, so their order must follow TGuessReason.
    return {rule, tally.Among, tally.Largest, weakRule};
}

TScoreLeft ScoreLeftOfTally(const TRowTally& tally, bool weakRule, bool solved) {
    return {tally.Left, tally.Fitting, weakRule, solved};
}

std::string ReasonText(const TGuessReason& reason) {
    const std::string rule = RuleText(reason.Rule, reason.Among);
    if (reason.WeakRule) {
        return rule + "; the weak rule holds " + Patterns(reason.Among) +
               " possible, and any one score of this guess fits at most " +
               std::to_string(reason.Largest) + " of them exactly";
    }
    return rule + "; it leaves at most " + std::to_string(reason.Largest) + " of " +
           Patterns(reason.Among) + ", whatever the score";
}

std::string ScoreLeftText(const TScoreLeft& left) {
    // Tested first, so a solved row ignores its counts, whichever rule was used.
    if (left.Solved) return "It was the pattern";
    if (left.WeakRule) {
        // With Fitting 3 and Left 12, 3 fit exactly while 12 are kept.
        return "Its score fits " + Patterns(left.Fitting) + " exactly; the weak rule keeps " +
               std::to_string(left.Left);
    }
    return "Its score left " + Patterns(left.Left);
}

}  // namespace zembra
