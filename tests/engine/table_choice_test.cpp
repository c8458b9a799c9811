// The best guess of a whole table against lists of candidates, checked
// against a loop over every pattern: lists without symmetry, lists of one
// guess's digits in every order (where the strongest level's shared
// counter and the true scores part), lists fitting a scored guess (cut by
// their symmetry), on one thread and on four, and tables the cut does not
// apply to.

#include "search/table_choice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "every_pattern_choice.h"
#include "fake_host.h"

namespace zembra::test {
namespace {

struct TListCase {
    std::int32_t Length;
    bool Repeats;
};

void PrintTo(const TListCase& c, std::ostream* os) {
    *os << c.Length << " digits, " << (c.Repeats ? "repeats" : "no repeats");
}

class TableChoiceLists : public testing::TestWithParam<TListCase> {};

// Sorted digits, as one number: the same for the patterns of one guess's
// digits.
std::int32_t DigitsKey(const TPattern& pattern, std::int32_t length) {
    TPattern sorted = pattern;
    // Bounded by the array's size as well, so that GCC sees the range stay
    // inside it (it warns of the insertion sort's reach past 16 otherwise).
    std::sort(sorted.begin(), sorted.begin() + std::min<std::ptrdiff_t>(length, sorted.size()));
    std::int32_t key = 0;
    for (std::int32_t i = 0; i < length; ++i) key = key * 10 + sorted[static_cast<std::size_t>(i)];
    return key;
}

TEST_P(TableChoiceLists, MatchesTheLoopOverEveryPattern) {
    const TListCase& c = GetParam();
    TEngineSetup setup(c.Length, c.Repeats);
    const TGameEngine& e = setup.Engine;
    const TTableView table = e.Table();
    const TTableGuesses guesses(table);
    EXPECT_TRUE(guesses.Closed());
    std::mt19937 random(20270103 + static_cast<unsigned>(c.Length * 2 + (c.Repeats ? 1 : 0)));
    std::vector<std::vector<std::int32_t>> lists;
    // Random lists of a few to a few hundred.
    for (const std::size_t size : {1u, 2u, 3u, 7u, 40u, 300u}) {
        std::vector<std::int32_t> list(static_cast<std::size_t>(e.TableSize));
        for (std::int32_t i = 0; i < e.TableSize; ++i) list[static_cast<std::size_t>(i)] = i;
        std::shuffle(list.begin(), list.end(), random);
        list.resize(std::min(size, list.size()));
        std::sort(list.begin(), list.end());
        lists.push_back(list);
    }
    // Every order of the digits of a few patterns, with a few others.
    for (const std::int32_t pick : {0, e.TableSize / 3, e.TableSize - 1}) {
        const std::int32_t key = DigitsKey(table.Digits(pick), c.Length);
        std::vector<std::int32_t> list;
        for (std::int32_t i = 0; i < e.TableSize; ++i) {
            if (DigitsKey(table.Digits(i), c.Length) == key || i % 97 == 5) list.push_back(i);
        }
        lists.push_back(list);
    }
    // The patterns that fit a scored guess: a list with symmetry.
    {
        const TPattern guess = table.Digits(e.TableSize / 2);
        std::vector<std::int32_t> list;
        for (std::int32_t i = 0; i < e.TableSize; ++i) {
            std::int32_t bulls = 0, cows = 0;
            ScorePair(guess, table.Digits(i), c.Length, bulls, cows);
            if (bulls == 1 && cows == 1) list.push_back(i);
        }
        lists.push_back(list);
    }
    for (const std::vector<std::int32_t>& list : lists) {
        SCOPED_TRACE(std::to_string(list.size()) + " candidates");
        const TTableChoice plain = BestOfEveryPattern(table, list);
        EXPECT_EQ(plain.Largest, LargestGroupOf(table, list, plain.Index));
        for (const std::int32_t threads : {1, 4}) {
            EXPECT_EQ(BestGuessOfTable(guesses, list, threads), plain);
            // A known guess bounds the scans and changes nothing.
            const std::int32_t known = list.back();
            EXPECT_EQ(BestGuessOfTable(guesses, list, threads,
                                       {known, LargestGroupOf(table, list, known)}),
                      plain);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(table_choice, TableChoiceLists,
                         testing::Values(TListCase{3, true}, TListCase{3, false},
                                         TListCase{4, true}, TListCase{4, false}));

// A table that is not every pattern of its length: no cut, every entry a
// guess; an empty list has no choice.
TEST(table_choice, PartialTableScoresEveryEntry) {
    TEngineSetup setup(4, false);
    const TGameEngine& e = setup.Engine;
    std::vector<TCandidate> entries;
    for (std::int32_t i = 0; i < e.TableSize; i += 7)
        entries.push_back(e.Candidates[static_cast<std::size_t>(i)]);
    const TTableView table{entries, 4};
    const TTableGuesses guesses(table);
    EXPECT_FALSE(guesses.Closed());
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(entries.size()); i += 3)
        list.push_back(i);
    EXPECT_EQ(BestGuessOfTable(guesses, list, 1), BestOfEveryPattern(table, list));
    EXPECT_EQ(BestGuessOfTable(guesses, {}, 1), (TTableChoice{-1, 0}));
}

}  // namespace
}  // namespace zembra::test
