// The candidate table and the opening list.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "enumerator/combo_set.h"
#include "fake_host.h"

namespace zembra::test {
namespace {

// Reads the first `length` digits as one decimal number, so leading zeros add nothing: {0, 0, 4,
// 2} at length 4 gives 42.
std::int64_t NumericValue(const TPattern& digits, std::int32_t length) {
    std::int64_t value = 0;
    for (std::int32_t s = 0; s < length; ++s) value = value * 10 + digits[s];
    return value;
}

bool HasDistinctDigits(const TPattern& digits, std::int32_t length) {
    std::array<int, 10> counts{};
    for (std::int32_t s = 0; s < length; ++s) {
        // The range test must come first: a digit above 9 would index past the ten counters. The
        // second half counts the digit and fails on its second occurrence.
        if (digits[s] > 9 || ++counts[digits[s]] > 1) return false;
    }
    return true;
}

// ---- Contents and sizes ----

struct TableCase {
    std::int32_t length;
    bool repeats;
    // Expected number of entries: 10^length with repeats, or the product 10 * 9 * 8 ... of
    // `length` factors without them, so 1000 against 720 at three digits.
    std::int32_t size;
};

class TableTest : public ::testing::TestWithParam<TableCase> {};

// In increasing numeric order and of the expected size: with repeats entry i
// is the number i; without, every entry has distinct digits, which with the
// size makes it the whole set of such patterns.
TEST_P(TableTest, HoldsEveryAllowedPatternInOrder) {
    const TableCase& c = GetParam();
    TEngineSetup setup(c.length, c.repeats);
    const TGameEngine& e = setup.Engine;
    ASSERT_EQ(e.TableSize, c.size);
    EXPECT_EQ(e.CandidateCount, c.size);
    EXPECT_EQ(e.Remaining, c.size);
    EXPECT_EQ(e.Candidates.size(), static_cast<std::size_t>(c.size));
    EXPECT_EQ(e.GuessCount, 0);
    // Starts below 0 so that the strict comparison also accepts a first entry whose value is 0.
    std::int64_t previous = -1;
    for (std::int32_t i = 0; i < e.TableSize; ++i) {
        const TCandidate& entry = e.Candidates[i];
        const std::int64_t value = NumericValue(entry.Digits, c.length);
        ASSERT_EQ(entry.Eligible, 1) << i;
        // Strictly greater rules out duplicates as well as disorder. At length 4 without repeats,
        // 5040 different values with distinct digits can only be all 10 * 9 * 8 * 7 of them.
        ASSERT_GT(value, previous) << i;
        if (c.repeats) {
            ASSERT_EQ(value, i);
        } else {
            ASSERT_TRUE(HasDistinctDigits(entry.Digits, c.length)) << i;
        }
        previous = value;
    }
}

// Every length under both repeat rules, with the size of its table.
const TableCase TableCases[] = {{3, true, 1000},    {3, false, 720},   {4, true, 10000},
                                {4, false, 5040},   {5, true, 100000}, {5, false, 30240},
                                {6, true, 1000000}, {6, false, 151200}};

// Gives names such as Length4Distinct. Length and rule together differ from row to row, as gtest
// needs unique names within a suite.
std::string TableCaseName(const ::testing::TestParamInfo<TableCase>& info) {
    return "Length" + std::to_string(info.param.length) +
           (info.param.repeats ? "Repeats" : "Distinct");
}

INSTANTIATE_TEST_SUITE_P(LengthsAndRules, TableTest, ::testing::ValuesIn(TableCases),
                         TableCaseName);

TEST(Table, NamedEntriesAtFourDigits) {
    TEngineSetup repeats(4, true);
    EXPECT_EQ(TextAt(repeats.Engine, 0), "0000");
    EXPECT_EQ(TextAt(repeats.Engine, 42), "0042");
    EXPECT_EQ(TextAt(repeats.Engine, 9999), "9999");
    TEngineSetup distinct(4, false);
    EXPECT_EQ(TextAt(distinct.Engine, 0), "0123");
    EXPECT_EQ(TextAt(distinct.Engine, 1), "0124");
    EXPECT_EQ(TextAt(distinct.Engine, 5039), "9876");
}

// ---- The table as the plain rule writes it ----

// Entry by entry: with repeats each entry from the "%*.*d" text of its index,
// without them from each arrangement of the program's enumerator.
std::vector<TCandidate> PlainTable(std::int32_t length, bool repeats) {
    std::vector<TCandidate> table;
    if (repeats) {
        std::int32_t count = 1;
        for (std::int32_t i = 0; i < length; ++i) count *= 10;
        char text[16];
        // The slots the text fills, never more than an entry holds.
        const std::size_t slots = std::min(static_cast<std::size_t>(length), TPattern().size());
        for (std::int32_t i = 0; i < count; ++i) {
            std::snprintf(text, sizeof text, "%*.*d", length, length, i);
            TCandidate entry{};
            for (std::size_t j = 0; j < slots; ++j)
                entry.Digits[j] = static_cast<std::uint8_t>(text[j] - 48);
            entry.Eligible = 1;
            table.push_back(entry);
        }
        return table;
    }
    Combos.Prepare(static_cast<std::uint16_t>(length), 10, akArrangementsAscending);
    while (Combos.Advance()) {
        TCandidate entry{};
        for (std::int32_t j = 0; j < length; ++j)
            entry.Digits[j] = static_cast<std::uint8_t>(Combos.Chosen[j + 1] - 1);
        entry.Eligible = 1;
        table.push_back(entry);
    }
    return table;
}

// What a later user of the enumerator could see of it: its fields, the rank,
// and what the next Advance reports and does to them.
struct TEnumeratorState {
    TComboSet Set;
    std::int64_t Rank = 0;
    bool NextFound = false;
    std::int64_t NextRank = 0;
};

// Captures Combos without disturbing it. The probe is a copy, but its Advance still moves the
// global RankCounter, so the old rank is put back before returning; otherwise the capture itself
// would change what later code sees.
TEnumeratorState EnumeratorState() {
    TEnumeratorState state{Combos, RankCounter};
    TComboSet probe = Combos;
    state.NextFound = probe.Advance();
    state.NextRank = RankCounter;
    RankCounter = state.Rank;
    return state;
}

void ExpectSameEnumerator(const TEnumeratorState& a, const TEnumeratorState& b) {
    EXPECT_EQ(a.Set.ItemCount, b.Set.ItemCount);
    EXPECT_EQ(a.Set.PickCount, b.Set.PickCount);
    EXPECT_EQ(a.Set.TotalCount, b.Set.TotalCount);
    EXPECT_EQ(a.Set.Kind, b.Set.Kind);
    EXPECT_EQ(a.Set.Used, b.Set.Used);
    EXPECT_EQ(a.Set.Chosen, b.Set.Chosen);
    EXPECT_EQ(a.Rank, b.Rank);
    EXPECT_EQ(a.NextFound, b.NextFound);
    EXPECT_EQ(a.NextRank, b.NextRank);
}

class PlainTableTest : public ::testing::TestWithParam<TableCase> {};

// Every byte of every entry, the slots behind the length included, over a
// table that held other patterns and flags before; without repeats the
// enumerator is left as the plain listing leaves it.
TEST_P(PlainTableTest, EveryEntryIsThePlainRulesEntry) {
    const TableCase& c = GetParam();
    // Built under the opposite rule first, so that the rebuild has to change the size: for length
    // 4 with repeats the table goes from 5040 entries to 10000.
    TEngineSetup setup(c.length, !c.repeats);
    TGameEngine& e = setup.Engine;
    // Overwrites digits and flags, so that a 7 left behind the length or a flag left at 0 shows up
    // in the byte comparison.
    for (TCandidate& entry : e.Candidates) entry = TCandidate{{7, 7, 7, 7, 7, 7}, 0};
    setup.Host.Repeats = c.repeats;
    // The new rule must be set before this call, and TableSize is read for the next call only
    // after this one has run, so the order of these steps matters.
    e.ApplyPatternLength(c.length);
    e.BuildCandidates(e.TableSize);
    // Taken before PlainTable runs, because that may prepare the same Combos again and overwrite
    // what the build left there.
    const TEnumeratorState built = EnumeratorState();
    const std::vector<TCandidate> plain = PlainTable(c.length, c.repeats);
    const TEnumeratorState listed = EnumeratorState();
    ASSERT_EQ(e.TableSize, static_cast<std::int32_t>(plain.size()));
    ASSERT_EQ(e.Candidates.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Stops at the first difference; at six digits a systematic error could otherwise report
        // up to a million failures.
        ASSERT_EQ(std::memcmp(&e.Candidates[i], &plain[i], sizeof(TCandidate)), 0)
            << i << " " << TextAt(e, static_cast<std::int32_t>(i));
    }
    // With repeats PlainTable works from printed numbers and does not touch Combos, so there is no
    // second listing to compare.
    if (!c.repeats) ExpectSameEnumerator(built, listed);
}

INSTANTIATE_TEST_SUITE_P(LengthsAndRules, PlainTableTest, ::testing::ValuesIn(TableCases),
                         TableCaseName);

// ---- Rebuilds ----

TEST(Table, RebuildMakesEveryEntryEligibleAndResetsTheGuesses) {
    TEngineSetup setup(4);
    TGameEngine& e = setup.Engine;
    KeepOnly(e, std::vector<std::int32_t>{5, 6, 7});
    e.GuessCount = 5;
    e.ApplyPatternLength(4);
    e.BuildCandidates(e.TableSize);
    EXPECT_EQ(e.Remaining, 10000);
    EXPECT_EQ(e.GuessCount, 0);
    EXPECT_TRUE(std::all_of(e.Candidates.begin(), e.Candidates.end(),
                            [](const TCandidate& entry) { return entry.Eligible == 1; }));
}

TEST(Table, SwitchingTheRepeatRuleGivesTheFullTableOfTheNewKind) {
    TEngineSetup setup(5, true);
    TGameEngine& e = setup.Engine;
    // On one engine the table first shrinks from 100000 entries to 30240 and then grows back, so
    // resizing is exercised in both directions.
    setup.Host.Repeats = false;
    e.ApplyPatternLength(5);
    e.BuildCandidates(e.TableSize);
    EXPECT_EQ(e.TableSize, 30240);
    EXPECT_EQ(TextAt(e, 30239), "98765");
    setup.Host.Repeats = true;
    e.ApplyPatternLength(5);
    e.BuildCandidates(e.TableSize);
    EXPECT_EQ(e.TableSize, 100000);
    EXPECT_EQ(TextAt(e, 99999), "99999");
}

// ---- Opening list ----

struct OpeningCase {
    std::int32_t length;
    bool repeats;
    std::int32_t level;
    std::int32_t count;
};

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTest, HasTheExpectedSize) {
    const OpeningCase& c = GetParam();
    TEngineSetup setup(c.length, c.repeats, c.level);
    EXPECT_EQ(setup.Engine.OpeningCount, c.count);
    EXPECT_EQ(setup.Engine.OpeningList.size(), static_cast<std::size_t>(c.count));
    EXPECT_TRUE(std::is_sorted(setup.Engine.OpeningList.begin(), setup.Engine.OpeningList.end()));
}

// The counts follow from the runs of equal digits. Length 4 needs AABB, 10 * 10 = 100. Length 5
// allows one run (10), two runs split 4+1 or 3+2 in either order (4 * 90 = 360), or 2+2+1 in three
// orders (3 * 810 = 2430), together 2800.
INSTANTIATE_TEST_SUITE_P(LengthsRulesLevels, OpeningTest,
                         ::testing::Values(OpeningCase{4, true, 3, 100},
                                           OpeningCase{5, true, 3, 2800},
                                           OpeningCase{6, true, 3, 52300},
                                           OpeningCase{3, true, 3, 0}, OpeningCase{4, false, 3, 0},
                                           OpeningCase{6, false, 3, 0}, OpeningCase{4, true, 0, 0},
                                           OpeningCase{4, true, 1, 0}, OpeningCase{6, true, 2, 0}),
                         [](const auto& info) {
                             return "Length" + std::to_string(info.param.length) +
                                    (info.param.repeats ? "Repeats" : "Distinct") + "Level" +
                                    std::to_string(info.param.level);
                         });

// Pairs of equal neighbours by the scan from the left, no digit in two pairs.
std::int32_t NeighbourPairs(const TPattern& digits, std::int32_t length) {
    std::int32_t pairs = 0;
    for (std::int32_t position = 1; position < length;) {
        if (digits[position] == digits[position - 1]) {
            ++pairs;
            // Steps over both digits of the pair, so that its second digit cannot start another:
            // 1112 gives one pair, 1111 gives two.
            position += 2;
        } else {
            ++position;
        }
    }
    return pairs;
}

// The list is exactly the table's entries with two or more pairs, in table
// order, at every length and under both repeat rules.
TEST(OpeningList, IsEveryEntryWithTwoPairsInTableOrder) {
    // Some rounds expect an empty list: distinct digits have no equal neighbours, and three digits
    // have room for one pair at most.
    for (const bool repeats : {true, false}) {
        for (std::int32_t length = MinPatternLength; length <= MaxPatternLength; ++length) {
            TEngineSetup setup(length, repeats, 3);
            const TGameEngine& e = setup.Engine;
            std::vector<std::int32_t> scanned;
            for (std::int32_t i = 0; i < e.TableSize; ++i) {
                if (NeighbourPairs(e.Candidates[i].Digits, length) >= 2) scanned.push_back(i);
            }
            EXPECT_EQ(e.OpeningList, scanned) << length << (repeats ? " repeats" : " distinct");
            EXPECT_EQ(e.OpeningCount, static_cast<std::int32_t>(scanned.size()));
        }
    }
}

TEST(OpeningList, AtFourDigitsHoldsThePatternsAABB) {
    TEngineSetup setup(4, true, 3);
    const TGameEngine& e = setup.Engine;
    ASSERT_EQ(e.OpeningCount, 100);
    EXPECT_EQ(e.OpeningList[0], 0);
    EXPECT_EQ(e.OpeningList[1], 11);
    EXPECT_EQ(e.OpeningList[2], 22);
    EXPECT_EQ(e.OpeningList[99], 9999);
    // The list holds table indices, not patterns. With repeats the index is the number itself, so
    // AABB stands at 1100 * A + 11 * B, and index 11 is 0011.
    for (const std::int32_t i : e.OpeningList) {
        const TPattern& d = e.Candidates[i].Digits;
        EXPECT_TRUE(d[0] == d[1] && d[2] == d[3]) << TextAt(e, i);
    }
}

TEST(OpeningList, RebuildAtAnotherLevelEmptiesIt) {
    TEngineSetup setup(4, true, 3);
    TGameEngine& e = setup.Engine;
    e.IQLevel = 1;
    e.ApplyPatternLength(4);
    e.BuildCandidates(e.TableSize);
    EXPECT_EQ(e.OpeningCount, 0);
    EXPECT_TRUE(e.OpeningList.empty());
}

}  // namespace
}  // namespace zembra::test
