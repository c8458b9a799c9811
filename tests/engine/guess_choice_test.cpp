// The computer's guess choice: first guess, random rule, first eligible,
// minimax, and the dead end without candidates.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "search/minimax.h"

namespace zembra::test {
namespace {

// The value Random(n) gives next after RandSeed(seed); the generator is left
// seeded so that the engine draws that same value.
std::int32_t PeekRandom(std::uint64_t seed, std::int32_t n) {
    RandSeed(seed);
    const std::int32_t r = Random(n);
    RandSeed(seed);
    return r;
}

// The indices keep the order of `texts`; nothing is sorted here. MinimaxChoice settles ties by
// position in the list, so callers that test a tie pass the texts in table order.
std::vector<std::int32_t> Indices(const TGameEngine& e, const std::vector<std::string>& texts) {
    std::vector<std::int32_t> indices;
    for (const std::string& text : texts) indices.push_back(IndexOf(e, text));
    return indices;
}

// Leaves `kept` eligible and makes 9999 scored 0/0 the latest of `count`
// guesses, which strikes none of them (none holds a 9).
void PrepareNextChoice(TGameEngine& e, const std::vector<std::string>& kept, std::int32_t count) {
    std::vector<std::string> withGuess = kept;
    // The guess's own entry is made eligible too, and its 0/0 score then strikes it in the next
    // elimination, which leaves exactly `kept`.
    withGuess.push_back("9999");
    KeepOnly(e, withGuess);
    SetLatestGuess(e, count, "9999", 0, 0);
}

// ---- Minimax ----

struct MinimaxCase {
    // Becomes part of the test name, so it must be unique in the suite and hold no spaces or
    // punctuation.
    const char* name;
    std::vector<std::string> candidates;
    const char* chosen;
};

class MinimaxTest : public ::testing::TestWithParam<MinimaxCase> {};

TEST_P(MinimaxTest, ChoosesTheSmallestWorstCaseFirstInTableOrder) {
    TEngineSetup setup(4, true, 3);
    const std::vector<std::int32_t> list = Indices(setup.Engine, GetParam().candidates);
    EXPECT_EQ(TextAt(setup.Engine, MinimaxChoice(setup.Engine.Table(), list)), GetParam().chosen);
}

TEST_P(MinimaxTest, IsTheStrongestLevelsLaterGuess) {
    TEngineSetup setup(4, true, 3);
    // With three guesses made, the choice is the fourth, past the random draw that the second
    // guess uses.
    PrepareNextChoice(setup.Engine, GetParam().candidates, 3);
    setup.Engine.ChooseNextGuess();
    ASSERT_EQ(setup.Engine.GuessCount, 4);
    EXPECT_EQ(TextAt(setup.Engine, setup.Engine.Guesses[4].CandidateIndex), GetParam().chosen);
    // The list holds what was eligible when the elimination began, so 9999 is still counted on it
    // although its flag is struck.
    EXPECT_EQ(setup.Engine.EligibleList.size(), GetParam().candidates.size() + 1);
}

// BestIsNotFirst, traced: 1234 scores 2 bulls and 2 cows against both 1243 and 2134, so its
// largest counter is 2. 1243 gets 2 bulls and 2 cows, 4 cows and 0/0 from the others, a largest
// counter of 1. 2134 also reaches 1 but comes later, and 5678 puts the other three at 0/0.
INSTANTIATE_TEST_SUITE_P(
    Sets, MinimaxTest,
    ::testing::Values(MinimaxCase{"AllTieAtTwo", {"0123", "0124", "0125"}, "0123"},
                      MinimaxCase{"BestIsNotFirst", {"1234", "1243", "2134", "5678"}, "1243"},
                      // 1234 puts 1567 (1 bull) and 2143 (4 cows) in one counter.
                      MinimaxCase{"SharedCounterIndex", {"1234", "1567", "2143"}, "1567"},
                      MinimaxCase{"OneLeft", {"4321"}, "4321"}),
    [](const auto& info) { return std::string(info.param.name); });

// When no candidate's largest counter is below the bound, the first with the
// smallest largest counter is still chosen.
TEST(MinimaxBoundTest, NoCandidateBelowTheBoundStillGivesAGuess) {
    TEngineSetup setup(4, true, 3);
    const TGameEngine& e = setup.Engine;
    const auto tie = Indices(e, {"0123", "0124", "0125"});  // largest counters 2, 2, 2
    EXPECT_EQ(TextAt(e, MinimaxChoice(e.Table(), tie, 2)), "0123");
    const auto mixed = Indices(e, {"1234", "1243", "2134", "5678"});  // 2, 1, 1, 3
    EXPECT_EQ(TextAt(e, MinimaxChoice(e.Table(), mixed, 1)), "1243");
    // Each of these candidates has a largest counter of at least 1, so a bound of 0 can't be
    // undercut; the choice must still be a real index.
    EXPECT_EQ(TextAt(e, MinimaxChoice(e.Table(), mixed, 0)), "1243");
    // Only an empty list gives -1, which is no table index.
    EXPECT_EQ(MinimaxChoice(e.Table(), std::span<const std::int32_t>()), -1);
}

// ---- First guess ----

TEST(FirstGuess, StrongestLevelDrawsFromTheOpeningList) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    RandSeed(11);
    std::vector<bool> seen(10000, false);
    for (int draw = 0; draw < 300; ++draw) {
        // Each call starts over at row 1, so the engine needs no reset between draws.
        e.ChooseFirstGuess();
        ASSERT_EQ(e.GuessCount, 1);
        // The opening patterns have the form AABB, such as 1122.
        const TPattern& d = e.Candidates[e.Guesses[1].CandidateIndex].Digits;
        ASSERT_TRUE(d[0] == d[1] && d[2] == d[3]) << TextAt(e, e.Guesses[1].CandidateIndex);
        seen[e.Guesses[1].CandidateIndex] = true;
    }
    // The form allows 100 patterns, or 90 if A and B must differ. If all are equally likely, 300
    // draws should meet about 95 or 87 of them, so more than 80 shows that the draws spread over
    // the list.
    EXPECT_GT(std::count(seen.begin(), seen.end(), true), 80);
}

class FirstGuessRandom : public ::testing::TestWithParam<std::int32_t> {};

// Levels 1 and 2, and level 3 with a list built at another level.
TEST_P(FirstGuessRandom, DrawsFromTheWholeTable) {
    TEngineSetup setup(4, true, 0);
    TGameEngine& e = setup.Engine;
    // Set directly, without a new table build, so level 3 finds no opening list to draw from.
    e.IQLevel = GetParam();
    // A leftover score in the row shows which fields the first guess overwrites.
    e.Guesses[1] = TGuessRow{0, 3, 1};
    const std::int32_t expected = PeekRandom(5, e.CandidateCount);
    e.ChooseFirstGuess();
    EXPECT_EQ(e.GuessCount, 1);
    EXPECT_EQ(e.Guesses[1].CandidateIndex, expected);
    EXPECT_EQ(e.Guesses[1].Bulls, 3);  // written when scored, not here
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstGuessRandom, ::testing::Values(1, 2, 3));

// ---- Later guesses, by level ----

class NextGuess : public ::testing::TestWithParam<std::int32_t> {
protected:
    NextGuess() : setup_(4, true, GetParam()) {}
    TGameEngine& Engine() { return setup_.Engine; }
    TEngineSetup setup_;
};

TEST_P(NextGuess, SecondGuessIsTheRandomDrawWhenItIsStillEligible) {
    const std::int32_t r = PeekRandom(21, Engine().TableSize);
    const std::string first = TextAt(Engine(), (r + 5000) % 10000);
    // The first guess differs from entry r only in its leading digit: for r = 1234 it is 6234,
    // which scores 3 bulls and 0 cows. Giving the guess its true score against r keeps r eligible
    // through the elimination.
    TGuessRow score{r, -1, -1};
    Engine().ScorePattern(ToPattern(Engine(), first), score);
    SetLatestGuess(Engine(), 1, first, score.Bulls, score.Cows);
    Engine().ChooseNextGuess();
    ASSERT_EQ(Engine().GuessCount, 2);
    EXPECT_EQ(Engine().Guesses[2].CandidateIndex, r);
}

TEST_P(NextGuess, RandomDrawOfAStruckEntryFallsBackToTheFirstEligible) {
    const std::int32_t r = PeekRandom(3, Engine().TableSize);
    // The highest kept pattern, 0125, has index 125, so a draw above that is sure to hit a struck
    // entry.
    ASSERT_GT(r, 125);
    // Listed out of order, so that 0123 must win by its index and not by its place here. Minimax
    // would name it too, as all three tie at 2.
    PrepareNextChoice(Engine(), {"0125", "0123", "0124"}, 1);
    Engine().ChooseNextGuess();
    EXPECT_EQ(TextAt(Engine(), Engine().Guesses[2].CandidateIndex), "0123");
}

TEST_P(NextGuess, AddsAnUnscoredRow) {
    PrepareNextChoice(Engine(), {"5678", "0000", "1234"}, 2);
    // Stale values in the row to be filled: the -1 checks below pass only if the choice resets the
    // score.
    Engine().Guesses[3] = TGuessRow{77, 4, 2};
    Engine().ChooseNextGuess();
    ASSERT_EQ(Engine().GuessCount, 3);
    EXPECT_EQ(Engine().Candidates[Engine().Guesses[3].CandidateIndex].Eligible, 1);
    EXPECT_EQ(Engine().Guesses[3].Bulls, -1);
    EXPECT_EQ(Engine().Guesses[3].Cows, -1);
    // The cursor is switched on once for the choice and off once when it is done.
    EXPECT_EQ(setup_.Host.CursorCalls, (std::vector<bool>{true, false}));
}

TEST_P(NextGuess, NoCandidateLeftReportsBadScoring) {
    KeepOnly(Engine(), std::vector<std::string>{"5678", "1234"});
    // 5678 scores 0/0 against 1234, and 1234 itself would score 4 bulls, so 1 bull strikes both at
    // every level.
    SetLatestGuess(Engine(), 3, "1234", 1, 0);
    Engine().ChooseNextGuess();
    EXPECT_EQ(Engine().Outcome, goBadScoring);
    EXPECT_EQ(Engine().GuessCount, 3);
    // The adjacent literals join into a single message of five lines, compared exactly, down to
    // the blank before the third line break.
    const std::vector<std::string> expected = {
        "No eligle patterns left.  Either incorrect score was entered or\n"
        "you have found a program bug.  Review the scores entered from the\n"
        "results display. If all OK, please copy the entire result display, \n"
        "paste it into an email, and send it with the target secret pattern\n"
        "to feedback@zembra.example"};
    EXPECT_EQ(setup_.Host.Messages, expected);
    // The game control restores the cursor when it ends the game.
    EXPECT_EQ(setup_.Host.CursorCalls, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Levels, NextGuess, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class FirstEligibleRule : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(FirstEligibleRule, WeakerLevelsTakeTheLowestEligibleIndex) {
    TEngineSetup setup(4, true, GetParam());
    PrepareNextChoice(setup.Engine, {"5678", "0125", "4444"}, 2);
    setup.Engine.ChooseNextGuess();
    EXPECT_EQ(TextAt(setup.Engine, setup.Engine.Guesses[3].CandidateIndex), "0125");
    // The same engine is used again, so KeepOnly has to make 0000 eligible after the first round
    // left it out. Index 0 must count as a valid choice, not as none found.
    PrepareNextChoice(setup.Engine, {"0000"}, 3);
    setup.Engine.ChooseNextGuess();
    EXPECT_EQ(setup.Engine.Guesses[4].CandidateIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstEligibleRule, ::testing::Values(1, 2));

// ---- Six digits: random rule above 2000 candidates; never at five ----

struct SixDigitCase {
    std::int32_t level;
    // Patterns left after the elimination, not counting the guess itself.
    std::int32_t remaining;
    std::int32_t length = 6;
};

class SixDigitRule : public ::testing::TestWithParam<SixDigitCase> {};

TEST_P(SixDigitRule, RandomAboveTwoThousandOtherwiseTheLevelsRule) {
    const SixDigitCase& c = GetParam();
    TEngineSetup setup(c.length, true, c.level);
    TGameEngine& e = setup.Engine;
    const std::string nines(static_cast<std::size_t>(c.length), '9');
    const std::int32_t guess = IndexOf(e, nines);
    // A seed whose draw holds no 9, so that the guess of nines scored 0/0 keeps it.
    std::uint64_t seed = 1;
    while (TextAt(e, PeekRandom(seed, e.TableSize)).find('9') != std::string::npos) ++seed;
    // Drawn again for its value; it also leaves the generator seeded, so nothing before
    // ChooseNextGuess may draw.
    const std::int32_t r = PeekRandom(seed, e.TableSize);
    std::vector<std::int32_t> kept{guess, r};
    // One entry more than `remaining` is collected because the guess of nines strikes itself: for
    // 2001 the list grows to 2002.
    for (std::int32_t i = 1; static_cast<std::int32_t>(kept.size()) < c.remaining + 1; ++i) {
        if (i != r && TextAt(e, i).find('9') == std::string::npos) kept.push_back(i);
    }
    KeepOnly(e, kept);
    SetLatestGuess(e, 4, nines, 0, 0);
    e.ChooseNextGuess();
    ASSERT_EQ(e.Remaining, c.remaining);
    ASSERT_EQ(e.GuessCount, 5);
    // The level's own rule must pick another entry than the draw, so that
    // the guess tells which rule ran.
    std::sort(kept.begin(), kept.end());
    // The struck guess must go before the expected choice is worked out. The sorted order matters
    // as well: front() is then the lowest index, and minimax ties fall as they do in the table.
    kept.erase(std::find(kept.begin(), kept.end(), guess));
    const std::int32_t byLevel = c.level == 3 ? MinimaxChoice(e.Table(), kept) : kept.front();
    ASSERT_NE(byLevel, r);
    // The limit is strict: 2001 patterns at six digits take the draw, while 2000, or 2001 at five
    // digits, follow the level's rule.
    const bool randomRule = c.length > 5 && c.remaining > 2000;
    EXPECT_EQ(e.Guesses[5].CandidateIndex, randomRule ? r : byLevel);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndCounts, SixDigitRule,
    ::testing::Values(SixDigitCase{1, 2001}, SixDigitCase{2, 2001}, SixDigitCase{3, 2001},
                      SixDigitCase{1, 2000}, SixDigitCase{2, 2000}, SixDigitCase{3, 2000},
                      SixDigitCase{1, 2001, 5}, SixDigitCase{3, 2001, 5}),
    [](const auto& info) {
        // The length is added for five digits only, giving Level1Remaining2001Length5; without it
        // that case would share its name with the six-digit one, and GoogleTest needs unique
        // names.
        return "Level" + std::to_string(info.param.level) + "Remaining" +
               std::to_string(info.param.remaining) +
               (info.param.length == 6 ? "" : "Length" + std::to_string(info.param.length));
    });

}  // namespace
}  // namespace zembra::test
