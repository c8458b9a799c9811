// The review of a game's guesses, checked against a plain count by
// ScorePattern over the whole table, the strongest level's plain rule and a
// loop over every pattern of the table for the best guess of all, on a table
// of games at every length, with and without repeats, and on games the
// computer played against itself.

#include "reviews/guess_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/random.h"
#include "every_pattern_choice.h"
#include "fake_host.h"
#include "game/game_reviews.h"
#include "reviews/guess_review_text.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"
#include "self_play.h"

namespace zembra::test {
namespace {

using TScore = std::pair<std::int32_t, std::int32_t>;

TScore ScoreOf(const TGameEngine& e, const TPattern& pattern, std::int32_t i) {
    TGuessRow work{i, -1, -1};
    e.ScorePattern(pattern, work);
    return {work.Bulls, work.Cows};
}

// Above this many patterns the plain rule's n * n scores cost too much under
// the sanitizers; the unreduced fast path, which shares no symmetry cut with
// the game's choice, stands in for it.
constexpr std::size_t PlainChoiceLimit = 700;

// Score pairs above which the loop over every pattern of the table is left
// out (a 5-digit table against 1,000 patterns, a 6-digit one against 100).
constexpr std::size_t EveryPatternPairLimit = 100'000'000;

// The patterns of the table that fit every row before rows[k].
std::vector<std::int32_t> FittingBefore(const TGameEngine& e, const std::vector<TReviewRow>& rows,
                                        std::size_t k) {
    std::vector<std::int32_t> before;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        bool fits = true;
        for (std::size_t j = 0; j < k && fits; ++j) {
            fits = ScoreOf(e, rows[j].Guess, i) == TScore{rows[j].Bulls, rows[j].Cows};
        }
        if (fits) before.push_back(i);
    }
    return before;
}

// Fills the best guess of the table into `a` from the loop over every
// pattern; false where that loop would cost too much.
bool PlainBestOfTable(const TGameEngine& e, const std::vector<std::int32_t>& before,
                      TGuessAnalysis& a) {
    if (static_cast<std::size_t>(e.TableSize) * before.size() > EveryPatternPairLimit) return false;
    const TTableChoice best = BestOfEveryPattern(e.Table(), before);
    a.HasBestOfTable = true;
    a.BestIndex = best.Index;
    a.Best = e.Candidates[static_cast<std::size_t>(best.Index)].Digits;
    a.BestLargest = best.Largest;
    a.BestPossible = std::find(before.begin(), before.end(), best.Index) != before.end();
    return true;
}

// The analysis as the plain rules give it: every earlier row scored against
// every entry, the groups tallied in a map, the strongest guess by the plain
// minimax with exactly the surviving entries eligible on the whole table.
std::vector<TGuessAnalysis> PlainAnalysis(const TGameEngine& e,
                                          const std::vector<TReviewRow>& rows) {
    std::vector<TGuessAnalysis> results;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        TGuessAnalysis a;
        const std::vector<std::int32_t> before = FittingBefore(e, rows, k);
        a.Before = static_cast<std::int32_t>(before.size());
        std::map<TScore, std::int32_t> groups;
        for (const std::int32_t i : before) {
            ++groups[ScoreOf(e, rows[k].Guess, i)];
            if (SameDigits(e, e.Candidates[static_cast<std::size_t>(i)].Digits, rows[k].Guess)) {
                a.Possible = true;
            }
        }
        a.Groups = static_cast<std::int32_t>(groups.size());
        for (const auto& [score, size] : groups) a.Largest = std::max(a.Largest, size);
        a.After =
            groups.count({rows[k].Bulls, rows[k].Cows}) ? groups[{rows[k].Bulls, rows[k].Cows}] : 0;
        const std::int32_t own = IndexOf(e, e.PatternToText(rows[k].Guess));
        for (std::size_t j = 0; j < k && !a.Possible && own >= 0; ++j) {
            const TScore would = ScoreOf(e, rows[j].Guess, own);
            if (would == TScore{rows[j].Bulls, rows[j].Cows}) continue;
            a.ContradictedBy = static_cast<std::int32_t>(j + 1);
            std::tie(a.WouldBulls, a.WouldCows) = would;
            break;
        }
        if (!before.empty() && before.size() <= static_cast<std::size_t>(StrongestGuessLimit)) {
            const std::int32_t best = before.size() <= PlainChoiceLimit
                                          ? MinimaxChoice(e.Table(), before)
                                          : UnreducedMinimaxChoice(e.Table(), before, 1);
            std::map<TScore, std::int32_t> left;
            const TPattern& digits = e.Candidates[static_cast<std::size_t>(best)].Digits;
            for (const std::int32_t i : before) ++left[ScoreOf(e, digits, i)];
            a.HasStrongest = true;
            a.StrongestIndex = best;
            a.Strongest = digits;
            for (const auto& [score, size] : left)
                a.StrongestLargest = std::max(a.StrongestLargest, size);
            PlainBestOfTable(e, before, a);
        }
        results.push_back(a);
    }
    return results;
}

// A game: the secret and the guesses in order, each scored truly.
struct TGameCase {
    const char* Name;
    std::int32_t Length;
    bool Repeats;
    const char* Secret;
    std::vector<const char*> Guesses;
};

std::vector<TReviewRow> TrueRows(const TGameEngine& e, const TGameCase& game) {
    const std::int32_t secret = IndexOf(e, game.Secret);
    std::vector<TReviewRow> rows;
    for (const char* guess : game.Guesses) {
        TReviewRow row{ToPattern(e, guess), 0, 0};
        std::tie(row.Bulls, row.Cows) = ScoreOf(e, row.Guess, secret);
        rows.push_back(row);
    }
    return rows;
}

std::vector<TGameCase> Games() {
    return {
        // Row 3 repeats row 2, row 4 cannot be the pattern, the last one neither.
        {"three digits, repeats, repeated and impossible guesses",
         3,
         true,
         "472",
         {"012", "372", "372", "999", "472", "118"}},
        {"three digits, no repeats", 3, false, "906", {"123", "456", "789", "960", "906"}},
        // Row 3: the shared counter makes 626 the strongest guess of the 20
        // patterns left; true scores alone would make it 162.
        {"three digits, the shared counter decides", 3, true, "626", {"209", "672", "626"}},
        {"four digits, a win at row 1", 4, true, "5566", {"5566"}},
        // A full board: twelve guesses that never find the pattern.
        {"four digits, no repeats, full board",
         4,
         false,
         "9876",
         {"0123", "4567", "0124", "0125", "0126", "0127", "0128", "0129", "1234", "5670", "6789",
          "9867"}},
        {"four digits, repeats, impossible in the middle",
         4,
         true,
         "3312",
         {"1122", "1133", "0000", "3321", "3312"}},
        {"five digits, repeats", 5, true, "40414", {"01234", "56789", "44011", "40414"}},
        {"five digits, no repeats", 5, false, "73051", {"01234", "56789", "13570", "73051"}},
        {"six digits, repeats, a few rows", 6, true, "102030", {"012345", "000111", "102030"}},
        {"six digits, no repeats, a few rows", 6, false, "514320", {"012345", "543210"}},
    };
}

// A game of Games() played on its own table, with its rows and their
// analysis.
struct TAnalysedGame {
    explicit TAnalysedGame(std::size_t game)
        : Setup(Games()[game].Length, Games()[game].Repeats),
          Rows(TrueRows(Setup.Engine, Games()[game])),
          Analyses(AnalyseGuesses(Setup.Engine.Table(), Rows)) {}
    TEngineSetup Setup;
    std::vector<TReviewRow> Rows;
    std::vector<TGuessAnalysis> Analyses;
};

TEST(guess_analysis, MatchesThePlainCountOnEveryGame) {
    for (const TGameCase& game : Games()) {
        SCOPED_TRACE(game.Name);
        TEngineSetup setup(game.Length, game.Repeats);
        const TGameEngine& e = setup.Engine;
        const std::vector<TReviewRow> rows = TrueRows(e, game);
        std::vector<TGuessAnalysis> plain = PlainAnalysis(e, rows);
        const std::vector<TGuessAnalysis> fast = AnalyseGuesses(e.Table(), rows);
        ASSERT_EQ(fast.size(), plain.size());
        for (std::size_t k = 0; k < plain.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(k + 1));
            EXPECT_EQ(fast[k].HasBestOfTable, plain[k].HasStrongest);
            // Where every pattern would cost too much to loop over, the
            // fast best is only checked to be no weaker than the strongest.
            if (plain[k].HasStrongest && !plain[k].HasBestOfTable) {
                EXPECT_LE(fast[k].BestLargest, fast[k].StrongestLargest);
                plain[k].HasBestOfTable = true;
                plain[k].BestIndex = fast[k].BestIndex;
                plain[k].Best = fast[k].Best;
                plain[k].BestLargest = fast[k].BestLargest;
                plain[k].BestPossible = fast[k].BestPossible;
            }
            EXPECT_EQ(fast[k], plain[k]);
        }
    }
}

// A game the computer played against itself, seeking the secret that the
// seed draws.
struct TSelfPlayCase {
    std::int32_t Length;
    bool Repeats;
    std::int32_t Level;
    std::uint64_t Seed;
    std::int32_t Threads;
};

void PrintTo(const TSelfPlayCase& c, std::ostream* os) {
    *os << c.Length << " digits, " << (c.Repeats ? "repeats" : "no repeats") << ", level "
        << c.Level << ", seed " << c.Seed << ", " << c.Threads << " threads";
}

class BestOfTableOnSelfPlay : public testing::TestWithParam<TSelfPlayCase> {};

// Every row's best guess of the table is the loop over every pattern's:
// the same guess (the first in table order on a tie) and largest group,
// on one thread and on four, the weakest level's guesses that could not
// have been the pattern included.
TEST_P(BestOfTableOnSelfPlay, MatchesTheLoopOverEveryPattern) {
    const TSelfPlayCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats, c.Level);
    TGameEngine& e = setup.Engine;
    RandSeed(c.Seed);
    TPattern secret{};
    e.MakeRandomPattern(secret);
    PlaySelfScoredGame(e, secret);
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    const std::vector<TGuessAnalysis> fast = AnalyseGuesses(e.Table(), rows, {c.Threads});
    ASSERT_EQ(fast.size(), rows.size());
    std::size_t checked = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        const std::vector<std::int32_t> before = FittingBefore(e, rows, k);
        ASSERT_EQ(fast[k].Before, static_cast<std::int32_t>(before.size()));
        ASSERT_EQ(fast[k].HasBestOfTable, fast[k].HasStrongest);
        TGuessAnalysis plain = fast[k];
        if (!fast[k].HasBestOfTable || !PlainBestOfTable(e, before, plain)) continue;
        ++checked;
        EXPECT_EQ(fast[k].BestIndex, plain.BestIndex);
        EXPECT_EQ(fast[k].Best, plain.Best);
        EXPECT_EQ(fast[k].BestLargest, plain.BestLargest);
        EXPECT_EQ(fast[k].BestPossible, plain.BestPossible);
        EXPECT_LE(fast[k].BestLargest, fast[k].StrongestLargest);
    }
    EXPECT_GE(checked, 2u);
}

std::vector<TSelfPlayCase> SelfPlayCases() {
    std::vector<TSelfPlayCase> cases;
    std::uint64_t seed = 20270103;
    for (const std::int32_t length : {3, 4, 5}) {
        for (const bool repeats : {true, false}) {
            for (const std::int32_t level : {1, 2, 3}) {
                cases.push_back({length, repeats, level, seed, level == 2 ? 4 : 1});
                ++seed;
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(guess_analysis, BestOfTableOnSelfPlay, testing::ValuesIn(SelfPlayCases()));

// The rows the table above relies on: each game shows what its name says.
TEST(guess_analysis, GamesHoldWhatTheyAreMeantToShow) {
    {
        TEngineSetup setup(3, true);
        const auto rows = TrueRows(setup.Engine, Games()[0]);
        const auto a = AnalyseGuesses(setup.Engine.Table(), rows);
        EXPECT_EQ(a[0].Before, 1000);
        EXPECT_TRUE(a[1].Possible);
        // The repeated guess: row 2 would have scored 3 bulls against it.
        EXPECT_FALSE(a[2].Possible);
        EXPECT_EQ(a[2].ContradictedBy, 2);
        EXPECT_EQ(a[2].WouldBulls, 3);
        EXPECT_EQ(a[2].After, a[2].Before);
        EXPECT_FALSE(a[3].Possible);
        EXPECT_TRUE(a[4].Possible);
        EXPECT_EQ(a[4].After, 1);
        EXPECT_FALSE(a[5].Possible);
        EXPECT_EQ(a[5].Before, 1);
        EXPECT_EQ(a[5].After, 1);  // true scores always keep the secret
    }
    {
        TEngineSetup setup(3, true);
        const auto a = AnalyseGuesses(setup.Engine.Table(), TrueRows(setup.Engine, Games()[2]));
        EXPECT_EQ(a[2].Before, 20);
        EXPECT_EQ(setup.Engine.PatternToText(a[2].Strongest), "626");
    }
    {
        TEngineSetup setup(4, true);
        const auto a = AnalyseGuesses(setup.Engine.Table(), TrueRows(setup.Engine, Games()[3]));
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Before, 10000);
        EXPECT_TRUE(a[0].Possible);
        EXPECT_EQ(a[0].After, 1);
        // The whole table is within the limit at 4 digits.
        EXPECT_TRUE(a[0].HasStrongest);
    }
    {
        TEngineSetup setup(6, true);
        const auto a = AnalyseGuesses(setup.Engine.Table(), TrueRows(setup.Engine, Games()[8]));
        EXPECT_EQ(a[0].Before, 1000000);
        EXPECT_FALSE(a[0].HasStrongest);
        EXPECT_TRUE(a[2].Possible);
    }
}

// 1234 puts 1567 (1 bull) and 2143 (4 cows) under one counter of the
// strongest level, so the level prefers 1567, although the true scores split
// the three alike for every guess.
TEST(guess_analysis, StrongestGuessFollowsTheLevelsSharedCounter) {
    TEngineSetup setup(4, false);
    const TGameEngine& e = setup.Engine;
    std::vector<TCandidate> table;
    for (const char* text : {"1234", "1567", "2143"}) table.push_back({ToPattern(e, text), 1});
    const std::vector<TReviewRow> rows = {{ToPattern(e, "1234"), 1, 0}};
    for (const bool literal : {false, true}) {
        const auto a = AnalyseGuesses(TTableView{table, 4}, rows, {1, literal});
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0].Groups, 3);
        EXPECT_EQ(a[0].Largest, 1);
        ASSERT_TRUE(a[0].HasStrongest);
        EXPECT_EQ(a[0].StrongestIndex, 1);
        EXPECT_EQ(e.PatternToText(a[0].Strongest), "1567");
        EXPECT_EQ(a[0].StrongestLargest, 1);
        EXPECT_EQ(a[0].After, 1);
        // By the true scores 1234 splits the three alike and comes first:
        // the best of the table, which keeps 4 cows apart from 1 bull.
        ASSERT_TRUE(a[0].HasBestOfTable);
        EXPECT_EQ(a[0].BestIndex, 0);
        EXPECT_EQ(a[0].BestLargest, 1);
        EXPECT_TRUE(a[0].BestPossible);
    }
}

// A score no pattern gives leaves nothing after it, and nothing is chosen
// among nothing.
TEST(guess_analysis, ImpossibleScoreLeavesNothingForLaterRows) {
    TEngineSetup setup(4, true);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> rows = {{ToPattern(e, "1234"), 3, 1},
                                          {ToPattern(e, "5678"), 0, 0}};
    const auto a = AnalyseGuesses(e.Table(), rows);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].After, 0);
    EXPECT_EQ(a[1].Before, 0);
    EXPECT_EQ(a[1].Groups, 0);
    EXPECT_FALSE(a[1].HasStrongest);
    EXPECT_FALSE(a[1].Possible);
    EXPECT_EQ(a[1].ContradictedBy, 1);
}

// A cancel given before the analysis starts leaves it no row to analyse and
// nothing to rate.
TEST(guess_analysis, CancelledAnalysisStopsBeforeItsRows) {
    TEngineSetup setup(4, false);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> rows = {{ToPattern(e, "0123"), 0, 2},
                                          {ToPattern(e, "4567"), 1, 1}};
    std::atomic<bool> cancel{true};
    TAnalysisOptions options;
    options.RatePerfectPlay = true;
    options.Cancel = &cancel;
    std::int32_t reported = 0;
    options.PerfectProgress = [&](std::int32_t) { ++reported; };
    EXPECT_TRUE(AnalyseGuesses(e.Table(), rows, options).empty());
    EXPECT_EQ(reported, 0);
}

TEST(guess_analysis, ReviewLinesTellWhyAGuessCouldNotBeThePattern) {
    // Secret 3312: 1122 scores 1 bull, 1 cow, which 1133 would not have.
    const TAnalysedGame game(5);
    const auto& rows = game.Rows;
    const auto& a = game.Analyses;
    ASSERT_FALSE(a[1].Possible);
    const std::vector<std::string> lines = GuessReviewLines(a[1], rows, 1, 4);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], std::to_string(a[1].Before) + " patterns were possible before this guess");
    EXPECT_EQ(lines[2], "Its score left " + std::to_string(a[1].After) + " patterns");
    EXPECT_EQ(lines[3],
              "It could not have been the pattern: if it were, row 1 would have scored "
              "2 bulls, 0 cows, not 1 bull, 1 cow");
    EXPECT_EQ(lines[4].rfind("The strongest guess was ", 0), 0u);

    const std::vector<std::string> log = GuessReviewLogLines(a, rows, 4);
    ASSERT_EQ(log.size(), rows.size() + 1);
    EXPECT_EQ(log[0].rfind("Review of guess 1, 1122: 10000 possible, ", 0), 0u);
    std::int32_t possible = 0;
    for (const TGuessAnalysis& row : a) possible += row.Possible ? 1 : 0;
    EXPECT_EQ(log.back().rfind("Review: " + std::to_string(possible) +
                                   " of 5 guesses could have "
                                   "been the pattern; guess ",
                               0),
              0u);
}

// 123, 456 and 789 against 906: of the 36 patterns left by the first two,
// the strongest level's 057 leaves at most 12 whatever the score, and 046,
// which the second row rules out, at most 9; no pattern does better. The
// review of 789, as weak as 057, says both, and the log line adds the best
// guess after the strongest.
TEST(guess_analysis, BestOfTableCanBeAnImpossiblePatternThatSplitsBetter) {
    const TAnalysedGame game(1);
    const TGameEngine& e = game.Setup.Engine;
    const auto& rows = game.Rows;
    const auto& a = game.Analyses;
    ASSERT_TRUE(a[2].HasBestOfTable);
    EXPECT_EQ(a[2].Before, 36);
    EXPECT_EQ(e.PatternToText(a[2].Strongest), "057");
    EXPECT_EQ(a[2].StrongestLargest, 12);
    EXPECT_EQ(e.PatternToText(a[2].Best), "046");
    EXPECT_EQ(a[2].BestIndex, IndexOf(e, "046"));
    EXPECT_EQ(a[2].BestLargest, 9);
    EXPECT_FALSE(a[2].BestPossible);
    EXPECT_EQ(GuessReviewLines(a[2], rows, 2, 3),
              (std::vector<std::string>{
                  "36 patterns were possible before this guess",
                  "Its scores split them into 5 groups, the largest of 12",
                  "Its score left 12 patterns",
                  "It could not have been the pattern: if it were, row 2 would have scored 0 "
                  "bulls, 0 cows, not 1 bull, 0 cows",
                  "It was as strong as the strongest guess: any score leaves at most 12 (as "
                  "with 057)",
                  "The best guess of all patterns was 046, though it could not have been the "
                  "pattern: any score of it leaves at most 9",
              }));
    EXPECT_EQ(GuessReviewLogLines(a, rows, 3)[2],
              "Review of guess 3, 789: 36 possible, 5 groups, largest 12, left 12; could not "
              "have been the pattern (row 2 would have scored 0 bulls, 0 cows, not 1 bull, 0 "
              "cows); strongest 057, at most 12; best of all patterns 046 (could not have been "
              "the pattern), at most 9");
}

// A guess as strong as the strongest one is told so, the other named only
// as an equal: 1234 leaves at most 3048 of the 10,000 patterns, as 0123
// does, and no pattern leaves fewer.
TEST(guess_analysis, ReviewOfATieSaysTheGuessWasAsStrong) {
    TEngineSetup setup(4, true);
    const TGameEngine& e = setup.Engine;
    const std::vector<TReviewRow> rows = {{ToPattern(e, "1234"), 0, 1}};
    const auto a = AnalyseGuesses(e.Table(), rows);
    ASSERT_TRUE(a[0].HasStrongest);
    EXPECT_EQ(a[0].Largest, 3048);
    const std::vector<std::string> lines = GuessReviewLines(a[0], rows, 0, 4);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4],
              "It was as strong as the strongest guess: any score leaves at most 3048 (as with "
              "0123)");
    EXPECT_EQ(lines[5], "No guess of all patterns was stronger than the strongest guess");
    const std::vector<std::string> log = GuessReviewLogLines(a, rows, 4);
    EXPECT_EQ(log[0],
              "Review of guess 1, 1234: 10000 possible, 14 groups, largest 3048, left " +
                  std::to_string(a[0].After) +
                  "; could have been the pattern; strongest 0123, at most 3048; no guess of all "
                  "patterns stronger");
    EXPECT_EQ(log[1],
              "Review: 1 of 1 guess could have been the pattern; no guess fell short of the "
              "strongest guess");

    // As strong as the best guess of all patterns, which the strongest
    // level's choice is not.
    TGuessAnalysis tie = a[0];
    tie.StrongestLargest = 3100;
    tie.Best = ToPattern(e, "0123");
    tie.BestLargest = 3048;
    EXPECT_EQ(GuessReviewLines(tie, rows, 0, 4)[5],
              "It was as strong as the best guess of all patterns: any score leaves at most 3048 "
              "(as with 0123)");
    // Better than the strongest level's choice: told so, not that the
    // choice was stronger.
    EXPECT_EQ(GuessReviewLines(tie, rows, 0, 4)[4],
              "It split them better than the strongest level's guess 0123, whose worst score "
              "leaves at most 3100");
}

// The guess that solved the game is told it was the pattern, in its lines
// and its log line, where a guess's own score would have left 1 pattern.
TEST(guess_analysis, ReviewOfTheWinningGuessSaysItWasThePattern) {
    const TAnalysedGame game(1);
    const auto& rows = game.Rows;
    const auto& a = game.Analyses;
    ASSERT_EQ(a[4].After, 1);
    EXPECT_EQ(GuessReviewLines(a[4], rows, 4, 3),
              (std::vector<std::string>{
                  "1 pattern was possible before this guess",
                  "Its scores split them into 1 group, the largest of 1",
                  "It was the pattern",
                  "It could have been the pattern",
                  "It was the strongest guess: any score leaves at most 1",
                  "No guess of all patterns was stronger than the strongest guess",
              }));
    const std::vector<std::string> log = GuessReviewLogLines(a, rows, 3);
    EXPECT_EQ(log[4],
              "Review of guess 5, 906: 1 possible, 1 group, largest 1, was the pattern; could "
              "have been the pattern; strongest 906, at most 1; no guess of all patterns "
              "stronger");
    // 960 left 1 pattern too, but was not it.
    ASSERT_EQ(a[3].After, 1);
    EXPECT_EQ(GuessReviewLines(a[3], rows, 3, 3)[2], "Its score left 1 pattern");
    EXPECT_NE(log[3].find(", left 1; "), std::string::npos);
}

}  // namespace
}  // namespace zembra::test
