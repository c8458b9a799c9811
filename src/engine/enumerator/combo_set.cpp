#include "enumerator/combo_set.h"

#include <cmath>
#include <limits>

#include "enumerator/extended_float.h"

namespace zembra {

std::int64_t RankCounter = 0;
TComboSet Combos;

namespace {

constexpr std::int64_t MaxTotal = std::numeric_limits<std::int64_t>::max();
constexpr long double TwoTo63 = 9223372036854775808.0L;
constexpr int MaxItemsWithMarks = 100;  // room in Used for items 1 to N + 1

bool IsPlainSubsetKind(std::uint8_t kind) {
    return kind == akSubsetsAscending || kind == akSubsetsDescending ||
           kind == akSubsetsByLastAscending || kind == akSubsetsByLastDescending;
}

bool IsRepeatingKind(std::uint8_t kind) {
    return kind >= akTuplesAscending && kind <= akMultisetsDescending;
}

bool IsDescendingKind(std::uint8_t kind) {
    return kind == akSubsetsDescending || kind == akArrangementsDescending ||
           kind == akSubsetsByLastDescending || kind == akTuplesDescending ||
           kind == akMultisetsDescending;
}

// The rank counter moves in unchecked 64-bit arithmetic: it wraps instead of
// overflowing, so a descending kind with a saturated total still reads
// TotalCount after its first arrangement.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

// x + 0.5 truncated toward zero; totals of 2^63 and more (infinity too)
// saturate at the largest signed 64-bit value instead of being converted.
std::int64_t RoundTotal(long double x) {
    const long double rounded = x + 0.5L;
    if (!(rounded < TwoTo63)) return MaxTotal;
    return static_cast<std::int64_t>(rounded);
}

constexpr std::int64_t FactorialTable[21] = {1LL,
                                             1LL,
                                             2LL,
                                             6LL,
                                             24LL,
                                             120LL,
                                             720LL,
                                             5040LL,
                                             40320LL,
                                             362880LL,
                                             3628800LL,
                                             39916800LL,
                                             479001600LL,
                                             6227020800LL,
                                             87178291200LL,
                                             1307674368000LL,
                                             20922789888000LL,
                                             355687428096000LL,
                                             6402373705728000LL,
                                             121645100408832000LL,
                                             2432902008176640000LL};

}  // namespace

// Totals that reach 2^63 are reported as the largest signed 64-bit value,
// except where a different value is part of the contract (TupleTotal gives
// 1, Factorial gives 1 above 20, ArrangementTotal wraps like the unchecked
// 64-bit product).
// In the 80-bit extended format on every processor (extended_float.h).
std::int64_t TComboSet::Binomial(std::int64_t R, std::int64_t N) {
    return ExtendedBinomial<TTotalReal>(R, N);
}

std::int64_t TComboSet::Factorial(std::int64_t R) {
    if (R < 0 || R > 20) return 1;
    return FactorialTable[R];
}

// C(N, R) x R!. Factorial gives 1 for R above 20, so there the total is the
// binomial alone; a binomial past the range saturates, a product past it
// wraps.
std::int64_t TComboSet::ArrangementTotal(std::int64_t R, std::int64_t N) {
    const std::int64_t subsets = Binomial(R, N);
    // A binomial past the 64-bit range has no product either.
    if (subsets == MaxTotal) return MaxTotal;
    // The product is taken without an overflow check, as a 64-bit product
    // that wraps; unsigned arithmetic gives that wrap without undefined
    // behaviour.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(subsets) *
                                     static_cast<std::uint64_t>(Factorial(R)));
}

// N below 1 has no tuples: 0.
std::int64_t TComboSet::TupleTotal(std::int64_t R, std::int64_t N) {
    if (N < 1) return 0;
    const long double r = static_cast<long double>(R);
    const long double n = static_cast<long double>(N);
    if (r * std::log2(n) > 62.999999999L) return 1;
    return RoundTotal(std::exp(r * std::log(n)));
}

std::int64_t TComboSet::MultisetTotal(std::int64_t R, std::int64_t N) {
    const std::uint64_t top = static_cast<std::uint64_t>(N) + static_cast<std::uint64_t>(R) - 1U;
    return Binomial(R, static_cast<std::int64_t>(top));
}

std::int64_t TComboSet::CountArrangements(std::uint16_t R, std::uint16_t N, std::uint8_t kind) {
    if (IsPlainSubsetKind(kind)) return Binomial(R, N);
    switch (kind) {
        case akArrangementsAscending:
        case akArrangementsDescending:
            return ArrangementTotal(R, N);
        case akTuplesAscending:
        case akTuplesAscendingB:
        case akTuplesDescending:
            return TupleTotal(R, N);
        case akMultisetsAscending:
        case akMultisetsAscendingB:
        case akMultisetsDescending:
            return MultisetTotal(R, N);
        default:
            return 0;
    }
}

// R above 100 is stored as given and counted, but leaves Chosen at zeros:
// there is no room for such an arrangement, and Advance reports the end.
void TComboSet::Prepare(std::uint16_t R, std::uint16_t N, std::uint8_t kind) {
    ItemCount = N;
    if (N > MaxItemsWithMarks && !IsPlainSubsetKind(kind)) ItemCount = MaxItemsWithMarks;
    PickCount = R;
    if (R > ItemCount && !IsRepeatingKind(kind)) PickCount = ItemCount;
    Kind = kind;
    Used.fill(0);
    Chosen.fill(0);
    Ended = false;
    if (PickCount >= 1 && PickCount <= MaxPickCount) SetPreFirst();
    TotalCount = ItemCount == 0 ? 0 : CountArrangements(PickCount, ItemCount, Kind);
    *Rank = IsDescendingKind(Kind) ? WrappingAdd(TotalCount, 1) : 0;
}

// The state just before the first arrangement, such that the kind's own
// successor rule yields the first one. Position R is set last.
void TComboSet::SetPreFirst() {
    const int r = PickCount;
    const int n = ItemCount;
    switch (Kind) {
        case akArrangementsAscending:
            Used[0] = 1;
            for (int p = 2; p <= r; ++p) {
                Chosen[p] = n - p + 2;
                Used[n - p + 2] = 1;
            }
            return;
        case akArrangementsDescending:
            for (int p = 1; p < r; ++p) {
                Chosen[p] = n - p + 1;
                Used[n - p + 1] = 1;
            }
            Chosen[r] = n + 1;
            return;
        case akSubsetsDescending:
            for (int p = 1; p < r; ++p) Chosen[p] = n - r + p;
            Chosen[r] = n + 1;
            return;
        case akSubsetsByLastAscending:
            for (int p = 1; p <= r; ++p) Chosen[p] = p - 1;
            return;
        case akSubsetsByLastDescending:
            for (int p = 1; p < r; ++p) Chosen[p] = p;
            Chosen[r] = n + 1;
            return;
        case akTuplesAscending:
        case akTuplesAscendingB:
        case akMultisetsAscending:
        case akMultisetsAscendingB:
            for (int p = 1; p < r; ++p) Chosen[p] = 1;
            Chosen[r] = 0;
            return;
        case akTuplesDescending:
        case akMultisetsDescending:
            for (int p = 1; p < r; ++p) Chosen[p] = n;
            Chosen[r] = n + 1;
            return;
        default:  // code 0 and the empty codes 12 to 255
            for (int p = 1; p < r; ++p) Chosen[p] = p;
            Chosen[r] = r - 1;
            return;
    }
}

// Kinds 0 to 11 move the rank counter on every call, the ending ones included;
// codes 12 to 255 leave it alone.
bool TComboSet::Advance() {
    if (Kind > akMultisetsDescending) return false;
    const bool found = !Ended && NextArrangement();
    Ended = !found || PickCount == 0;
    *Rank = WrappingAdd(*Rank, IsDescendingKind(Kind) ? -1 : 1);
    return found;
}

// Without items there is nothing to arrange. R = 0 with items yields the one
// empty arrangement, as TotalCount says; R above 100 yields none.
bool TComboSet::NextArrangement() {
    if (ItemCount == 0) return false;
    if (PickCount == 0) return true;
    if (PickCount > MaxPickCount) return false;
    switch (Kind) {
        case akSubsetsAscending:
            return NextSubsetAscending();
        case akArrangementsAscending:
            return NextArrangementAscending();
        case akSubsetsDescending:
            return NextSubsetDescending();
        case akArrangementsDescending:
            return NextArrangementDescending();
        case akSubsetsByLastAscending:
            return NextSubsetByLastAscending();
        case akSubsetsByLastDescending:
            return NextSubsetByLastDescending();
        case akTuplesAscending:
        case akTuplesAscendingB:
            return NextTupleAscending();
        case akTuplesDescending:
            return NextTupleDescending();
        case akMultisetsAscending:
        case akMultisetsAscendingB:
            return NextMultisetAscending();
        default:
            return NextMultisetDescending();
    }
}

bool TComboSet::NextSubsetAscending() {
    const int r = PickCount;
    const int n = ItemCount;
    auto& c = Chosen;
    if (c[r] < n) {
        ++c[r];
        return true;
    }
    if (c[1] > n - r) return false;
    // Start of the run of consecutive values ending in N; it stops at 2 at
    // the latest, as Chosen[1] is at most N - R here.
    int p = r;
    while (c[p] - c[p - 1] == 1) --p;
    ++c[p - 1];
    for (int q = p; q <= r; ++q) c[q] = c[q - 1] + 1;
    return true;
}

bool TComboSet::NextSubsetDescending() {
    const int r = PickCount;
    const int n = ItemCount;
    auto& c = Chosen;
    int p = r;  // last position that can go down without meeting its neighbour
    while (p >= 1 && c[p] - c[p - 1] == 1) --p;
    if (p == 0) return false;
    --c[p];
    for (int q = p + 1; q <= r; ++q) c[q] = n - r + q;
    return true;
}

bool TComboSet::NextSubsetByLastAscending() {
    const int r = PickCount;
    auto& c = Chosen;
    if (c[1] > ItemCount - r) return false;
    int p = 1;  // the leading run of consecutive values restarts at 1, 2, ...
    while (p < r && c[p + 1] - c[p] == 1) {
        c[p] = p;
        ++p;
    }
    ++c[p];
    return true;
}

bool TComboSet::NextSubsetByLastDescending() {
    const int r = PickCount;
    auto& c = Chosen;
    if (c[r] <= r) return false;
    int p = 1;  // first position above its smallest possible value
    while (c[p] == p) ++p;
    --c[p];
    for (int q = p - 1; q >= 1; --q) c[q] = c[q + 1] - 1;
    return true;
}

// Used[N + 1] is never marked, so the scans for a free item stop there.
bool TComboSet::NextArrangementAscending() {
    const int r = PickCount;
    const int n = ItemCount;
    auto& c = Chosen;
    int p = r;
    for (;;) {
        int v = c[p] + 1;
        if (v <= n) {
            while (Used[v] == 1) ++v;
        }
        if (v <= n) {
            Used[c[p]] = 0;
            Used[v] = 1;
            c[p] = v;
            break;
        }
        if (p == 1) return false;  // item Chosen[1] stays marked
        Used[c[p]] = 0;
        --p;
    }
    int v = 1;  // the tail takes the smallest free items, increasing
    for (int q = p + 1; q <= r; ++q) {
        while (Used[v] == 1) ++v;
        c[q] = v;
        Used[v] = 1;
        ++v;
    }
    return true;
}

bool TComboSet::NextArrangementDescending() {
    const int r = PickCount;
    auto& c = Chosen;
    int p = r;
    for (;;) {
        int v = c[p] - 1;
        while (v >= 1 && Used[v] == 1) --v;
        if (v >= 1) {
            Used[c[p]] = 0;
            Used[v] = 1;
            c[p] = v;
            break;
        }
        if (p == 1) return false;  // item Chosen[1] stays marked
        Used[c[p]] = 0;
        --p;
    }
    int v = ItemCount;  // the tail takes the largest free items, decreasing
    for (int q = p + 1; q <= r; ++q) {
        while (v > 1 && Used[v] == 1) --v;
        c[q] = v;
        Used[v] = 1;
        --v;
    }
    return true;
}

bool TComboSet::NextTupleAscending() {
    const int r = PickCount;
    auto& c = Chosen;
    if (c[r] < ItemCount) {
        ++c[r];
        return true;
    }
    int p = r;  // start of the trailing run of N
    while (p > 1 && c[p] == c[p - 1]) --p;
    if (p == 1) return false;
    ++c[p - 1];
    for (int q = p; q <= r; ++q) c[q] = 1;
    return true;
}

bool TComboSet::NextTupleDescending() {
    const int r = PickCount;
    auto& c = Chosen;
    if (c[r] > 1) {
        --c[r];
        return true;
    }
    int p = r;  // start of the trailing run of 1
    while (p > 1 && c[p] == c[p - 1]) --p;
    if (p == 1) return false;
    --c[p - 1];
    for (int q = p; q <= r; ++q) c[q] = ItemCount;
    return true;
}

bool TComboSet::NextMultisetAscending() {
    const int r = PickCount;
    const int n = ItemCount;
    auto& c = Chosen;
    if (c[r] < n) {
        ++c[r];
        return true;
    }
    if (c[1] >= n) return false;
    // Start of the trailing run of N; it stops at 2 at the latest, as
    // Chosen[1] is below N here.
    int p = r;
    while (c[p] == c[p - 1]) --p;
    const int value = ++c[p - 1];
    for (int q = p; q <= r; ++q) c[q] = value;
    return true;
}

bool TComboSet::NextMultisetDescending() {
    const int r = PickCount;
    auto& c = Chosen;
    int p = r;  // start of the trailing run of equal values
    while (p > 1 && c[p] == c[p - 1]) --p;
    if (p == 1 && c[1] <= 1) return false;
    --c[p];
    for (int q = p + 1; q <= r; ++q) c[q] = ItemCount;
    return true;
}

}  // namespace zembra
