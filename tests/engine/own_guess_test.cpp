// A guess of the user's own in the row that awaits its score: a book's
// puzzle typed in as given rows, each replacing the computer's guess and
// scored at once. After each entry the engine's state is checked against a
// literal replay of the rows: the eligible set by the plain score of every
// table pattern against every given row (at the weak rule's level, an
// engine that was handed the same rows as scored guesses), and the
// computer's next guess by the level's rule over that set.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine_contract.h"
#include "core/random.h"
#include "fake_host.h"
#include "reference_score.h"
#include "search/minimax.h"

namespace zembra::test {
namespace {

struct OwnGuessCase {
    const char* name;
    std::int32_t length;
    bool repeats;
    std::int32_t level;
    const char* secret;  // the book's answer, which scores every given row
    std::vector<const char*> given;
};

class BookPuzzleTest : public ::testing::TestWithParam<OwnGuessCase> {};

// The entries that give every row exactly its score, no row's guess among
// them.
std::vector<std::int32_t> LiteralSurvivors(const TGameEngine& e,
                                           const std::vector<TGuessRow>& rows) {
    std::vector<std::int32_t> kept;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        bool fits = true;
        for (const TGuessRow& row : rows) {
            const TScore s =
                ReferenceScore(e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits,
                               e.Candidates[static_cast<std::size_t>(i)].Digits, e.PatternLength);
            fits = fits && i != row.CandidateIndex && s.Bulls == row.Bulls && s.Cows == row.Cows;
        }
        if (fits) kept.push_back(i);
    }
    return kept;
}

// The same rows handed to a fresh engine as its own scored guesses.
std::vector<std::int32_t> ReplayedSurvivors(const OwnGuessCase& c,
                                            const std::vector<TGuessRow>& rows) {
    TEngineSetup replay(c.length, c.repeats, c.level);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        replay.Engine.GuessCount = static_cast<std::int32_t>(r + 1);
        replay.Engine.Guesses[r + 1] = rows[r];
        replay.Engine.EliminateCandidates();
    }
    return EligibleIndices(replay.Engine);
}

TEST_P(BookPuzzleTest, EachGivenRowLeavesWhatALiteralReplayLeaves) {
    const OwnGuessCase& c = GetParam();
    TEngineSetup setup(c.length, c.repeats, c.level);
    TGameEngine& e = setup.Engine;
    const TPattern secret = ToPattern(e, c.secret);
    RandSeed(39);
    e.Remaining = e.CandidateCount;
    e.ChooseFirstGuess();
    std::vector<TGuessRow> rows;
    for (const char* text : c.given) {
        SCOPED_TRACE(text);
        const std::int32_t k = e.GuessCount;
        const std::vector<std::int32_t> eligibleBefore = EligibleIndices(e);
        const std::int32_t remainingBefore = e.Remaining;
        const std::int32_t index = IndexOf(e, text);
        ASSERT_GE(index, 0);
        e.ReplaceLatestGuess(index);
        // The row takes the guess unscored; nothing else moves.
        EXPECT_EQ(e.GuessCount, k);
        EXPECT_EQ(e.Guesses[static_cast<std::size_t>(k)].CandidateIndex, index);
        EXPECT_EQ(e.Guesses[static_cast<std::size_t>(k)].Bulls, -1);
        EXPECT_EQ(e.Guesses[static_cast<std::size_t>(k)].Cows, -1);
        EXPECT_EQ(EligibleIndices(e), eligibleBefore);
        EXPECT_EQ(e.Remaining, remainingBefore);

        e.ScorePattern(secret, e.Guesses[static_cast<std::size_t>(k)]);
        rows.push_back(e.Guesses[static_cast<std::size_t>(k)]);
        e.ChooseNextGuess();
        ASSERT_EQ(e.Outcome, goPlaying);
        ASSERT_EQ(e.GuessCount, k + 1);
        const std::vector<std::int32_t> kept =
            c.level == 1 ? ReplayedSurvivors(c, rows) : LiteralSurvivors(e, rows);
        EXPECT_EQ(EligibleIndices(e), kept);
        EXPECT_EQ(e.Remaining, static_cast<std::int32_t>(kept.size()));
        const std::int32_t chosen = e.Guesses[static_cast<std::size_t>(k + 1)].CandidateIndex;
        if (k + 1 == 2) {
            // The second guess is drawn at random from the eligible set.
            EXPECT_NE(std::find(kept.begin(), kept.end(), chosen), kept.end());
        } else if (c.level == 3) {
            EXPECT_EQ(chosen, MinimaxChoice(e.Table(), kept));
        } else {
            EXPECT_EQ(chosen, kept.front());
        }
    }
    // The computer plays on from the given rows, scored truly, to the answer.
    while (e.Outcome == goPlaying) {
        TGuessRow& row = e.Guesses[static_cast<std::size_t>(e.GuessCount)];
        e.ScorePattern(secret, row);
        if (row.Bulls == e.PatternLength) {
            e.Outcome = goSolved;
        } else {
            ASSERT_LT(e.GuessCount, e.MaxGuesses);
            e.ChooseNextGuess();
        }
    }
    EXPECT_EQ(e.Outcome, goSolved);
    EXPECT_EQ(TextAt(e, e.Guesses[static_cast<std::size_t>(e.GuessCount)].CandidateIndex),
              c.secret);
    EXPECT_TRUE(setup.Host.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, BookPuzzleTest,
    ::testing::Values(
        OwnGuessCase{"ThreeDigitsWeakRule", 3, false, 1, "835", {"123", "456", "789"}},
        OwnGuessCase{"ThreeDigitsRepeats", 3, true, 2, "707", {"112", "334", "770"}},
        OwnGuessCase{"FourDigitsFirstFitting", 4, false, 2, "4721", {"1234", "5678", "9012"}},
        OwnGuessCase{"FourDigitsMinimax", 4, false, 3, "3069", {"1234", "5678", "9012", "3456"}},
        OwnGuessCase{"FourDigitsRepeatsMinimax", 4, true, 3, "2202", {"1122", "3344", "2020"}},
        OwnGuessCase{"FiveDigitsFirstFitting", 5, false, 2, "70215", {"12345", "67890", "13579"}},
        OwnGuessCase{"FiveDigitsRepeatsWeakRule", 5, true, 1, "55123", {"11111", "22335"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Given rows that contradict each other leave no pattern: the next choice
// shows "No eligle patterns left" and adds no guess.
TEST(OwnGuess, ContradictingRowsLeaveNoPattern) {
    TEngineSetup setup(4, false, 2);
    TGameEngine& e = setup.Engine;
    RandSeed(39);
    e.Remaining = e.CandidateCount;
    e.ChooseFirstGuess();
    for (const auto& [text, bulls, cows] : {std::tuple{"1234", 0, 0}, std::tuple{"1243", 1, 0}}) {
        e.ReplaceLatestGuess(IndexOf(e, text));
        e.Guesses[static_cast<std::size_t>(e.GuessCount)].Bulls = bulls;
        e.Guesses[static_cast<std::size_t>(e.GuessCount)].Cows = cows;
        e.ChooseNextGuess();
    }
    EXPECT_EQ(e.Outcome, goBadScoring);
    EXPECT_EQ(e.GuessCount, 2);
    EXPECT_EQ(e.Remaining, 0);
    ASSERT_EQ(setup.Host.Messages.size(), 1u);
    EXPECT_EQ(setup.Host.Messages[0].rfind("No eligle patterns left.", 0), 0u);
}

// The first row still holding the score of the game before is replaced as
// the awaited row it is: unscored afterwards.
TEST(OwnGuess, FirstRowLosesTheScoreOfTheGameBefore) {
    TEngineSetup setup(4, true, 2);
    TGameEngine& e = setup.Engine;
    e.Guesses[1] = TGuessRow{17, 4, 0};
    e.ChooseFirstGuess();
    e.ReplaceLatestGuess(IndexOf(e, "1122"));
    EXPECT_EQ(e.Guesses[1].CandidateIndex, IndexOf(e, "1122"));
    EXPECT_EQ(e.Guesses[1].Bulls, -1);
    EXPECT_EQ(e.Guesses[1].Cows, -1);
    EXPECT_EQ(e.ScoredRowCount(), 0);
}

}  // namespace
}  // namespace zembra::test
