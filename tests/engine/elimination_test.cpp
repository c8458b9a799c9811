// Elimination by the exact and the weak rule, and the progress hints.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fake_host.h"

namespace zembra::test {
namespace {

// A full 4-digit table with repeats, hints on.
class EliminationAtFour : public ::testing::Test {
protected:
    // Hints must be on before the first elimination, or the host records no candidate or status
    // lines. The default level 0 uses the exact rule; EliminationByLevel passes the others.
    explicit EliminationAtFour(std::int32_t level = 0) : setup_(4, true, level) {
        setup_.Host.Hints = true;
    }
    TGameEngine& Engine() { return setup_.Engine; }
    TFakeHost& Host() { return setup_.Host; }
    // A nonzero flag counts as eligible, whatever its value.
    bool Eligible(const char* text) {
        return Engine().Candidates[IndexOf(Engine(), text)].Eligible != 0;
    }

    TEngineSetup setup_;
};

TEST_F(EliminationAtFour, FirstScoredGuessOfAGameNarrowsTheCandidates) {
    SetLatestGuess(Engine(), 1, "1234", 0, 0);
    Engine().EliminateCandidates();
    EXPECT_EQ(Engine().PrevRemaining, 10000);
    // Six digits are left for each of four slots: 6 * 6 * 6 * 6 = 1296.
    EXPECT_EQ(Engine().Remaining, 1296);
    // The list keeps the table's length after an elimination, so its size() does not tell how many
    // candidates survive; Remaining does.
    EXPECT_EQ(Engine().EligibleList.size(), 10000u);
    ASSERT_EQ(Host().StatusLines.size(), 1u);
    EXPECT_EQ(Host().StatusLines[0], "Possibles down from 10000 to 1296");
    ASSERT_FALSE(Host().CandidateLines.empty());
    EXPECT_EQ(Host().CandidateLines[0], "0000");
}

TEST_F(EliminationAtFour, EachCallAppliesTheLatestGuessOnTopOfTheEarlierOnes) {
    const TPattern secret = ToPattern(Engine(), "5768");
    const std::vector<std::string> guesses = {"1234", "5566", "7856"};
    for (std::size_t k = 0; k < guesses.size(); ++k) {
        TGuessRow row{IndexOf(Engine(), guesses[k]), -1, -1};
        // The row names the guess, and the call replaces both -1 values with its score against the
        // secret. Here 1234 gets 0 bulls and 0 cows, 5566 gets 2 and 0, and 7856 gets 0 and 4.
        Engine().ScorePattern(secret, row);
        SetLatestGuess(Engine(), static_cast<std::int32_t>(k + 1), guesses[k], row.Bulls, row.Cows);
        Engine().EliminateCandidates();
    }
    // Exactly the patterns, other than the guesses, that give every guess its score.
    std::vector<std::string> expected;
    for (std::int32_t i = 0; i < Engine().TableSize; ++i) {
        const std::string text = TextAt(Engine(), i);
        bool fits = std::find(guesses.begin(), guesses.end(), text) == guesses.end();
        for (const std::string& g : guesses) {
            // Both rows hold the same guess, one scored against the secret and one against pattern
            // i. A pattern stays only while the two scores agree for every guess, so this list is
            // built without using the elimination's own result.
            TGuessRow bySecret{IndexOf(Engine(), g), -1, -1};
            TGuessRow byThis{IndexOf(Engine(), g), -1, -1};
            Engine().ScorePattern(secret, bySecret);
            Engine().ScorePattern(Engine().Candidates[i].Digits, byThis);
            fits = fits && bySecret.Bulls == byThis.Bulls && bySecret.Cows == byThis.Cows;
        }
        if (fits) expected.push_back(text);
    }
    EXPECT_EQ(Survivors(Engine()), expected);
    EXPECT_EQ(Engine().Remaining, static_cast<std::int32_t>(expected.size()));
    EXPECT_TRUE(Eligible("5768"));
}

// ---- By level ----

class EliminationByLevel : public EliminationAtFour,
                           public ::testing::WithParamInterface<std::int32_t> {
protected:
    EliminationByLevel() : EliminationAtFour(GetParam()) {}
    bool Weak() const { return GetParam() == 1; }
};

TEST_P(EliminationByLevel, NoCommonDigitKeepsThePatternsOfTheOtherSixDigits) {
    SetLatestGuess(Engine(), 2, "1234", 0, 0);
    Engine().EliminateCandidates();
    // A score of 0 and 0 gives the weak rule no slack, so the count is the same at every level.
    EXPECT_EQ(Engine().Remaining, 1296);
    for (const std::string& text : Survivors(Engine())) {
        EXPECT_EQ(text.find_first_of("1234"), std::string::npos) << text;
    }
}

TEST_P(EliminationByLevel, OneBullOneCowKeepsWhatTheRuleAllows) {
    SetLatestGuess(Engine(), 2, "1234", 1, 1);
    Engine().EliminateCandidates();
    // Exact: 12 choices of bull digit and cow digit, 7 digits for the cow digit's own slot, and 8
    // * 8 - 7 * 7 = 15 fillings of the other two slots, so 12 * 7 * 15 = 1260. Weak: 4284 patterns
    // share at least two digits with 1234, and 523 of them have two or more bulls, which leaves
    // 3761.
    EXPECT_EQ(Engine().Remaining, Weak() ? 3761 : 1260);
    EXPECT_EQ(Eligible("1325"), Weak());  // 1 bull, 2 cows
    EXPECT_EQ(Eligible("5612"), Weak());  // 0 bulls, 2 cows
    // This pattern and the next have 2 bulls against the 1 scored, which both rules refuse.
    EXPECT_FALSE(Eligible("1243"));
    EXPECT_FALSE(Eligible("5634"));
    EXPECT_TRUE(Eligible("1562"));  // 1 bull, 1 cow
}

TEST_P(EliminationByLevel, FullScoreStrikesTheGuessItself) {
    SetLatestGuess(Engine(), 2, "1234", 4, 0);
    Engine().EliminateCandidates();
    EXPECT_FALSE(Eligible("1234"));
    // Only 1234 itself scores 4 bulls, and a guess is always struck, so the exact rule has nothing
    // left. The weak rule's count is not checked here.
    if (!Weak()) {
        EXPECT_EQ(Engine().Remaining, 0);
        EXPECT_EQ(Host().StatusLines.back(), "Possibles down from 10000 to 0");
    }
}

TEST_P(EliminationByLevel, GuessNeverSurvivesWhateverItsScore) {
    for (const auto& [bulls, cows] :
         std::vector<std::pair<int, int>>{{0, 4}, {2, 2}, {1, 3}, {3, 0}}) {
        // Each score needs a fresh table. Without the rebuild, 1234 would already be struck after
        // the first round and the later scores would prove nothing.
        Engine().ApplyPatternLength(4);
        Engine().BuildCandidates(Engine().TableSize);
        SetLatestGuess(Engine(), 2, "1234", bulls, cows);
        Engine().EliminateCandidates();
        EXPECT_FALSE(Eligible("1234")) << bulls << "/" << cows;
    }
}

// The exact rule refuses an entry that is already struck out; the weak rule
// looks only at the digits.
TEST_P(EliminationByLevel, StruckEntryFailsOnlyTheExactRule) {
    const TGuessRow row{IndexOf(Engine(), "1234"), 1, 1};
    const std::int32_t fits = IndexOf(Engine(), "1562");  // 1 bull, 1 cow
    // Checked while the entry is still eligible, so that the flag is the only thing that differs
    // in the second call.
    ASSERT_TRUE(Engine().IsConsistent(row, fits));
    Engine().Candidates[fits].Eligible = 0;
    EXPECT_EQ(Engine().IsConsistent(row, fits), Weak());
}

INSTANTIATE_TEST_SUITE_P(Levels, EliminationByLevel, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(WeakRule, RepeatedDigitGuessKeepsExactlyTheCandidatesWithThatMany) {
    TEngineSetup setup(4, true, 1);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 2, "1111", 2, 0);
    e.EliminateCandidates();
    std::vector<std::string> expected;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        const std::string text = TextAt(e, i);
        if (std::count(text.begin(), text.end(), '1') == 2) expected.push_back(text);
    }
    // Two slots of four can hold the 1s in 6 ways, and the other two take any of 9 digits each: 6
    // * 9 * 9 = 486.
    EXPECT_EQ(expected.size(), 486u);
    EXPECT_EQ(Survivors(e), expected);
}

// ---- Hints ----

TEST_F(EliminationAtFour, HintListStopsAtAThousandInTableOrder) {
    SetLatestGuess(Engine(), 2, "1234", 0, 0);
    Engine().EliminateCandidates();
    std::vector<std::string> firstThousand = Survivors(Engine());
    // The 1296 survivors exceed 1000, so resize cuts the list and never pads it with empty
    // strings.
    firstThousand.resize(1000);
    EXPECT_EQ(Host().CandidateLines, firstThousand);
}

// The window shows the listed lines when the status line comes: it comes
// once per step, after the last of them, whether the step lists many, a few
// or none.
TEST_F(EliminationAtFour, StatusLineComesAfterTheLastCandidateLine) {
    SetLatestGuess(Engine(), 2, "1234", 0, 0);
    Engine().EliminateCandidates();
    EXPECT_EQ(Host().CandidateLinesAtStatus, std::vector<std::size_t>{1000});
    // With 0 bulls and 4 cows, the survivors are the 9 arrangements of 5, 6, 7 and 8 that put no
    // digit in its slot of 5678: a short list after the capped one.
    SetLatestGuess(Engine(), 3, "5678", 0, 4);
    Engine().ChooseNextGuess();
    EXPECT_EQ(Host().CandidateLinesAtStatus.back(), Host().CandidateLines.size());
    EXPECT_GT(Host().CandidateLines.size(), 0u);
    // The slot is the engine's current GuessCount, so this row becomes the latest one whatever
    // count ChooseNextGuess left. Since 5678 is already struck, a full score leaves no candidate.
    SetLatestGuess(Engine(), Engine().GuessCount, "5678", 4, 0);
    Engine().EliminateCandidates();
    // One entry for each of the three steps, the last included although it lists nothing.
    EXPECT_EQ(Host().CandidateLinesAtStatus.size(), 3u);
    EXPECT_EQ(Host().CandidateLinesAtStatus.back(), 0u);
    EXPECT_TRUE(Host().CandidateLines.empty());
}

TEST_F(EliminationAtFour, HintListShowsAFewSurvivorsAll) {
    // The guess 9999 is among the four kept, so the status line counts it before the step and the
    // list omits it afterwards.
    KeepOnly(Engine(), std::vector<std::string>{"0123", "0124", "0125", "9999"});
    SetLatestGuess(Engine(), 3, "9999", 0, 0);
    Engine().EliminateCandidates();
    EXPECT_EQ(Host().CandidateLines, (std::vector<std::string>{"0123", "0124", "0125"}));
    EXPECT_EQ(Host().StatusLines, std::vector<std::string>{"Possibles down from 4 to 3"});
}

TEST_F(EliminationAtFour, HintsOffClearsTheListAndWritesNothing) {
    Host().Hints = false;
    // The planted line shows that the list is really emptied; an empty list at the start would
    // pass even if nothing cleared it.
    Host().CandidateLines = {"stale"};
    SetLatestGuess(Engine(), 2, "1234", 0, 0);
    Engine().EliminateCandidates();
    // The elimination itself does not depend on hints: the count matches the one with hints on.
    EXPECT_EQ(Engine().Remaining, 1296);
    EXPECT_EQ(Host().CandidateListClears, 1);
    EXPECT_TRUE(Host().CandidateLines.empty());
    EXPECT_TRUE(Host().StatusLines.empty());
}

}  // namespace
}  // namespace zembra::test
