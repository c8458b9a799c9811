// The game's fast minimax against the plain rule (MinimaxChoice): the same
// guess for random sets, for sets that real scored guesses leave, and for
// sets in which the counter shared by two answers decides; at every length,
// with and without repeats, on one thread and on several.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/random.h"
#include "fake_host.h"
#include "search/fast_minimax.h"
#include "search/minimax.h"
#include "self_play.h"
#include "separate_counters.h"

namespace zembra::test {
namespace {

// Thread counts tried for every set: one, and several sharing the work.
constexpr std::array<std::int32_t, 4> ThreadCounts = {1, 2, 3, 8};

struct RuleCase {
    std::int32_t length;
    bool repeats;
};

std::string CaseName(const ::testing::TestParamInfo<RuleCase>& info) {
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct");
}

class MinimaxDiff : public ::testing::TestWithParam<RuleCase> {
protected:
    MinimaxDiff()
        : setup_(GetParam().length, GetParam().repeats, 3), random_(GetParam().length * 7 + 1) {
        std::size_t values = 1;
        for (std::int32_t i = 0; i < GetParam().length; ++i) values *= 10;
        indexOfValue_.assign(values, -1);
        for (std::int32_t i = 0; i < setup_.Engine.TableSize; ++i) {
            indexOfValue_[Value(setup_.Engine.Candidates[static_cast<std::size_t>(i)].Digits)] = i;
        }
    }

    TGameEngine& Engine() { return setup_.Engine; }

    std::size_t Value(const TPattern& digits) const {
        std::size_t value = 0;
        for (std::int32_t i = 0; i < GetParam().length; ++i)
            value = value * 10 + digits[static_cast<std::size_t>(i)];
        return value;
    }

    // A pattern near `base`: its digits rearranged, or one of its digits kept
    // in place and the others drawn at random; -1 if the repeat rule bars it.
    std::int32_t Neighbour(TPattern digits) {
        const auto first = digits.begin();
        const auto last = first + GetParam().length;
        if (std::bernoulli_distribution(0.5)(random_)) {
            std::shuffle(first, last, random_);
        } else {
            const auto kept =
                std::uniform_int_distribution<std::int32_t>(0, GetParam().length - 1)(random_);
            for (auto it = first; it != last; ++it) {
                if (it - first != kept)
                    *it = static_cast<std::uint8_t>(
                        std::uniform_int_distribution<int>(0, 9)(random_));
            }
        }
        return indexOfValue_[Value(digits)];
    }

    // `count` distinct random table indices, in table order.
    std::vector<std::int32_t> RandomSubset(std::size_t count) {
        std::vector<std::int32_t> indices;
        std::uniform_int_distribution<std::int32_t> pick(0, Engine().TableSize - 1);
        while (indices.size() < count) {
            const std::int32_t i = pick(random_);
            if (std::find(indices.begin(), indices.end(), i) == indices.end()) indices.push_back(i);
        }
        std::sort(indices.begin(), indices.end());
        return indices;
    }

    // The fast choice on every thread count equals the plain rule's.
    void ExpectSameChoice(const std::vector<std::int32_t>& set) {
        const std::int32_t expected = MinimaxChoice(Engine().Table(), set);
        for (const std::int32_t threads : ThreadCounts) {
            ASSERT_EQ(FastMinimaxChoice(Engine().Table(), set, threads), expected)
                << set.size() << " candidates, " << threads << " threads, plain choice "
                << TextAt(Engine(), expected);
        }
    }

    TEngineSetup setup_;
    std::mt19937 random_;
    std::vector<std::int32_t> indexOfValue_;  // table index by numeric value, or -1
};

TEST_P(MinimaxDiff, RandomSetsGiveThePlainRulesChoice) {
    std::uniform_int_distribution<std::size_t> size(1, 300);
    for (int trial = 0; trial < 25; ++trial) {
        ExpectSameChoice(
            RandomSubset(trial < 5 ? static_cast<std::size_t>(trial + 1) : size(random_)));
        if (HasFatalFailure()) return;
    }
}

// Secrets sought with random guesses, as far as the set is small enough for
// the plain rule: the sets of real games, in which many candidates tie.
TEST_P(MinimaxDiff, SetsLeftByScoredGuessesGiveThePlainRulesChoice) {
    TGameEngine& e = Engine();
    std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
    int compared = 0;
    for (int game = 0; game < 40 && compared < 12; ++game) {
        e.BuildCandidates(e.TableSize);
        const TPattern secret = e.Candidates[static_cast<std::size_t>(pick(random_))].Digits;
        for (std::int32_t k = 1; k <= 6 && e.Remaining > 1; ++k) {
            ApplyTrueScore(e, k, pick(random_), secret);
            if (e.Remaining >= 2 && e.Remaining <= 700) {
                ExpectSameChoice(EligibleIndices(e));
                if (HasFatalFailure()) return;
                ++compared;
            }
        }
    }
    EXPECT_GE(compared, 5);
}

// Sets made of one pattern and its neighbours, where answers with 0 bulls
// and all digits common or with 1 bull and no cow are frequent. Two 6-digit
// patterns without repeats always share two digits, so there 1 bull and no
// cow never occurs and the shared counter cannot decide.
TEST_P(MinimaxDiff, SetsDecidedByTheSharedCounterGiveThePlainRulesChoice) {
    const int wanted = GetParam().length == 6 && !GetParam().repeats ? 0 : 10;
    std::uniform_int_distribution<std::size_t> size(3, 10);
    int decided = 0;
    for (int trial = 0; trial < 20000 && decided < 10; ++trial) {
        std::vector<std::int32_t> set = RandomSubset(1);
        const TPattern base = Engine().Candidates[static_cast<std::size_t>(set[0])].Digits;
        const std::size_t setSize = size(random_);
        for (int draw = 0; draw < 100 && set.size() < setSize; ++draw) {
            const std::int32_t i = Neighbour(base);  // -1: barred by the repeat rule
            if (i >= 0 && std::find(set.begin(), set.end(), i) == set.end()) set.push_back(i);
        }
        std::sort(set.begin(), set.end());
        if (MinimaxChoice(Engine().Table(), set) == ChoiceWithSeparateCounters(Engine(), set))
            continue;
        ExpectSameChoice(set);
        if (HasFatalFailure()) return;
        ++decided;
    }
    EXPECT_EQ(decided, wanted);
}

INSTANTIATE_TEST_SUITE_P(LengthsAndRules, MinimaxDiff,
                         ::testing::Values(RuleCase{3, true}, RuleCase{3, false}, RuleCase{4, true},
                                           RuleCase{4, false}, RuleCase{5, true},
                                           RuleCase{5, false}, RuleCase{6, true},
                                           RuleCase{6, false}),
                         CaseName);

// The example in which the shared counter changes the choice: 1234 puts 1567
// (1 bull) and 2143 (4 cows) into one counter.
TEST(MinimaxDiffExample, SharedCounterMakesTheSecondCandidateWin) {
    TEngineSetup setup(4, true, 3);
    const std::vector<std::int32_t> set{IndexOf(setup.Engine, "1234"),
                                        IndexOf(setup.Engine, "1567"),
                                        IndexOf(setup.Engine, "2143")};
    EXPECT_EQ(TextAt(setup.Engine, FastMinimaxChoice(setup.Engine.Table(), set, 1)), "1567");
    EXPECT_EQ(FastMinimaxChoice(setup.Engine.Table(), std::vector<std::int32_t>{}, 4), -1);
}

// Whole self-scored games: the fast engine makes exactly the guesses that the
// plain rules make.
TEST(MinimaxDiffGames, FastAndPlainEnginesMakeTheSameGuesses) {
    for (const RuleCase rule : {RuleCase{3, true}, RuleCase{4, true}, RuleCase{4, false}}) {
        TEngineSetup fast(rule.length, rule.repeats, 3);
        TEngineSetup plain(rule.length, rule.repeats, 3);
        plain.Engine.LiteralReference = true;
        std::mt19937 random(5);
        for (int game = 0; game < 6; ++game) {
            const std::int32_t secretIndex =
                std::uniform_int_distribution<std::int32_t>(0, fast.Engine.TableSize - 1)(random);
            const TPattern secret =
                fast.Engine.Candidates[static_cast<std::size_t>(secretIndex)].Digits;
            const auto seed = static_cast<std::uint64_t>(game) + 100;
            RandSeed(seed);
            const TSelfPlayResult a = PlaySelfScoredGame(fast.Engine, secret);
            RandSeed(seed);
            const TSelfPlayResult b = PlaySelfScoredGame(plain.Engine, secret);
            ASSERT_EQ(a.Guesses, b.Guesses) << TextAt(fast.Engine, secretIndex);
            EXPECT_EQ(a.Outcome, b.Outcome);
            for (std::int32_t k = 1; k <= a.Guesses; ++k) {
                EXPECT_EQ(fast.Engine.Guesses[static_cast<std::size_t>(k)].CandidateIndex,
                          plain.Engine.Guesses[static_cast<std::size_t>(k)].CandidateIndex)
                    << "guess " << k << " seeking " << TextAt(fast.Engine, secretIndex);
            }
        }
    }
}

// 00000 scored 0 bulls 0 cows at 5 digits with repeats leaves the 59049
// patterns without a 0. Every candidate's largest counter is above the bound
// of 9999, and the guess is still made: the first candidate with the smallest
// largest counter, 11234 with 12682.
class HangMend : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(HangMend, AllPatternsWithoutOneDigitStillGiveAGuess) {
    TEngineSetup setup(5, true, 3);
    TGameEngine& e = setup.Engine;
    e.WorkerThreads = GetParam();
    SetLatestGuess(e, 2, "00000", 0, 0);
    e.ChooseNextGuess();
    ASSERT_EQ(e.Remaining, 59049);
    ASSERT_EQ(e.GuessCount, 3);
    const std::int32_t chosen = e.Guesses[3].CandidateIndex;
    EXPECT_EQ(TextAt(e, chosen), "11234");
    const std::vector<std::int32_t> set(e.EligibleList.begin(),
                                        e.EligibleList.begin() + e.Remaining);
    const std::int32_t largest = LargestCounter(e.Table(), set, chosen);
    EXPECT_EQ(largest, 12682);
    EXPECT_GE(largest, MinimaxBound);
    // Every earlier candidate does worse (11111 to 11233: 102 of them).
    for (auto it = set.begin(); *it < chosen; ++it) {
        ASSERT_GT(LargestCounter(e.Table(), set, *it), largest) << TextAt(e, *it);
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, HangMend, ::testing::Values(1, 2, 16),
                         [](const auto& info) { return "Threads" + std::to_string(info.param); });

}  // namespace
}  // namespace zembra::test
