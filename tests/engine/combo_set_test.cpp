/*
 * Checks TComboSet, which steps through selections of R items out of 1..N in an order given by a
 * kind code, against brute-force listings and hand-written tables. A test calls Prepare, which
 * sets a state just before the first arrangement, and then Advance until it returns false;
 * positions 1 to PickCount of Chosen hold the current arrangement. RankCounter is not part of the
 * set but shared by all of them, so it has to be read before another set is prepared or advanced.
 * Later tables cover clamping, the total functions with their overflow results, and sizes with
 * nothing to arrange.
 */
#include "enumerator/combo_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace zembra {
namespace {

using Arrangement = std::vector<int>;
using Listing = std::vector<Arrangement>;

// The value at which the binomial and multiset totals are expected to stop when the exact result
// does not fit.
constexpr std::int64_t MaxTotal = std::numeric_limits<std::int64_t>::max();

// For these kinds the rank starts at TotalCount + 1 and counts down; the other kinds up to 11
// start at 0 and count up. Codes above 11 also answer false here, so callers that use them treat
// them separately.
bool IsDescending(std::uint8_t kind) {
    return kind == 2 || kind == 3 || kind == 5 || kind == 8 || kind == 11;
}

// Every R-tuple over 1..N in lexicographic order, by counting in base N.
Listing AllTuples(int r, int n) {
    Listing out;
    Arrangement a(static_cast<std::size_t>(r), 1);
    for (;;) {
        out.push_back(a);
        // Works like an odometer: trailing positions that hold N go back to 1 and the next one to
        // the left is raised, so {1, 3, 3} with N = 3 becomes {2, 1, 1}. When all positions hold
        // N, p falls to -1 and the listing is complete.
        int p = r - 1;
        while (p >= 0 && a[static_cast<std::size_t>(p)] == n) a[static_cast<std::size_t>(p--)] = 1;
        if (p < 0) return out;
        ++a[static_cast<std::size_t>(p)];
    }
}

// Keeps the tuples that pass the test in the order AllTuples gives them, so the result is already
// lexicographic and needs no sorting.
template <typename Keep>
Listing Filtered(int r, int n, Keep keep) {
    Listing out;
    for (const auto& a : AllTuples(r, n))
        if (keep(a)) out.push_back(a);
    return out;
}

// Takes its argument by value because it sorts it; equal items then stand side by side for
// adjacent_find.
bool Distinct(Arrangement a) {
    std::sort(a.begin(), a.end());
    return std::adjacent_find(a.begin(), a.end()) == a.end();
}

// The listing an ascending kind must give, built from first principles.
Listing AscendingListing(std::uint8_t kind, int r, int n) {
    // The search looks for a neighbour pair whose left item is greater than or equal to the right
    // one, so finding none means strictly increasing: {1, 2, 3} passes and {1, 3, 3} does not.
    const auto increasing = [](const Arrangement& a) {
        return std::adjacent_find(a.begin(), a.end(), std::greater_equal<>()) == a.end();
    };
    const auto nonDecreasing = [](const Arrangement& a) {
        return std::is_sorted(a.begin(), a.end());
    };
    // Kinds 0 to 5 use each item at most once, so more positions than items are cut to N, as
    // Prepare is expected to do. Tuples and multisets may repeat items and keep the full R.
    switch (kind) {
        case 0:
            return Filtered(std::min(r, n), n, increasing);
        case 1:
            return Filtered(std::min(r, n), n, Distinct);
        case 4: {
            Listing sets = Filtered(std::min(r, n), n, increasing);
            // Compares from the last item backwards, so the largest item decides first: {2, 3}
            // comes before {1, 4} because 3 is less than 4, although plain lexicographic order has
            // them the other way round.
            std::sort(sets.begin(), sets.end(), [](const Arrangement& x, const Arrangement& y) {
                return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
            });
            return sets;
        }
        case 6:
        case 7:
            return AllTuples(r, n);
        default:
            return Filtered(r, n, nonDecreasing);  // 9, 10
    }
}

Listing ExpectedListing(std::uint8_t kind, int r, int n) {
    // Gives for each kind the ascending kind with the same arrangements, for example 5 to 4 and 11
    // to 9; a descending listing is that one reversed. The table has twelve entries, so kind must
    // not exceed 11.
    static constexpr std::uint8_t AscendingPartner[12] = {0, 1, 0, 1, 4, 4, 6, 7, 6, 9, 10, 9};
    Listing listing = AscendingListing(AscendingPartner[kind], r, n);
    if (IsDescending(kind)) std::reverse(listing.begin(), listing.end());
    return listing;
}

// Skips Chosen[0], which is a sentinel and not a position of the arrangement.
Arrangement Current(const TComboSet& set) {
    return Arrangement(set.Chosen.begin() + 1, set.Chosen.begin() + 1 + set.PickCount);
}

std::vector<int> MarkedItems(const TComboSet& set) {
    std::vector<int> marked;
    // Starts at slot 0 although items count from 1, because a prepared permutation kind can mark
    // item 0 before the first arrangement.
    for (int v = 0; v < TComboSet::SlotCount; ++v)
        if (set.Used[static_cast<std::size_t>(v)] != 0) marked.push_back(v);
    return marked;
}

// "12 13 14" -> {{1, 2}, {1, 3}, {1, 4}}
Listing ParseListing(const std::string& text) {
    Listing out;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        Arrangement a;
        // Each character is one item, so listings written this way can only use the items 0 to 9.
        for (char digit : word) a.push_back(digit - '0');
        out.push_back(a);
    }
    return out;
}

struct Walk {
    Listing arrangements;
    std::vector<std::int64_t> ranks;
};

// Calls Advance until it reports the end (at most `limit` true results),
// checking on the way that the sentinels stay 0 and that Used marks exactly
// the items of the current arrangement for the permutation kinds.
Walk Enumerate(TComboSet& set, std::size_t limit) {
    Walk run;
    const bool marks = set.Kind == akArrangementsAscending || set.Kind == akArrangementsDescending;
    // With exactly `limit` arrangements collected, Advance is still called once more. In a correct
    // run that call reports the end, and the callers rely on the rank it leaves; in a wrong one it
    // adds an extra arrangement that the comparison catches, and the loop stops there.
    while (run.arrangements.size() <= limit && set.Advance()) {
        run.arrangements.push_back(Current(set));
        run.ranks.push_back(RankCounter);
        EXPECT_EQ(set.Chosen[0], 0);
        EXPECT_EQ(set.Chosen[set.PickCount + 1u], 0);
        // Sorted because MarkedItems lists the items in increasing order, while an arrangement
        // such as {3, 1} need not be.
        std::vector<int> items = run.arrangements.back();
        std::sort(items.begin(), items.end());
        EXPECT_EQ(MarkedItems(set), marks ? items : std::vector<int>{});
    }
    return run;
}

// --- Every kind against a brute-force listing ----------------------------

struct KindRow {
    const char* name;
    std::uint8_t kind;
};

class ComboSetListing : public ::testing::TestWithParam<KindRow> {};

// R also runs above N, so the clamping of kinds 0 to 5 is compared with the brute-force side as
// well: R = 6, N = 2 must list the same as R = 2, N = 2.
TEST_P(ComboSetListing, MatchesBruteForceForAllSmallSizes) {
    const std::uint8_t kind = GetParam().kind;
    for (int r = 1; r <= 6; ++r) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE("R=" + std::to_string(r) + " N=" + std::to_string(n));
            const Listing expected = ExpectedListing(kind, r, n);
            const auto total = static_cast<std::int64_t>(expected.size());
            TComboSet set;
            set.Prepare(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
            ASSERT_EQ(set.TotalCount, total);

            const Walk run = Enumerate(set, expected.size());
            EXPECT_EQ(run.arrangements, expected);
            // Ascending kinds number the arrangements 1, 2, ... up to the total, descending kinds
            // from the total down to 1. Six arrangements thus give 1 to 6 or 6 to 1.
            std::vector<std::int64_t> ranks(expected.size());
            for (std::size_t i = 0; i < ranks.size(); ++i)
                ranks[i] = IsDescending(kind) ? total - static_cast<std::int64_t>(i)
                                              : static_cast<std::int64_t>(i) + 1;
            EXPECT_EQ(run.ranks, ranks);
            // The call that reports the end moves the rank as well, one step past the last
            // arrangement: to total + 1 going up, to 0 going down.
            const std::int64_t endRank = IsDescending(kind) ? 0 : total + 1;
            EXPECT_EQ(RankCounter, endRank);
            EXPECT_EQ(Current(set), expected.back());

            // Once ended it stays ended, for every kind: Chosen and Used keep
            // their values and the rank counter still moves.
            const auto chosen = set.Chosen;
            const auto used = set.Used;
            EXPECT_FALSE(set.Advance());
            EXPECT_FALSE(set.Advance());
            EXPECT_EQ(set.Chosen, chosen);
            EXPECT_EQ(set.Used, used);
            // Two further calls after the end have moved the rank twice more in the kind's
            // direction.
            EXPECT_EQ(RankCounter, endRank + (IsDescending(kind) ? -2 : 2));
        }
    }
}

// Codes 6 and 7 must give the same listing, and so must 9 and 10; each still gets a row so that
// neither code is left out.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, ComboSetListing,
    ::testing::Values(KindRow{"SubsetsAscending", 0}, KindRow{"ArrangementsAscending", 1},
                      KindRow{"SubsetsDescending", 2}, KindRow{"ArrangementsDescending", 3},
                      KindRow{"SubsetsByLastAscending", 4}, KindRow{"SubsetsByLastDescending", 5},
                      KindRow{"TuplesAscending", 6}, KindRow{"TuplesAscendingB", 7},
                      KindRow{"TuplesDescending", 8}, KindRow{"MultisetsAscending", 9},
                      KindRow{"MultisetsAscendingB", 10}, KindRow{"MultisetsDescending", 11}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The documented example listings ---------------------------------------

struct ListingRow {
    const char* name;
    std::uint8_t kind;
    std::uint16_t r;
    std::uint16_t n;
    const char* listing;
};

class ComboSetExample : public ::testing::TestWithParam<ListingRow> {};

TEST_P(ComboSetExample, GivesTheListedSequence) {
    const ListingRow& row = GetParam();
    TComboSet set;
    set.Prepare(row.r, row.n, row.kind);
    const Listing expected = ParseListing(row.listing);
    // The walk is bounded by the length of the written listing, so a sequence that runs on too
    // long fails here instead of looping.
    EXPECT_EQ(Enumerate(set, expected.size()).arrangements, expected);
    EXPECT_EQ(set.TotalCount, static_cast<std::int64_t>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Listings, ComboSetExample,
    ::testing::Values(ListingRow{"Code0_R2N4", 0, 2, 4, "12 13 14 23 24 34"},
                      ListingRow{"Code2_R2N4", 2, 2, 4, "34 24 23 14 13 12"},
                      ListingRow{"Code4_R2N4", 4, 2, 4, "12 13 23 14 24 34"},
                      ListingRow{"Code5_R2N4", 5, 2, 4, "34 24 14 23 13 12"},
                      ListingRow{"Code3_R2N4", 3, 2, 4, "43 42 41 34 32 31 24 23 21 14 13 12"},
                      ListingRow{"Code6_R2N3", 6, 2, 3, "11 12 13 21 22 23 31 32 33"},
                      ListingRow{"Code8_R2N3", 8, 2, 3, "33 32 31 23 22 21 13 12 11"},
                      ListingRow{"Code9_R2N4", 9, 2, 4, "11 12 13 14 22 23 24 33 34 44"},
                      ListingRow{"Code11_R2N4", 11, 2, 4, "44 34 33 24 23 22 14 13 12 11"},
                      ListingRow{"Code0_R3N5", 0, 3, 5, "123 124 125 134 135 145 234 235 245 345"},
                      ListingRow{"Code4_R3N5", 4, 3, 5, "123 124 134 234 125 135 235 145 245 345"},
                      ListingRow{"Code2_R3N5", 2, 3, 5, "345 245 235 234 145 135 134 125 124 123"},
                      ListingRow{"Code5_R3N5", 5, 3, 5, "345 245 145 235 135 125 234 134 124 123"},
                      ListingRow{"Code6_R3N2", 6, 3, 2, "111 112 121 122 211 212 221 222"},
                      ListingRow{"Code9_R3N3", 9, 3, 3, "111 112 113 122 123 133 222 223 233 333"},
                      ListingRow{"Code9_R3N2", 9, 3, 2, "111 112 122 222"},
                      ListingRow{"Code0_R3N2ClampedToR2", 0, 3, 2, "12"},
                      ListingRow{"Code1_R1N1", 1, 1, 1, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Worked examples, call by call -----------------------------------------

struct Step {
    // What one call of Advance returns and the state it leaves behind. In the prepared step, which
    // stands for Prepare, the result is a filler and is not compared.
    bool result;
    Arrangement chosen;
    std::vector<int> marked;
    std::int64_t rank;
};

struct WalkRow {
    const char* name;
    std::uint8_t kind;
    Step prepared;
    std::vector<Step> calls;  // the last one is a further call after the end
};

class ComboSetWalk : public ::testing::TestWithParam<WalkRow> {};

TEST_P(ComboSetWalk, FollowsTheTableCallByCall) {
    const WalkRow& row = GetParam();
    TComboSet set;
    set.Prepare(2, 3, row.kind);
    EXPECT_EQ(set.TotalCount, 6);
    EXPECT_EQ(Current(set), row.prepared.chosen);
    EXPECT_EQ(MarkedItems(set), row.prepared.marked);
    EXPECT_EQ(RankCounter, row.prepared.rank);
    for (std::size_t i = 0; i < row.calls.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i + 1));
        const Step& step = row.calls[i];
        // Advance has to run before the three checks below, as they read the state it leaves.
        EXPECT_EQ(set.Advance(), step.result);
        EXPECT_EQ(Current(set), step.chosen);
        EXPECT_EQ(MarkedItems(set), step.marked);
        EXPECT_EQ(RankCounter, step.rank);
    }
}

// The prepared rows hold impossible arrangements, {0, 3} going up and {3, 4} going down, from
// which the first Advance steps to {1, 2} or {3, 2}. On reaching the end Chosen stays as it was,
// but the item in the last position is no longer marked: {3, 2} keeps only the mark on 3. Further
// calls change nothing but the rank.
INSTANTIATE_TEST_SUITE_P(R2N3, ComboSetWalk,
                         ::testing::Values(WalkRow{"ArrangementsAscending",
                                                   1,
                                                   {false, {0, 3}, {0, 3}, 0},
                                                   {{true, {1, 2}, {1, 2}, 1},
                                                    {true, {1, 3}, {1, 3}, 2},
                                                    {true, {2, 1}, {1, 2}, 3},
                                                    {true, {2, 3}, {2, 3}, 4},
                                                    {true, {3, 1}, {1, 3}, 5},
                                                    {true, {3, 2}, {2, 3}, 6},
                                                    {false, {3, 2}, {3}, 7},
                                                    {false, {3, 2}, {3}, 8}}},
                                           WalkRow{"ArrangementsDescending",
                                                   3,
                                                   {false, {3, 4}, {3}, 7},
                                                   {{true, {3, 2}, {2, 3}, 6},
                                                    {true, {3, 1}, {1, 3}, 5},
                                                    {true, {2, 3}, {2, 3}, 4},
                                                    {true, {2, 1}, {1, 2}, 3},
                                                    {true, {1, 3}, {1, 3}, 2},
                                                    {true, {1, 2}, {1, 2}, 1},
                                                    {false, {1, 2}, {1}, 0},
                                                    {false, {1, 2}, {1}, -1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Pre-first states --------------------------------------------------------

struct PreFirstRow {
    const char* name;
    std::uint8_t kind;
    std::uint16_t r;
    Arrangement chosen;       // Chosen[1..R] after Prepare(R, 4, kind)
    std::vector<int> marked;  // items marked in Used
};

class ComboSetPreFirst : public ::testing::TestWithParam<PreFirstRow> {};

TEST_P(ComboSetPreFirst, IsSetByPrepare) {
    const PreFirstRow& row = GetParam();
    TComboSet set;
    set.Prepare(row.r, 4, row.kind);
    EXPECT_EQ(Current(set), row.chosen);
    EXPECT_EQ(MarkedItems(set), row.marked);
    EXPECT_EQ(set.Chosen[0], 0);
    // The sentinel behind the arrangement moves with R: Chosen[4] for three positions, Chosen[2]
    // for one.
    EXPECT_EQ(set.Chosen[row.r + 1u], 0);
}

// Many of these states differ from the first arrangement only in the last position, one step short
// of it: {1, 2, 2} before {1, 2, 3} for code 0, {1, 1, 0} before {1, 1, 1} for code 6, {4, 4, 5}
// before {4, 4, 4} for code 8. Code 12, which enumerates nothing, is prepared like code 0.
INSTANTIATE_TEST_SUITE_P(
    N4, ComboSetPreFirst,
    ::testing::Values(
        PreFirstRow{"Code0", 0, 3, {1, 2, 2}, {}}, PreFirstRow{"Code1", 1, 3, {0, 4, 3}, {0, 3, 4}},
        PreFirstRow{"Code2", 2, 3, {2, 3, 5}, {}}, PreFirstRow{"Code3", 3, 3, {4, 3, 5}, {3, 4}},
        PreFirstRow{"Code4", 4, 3, {0, 1, 2}, {}}, PreFirstRow{"Code5", 5, 3, {1, 2, 5}, {}},
        PreFirstRow{"Code6", 6, 3, {1, 1, 0}, {}}, PreFirstRow{"Code7", 7, 3, {1, 1, 0}, {}},
        PreFirstRow{"Code8", 8, 3, {4, 4, 5}, {}}, PreFirstRow{"Code9", 9, 3, {1, 1, 0}, {}},
        PreFirstRow{"Code10", 10, 3, {1, 1, 0}, {}}, PreFirstRow{"Code11", 11, 3, {4, 4, 5}, {}},
        PreFirstRow{"Code12", 12, 3, {1, 2, 2}, {}}, PreFirstRow{"Code0_R1", 0, 1, {0}, {}},
        PreFirstRow{"Code1_R1", 1, 1, {0}, {0}}, PreFirstRow{"Code5_R1", 5, 1, {5}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The candidate table's use ---------------------------------------------

TEST(ComboSetPatterns, FourOfTenStepsThroughAllPermutations) {
    TComboSet set;
    set.Prepare(4, 10, akArrangementsAscending);
    ASSERT_EQ(set.TotalCount, 5040);
    ASSERT_TRUE(set.Advance());
    EXPECT_EQ(Current(set), (Arrangement{1, 2, 3, 4}));
    ASSERT_TRUE(set.Advance());
    EXPECT_EQ(Current(set), (Arrangement{1, 2, 3, 5}));
    // The count starts at 3 because two calls were made above; call 5040 must still succeed, as 10
    // * 9 * 8 * 7 = 5040.
    for (int call = 3; call <= 5040; ++call) ASSERT_TRUE(set.Advance()) << call;
    EXPECT_EQ(Current(set), (Arrangement{10, 9, 8, 7}));
    EXPECT_FALSE(set.Advance());
    EXPECT_EQ(Current(set), (Arrangement{10, 9, 8, 7}));
    EXPECT_EQ(RankCounter, 5041);

    // Prepares the set that has just ended, so marks, positions or a rank surviving from the first
    // run would show in the checks that follow.
    set.Prepare(4, 10, akArrangementsAscending);  // a new enumeration from the start
    ASSERT_TRUE(set.Advance());
    EXPECT_EQ(Current(set), (Arrangement{1, 2, 3, 4}));
    EXPECT_EQ(RankCounter, 1);
}

// At the largest N the permutation kinds take, the successor rules reach
// item index N + 1 = 101, the last slot of Used.
TEST(ComboSetPermutations, HundredItemsGiveEveryPairOnce) {
    for (const std::uint8_t kind : {akArrangementsAscending, akArrangementsDescending}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TComboSet set;
        set.Prepare(2, 100, kind);
        // 100 * 99 = 9900 ordered pairs. Enumerate also compares the marks in Used with the items
        // at each step, so the upper slots are checked along the way.
        const Listing run = Enumerate(set, 9900).arrangements;
        ASSERT_EQ(run.size(), 9900u);
        const Arrangement first{1, 2};
        const Arrangement last{100, 99};
        EXPECT_EQ(run.front(), kind == akArrangementsAscending ? first : last);
        EXPECT_EQ(run.back(), kind == akArrangementsAscending ? last : first);
    }
}

struct LengthRow {
    std::uint16_t length;
    std::int64_t count;
};

class ComboSetPatternTable : public ::testing::TestWithParam<LengthRow> {};

// As the candidate table reads it: digits Chosen[i] - 1, every pattern
// without a repeated digit exactly once, in ascending order.
TEST_P(ComboSetPatternTable, ListsEveryPatternWithoutRepeatsInOrder) {
    const LengthRow& row = GetParam();
    // Uses the shared Combos instead of a local set; Prepare must reset whatever an earlier test
    // left in it.
    Combos.Prepare(row.length, 10, akArrangementsAscending);
    EXPECT_EQ(Combos.TotalCount, row.count);
    std::vector<std::string> patterns;
    while (Combos.Advance()) {
        std::string digits;
        for (int i = 1; i <= row.length; ++i)
            digits += static_cast<char>('0' + Combos.Chosen[static_cast<std::size_t>(i)] - 1);
        patterns.push_back(digits);
    }
    ASSERT_EQ(static_cast<std::int64_t>(patterns.size()), row.count);
    // Finding no neighbours with left >= right means strictly increasing, hence free of
    // duplicates. The strings have equal length, so their order is also the numeric order.
    EXPECT_TRUE(std::adjacent_find(patterns.begin(), patterns.end(), std::greater_equal<>()) ==
                patterns.end());
    // The characters are turned into their codes, not into digit values, which makes no difference
    // when only equality counts.
    for (const auto& p : patterns) EXPECT_TRUE(Distinct(Arrangement(p.begin(), p.end()))) << p;
    if (row.length == 4) {
        EXPECT_EQ(std::vector<std::string>(patterns.begin(), patterns.begin() + 3),
                  (std::vector<std::string>{"0123", "0124", "0125"}));
        EXPECT_EQ(std::vector<std::string>(patterns.end() - 3, patterns.end()),
                  (std::vector<std::string>{"9874", "9875", "9876"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ComboSetPatternTable,
                         ::testing::Values(LengthRow{3, 720}, LengthRow{4, 5040},
                                           LengthRow{5, 30240}, LengthRow{6, 151200}),
                         [](const auto& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

// --- Preparation: clamping, totals and the starting rank ---------------------

struct PrepareRow {
    std::string name;
    std::uint16_t r;
    std::uint16_t n;
    std::uint8_t kind;
    // The sizes as they stand after clamping, which can be smaller than the r and n passed in.
    std::uint16_t itemCount;
    std::uint16_t pickCount;
    std::int64_t total;
    std::int64_t rank;
};

std::vector<PrepareRow> PrepareRows() {
    // Permutation kinds cut N to 100, so 2 of 150 gives 100 * 99 = 9900, while subsets keep it:
    // 150 * 149 / 2 = 11175. Five positions over three items shrink to 3! = 6 arrangements, but
    // stay five for tuples, 3^5 = 243, and for multisets, C(7, 5) = 21.
    std::vector<PrepareRow> rows = {
        {"Arrangements5of3", 5, 3, 1, 3, 3, 6, 0},
        {"Arrangements2of150", 2, 150, 1, 100, 2, 9900, 0},
        {"Subsets2of150", 2, 150, 0, 150, 2, 11175, 0},
        {"Tuples5of3", 5, 3, 6, 3, 5, 243, 0},
        {"Multisets5of3", 5, 3, 9, 3, 5, 21, 0},
        {"Arrangements3of10", 3, 10, 1, 10, 3, 720, 0},
        {"Arrangements5of10", 5, 10, 1, 10, 5, 30240, 0},
        {"Arrangements6of10", 6, 10, 1, 10, 6, 151200, 0},
        {"ArrangementsDescending2of3", 2, 3, 3, 3, 2, 6, 7},
        {"Code12", 2, 3, 12, 3, 2, 0, 0},
        {"Code255", 5, 150, 255, 100, 5, 0, 0},
    };
    for (std::uint8_t kind = 0; kind <= 11; ++kind) {
        const std::string code = "Code" + std::to_string(kind);
        // Without items kinds 0 to 5 clamp R to 0 and the others keep 3, yet the total is 0 for
        // all of them. A descending kind then starts at 0 + 1 = 1.
        rows.push_back({code + "_NoItems", 3, 0, kind, 0,
                        static_cast<std::uint16_t>(kind <= 5 ? 0 : 3), 0,
                        IsDescending(kind) ? 1 : 0});
        // Without positions there is exactly one arrangement, the empty one, so the total is 1 and
        // a descending kind starts at rank 2.
        rows.push_back({code + "_NoPositions", 0, 5, kind, 5, 0, 1, IsDescending(kind) ? 2 : 0});
    }
    return rows;
}

class ComboSetPrepare : public ::testing::TestWithParam<PrepareRow> {};

TEST_P(ComboSetPrepare, ClampsAndCounts) {
    const PrepareRow& row = GetParam();
    TComboSet set;
    set.Prepare(row.r, row.n, row.kind);
    EXPECT_EQ(set.ItemCount, row.itemCount);
    EXPECT_EQ(set.PickCount, row.pickCount);
    EXPECT_EQ(set.Kind, row.kind);
    EXPECT_EQ(set.TotalCount, row.total);
    EXPECT_EQ(RankCounter, row.rank);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboSetPrepare, ::testing::ValuesIn(PrepareRows()),
                         [](const auto& info) { return info.param.name; });

// --- The total functions ----------------------------------------------------

enum class TotalFn { Binomial, Factorial, Arrangement, Tuple, Multiset };

struct TotalRow {
    const char* name;
    TotalFn fn;
    std::int64_t r;
    std::int64_t n;
    std::int64_t expected;
};

class ComboSetTotal : public ::testing::TestWithParam<TotalRow> {};

TEST_P(ComboSetTotal, GivesTheExpectedValue) {
    const TotalRow& row = GetParam();
    std::int64_t got = 0;
    switch (row.fn) {
        case TotalFn::Binomial:
            got = TComboSet::Binomial(row.r, row.n);
            break;
        case TotalFn::Factorial:
            // Takes a single argument, so the n in the factorial rows has no effect.
            got = TComboSet::Factorial(row.r);
            break;
        case TotalFn::Arrangement:
            got = TComboSet::ArrangementTotal(row.r, row.n);
            break;
        case TotalFn::Tuple:
            got = TComboSet::TupleTotal(row.r, row.n);
            break;
        case TotalFn::Multiset:
            got = TComboSet::MultisetTotal(row.r, row.n);
            break;
    }
    EXPECT_EQ(got, row.expected);
}

// Results that do not fit differ by function. Binomials and multisets stop at MaxTotal, whereas
// 21! and 2^63 give 1. An arrangement total is a binomial times a factorial: for 10 of 100 the
// product, about 6.28e19, wraps modulo 2^64 to the value listed, and for 21 of 21 it is 1 * 1
// because the factorial gives 1.
INSTANTIATE_TEST_SUITE_P(
    Values, ComboSetTotal,
    ::testing::Values(
        TotalRow{"Binomial6of10", TotalFn::Binomial, 6, 10, 210},
        TotalRow{"Binomial4of10", TotalFn::Binomial, 4, 10, 210},
        // One less than the exact 3609714217008132870: the rounding of the
        // running product in extended precision.
        TotalRow{"Binomial32of65", TotalFn::Binomial, 32, 65, 3609714217008132869},
        TotalRow{"BinomialNNotAboveR", TotalFn::Binomial, 5, 3, 1},
        TotalRow{"BinomialNoPositions", TotalFn::Binomial, 0, 7, 1},
        TotalRow{"Factorial0", TotalFn::Factorial, 0, 0, 1},
        TotalRow{"Factorial20", TotalFn::Factorial, 20, 0, 2432902008176640000},
        TotalRow{"Factorial21", TotalFn::Factorial, 21, 0, 1},
        TotalRow{"Arrangements9of100", TotalFn::Arrangement, 9, 100, 690281878632192000},
        TotalRow{"Arrangements20of20", TotalFn::Arrangement, 20, 20, 2432902008176640000},
        TotalRow{"Tuples6of10", TotalFn::Tuple, 6, 10, 1000000},
        TotalRow{"Tuples63of2", TotalFn::Tuple, 63, 2, 1},
        TotalRow{"Tuples100of1", TotalFn::Tuple, 100, 1, 1},
        TotalRow{"Multisets3of3", TotalFn::Multiset, 3, 3, 10},
        // Past the signed 64-bit range the totals saturate.
        TotalRow{"HugeBinomial", TotalFn::Binomial, 50, 100, MaxTotal},
        TotalRow{"HugeBinomialBeyondExtendedRange", TotalFn::Binomial, 32767, 65535, MaxTotal},
        TotalRow{"WrappedArrangementProduct", TotalFn::Arrangement, 10, 100, 7475418734400817152LL},
        TotalRow{"ArrangementFactorialAbove20", TotalFn::Arrangement, 21, 21, 1},
        TotalRow{"HugeArrangementBinomial", TotalFn::Arrangement, 50, 100, MaxTotal},
        TotalRow{"HugeMultisets", TotalFn::Multiset, 50, 100, MaxTotal},
        TotalRow{"NoItemsNoTuples", TotalFn::Tuple, 3, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComboSetHugeTotal, DescendingKindsStillStartAtTheTop) {
    for (std::uint8_t kind :
         {akSubsetsDescending, akArrangementsDescending, akMultisetsDescending}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TComboSet set;
        // Both C(100, 50), about 1e29, and the larger multiset count lie far beyond 64 bits, so
        // these kinds start from a saturated total.
        set.Prepare(50, 100, kind);
        EXPECT_EQ(set.TotalCount, MaxTotal);
        ASSERT_TRUE(set.Advance());
        EXPECT_EQ(RankCounter, MaxTotal);  // the rank counter wraps round from TotalCount + 1
        ASSERT_TRUE(set.Advance());
        EXPECT_EQ(RankCounter, MaxTotal - 1);
    }
}

// --- Degenerate sizes: nothing to arrange or no room for it ----------------

struct DegenerateRow {
    std::string name;
    std::uint16_t r;
    std::uint16_t n;
    std::uint8_t kind;
    // For the empty arrangement this is 1: Advance succeeds once although there is no position to
    // fill.
    int arrangements;  // true results before the end
};

std::vector<DegenerateRow> DegenerateRows() {
    std::vector<DegenerateRow> rows = {
        {"Tuples101of1", 101, 1, 6, 0},
        {"Multisets101of1", 101, 1, 9, 0},
        {"MultisetsDescending101of1", 101, 1, 11, 0},
        {"Subsets150of200", 150, 200, 0, 0},
        {"Code12", 2, 3, 12, 0},
    };
    for (std::uint8_t kind = 0; kind <= 11; ++kind) {
        const std::string code = "Code" + std::to_string(kind);
        // With N = 0 the very first Advance must report the end, whether or not the kind has
        // clamped R to 0.
        rows.push_back({code + "_NoItems", 3, 0, kind, 0});
        rows.push_back({code + "_NoPositions", 0, 5, kind, 1});  // the one empty arrangement
    }
    return rows;
}

class ComboSetDegenerate : public ::testing::TestWithParam<DegenerateRow> {};

// R above 100 has no room in Chosen; R = 0 gives the empty arrangement once;
// N = 0 gives nothing. Either way the end, once reported, stays, and nothing
// past the arrangement is written.
TEST_P(ComboSetDegenerate, EndsSafelyAndStaysEnded) {
    const DegenerateRow& row = GetParam();
    TComboSet set;
    set.Prepare(row.r, row.n, row.kind);
    const auto prepared = set.Chosen;
    // The rank moves on each call, successful or not, by one step in the kind's direction; codes
    // above 11 leave it alone.
    const std::int64_t move = row.kind > 11 ? 0 : IsDescending(row.kind) ? -1 : 1;
    int found = 0;
    // Makes three calls more than there are arrangements, so the end is reported repeatedly and
    // must not turn back into a success.
    for (int call = 0; call < row.arrangements + 3; ++call) {
        const std::int64_t before = RankCounter;
        if (set.Advance()) ++found;
        EXPECT_EQ(RankCounter, before + move);
    }
    EXPECT_EQ(found, row.arrangements);
    // Even the successful call for the empty arrangement must leave Chosen as Prepare set it.
    EXPECT_EQ(set.Chosen, prepared);
    if (row.r == 0 || row.r > 100) {
        // With no usable positions Prepare leaves Chosen entirely zero, where other sizes get a
        // state just before the first arrangement.
        EXPECT_EQ(set.Chosen, decltype(set.Chosen){});
        EXPECT_EQ(MarkedItems(set), std::vector<int>{});
    }
    if (row.r > 100) {
        // An R that is too large is kept as given and not cut to 100, so PickCount can exceed the
        // positions Chosen has; code that reads Chosen up to PickCount must first know that
        // Advance succeeded.
        EXPECT_EQ(set.PickCount, row.r);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ComboSetDegenerate, ::testing::ValuesIn(DegenerateRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zembra
