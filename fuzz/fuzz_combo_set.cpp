// Fuzz target: the enumerator. Any R, N and kind code from the input, then
// Advance until the end (or a bounded number of calls), and a few more calls
// after the end. Every arrangement must be in range and follow its
// predecessor in the kind's order; for totals within reach the number of
// arrangements must equal TotalCount.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "enumerator/combo_set.h"

namespace {

using zembra::TComboSet;

// Totals up to this are enumerated to the end and counted.
constexpr std::int64_t CountedTotal = 200000;
// Calls made on enumerations too large to count.
constexpr int UncountedCalls = 2000;
constexpr int MaxPositions = TComboSet::SlotCount - 2;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "enumerator check failed: %s\n", what);
    std::abort();
}

enum class Family { Subsets, Arrangements, Tuples, Multisets };
enum class Order { LexUp, LexDown, ColexUp, ColexDown };

Family FamilyOf(std::uint8_t kind) {
    if (kind == 1 || kind == 3) return Family::Arrangements;
    if (kind >= 6 && kind <= 8) return Family::Tuples;
    if (kind >= 9) return Family::Multisets;
    return Family::Subsets;
}

Order OrderOf(std::uint8_t kind) {
    switch (kind) {
        case 4:
            return Order::ColexUp;
        case 5:
            return Order::ColexDown;
        case 2:
        case 3:
        case 8:
        case 11:
            return Order::LexDown;
        default:
            return Order::LexUp;
    }
}

using Slots = std::array<std::int32_t, TComboSet::SlotCount>;

// Items 1..N, and the shape of the family: increasing, distinct or
// non-decreasing.
void CheckShape(const TComboSet& set, Family family) {
    const int r = set.PickCount;
    std::array<bool, TComboSet::SlotCount> seen{};
    for (int p = 1; p <= r; ++p) {
        const int v = set.Chosen[p];
        Check(v >= 1 && v <= set.ItemCount, "item out of range");
        if (p > 1 && family == Family::Subsets)
            Check(set.Chosen[p - 1] < v, "subset not increasing");
        if (p > 1 && family == Family::Multisets)
            Check(set.Chosen[p - 1] <= v, "multiset decreasing");
        if (family == Family::Arrangements) {
            Check(!seen[static_cast<std::size_t>(v)], "arrangement repeats an item");
            seen[static_cast<std::size_t>(v)] = true;
        }
    }
}

// Positions 0 and R + 1 are never written; with `all`, neither are the
// positions behind R + 1.
void CheckUntouched(const TComboSet& set, bool all) {
    Check(set.Chosen[0] == 0, "left sentinel written");
    const int end = all ? TComboSet::SlotCount : std::min(set.PickCount + 2, TComboSet::SlotCount);
    for (int p = set.PickCount + 1; p < end; ++p)
        Check(set.Chosen[p] == 0, "slot behind R written");
}

// C(n, k), or Big once it passes CountedTotal: the running product C(n, i)
// grows with i up to k <= n / 2, so it never comes back below.
constexpr std::int64_t Big = CountedTotal + 1;
std::int64_t ExactBinomial(std::int64_t k, std::int64_t n) {
    if (k > n) return 0;
    k = std::min(k, n - k);
    std::int64_t c = 1;
    for (std::int64_t i = 0; i < k; ++i) {
        c = c * (n - i) / (i + 1);
        if (c > CountedTotal) return Big;
    }
    return c;
}

// The number of arrangements of the clamped R and N, worked out here in
// exact integers, or Big.
std::int64_t ExpectedTotal(const TComboSet& set) {
    const std::int64_t r = set.PickCount;
    const std::int64_t n = set.ItemCount;
    switch (FamilyOf(set.Kind)) {
        case Family::Subsets:
            return ExactBinomial(r, n);
        case Family::Multisets:
            return ExactBinomial(r, n + r - 1);
        case Family::Arrangements: {
            std::int64_t product = 1;
            for (std::int64_t i = 0; i < r; ++i) {
                product *= n - i;
                if (product > CountedTotal) return Big;
            }
            return product;
        }
        case Family::Tuples: {
            std::int64_t power = 1;
            for (std::int64_t i = 0; i < r; ++i) {
                power *= n;
                if (power > CountedTotal) return Big;
            }
            return power;
        }
    }
    return Big;
}

// Strictly after prev in the kind's order.
bool Follows(const Slots& prev, const TComboSet& set, Order order) {
    const int r = set.PickCount;
    const auto a = prev.begin() + 1;
    const auto b = set.Chosen.begin() + 1;
    switch (order) {
        case Order::LexUp:
            return std::lexicographical_compare(a, a + r, b, b + r);
        case Order::LexDown:
            return std::lexicographical_compare(b, b + r, a, a + r);
        case Order::ColexUp:
            return std::lexicographical_compare(
                std::make_reverse_iterator(a + r), std::make_reverse_iterator(a),
                std::make_reverse_iterator(b + r), std::make_reverse_iterator(b));
        case Order::ColexDown:
            return std::lexicographical_compare(
                std::make_reverse_iterator(b + r), std::make_reverse_iterator(b),
                std::make_reverse_iterator(a + r), std::make_reverse_iterator(a));
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto r = input.ConsumeIntegral<std::uint16_t>();
    const auto n = input.ConsumeIntegral<std::uint16_t>();
    const auto kind = input.ConsumeIntegral<std::uint8_t>();
    const int callsAfterEnd = input.ConsumeIntegralInRange(0, 3);

    TComboSet set;
    set.Prepare(r, n, kind);
    const bool known = kind <= 11;
    const bool counted = known && set.PickCount >= 1 && set.PickCount <= MaxPositions &&
                         set.ItemCount >= 1 && ExpectedTotal(set) <= CountedTotal;
    if (counted)
        Check(set.TotalCount == ExpectedTotal(set), "TotalCount differs from the exact total");
    const bool descending = OrderOf(kind) == Order::LexDown || OrderOf(kind) == Order::ColexDown;
    if (!known || set.ItemCount == 0) Check(set.TotalCount == 0, "empty enumeration with a total");
    if (known && set.ItemCount >= 1 && set.PickCount == 0)
        Check(set.TotalCount == 1, "R = 0 total not 1");

    std::int64_t found = 0;
    const std::int64_t limit = counted ? CountedTotal + 1 : UncountedCalls;
    Slots prev{};
    bool ended = false;
    for (std::int64_t call = 0; call < limit; ++call) {
        if (!set.Advance()) {
            ended = true;
            break;
        }
        ++found;
        if (set.PickCount == 0 || set.PickCount > MaxPositions) continue;
        CheckShape(set, FamilyOf(kind));
        CheckUntouched(set, found == 1);
        if (found > 1) Check(Follows(prev, set, OrderOf(kind)), "arrangement out of order");
        if (counted) {
            const std::int64_t rank = descending ? set.TotalCount - found + 1 : found;
            Check(zembra::RankCounter == rank, "rank counter off");
        }
        prev = set.Chosen;
    }
    if (counted) {
        Check(ended, "enumeration runs past its total");
        Check(found == set.TotalCount, "arrangement count differs from TotalCount");
    }
    if (!known || set.ItemCount == 0 || set.PickCount > MaxPositions)
        Check(found == 0, "arrangement from an empty enumeration");
    if (known && set.ItemCount >= 1 && set.PickCount == 0)
        Check(found == 1, "R = 0 gives not one arrangement");
    if (!ended) return 0;
    if (counted) {
        Check(zembra::RankCounter == (descending ? 0 : set.TotalCount + 1),
              "rank counter off at the end");
        if (found > 0) Check(set.Chosen == prev, "ending call changed Chosen");
        if (found > 0) CheckUntouched(set, true);
    }

    // Once ended, the enumeration keeps reporting the end and leaves the last
    // arrangement in place.
    const Slots last = set.Chosen;
    for (int call = 0; call < callsAfterEnd; ++call) {
        Check(!set.Advance(), "arrangement after the end");
        Check(set.Chosen == last, "Chosen changed after the end");
    }
    return 0;
}
