// The symmetry read off the scored rows against the symmetry tested on the
// list: the same choice as the list's own test and the plain rule on the
// lists that real games leave at their third and fourth guesses, at 4 to 6
// digits with and without repeats, on 1 and 3 threads; and the engine's
// record of the rows behind its eligible entries, kept only where they are
// exactly the set that the rows fit; and the one pass that lays out a list.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/score_change.h"
#include "fake_host.h"
#include "reference_score.h"
#include "search/fast_minimax.h"
#include "search/guess_symmetry.h"
#include "search/list_patterns.h"
#include "search/minimax.h"
#include "vector_unit_limit.h"

namespace zembra::test {
namespace {

// Lists up to this size are also checked against the plain rule.
constexpr std::size_t PlainLimit = 400;

std::vector<TFittedGuess> FittedGuesses(const TGameEngine& e, std::span<const TGuessRow> rows) {
    std::vector<TFittedGuess> fitted;
    for (const TGuessRow& row : rows)
        fitted.push_back({e.Table().Digits(row.CandidateIndex), row.Bulls, row.Cows});
    return fitted;
}

struct GameCase {
    std::int32_t length;
    bool repeats;
    int rows;   // scored rows before the choice
    int lists;  // lists drawn
};

std::string CaseName(const ::testing::TestParamInfo<GameCase>& info) {
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct") + std::to_string(info.param.rows) + "Rows";
}

class FittedSymmetry : public ::testing::TestWithParam<GameCase> {};

// Random secrets and random guesses, truly scored: the choice with the rows
// is the choice with the list's own symmetry test (and the plain rule's on
// small lists), and the rows never find fewer guesses to score than the
// list's test where the list is the one a single row leaves.
TEST_P(FittedSymmetry, RowsGiveTheSameChoiceAsTheListsOwnTest) {
    const GameCase c = GetParam();
    TEngineSetup setup(c.length, c.repeats, 3);
    TGameEngine& e = setup.Engine;
    std::mt19937 random(static_cast<std::uint32_t>(c.length * 97 + c.rows * 7 + c.repeats));
    for (int drawn = 0; drawn < c.lists; ++drawn) {
        e.BuildCandidates(e.TableSize);
        std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
        const TPattern secret = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        for (int k = 0; k < c.rows; ++k) ApplyTrueScore(e, 2 + k, pick(random), secret);
        const std::vector<std::int32_t> list = EligibleIndices(e);
        const auto rows = e.ExactRows();
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), static_cast<std::size_t>(c.rows));
        if (list.empty()) continue;
        const std::int32_t expected = list.size() <= PlainLimit
                                          ? MinimaxChoice(e.Table(), list)
                                          : FastMinimaxChoice(e.Table(), list, 1);
        for (const std::int32_t threads : {1, 3}) {
            ASSERT_EQ(FastMinimaxChoice(e.Table(), list, *rows, threads), expected)
                << list.size() << " candidates, " << threads << " threads";
        }
        if (c.rows == 1) {
            const TListPatterns patterns(e.Table(), list);
            const auto byRows = SymmetryLeaders(patterns, FittedGuesses(e, *rows));
            const auto byList = SymmetryLeaders(patterns);
            const std::size_t rowLeaders = byRows.empty() ? list.size() : byRows.size();
            const std::size_t listLeaders = byList.empty() ? list.size() : byList.size();
            EXPECT_LE(rowLeaders, listLeaders) << list.size() << " candidates";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThirdAndFourthGuesses, FittedSymmetry,
                         ::testing::Values(GameCase{4, true, 1, 6}, GameCase{4, false, 1, 6},
                                           GameCase{4, true, 2, 6}, GameCase{4, false, 2, 6},
                                           GameCase{5, true, 1, 2}, GameCase{5, false, 1, 2},
                                           GameCase{5, true, 2, 3}, GameCase{5, false, 2, 3},
                                           GameCase{6, true, 3, 2}, GameCase{6, false, 2, 2}),
                         CaseName);

// A guess scored 0 and 0 leaves every pattern of the other digits: the rows
// give every rearrangement of the slots, as the list's own test does.
TEST(FittedSymmetry, AGuessScoredZeroLeavesEverySlotInterchangeable) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    SetLatestGuess(e, 2, "0112", 0, 0);
    e.EliminateCandidates();
    const std::vector<std::int32_t> list = EligibleIndices(e);
    ASSERT_EQ(list.size(), 7u * 7u * 7u * 7u);
    const TListPatterns patterns(e.Table(), list);
    const auto rows = e.ExactRows();
    ASSERT_TRUE(rows.has_value());
    const auto byRows = FindListSymmetry(patterns, FittedGuesses(e, *rows));
    ASSERT_TRUE(byRows.has_value());
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(byRows->SlotClass[slot], 0);
    EXPECT_EQ(SymmetryLeaders(patterns, FittedGuesses(e, *rows)), SymmetryLeaders(patterns));
    EXPECT_EQ(FastMinimaxChoice(e.Table(), list, *rows, 1), MinimaxChoice(e.Table(), list));
}

// The record holds only where the eligible entries are exactly what the
// rows fit: not after the weak rule, a length change or flags set by hand,
// and anew after a correction by the exact rule.
TEST(ExactRows, FollowTheRulesThatLeftTheEligibleEntries) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    ASSERT_TRUE(e.ExactRows().has_value());
    EXPECT_TRUE(e.ExactRows()->empty());
    SetLatestGuess(e, 2, "0123", 1, 1);
    e.EliminateCandidates();
    ASSERT_TRUE(e.ExactRows().has_value());
    ASSERT_EQ(e.ExactRows()->size(), 1u);
    EXPECT_EQ((*e.ExactRows())[0].CandidateIndex, IndexOf(e, "0123"));

    // A corrected score: the rows as corrected.
    e.GuessCount = 2;
    e.Guesses[1] = TGuessRow{IndexOf(e, "4567"), 0, 1};
    const std::vector<TScoreChange> changes = {{2, 0, 2}};
    e.CorrectScores(changes);
    ASSERT_TRUE(e.ExactRows().has_value());
    ASSERT_EQ(e.ExactRows()->size(), 2u);
    EXPECT_EQ((*e.ExactRows())[1].Cows, 2);
    const std::vector<std::int32_t> list = EligibleIndices(e);
    EXPECT_EQ(FastMinimaxChoice(e.Table(), list, *e.ExactRows(), 1),
              FastMinimaxChoice(e.Table(), list, 1));

    // Flags set by hand are not known to fit any rows.
    KeepOnly(e, std::vector<std::string>{"8888", "8889", "8898"});
    EXPECT_FALSE(e.ExactRows().has_value());
    SetLatestGuess(e, 3, "9999", 0, 0);
    e.EliminateCandidates();
    EXPECT_FALSE(e.ExactRows().has_value());

    // The weak rule of level 1 keeps more than the rows fit.
    e.IQLevel = 1;
    e.BuildCandidates(e.TableSize);
    SetLatestGuess(e, 2, "0123", 1, 1);
    e.EliminateCandidates();
    EXPECT_FALSE(e.ExactRows().has_value());
    e.Guesses[1] = TGuessRow{IndexOf(e, "4567"), 0, 1};
    e.CorrectScores(changes);
    EXPECT_FALSE(e.ExactRows().has_value());

    e.IQLevel = 3;
    e.BuildCandidates(e.TableSize);
    ASSERT_TRUE(e.ExactRows().has_value());
    e.ApplyPatternLength(5);
    EXPECT_FALSE(e.ExactRows().has_value());
}

// Flags set by hand to another set of the same size keep the record (its
// count still holds) but not the proof: an entry that misses a row's score
// sends the choice to the list's own symmetry test, and the choice is the
// plain rule's. In each case the pattern set by hand is the plain rule's
// choice, and no class leader under the row's maps: read off the row, the
// choice would be another guess.
TEST(ExactRows, AListOfTheRightSizeThatMissesARowGetsThePlainChoice) {
    struct Swap {
        const char* struck;
        const char* added;
    };
    for (const Swap& swap : {Swap{"9623", "9329"}, Swap{"5723", "8728"}, Swap{"4129", "3489"}}) {
        TEngineSetup setup(4, true, 3);
        TGameEngine& e = setup.Engine;
        SetLatestGuess(e, 2, "0123", 2, 0);
        e.EliminateCandidates();
        ASSERT_EQ(e.Candidates[static_cast<std::size_t>(IndexOf(e, swap.struck))].Eligible, 1);
        ASSERT_EQ(e.Candidates[static_cast<std::size_t>(IndexOf(e, swap.added))].Eligible, 0);
        e.Candidates[static_cast<std::size_t>(IndexOf(e, swap.struck))].Eligible = 0;
        e.Candidates[static_cast<std::size_t>(IndexOf(e, swap.added))].Eligible = 1;
        const auto rows = e.ExactRows();
        ASSERT_TRUE(rows.has_value()) << swap.added;
        const std::vector<std::int32_t> list = EligibleIndices(e);
        const std::int32_t plain = MinimaxChoice(e.Table(), list);
        ASSERT_EQ(plain, IndexOf(e, swap.added));
        for (const std::int32_t threads : {1, 3}) {
            EXPECT_EQ(FastMinimaxChoice(e.Table(), list, *rows, threads), plain)
                << swap.added << ", " << threads << " threads";
        }
    }
}

// The check of every entry against a row's score on both vector units:
// lists of every length from 3 to 6 that fit a row, or fit it but for one
// entry anywhere in the list (the last block's included), for scores from
// 0 and 0 to one short of the guess, with repeated digits in the guess and
// in the entries; and scores no pattern gets.
class FittedRowCheckOnEachUnit : public ::testing::TestWithParam<bool> {
protected:
    const TVectorUnitLimit unit_{PortableOrBest(GetParam())};
};

TEST_P(FittedRowCheckOnEachUnit, EveryEntryFitsExactlyWhenEachScoresTheRow) {
    std::mt19937 random(31);
    for (std::int32_t length = 3; length <= 6; ++length) {
        TEngineSetup setup(length, true, 3);
        TGameEngine& e = setup.Engine;
        std::uniform_int_distribution<std::int32_t> pick(0, e.TableSize - 1);
        for (int round = 0; round < 6; ++round) {
            const TPattern guess = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
            const TPattern secret = e.Candidates[static_cast<std::size_t>(pick(random))].Digits;
            const TScore score = ReferenceScore(guess, secret, length);
            if (score.Bulls == length) continue;
            std::vector<std::int32_t> fitting, missing;
            for (std::int32_t i = 0; i < e.TableSize; ++i) {
                const TScore got = ReferenceScore(guess, e.Table().Digits(i), length);
                (got == score ? fitting : missing).push_back(i);
            }
            // Short lists end within their first block, long ones past it.
            for (const std::size_t size : {std::size_t{5}, std::size_t{40}, std::size_t{300}}) {
                if (fitting.size() < size || missing.empty()) continue;
                std::vector<std::int32_t> list = fitting;
                std::shuffle(list.begin(), list.end(), random);
                list.resize(size);
                std::sort(list.begin(), list.end());
                const TFittedGuess fit{guess, score.Bulls, score.Cows};
                EXPECT_TRUE(EveryEntryFits(TListPatterns(e.Table(), list), fit))
                    << length << " " << size;
                for (const TFittedGuess& wrong :
                     {TFittedGuess{guess, score.Bulls + 1, score.Cows},
                      TFittedGuess{guess, score.Bulls, score.Cows + 1},
                      TFittedGuess{guess, length, 0}, TFittedGuess{guess, -1, score.Cows}}) {
                    EXPECT_FALSE(EveryEntryFits(TListPatterns(e.Table(), list), wrong))
                        << length << " " << size;
                }
                // One entry that misses the score, at the list's start, its
                // end or anywhere between.
                for (const std::size_t at : {std::size_t{0}, size - 1, size / 2}) {
                    std::vector<std::int32_t> spoilt = list;
                    std::uniform_int_distribution<std::size_t> other(0, missing.size() - 1);
                    spoilt[at] = missing[other(random)];
                    std::sort(spoilt.begin(), spoilt.end());
                    if (std::adjacent_find(spoilt.begin(), spoilt.end()) != spoilt.end()) continue;
                    EXPECT_FALSE(EveryEntryFits(TListPatterns(e.Table(), spoilt), fit))
                        << length << " " << size << " " << at;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PortableAndBest, FittedRowCheckOnEachUnit, ::testing::Bool());

// The one pass over a list reads each entry's digits in one load (the
// table's last entry within its bounds) and lays out only lists in table
// order, each pattern once, of digits 0 to 9.
class ListPatternsOnEachUnit : public ::testing::TestWithParam<bool> {
protected:
    const TVectorUnitLimit unit_{PortableOrBest(GetParam())};
};

TEST_P(ListPatternsOnEachUnit, LayOutOnlyListsInTableOrderOfDigitsBelowTen) {
    TEngineSetup setup(3, true, 3);
    TGameEngine& e = setup.Engine;
    // Long lists go by whole blocks of positions, short ones entry by entry.
    for (const std::int32_t stride : {1, 3, 7}) {
        std::vector<std::int32_t> spaced;
        for (std::int32_t i = stride - 1; i < e.TableSize; i += stride) spaced.push_back(i);
        const TListPatterns patterns(e.Table(), spaced);
        ASSERT_TRUE(patterns.InTableOrder()) << stride;
        for (std::size_t at = 0; at < spaced.size(); ++at) {
            const TPattern digits = patterns.AtPosition(at);
            const TPattern& listed = e.Table().Digits(spaced[patterns.ListIndex(at)]);
            ASSERT_TRUE(std::equal(digits.begin(), digits.begin() + 3, listed.begin()))
                << stride << " " << at;
        }
        std::vector<std::int32_t> swapped = spaced;
        std::swap(swapped[swapped.size() / 2], swapped[swapped.size() / 2 + 1]);
        EXPECT_FALSE(TListPatterns(e.Table(), swapped).InTableOrder()) << stride;
        swapped = spaced;
        swapped[swapped.size() - 40] = swapped[swapped.size() - 41];
        EXPECT_FALSE(TListPatterns(e.Table(), swapped).InTableOrder()) << stride;
    }
    const std::vector<std::int32_t> last = {5, 998, 999};
    const TListPatterns ending(e.Table(), last);
    ASSERT_TRUE(ending.InTableOrder());
    for (std::size_t at = 0; at < last.size(); ++at) {
        const TPattern digits = ending.AtPosition(at);
        const TPattern& listed = e.Table().Digits(last[ending.ListIndex(at)]);
        EXPECT_TRUE(std::equal(digits.begin(), digits.begin() + 3, listed.begin())) << at;
    }
    EXPECT_EQ(ending.InSlot()[0][9], 2u);
    EXPECT_EQ(ending.InSlot()[2][5], 1u);

    EXPECT_FALSE(TListPatterns(e.Table(), std::vector<std::int32_t>{1, 3, 2}).InTableOrder());
    EXPECT_FALSE(TListPatterns(e.Table(), std::vector<std::int32_t>{1, 3, 3}).InTableOrder());
    std::vector<TCandidate> table(e.Candidates.begin(), e.Candidates.begin() + 4);
    table[2].Digits[1] = 10;
    const TTableView view{table, 3};
    EXPECT_TRUE(TListPatterns(view, std::vector<std::int32_t>{0, 1, 3}).InTableOrder());
    EXPECT_FALSE(TListPatterns(view, std::vector<std::int32_t>{0, 2, 3}).InTableOrder());
    std::vector<TCandidate> longer(e.Candidates.begin(), e.Candidates.begin() + 200);
    longer[150].Digits[2] = 12;
    std::vector<std::int32_t> all(200);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::int32_t>(i);
    EXPECT_FALSE(TListPatterns(TTableView{longer, 3}, all).InTableOrder());
}

INSTANTIATE_TEST_SUITE_P(PortableAndBest, ListPatternsOnEachUnit, ::testing::Bool());

}  // namespace
}  // namespace zembra::test
