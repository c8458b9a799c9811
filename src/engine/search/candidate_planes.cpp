#include "search/candidate_planes.h"

#include <numeric>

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

TCandidatePlanes::TCandidatePlanes(TTableView table, std::span<const std::int32_t> list)
    : length_(table.Length),
      count_(list.size()),
      padded_((list.size() + PlaneBlock - 1) / PlaneBlock * PlaneBlock),
      planes_((static_cast<std::size_t>(table.Length) + DigitValues) * padded_, 0) {
    for (int slot = 0; slot < length_; ++slot) {
        std::uint8_t* plane = &planes_[static_cast<std::size_t>(slot) * padded_];
        std::fill(plane + count_, plane + padded_, PaddingDigit);
    }
    const std::size_t step = SpreadStep(count_);
    for (std::size_t k = 0; k < count_; ++k) {
        const std::size_t at =
            static_cast<std::size_t>((static_cast<std::uint64_t>(k) * step) % count_);
        const TPattern& digits = table.Digits(list[k]);
        for (int slot = 0; slot < length_; ++slot) {
            const std::uint8_t digit = digits[static_cast<std::size_t>(slot)];
            planes_[static_cast<std::size_t>(slot) * padded_ + at] = digit;
            if (digit < DigitValues)
                ++planes_[(static_cast<std::size_t>(length_) + digit) * padded_ + at];
        }
    }
}

}  // namespace zembra
