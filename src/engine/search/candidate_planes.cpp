#include "search/candidate_planes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include "game/pattern_length.h"
#include "simd/vector_lanes.h"

namespace zembra {

namespace {

constexpr std::size_t DigitValues = 10;

// A step through 0 .. n - 1 that visits every position once: about 0.618 n,
// made prime to n.
std::size_t SpreadStep(std::size_t n) {
    std::size_t step = std::max<std::size_t>(1, n * 618 / 1000);
    while (std::gcd(step, n) != 1) ++step;
    return step;
}

}  // namespace

namespace {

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

// The digit planes for the length, in plane order, so that every plane is
// written in sequence: position `at` holds list entry at * inverse modulo
// the count (entry k at k * step). `digitOf(k, slot)` reads the entries.
template <int Length, typename DigitOf>
void LayOutDigits(std::size_t count, std::size_t inverse, std::size_t padded, std::uint8_t* planes,
                  DigitOf&& digitOf) {
    std::size_t k = 0;
    for (std::size_t at = 0; at < count; ++at) {
        for (int slot = 0; slot < Length; ++slot)
            planes[static_cast<std::size_t>(slot) * padded + at] = digitOf(k, slot);
        k += inverse;
        if (k >= count) k -= count;
    }
}

#define ZEMBRA_VECTOR_KERNEL "search/count_planes_code.inc"
#include "simd/each_vector_unit.inc"

}  // namespace

TCandidatePlanes::TCandidatePlanes(std::int32_t length, std::size_t count)
    : length_(length),
      count_(count),
      padded_((count + PlaneBlock - 1) / PlaneBlock * PlaneBlock),
      planes_((static_cast<std::size_t>(length) + DigitValues) * padded_) {
    for (int slot = 0; slot < length_; ++slot) {
        std::uint8_t* plane = &planes_[static_cast<std::size_t>(slot) * padded_];
        std::fill(plane + count_, plane + padded_, PaddingDigit);
    }
}

std::size_t TCandidatePlanes::Inverse() const {
    return count_ == 0 ? 0 : InverseModulo(SpreadStep(count_) % count_, count_);
}

TCandidatePlanes::TCandidatePlanes(TTableView table, std::span<const std::int32_t> list)
    : TCandidatePlanes(table.Length, list.size()) {
    WithPatternLength(length_, [&](auto length) {
        LayOutDigits<decltype(length)::value>(
            count_, Inverse(), padded_, planes_.data(), [&](std::size_t k, int slot) {
                return table.Digits(list[k])[static_cast<std::size_t>(slot)];
            });
    });
    ZEMBRA_VECTOR_CALL(CountDigits, length_, planes_.data(), padded_);
}

TCandidatePlanes::TCandidatePlanes(const TListPatterns& patterns)
    : TCandidatePlanes(patterns.Length(), patterns.Size()) {
    WithPatternLength(length_, [&](auto length) {
        constexpr int Length = decltype(length)::value;
        std::array<const std::uint8_t*, Length> slots;
        for (int i = 0; i < Length; ++i) slots[static_cast<std::size_t>(i)] = patterns.Slot(i);
        LayOutDigits<Length>(
            count_, Inverse(), padded_, planes_.data(),
            [&](std::size_t k, int slot) { return slots[static_cast<std::size_t>(slot)][k]; });
    });
    ZEMBRA_VECTOR_CALL(CountDigits, length_, planes_.data(), padded_);
}

}  // namespace zembra
