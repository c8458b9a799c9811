// The computer's reason for each of its guesses, checked on whole
// self-scored games at every level: the rule named, the largest group any
// score leaves (counted by ScorePattern over the eligible entries), and the
// patterns its score left (as the next elimination counts them).

#include "reviews/guess_reason.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "fake_host.h"
#include "game/random.h"
#include "self_play.h"

namespace zembra::test {
namespace {

// Groups are keyed by the true bulls and cows, not by the minimax's shared counter. The latest
// row's score must not have been applied to the table yet, since the count runs over the entries
// eligible when the guess was chosen.
std::int32_t PlainLargest(const TGameEngine& e) {
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> groups;
    std::int32_t largest = 0;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        if (e.Candidates[static_cast<std::size_t>(i)].Eligible == 0) continue;
        TGuessRow work{i, -1, -1};
        e.ScorePattern(e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits, work);
        // A new group starts at zero in the map, so the increment yields its size so far, and the
        // maximum is kept without a second pass.
        largest = std::max(largest, ++groups[{work.Bulls, work.Cows}]);
    }
    return largest;
}

struct TLevelCase {
    std::int32_t Length;
    bool Repeats;
    std::int32_t Level;
    TGuessRule Later;  // the rule from the third guess on, but for the only pattern left
};

TEST(guess_review_reason, EveryGuessOfASelfScoredGameHasItsReason) {
    const TLevelCase cases[] = {
        {4, true, 1, TGuessRule::grFirstWeak},     {4, false, 2, TGuessRule::grFirstFitting},
        {4, true, 3, TGuessRule::grMinimax},       {3, true, 3, TGuessRule::grMinimax},
        {5, false, 2, TGuessRule::grFirstFitting}, {6, false, 3, TGuessRule::grMinimax},
    };
    for (const TLevelCase& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.Length) + ", level " + std::to_string(c.Level));
        TEngineSetup setup(c.Length, c.Repeats, c.Level);
        TGameEngine& e = setup.Engine;
        RandSeed(20261225);
        e.MakeRandomPattern(e.Target);
        // No elimination has run before the first guess, so the count is set to the whole table by
        // hand.
        e.Remaining = e.CandidateCount;
        e.ChooseFirstGuess();
        for (;;) {
            // The reason is taken before the row is scored, while the eligible entries are still
            // those the guess was chosen among; PlainLargest relies on the same state.
            const TGuessReason reason = ExplainLatestGuess(e);
            EXPECT_EQ(reason.Largest, PlainLargest(e));
            EXPECT_EQ(reason.WeakRule, c.Level == 1);
            if (e.GuessCount == 1) {
                EXPECT_EQ(reason.Rule, e.OpeningCount > 0 ? TGuessRule::grOpeningList
                                                          : TGuessRule::grRandomFirst);
                EXPECT_EQ(reason.Among, e.TableSize);
            } else if (e.GuessCount == 2) {
                // This branch comes before the six-digit one because the second guess is named a
                // random second guess even with more than 2000 patterns left.
                EXPECT_EQ(reason.Rule, TGuessRule::grRandomSecond);
            } else if (c.Length == 6 && reason.Among > 2000) {
                EXPECT_EQ(reason.Rule, TGuessRule::grRandomSixDigit);
            } else {
                // With one pattern left every level names grOnlyOne, whatever its usual rule.
                EXPECT_EQ(reason.Rule, reason.Among == 1 ? TGuessRule::grOnlyOne : c.Later);
                EXPECT_EQ(reason.Among, e.Remaining);
            }
            ScoreLatestGuess(e);
            // The count is taken between scoring and the next choice, because ChooseNextGuess
            // strikes entries by this score and updates Remaining. After the last row no
            // elimination follows, so that count is not compared.
            const std::int32_t left = PatternsLeftByLatestScore(e);
            if (e.Outcome != goPlaying) break;
            e.ChooseNextGuess();
            // True scores always keep the target eligible, so a dead end here means a wrong
            // elimination, and the assertion leaves the loop at once.
            ASSERT_NE(e.Outcome, goBadScoring);
            // The elimination of the scored row left exactly what was said.
            EXPECT_EQ(e.Remaining, left) << "row " << e.GuessCount - 1;
        }
    }
}

TEST(guess_review_reason, TextsNameTheRuleAndWhatItLeaves) {
    // The numbers are the patterns chosen among, then the largest group: 340 and 12 become "at
    // most 12 of 340".
    EXPECT_EQ(ReasonText({TGuessRule::grMinimax, 340, 12, false}),
              "Chosen by the minimax of \"Smarter than you\" among 340 patterns; it leaves at "
              "most 12 of 340 patterns, whatever the score");
    // The weak flag changes the second half of the sentence: it speaks of patterns a score fits,
    // not of patterns the guess leaves.
    EXPECT_EQ(ReasonText({TGuessRule::grFirstWeak, 50, 9, true}),
              "The first pattern that the weak rule keeps (\"Not real dumb\"); any score fits at "
              "most 9 of the 50 patterns left");
    // A count of 1 takes the singular "pattern", here and in ScoreLeftText.
    EXPECT_EQ(ReasonText({TGuessRule::grOnlyOne, 1, 1, false}),
              "The only pattern left; it leaves at most 1 of 1 pattern, whatever the score");
    EXPECT_EQ(ScoreLeftText(1), "Its score left 1 pattern");
    EXPECT_EQ(ScoreLeftText(1260), "Its score left 1260 patterns");
}

}  // namespace
}  // namespace zembra::test
