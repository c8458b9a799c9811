// Perfect play's exact search against the literal recursion, under both
// rules, on small positions of real 3- and 4-digit games with and without
// repeats: the value, the first perfect guess, the set of perfect guesses
// and the total of every allowed guess; then the budget's bounds, which
// hold the exact value between them, and the spread over threads.

#include "search/perfect_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "fake_host.h"
#include "reference_perfect_play.h"
#include "reference_score.h"

namespace zembra::test {
namespace {

struct TScoredRow {
    const char* Guess;
    std::int32_t Bulls;
    std::int32_t Cows;
};

struct TPositionCase {
    const char* Name;
    std::int32_t Length;
    bool Repeats;
    std::vector<TScoredRow> Rows;
    // The size of the position, which the case is chosen for.
    std::size_t Size;
    // What the case is chosen for besides: no perfect guess under the
    // any-pattern rule is a pattern of the position; every pattern of it is
    // a perfect guess under the fitting-only rule.
    bool BestOutside = false;
    bool EveryPatternTies = false;
};

void PrintTo(const TPositionCase& c, std::ostream* os) { *os << c.Name; }

// The table indices of the patterns that fit every row.
std::vector<std::int32_t> Fitting(const TGameEngine& engine, const std::vector<TScoredRow>& rows) {
    const TTableView table = engine.Table();
    std::vector<std::int32_t> set;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        bool fits = true;
        for (const TScoredRow& row : rows) {
            const TScore score =
                ReferenceScore(ToPattern(engine, row.Guess), table.Digits(i), table.Length);
            fits = fits && score.Bulls == row.Bulls && score.Cows == row.Cows;
        }
        if (fits) set.push_back(i);
    }
    return set;
}

class PerfectPlayPositions : public testing::TestWithParam<TPositionCase> {};

TEST_P(PerfectPlayPositions, MatchesTheLiteralRecursionUnderBothRules) {
    const TPositionCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats);
    const TTableView table = setup.Engine.Table();
    const std::vector<std::int32_t> set = Fitting(setup.Engine, c.Rows);
    ASSERT_EQ(set.size(), c.Size);
    for (const TPerfectRule rule : {TPerfectRule::AnyPattern, TPerfectRule::FittingOnly}) {
        SCOPED_TRACE(rule == TPerfectRule::AnyPattern ? "any pattern" : "fitting only");
        TReferencePerfectPlay reference(table, rule);
        TPerfectSolver solver(table, rule);
        const std::int64_t exact = reference.Total(set);
        const std::vector<std::int32_t> perfect = reference.PerfectGuesses(set);
        const TPerfectValue value = solver.Value(set);
        EXPECT_EQ(value.Total.Lower, exact);
        EXPECT_EQ(value.Total.Upper, exact);
        ASSERT_FALSE(perfect.empty());
        EXPECT_EQ(value.BestIndex, perfect.front());
        // Every allowed guess: its total, and Δ = 0 exactly for the perfect.
        std::vector<std::int32_t> solverPerfect;
        for (const std::int32_t guess : reference.Allowed(set)) {
            const TPerfectBounds total = solver.GuessTotal(set, guess);
            ASSERT_TRUE(total.Exact());
            EXPECT_EQ(total.Lower, reference.GuessTotal(set, guess)) << "guess " << guess;
            EXPECT_GE(total.Lower, exact);
            if (total.Lower == exact) solverPerfect.push_back(guess);
        }
        EXPECT_EQ(solverPerfect, perfect);
        if (c.BestOutside && rule == TPerfectRule::AnyPattern) {
            for (const std::int32_t guess : perfect)
                EXPECT_FALSE(std::binary_search(set.begin(), set.end(), guess)) << guess;
        }
        if (c.EveryPatternTies && rule == TPerfectRule::FittingOnly) {
            EXPECT_EQ(perfect, set);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Small, PerfectPlayPositions,
    testing::Values(
        TPositionCase{"OnePattern", 3, false, {{"012", 3, 0}}, 1},
        TPositionCase{"TwoPatterns", 3, false, {{"012", 0, 3}}, 2},
        TPositionCase{"ThreePatterns", 3, false, {{"012", 1, 2}}, 3},
        // No perfect guess under the any-pattern rule is a pattern of it.
        TPositionCase{"BestGuessOutside", 3, false, {{"150", 2, 0}, {"041", 0, 2}}, 8, true},
        // Every pattern of it is a perfect guess under the fitting-only rule.
        TPositionCase{
            "EveryCandidateTies", 3, false, {{"279", 1, 1}, {"789", 1, 0}}, 6, false, true},
        TPositionCase{"ThreeDigitsRepeats", 3, true, {{"535", 0, 1}, {"590", 1, 1}}, 8, true, true},
        TPositionCase{"FourDigitsNoRepeats", 4, false, {{"9876", 2, 0}, {"1203", 0, 0}}, 12},
        TPositionCase{"FourDigitsRepeats", 4, true, {{"9518", 2, 1}, {"4662", 1, 0}}, 12}),
    [](const testing::TestParamInfo<TPositionCase>& info) { return info.param.Name; });

// Positions of a few hundred patterns: the exact search on one thread and
// on four agrees on the value and the first perfect guess, and a budget of
// a few positions leaves bounds that hold the exact value, the upper one a
// strategy's total no better than it.
struct TBudgetCase {
    std::int32_t Length;
    bool Repeats;
    TPerfectRule Rule;
    TScoredRow Row;
};

void PrintTo(const TBudgetCase& c, std::ostream* os) {
    *os << c.Length << " digits, " << (c.Repeats ? "repeats" : "no repeats") << ", "
        << (c.Rule == TPerfectRule::AnyPattern ? "any pattern" : "fitting only");
}

class PerfectPlayBudget : public testing::TestWithParam<TBudgetCase> {};

TEST_P(PerfectPlayBudget, BoundsHoldTheExactValueAndThreadsAgree) {
    const TBudgetCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats);
    const TTableView table = setup.Engine.Table();
    const std::vector<std::int32_t> set = Fitting(setup.Engine, {c.Row});
    TPerfectSolver one(table, c.Rule, 1);
    const TPerfectValue exact = one.Value(set);
    ASSERT_TRUE(exact.Total.Exact());
    TPerfectSolver four(table, c.Rule, 4);
    const TPerfectValue spread = four.Value(set);
    EXPECT_EQ(spread.Total, exact.Total);
    EXPECT_EQ(spread.BestIndex, exact.BestIndex);
    for (const std::int64_t nodes : {1, 10, 100}) {
        TPerfectSolver cut(table, c.Rule, 2);
        const TPerfectValue bounded = cut.Value(set, {.Nodes = nodes});
        EXPECT_LE(bounded.Total.Lower, exact.Total.Lower) << nodes;
        EXPECT_GE(bounded.Total.Upper, exact.Total.Lower) << nodes;
        EXPECT_LT(bounded.Total.Upper, UnboundedTotal) << nodes;
        EXPECT_GE(bounded.Total.Lower,
                  LeastTotal(static_cast<std::int64_t>(set.size()), OpenScores(c.Length)));
        // The guess named reaches the upper bound.
        const TPerfectBounds guess = one.GuessTotal(set, bounded.BestIndex);
        EXPECT_LE(guess.Lower, bounded.Total.Upper) << nodes;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Medium, PerfectPlayBudget,
    testing::Values(TBudgetCase{3, false, TPerfectRule::AnyPattern, {"012", 0, 1}},
                    TBudgetCase{3, true, TPerfectRule::FittingOnly, {"012", 0, 1}},
                    TBudgetCase{4, false, TPerfectRule::FittingOnly, {"0123", 1, 2}},
                    TBudgetCase{4, false, TPerfectRule::AnyPattern, {"0123", 3, 0}}));

// The whole 4-digit game without repeats takes minutes to prove; a cancel
// set once the search is under way ends it with bounds that hold the
// proven optimum of 26,274.
TEST(PerfectPlayCancel, EndsAnUnboundedSearchWithBoundsThatHold) {
    TEngineSetup setup(4, false);
    const TTableView table = setup.Engine.Table();
    std::vector<std::int32_t> set(table.Entries.size());
    std::iota(set.begin(), set.end(), 0);
    TPerfectSolver solver(table, TPerfectRule::AnyPattern, 2);
    std::atomic<bool> cancel{false};
    std::thread canceller([&] {
        while (solver.Nodes() == 0) std::this_thread::yield();
        cancel.store(true);
    });
    const TPerfectValue value = solver.Value(set, {.Cancel = &cancel});
    canceller.join();
    EXPECT_LE(value.Total.Lower, 26274);
    EXPECT_GE(value.Total.Upper, 26274);
    EXPECT_FALSE(value.Total.Exact());
    EXPECT_GE(value.BestIndex, 0);
}

}  // namespace
}  // namespace zembra::test
