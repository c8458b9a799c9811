// The symmetry cut of the fast minimax against the same scan on every guess
// and against the plain rule (MinimaxChoice): the same guess in whole games
// at every length, with and without repeats, on 1, 2 and 8 threads; on lists
// with much symmetry; and on symmetric lists in which the counter shared by
// two answers decides.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "search/fast_minimax.h"
#include "search/guess_symmetry.h"
#include "search/minimax.h"
#include "self_play.h"
#include "separate_counters.h"

namespace zembra::test {
namespace {

constexpr std::array<std::int32_t, 3> ThreadCounts = {1, 2, 8};

// Lists up to these sizes are also checked against the unreduced scan and
// the plain rule (which scores n * n pairs with ScorePattern).
constexpr std::size_t UnreducedLimit = 3000;
constexpr std::size_t PlainLimit = 400;

std::size_t LeaderCount(const TGameEngine& e, const std::vector<std::int32_t>& list) {
    const auto symmetry = FindListSymmetry(e.Table(), list);
    return symmetry ? ClassLeaders(e.Table(), list, *symmetry).size() : list.size();
}

// The reduced choice on every thread count, the unreduced one and the plain
// rule (where the list is small enough) all give `expected`.
void ExpectAllAgree(const TGameEngine& e, const std::vector<std::int32_t>& list,
                    std::int32_t expected) {
    for (const std::int32_t threads : ThreadCounts) {
        ASSERT_EQ(FastMinimaxChoice(e.Table(), list, threads), expected)
            << list.size() << " candidates, " << threads << " threads, reduced";
        if (list.size() <= UnreducedLimit) {
            ASSERT_EQ(UnreducedMinimaxChoice(e.Table(), list, threads), expected)
                << list.size() << " candidates, " << threads << " threads, unreduced";
        }
    }
    if (list.size() <= PlainLimit) {
        ASSERT_EQ(MinimaxChoice(e.Table(), list), expected) << list.size() << " candidates, plain";
    }
}

struct RuleCase {
    std::int32_t length;
    bool repeats;
    int games;
};

std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) {
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct");
}

class SymmetryGames : public ::testing::TestWithParam<RuleCase> {};

// Random secrets sought at the strongest level, the game scoring itself:
// every minimax guess of the game is also made by the unreduced scan and the
// plain rule, on every thread count.
TEST_P(SymmetryGames, ReducedUnreducedAndPlainSearchesMakeTheSameGuesses) {
    const RuleCase rule = GetParam();
    TEngineSetup setup(rule.length, rule.repeats, 3);
    TGameEngine& e = setup.Engine;
    std::mt19937 random(static_cast<std::uint32_t>(rule.length * 31 + (rule.repeats ? 1 : 0)));
    int reducedSteps = 0;
    for (int game = 0; game < rule.games; ++game) {
        e.BuildCandidates(e.TableSize);
        const std::int32_t secret =
            std::uniform_int_distribution<std::int32_t>(0, e.TableSize - 1)(random);
        e.Target = e.Candidates[static_cast<std::size_t>(secret)].Digits;
        e.Outcome = goPlaying;
        RandSeed(static_cast<std::uint64_t>(game) * 7 + 3);
        e.ChooseFirstGuess();
        ScoreLatestGuess(e);
        while (e.Outcome == goPlaying) {
            const std::int32_t before = e.GuessCount;
            e.ChooseNextGuess();
            ASSERT_NE(e.Outcome, goBadScoring);
            const bool minimax = before >= 2 && !(e.PatternLength > 5 && e.Remaining > 2000);
            if (minimax) {
                const std::vector<std::int32_t> list = EligibleIndices(e);
                if (LeaderCount(e, list) < list.size()) ++reducedSteps;
                ExpectAllAgree(e, list,
                               e.Guesses[static_cast<std::size_t>(e.GuessCount)].CandidateIndex);
                if (HasFatalFailure()) return;
            }
            ScoreLatestGuess(e);
        }
    }
    // The games met lists that the cut did reduce.
    EXPECT_GT(reducedSteps, 0);
}

INSTANTIATE_TEST_SUITE_P(LengthsAndRules, SymmetryGames,
                         ::testing::Values(RuleCase{3, true, 8}, RuleCase{3, false, 8},
                                           RuleCase{4, true, 6}, RuleCase{4, false, 6},
                                           RuleCase{5, true, 2}, RuleCase{5, false, 3},
                                           RuleCase{6, true, 2}, RuleCase{6, false, 2}),
                         CaseName);

// Lists left by guesses made of few digits, or of repeated ones: many digits
// and often several slots are interchangeable.
class SymmetricLists : public ::testing::TestWithParam<int> {};

struct ListCase {
    std::int32_t length;
    bool repeats;
    std::vector<std::tuple<std::string, int, int>> guesses;
};

const std::vector<ListCase>& ListCases() {
    static const std::vector<ListCase> cases = {
        {3, true, {{"000", 0, 0}}},
        {3, true, {{"001", 1, 0}}},
        {3, true, {{"012", 0, 1}}},
        {3, false, {{"012", 0, 1}}},
        {4, true, {{"0011", 1, 1}}},
        {4, true, {{"0000", 0, 0}, {"1111", 0, 0}}},
        {4, true, {{"0123", 0, 2}}},
        {4, false, {{"0123", 1, 1}}},
        {5, true, {{"00000", 1, 0}, {"11111", 0, 0}}},
        {5, false, {{"01234", 1, 2}}},
        {6, true, {{"000111", 1, 1}, {"222333", 1, 1}}},
        {6, false, {{"012345", 0, 2}}},
    };
    return cases;
}

TEST_P(SymmetricLists, GiveTheSameChoiceWithFewerGuessesScored) {
    const ListCase& c = ListCases()[static_cast<std::size_t>(GetParam())];
    TEngineSetup setup(c.length, c.repeats, 3);
    TGameEngine& e = setup.Engine;
    std::int32_t count = 1;
    for (const auto& [text, bulls, cows] : c.guesses) {
        SetLatestGuess(e, ++count, text, bulls, cows);
        e.EliminateCandidates();
    }
    const std::vector<std::int32_t> list = EligibleIndices(e);
    ASSERT_GE(list.size(), 64u);
    EXPECT_LT(LeaderCount(e, list), list.size() / 2) << list.size() << " candidates";
    const std::int32_t expected = list.size() <= PlainLimit * 2
                                      ? MinimaxChoice(e.Table(), list)
                                      : UnreducedMinimaxChoice(e.Table(), list, 1);
    ExpectAllAgree(e, list, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SymmetricLists,
                         ::testing::Range(0, static_cast<int>(ListCases().size())));

class SharedCounterSymmetry : public ::testing::TestWithParam<std::int32_t> {};

// A few patterns near one made of the digits 0 to 5, with every relabelling
// of 6 to 9 added: lists with symmetry (6 to 9 and the digits none of them
// holds are interchangeable) in which answers of 0 bulls with all digits
// common and of 1 bull without cows are frequent. Among them, lists in
// which the shared counter changes the choice get the plain rule's choice.
TEST_P(SharedCounterSymmetry, SymmetricListsDecidedByTheSharedCounterGiveThePlainRulesChoice) {
    const std::int32_t length = GetParam();
    TEngineSetup setup(length, true, 3);
    TGameEngine& e = setup.Engine;
    std::mt19937 random(static_cast<std::uint32_t>(length) * 101);
    std::uniform_int_distribution<int> low(0, 5);
    std::uniform_int_distribution<int> anyDigit(0, 9);
    std::uniform_int_distribution<int> freeDigit(6, 9);
    // Ints, not bytes: over a 4-byte array GCC 12 for aarch64 takes the swaps
    // of std::next_permutation for writes past its end (-Wstringop-overflow).
    std::array<int, 4> free = {6, 7, 8, 9};
    // At 6 digits such lists are rare: one is enough there.
    const int wanted = length == 6 ? 1 : 3;
    int decided = 0;
    for (int trial = 0; trial < 4000 && decided < wanted; ++trial) {
        TPattern base{};
        for (std::int32_t i = 0; i < length; ++i)
            base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(low(random));
        std::set<std::int32_t> members;
        const int draws = std::uniform_int_distribution<int>(2, 9)(random);
        for (int draw = 0; draw < draws; ++draw) {
            TPattern p = base;
            if (std::bernoulli_distribution(0.5)(random)) {
                std::shuffle(p.begin(), p.begin() + length, random);
            } else {
                const int kept = std::uniform_int_distribution<int>(0, length - 1)(random);
                for (std::int32_t i = 0; i < length; ++i) {
                    if (i != kept)
                        p[static_cast<std::size_t>(i)] =
                            static_cast<std::uint8_t>(anyDigit(random));
                }
            }
            std::sort(free.begin(), free.end());
            do {
                // With repeats, entry i holds the digits of i.
                std::int32_t index = 0;
                for (std::int32_t i = 0; i < length; ++i) {
                    const std::uint8_t d = p[static_cast<std::size_t>(i)];
                    index = index * 10 + (d >= 6 ? free[d - 6] : d);
                }
                members.insert(index);
            } while (std::next_permutation(free.begin(), free.end()));
        }
        const std::vector<std::int32_t> list(members.begin(), members.end());
        if (list.size() < 3 || list.size() > PlainLimit) continue;
        const std::int32_t plain = MinimaxChoice(e.Table(), list);
        if (plain == ChoiceWithSeparateCounters(e, list) || LeaderCount(e, list) == list.size())
            continue;
        ExpectAllAgree(e, list, plain);
        if (HasFatalFailure()) return;
        ++decided;
    }
    EXPECT_EQ(decided, wanted);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SharedCounterSymmetry, ::testing::Values(3, 4, 5, 6),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

// The search reads a table that no engine holds: the six orders of 0, 1 and 2,
// whose every relabelling of those digits and every rearrangement of slots
// maps the list onto itself. Each guess leaves at most three (the three
// answers 1 bull and 2 cows), so the first guess is chosen, the only one
// scored.
TEST(TableView, SearchesATableWithoutAnEngine) {
    std::vector<TCandidate> entries;
    for (const TPattern digits : {TPattern{0, 1, 2}, TPattern{0, 2, 1}, TPattern{1, 0, 2},
                                  TPattern{1, 2, 0}, TPattern{2, 0, 1}, TPattern{2, 1, 0}}) {
        entries.push_back({digits, 1});
    }
    const TTableView table{entries, 3};
    const std::vector<std::int32_t> list = {0, 1, 2, 3, 4, 5};
    for (const std::int32_t g : list) EXPECT_EQ(LargestCounter(table, list, g), 3) << g;
    EXPECT_EQ(MinimaxChoice(table, list), 0);
    EXPECT_EQ(FastMinimaxChoice(table, list, 2), 0);
    const auto symmetry = FindListSymmetry(table, list);
    ASSERT_TRUE(symmetry.has_value());
    EXPECT_EQ(symmetry->DigitClass[2], 0);
    EXPECT_EQ(ClassLeaders(table, list, *symmetry), std::vector<std::uint32_t>{0});
}

}  // namespace
}  // namespace zembra::test
