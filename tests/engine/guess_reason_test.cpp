// The computer's reason for each of its guesses, checked on whole
// self-scored games at every level: the rule named, the largest group any
// score leaves (counted by ScorePattern over the eligible entries), and the
// patterns its score left (as the next elimination counts them).

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/random.h"
#include "fake_host.h"
#include "game/game_reviews.h"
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

// The eligible entries but the latest guess's own that give it exactly its
// score, by ScorePattern.
std::int32_t PlainFitting(const TGameEngine& e) {
    const TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
    std::int32_t fitting = 0;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        if (i == row.CandidateIndex || e.Candidates[static_cast<std::size_t>(i)].Eligible == 0)
            continue;
        TGuessRow work{i, -1, -1};
        e.ScorePattern(e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits, work);
        fitting += work.Bulls == row.Bulls && work.Cows == row.Cows ? 1 : 0;
    }
    return fitting;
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
        e.Remaining = e.CandidateCount;
        e.ChooseFirstGuess();
        for (;;) {
            const TGuessReason reason = ExplainLatestGuess(e);
            EXPECT_EQ(reason.Largest, PlainLargest(e));
            EXPECT_EQ(reason.WeakRule, c.Level == 1);
            if (e.GuessCount == 1) {
                EXPECT_EQ(reason.Rule, e.OpeningCount > 0 ? TGuessRule::grOpeningList
                                                          : TGuessRule::grRandomFirst);
                EXPECT_EQ(reason.Among, e.TableSize);
            } else if (e.GuessCount == 2) {
                EXPECT_EQ(reason.Rule, TGuessRule::grRandomSecond);
            } else if (c.Length == 6 && reason.Among > 2000) {
                EXPECT_EQ(reason.Rule, TGuessRule::grRandomSixDigit);
            } else {
                EXPECT_EQ(reason.Rule, reason.Among == 1 ? TGuessRule::grOnlyOne : c.Later);
                EXPECT_EQ(reason.Among, e.Remaining);
            }
            ScoreLatestGuess(e);
            const std::int32_t left = PatternsLeftByLatestScore(e);
            const TScoreLeft counted = LatestScoreLeft(e);
            EXPECT_EQ(counted.Left, left);
            EXPECT_EQ(counted.Fitting, PlainFitting(e));
            EXPECT_EQ(counted.Solved, e.Outcome == goSolved);
            if (e.Outcome != goPlaying) break;
            e.ChooseNextGuess();
            ASSERT_NE(e.Outcome, goBadScoring);
            // The elimination of the scored row left exactly what was said.
            EXPECT_EQ(e.Remaining, left) << "row " << e.GuessCount - 1;
        }
    }
}

TEST(guess_review_reason, TextsNameTheRuleAndWhatItLeaves) {
    EXPECT_EQ(ReasonText({TGuessRule::grMinimax, 340, 12, false}),
              "Chosen by the minimax of \"Smarter than you\" among 340 patterns; it leaves at "
              "most 12 of 340 patterns, whatever the score");
    // The weak rule's count and the exact group, each named for what it is.
    EXPECT_EQ(ReasonText({TGuessRule::grFirstWeak, 10000, 3052, true}),
              "The first pattern that the weak rule keeps (\"Not real dumb\"); the weak rule "
              "holds 10000 patterns possible, and any one score of this guess fits at most 3052 "
              "of them exactly");
    EXPECT_EQ(ReasonText({TGuessRule::grOnlyOne, 1, 1, false}),
              "The only pattern left; it leaves at most 1 of 1 pattern, whatever the score");
    const std::pair<TScoreLeft, const char*> scores[] = {
        {{1, 1, false, false}, "Its score left 1 pattern"},
        {{1260, 1260, false, false}, "Its score left 1260 patterns"},
        {{7076, 2990, true, false},
         "Its score fits 2990 patterns exactly; the weak rule keeps 7076"},
        {{1, 1, true, false}, "Its score fits 1 pattern exactly; the weak rule keeps 1"},
        // The winning guess left nothing: it was the pattern, at any level.
        {{0, 0, false, true}, "It was the pattern"},
        {{0, 0, true, true}, "It was the pattern"},
    };
    for (const auto& [left, text] : scores) EXPECT_EQ(ScoreLeftText(left), text);
}

// The tally of every row over the rows as they stand is what each row's
// reason and score line counted when it was played, at every level.
TEST(guess_review_reason, TallyOfTheRowsIsWhatEachRowCountedInPlay) {
    const TLevelCase cases[] = {
        {4, true, 1, TGuessRule::grFirstWeak},
        {4, false, 2, TGuessRule::grFirstFitting},
        {5, true, 3, TGuessRule::grMinimax},
    };
    for (const TLevelCase& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.Length) + ", level " + std::to_string(c.Level));
        TEngineSetup setup(c.Length, c.Repeats, c.Level);
        TGameEngine& e = setup.Engine;
        RandSeed(20261226);
        e.MakeRandomPattern(e.Target);
        e.Remaining = e.CandidateCount;
        e.ChooseFirstGuess();
        std::vector<TGameEngine::TRowTally> played;
        for (;;) {
            const TGuessReason reason = ExplainLatestGuess(e);
            // The row that awaits its score is tallied without one (the
            // first row keeps the score it had until it is scored).
            const std::vector<TGameEngine::TRowTally> awaiting = e.TallyRows();
            ASSERT_EQ(awaiting.size(), static_cast<std::size_t>(e.GuessCount));
            EXPECT_EQ(awaiting.back().Among, reason.Among);
            EXPECT_EQ(awaiting.back().Largest, reason.Largest);
            if (e.GuessCount > 1) {
                EXPECT_EQ(awaiting.back().Left, -1);
            }
            ScoreLatestGuess(e);
            const TScoreLeft left = LatestScoreLeft(e);
            played.push_back({reason.Among, reason.Largest, left.Left, left.Fitting});
            if (e.Outcome != goPlaying) break;
            e.ChooseNextGuess();
            ASSERT_NE(e.Outcome, goBadScoring);
        }
        const std::vector<TGameEngine::TRowTally> tallies = e.TallyRows();
        ASSERT_EQ(tallies.size(), played.size());
        for (std::size_t r = 0; r < played.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            EXPECT_EQ(tallies[r].Among, played[r].Among);
            EXPECT_EQ(tallies[r].Largest, played[r].Largest);
            EXPECT_EQ(tallies[r].Left, played[r].Left);
            EXPECT_EQ(tallies[r].Fitting, played[r].Fitting);
        }
    }
}

}  // namespace
}  // namespace zembra::test
