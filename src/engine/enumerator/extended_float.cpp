#include "enumerator/extended_float.h"

#include <bit>

namespace zembra {

namespace {

__extension__ using TWide = unsigned __int128;

constexpr int SignificandBits = 64;

// Bits of `wide` up to its highest set one (wide above 0).
int BitLength(TWide wide) {
    const auto high = static_cast<std::uint64_t>(wide >> 64);
    if (high != 0) return 128 - std::countl_zero(high);
    return 64 - std::countl_zero(static_cast<std::uint64_t>(wide));
}

}  // namespace

TExtendedFloat::TExtendedFloat(std::uint64_t value) { Round(value, 0, false); }

void TExtendedFloat::Round(TWide wide, int exponent, bool inexact) {
    const int length = BitLength(wide);
    if (length <= SignificandBits) {
        significand_ = static_cast<std::uint64_t>(wide << (SignificandBits - length));
        exponent_ = exponent - (SignificandBits - length);
        return;
    }
    const int drop = length - SignificandBits;
    const TWide one = 1;
    TWide kept = wide >> drop;
    const TWide rest = wide & ((one << drop) - 1);
    const TWide half = one << (drop - 1);
    if (rest > half || (rest == half && (inexact || (kept & 1) != 0))) ++kept;
    exponent += drop;
    if (kept >> SignificandBits != 0) {  // rounded up to the next power of two
        kept >>= 1;
        ++exponent;
    }
    significand_ = static_cast<std::uint64_t>(kept);
    exponent_ = exponent;
}

void TExtendedFloat::MultiplyBy(std::uint64_t k) {
    Round(static_cast<TWide>(significand_) * k, exponent_, false);
}

// The quotient of the significand shifted up by 64 has at least 64 bits;
// with fewer than 66 two more come from the remainder, so that the rounding
// bit and a bit below it are exact and the rest shows as `inexact`.
void TExtendedFloat::DivideBy(std::uint64_t k) {
    const TWide numerator = static_cast<TWide>(significand_) << 64;
    TWide quotient = numerator / k;
    TWide remainder = numerator % k;
    int exponent = exponent_ - 64;
    if (BitLength(quotient) < SignificandBits + 2) {
        quotient = (quotient << 2) | ((remainder << 2) / k);
        remainder = (remainder << 2) % k;
        exponent -= 2;
    }
    Round(quotient, exponent, remainder != 0);
}

// The value and one half at the exponent of the smaller, an exact sum of at
// most 66 bits, rounded once.
void TExtendedFloat::AddHalf() {
    const int exponent = exponent_ < -1 ? exponent_ : -1;
    const TWide one = 1;
    const TWide sum =
        (static_cast<TWide>(significand_) << (exponent_ - exponent)) + (one << (-1 - exponent));
    Round(sum, exponent, false);
}

std::int64_t TExtendedFloat::Truncated() const {
    if (exponent_ <= -SignificandBits) return 0;
    return static_cast<std::int64_t>(significand_ >> -exponent_);
}

}  // namespace zembra
