#include "search/candidate_planes.h"

#include <numeric>
#include <utility>

#include "game/pattern_length.h"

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

// One pass over the planes for the length, in plane order, so that every
// plane is written in sequence: position `at` holds list entry
// at * inverse modulo the count (entry k at k * step).
template <int Length>
void LayOut(TTableView table, std::span<const std::int32_t> list, std::size_t inverse,
            std::size_t padded, std::uint8_t* planes) {
    const std::size_t count = list.size();
    std::uint8_t* counts = planes + static_cast<std::size_t>(Length) * padded;
    std::size_t k = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const TPattern& digits = table.Digits(list[k]);
        for (int slot = 0; slot < Length; ++slot) {
            const std::uint8_t digit = digits[static_cast<std::size_t>(slot)];
            planes[static_cast<std::size_t>(slot) * padded + at] = digit;
            if (digit < DigitValues) ++counts[digit * padded + at];
        }
        k += inverse;
        if (k >= count) k -= count;
    }
}

}  // namespace

TCandidatePlanes::TCandidatePlanes(TTableView table, std::span<const std::int32_t> list)
    : length_(table.Length),
      count_(list.size()),
      padded_((list.size() + PlaneBlock - 1) / PlaneBlock * PlaneBlock),
      planes_((static_cast<std::size_t>(table.Length) + DigitValues) * padded_, 0) {
    for (int slot = 0; slot < length_; ++slot) {
        std::uint8_t* plane = &planes_[static_cast<std::size_t>(slot) * padded_];
        std::fill(plane + count_, plane + padded_, PaddingDigit);
    }
    if (count_ == 0) return;
    // Entry k goes to k * step modulo the count.
    const std::size_t inverse = InverseModulo(SpreadStep(count_) % count_, count_);
    WithPatternLength(length_, [&](auto length) {
        LayOut<decltype(length)::value>(table, list, inverse, padded_, planes_.data());
    });
}

}  // namespace zembra
