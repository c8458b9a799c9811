#include "search/list_patterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <utility>

#include "core/pattern_length.h"
#include "simd/list_lanes.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

// Weights of each source slot's digits in the numeric value of a map's
// image: the image of a pattern has the value sum over the slots s of
// weights[s][digit in slot s].
using TSlotWeights = std::array<std::array<std::uint32_t, 16>, MaxPatternLength>;

// Entries tested between two looks for a miss.
constexpr std::size_t TestChunk = 256;

// Whether the images of the entries from `begin` to `end` are all listed,
// by the weights of their slots.
template <int Length>
bool AllPresent(const TListPatterns& patterns, const TSlotWeights& weights,
                const std::uint64_t* present, std::size_t begin, std::size_t end) {
    // Scratch arrays of this kernel are filled before they are read; zeroing
    // them first would cost the hot loop for nothing.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    std::array<const std::uint8_t*, Length> slots;
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)
    for (int i = 0; i < Length; ++i) slots[static_cast<std::size_t>(i)] = patterns.Slot(i);
    for (std::size_t first = begin; first < end; first += TestChunk) {
        const std::size_t last = std::min(end, first + TestChunk);
        std::uint64_t missing = 0;
        for (std::size_t k = first; k < last; ++k) {
            std::uint32_t value = 0;
            for (int i = 0; i < Length; ++i) value += weights[i][slots[i][k]];
            missing |= ~(present[value / 64] >> (value % 64));
        }
        if ((missing & 1) != 0) return false;
    }
    return true;
}

// Bit v set for each listed value v, by position.
template <int Length>
void MarkValues(const TListPatterns& patterns, std::vector<std::uint64_t>& present) {
    std::uint32_t values = 1;
    for (int i = 0; i < Length; ++i) values *= DigitValues;
    present.assign((values + 63) / 64, 0);
    // Scratch arrays of this kernel are filled before they are read; zeroing
    // them first would cost the hot loop for nothing.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-member-init)
    std::array<const std::uint8_t*, Length> slots;
    // NOLINTEND(cppcoreguidelines-pro-type-member-init)
    for (int i = 0; i < Length; ++i) slots[static_cast<std::size_t>(i)] = patterns.Slot(i);
    for (std::size_t at = 0; at < patterns.Size(); ++at) {
        std::uint32_t value = 0;
        for (int i = 0; i < Length; ++i) value = value * DigitValues + slots[i][at];
        present[value / 64] |= std::uint64_t{1} << (value % 64);
    }
}

#define ZEMBRA_VECTOR_KERNEL "search/list_images_code.inc"
#include "simd/each_vector_unit.inc"
#define ZEMBRA_VECTOR_KERNEL "search/list_layout_code.inc"
#include "simd/each_vector_unit.inc"

// A step through 0 .. n - 1 that visits every position once: about 0.618 n,
// made prime to n.
std::size_t SpreadStep(std::size_t n) {
    std::size_t step = std::max<std::size_t>(1, n * 618 / 1000);
    while (std::gcd(step, n) != 1) ++step;
    return step;
}

// The inverse of `step` modulo n (step prime to n).
std::size_t InverseModulo(std::size_t step, std::size_t n) {
    std::int64_t r0 = static_cast<std::int64_t>(n), r1 = static_cast<std::int64_t>(step);
    std::int64_t t0 = 0, t1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        t0 = std::exchange(t1, t0 - q * t1);
    }
    const auto m = static_cast<std::int64_t>(n);
    return static_cast<std::size_t>(((t0 % m) + m) % m);
}

}  // namespace

TSpreadOrder SpreadOrderOf(std::size_t count) {
    if (count == 0) return {};
    const std::size_t step = SpreadStep(count) % count;
    return {step, InverseModulo(step, count)};
}

TListPatterns::TListPatterns(TTableView table, std::span<const std::int32_t> eligible)
    : length_(table.Length),
      count_(eligible.size()),
      padded_((eligible.size() + LaneCount - 1) / LaneCount * LaneCount),
      order_(SpreadOrderOf(eligible.size())) {
    RequirePlayableLength("TListPatterns", length_);
    planes_.assign(static_cast<std::size_t>(length_) * padded_, 0xFF);
    ZEMBRA_VECTOR_CALL(LayOutDigits, table, eligible, planes_.data(), padded_, order_);
    // Every digit is below 10 when the counts of 0 to 9 in each slot add up
    // to the list's size.
    bool digits = true;
    for (int slot = 0; slot < length_; ++slot) {
        auto& counts = inSlot_[static_cast<std::size_t>(slot)];
        ZEMBRA_VECTOR_CALL(CountInPlane, Slot(slot), padded_, counts);
        std::size_t sum = 0;
        for (const std::uint32_t c : counts) sum += c;
        digits = digits && sum == count_;
    }
    ordered_ = digits && ZEMBRA_VECTOR_CALL(InValueOrder, *this);
}

TPattern TListPatterns::AtPosition(std::size_t at) const {
    TPattern digits{};
    for (int i = 0; i < length_; ++i) digits[static_cast<std::size_t>(i)] = Slot(i)[at];
    return digits;
}

bool TListPatterns::MapsOntoItself(const TPatternMap& map) const {
    if (present_.empty()) {
        WithPatternLength(
            length_, [&](auto length) { MarkValues<decltype(length)::value>(*this, present_); });
    }
    TSlotWeights weights{};
    std::uint32_t weight = 1;
    for (int i = length_ - 1; i >= 0; --i) {
        const std::uint8_t source = map.SlotOrder[static_cast<std::size_t>(i)];
        for (int d = 0; d < DigitValues; ++d)
            weights[source][static_cast<std::size_t>(d)] =
                map.DigitMap[static_cast<std::size_t>(d)] * weight;
        weight *= DigitValues;
    }
    // Whole blocks by the vector pass, the rest entry by entry.
    const std::size_t blocks = count_ / LaneCount;
    if (!ZEMBRA_VECTOR_CALL(ImagesListed, *this, map, weights, present_.data(), blocks))
        return false;
    return WithPatternLength(length_, [&](auto length) {
        return AllPresent<decltype(length)::value>(*this, weights, present_.data(),
                                                   blocks * LaneCount, count_);
    });
}

}  // namespace zembra
