#pragma once
// The arithmetic of the enumerator's totals: the 80-bit extended format
// (64-bit significand, rounding to nearest, ties to even), as the hardware's
// long double where it is that format (x86), and as an exact software model
// of it on every other processor (arm64's long double has 113 bits, whose
// finer rounding gives other totals near the top of the range).

#include <cstdint>
#include <limits>
#include <type_traits>

namespace zembra {

// The operations the totals take, on the hardware's long double.
class TNativeExtended {
public:
    explicit TNativeExtended(std::uint64_t value) : value_(static_cast<long double>(value)) {}
    void MultiplyBy(std::uint64_t k) { value_ *= static_cast<long double>(k); }
    void DivideBy(std::uint64_t k) { value_ /= static_cast<long double>(k); }
    void AddHalf() { value_ += 0.5L; }
    // Whether the value is 2^64 or more; 2^63 or more.
    bool AtLeastTwoTo64() const { return value_ >= 18446744073709551616.0L; }
    bool AtLeastTwoTo63() const { return value_ >= 9223372036854775808.0L; }
    // Truncated toward zero; the value is below 2^63.
    std::int64_t Truncated() const { return static_cast<std::int64_t>(value_); }

private:
    long double value_;
};

// The same operations modelled exactly: a positive value significand x
// 2^exponent with the significand's top bit set, every result rounded to
// 64 bits, to nearest and ties to even, as the format rounds.
class TExtendedFloat {
public:
    explicit TExtendedFloat(std::uint64_t value);  // value above 0
    void MultiplyBy(std::uint64_t k);              // k above 0
    void DivideBy(std::uint64_t k);                // k above 0
    void AddHalf();                                // the value below 2^64
    bool AtLeastTwoTo64() const { return exponent_ >= 1; }
    bool AtLeastTwoTo63() const { return exponent_ >= 0; }
    std::int64_t Truncated() const;  // the value below 2^63

private:
    __extension__ using TWide = unsigned __int128;
    // Sets the value to wide x 2^exponent (wide above 0), rounded; `inexact`
    // tells that nonzero bits lie below wide's last one.
    void Round(TWide wide, int exponent, bool inexact);

    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

// The type the totals are computed in on this processor.
using TTotalReal = std::conditional_t<std::numeric_limits<long double>::digits == 64,
                                      TNativeExtended, TExtendedFloat>;

// C(N, R) as a running product in Real, by the enumerator's rule: for i = 1
// to R, p := p x (t / i) when i divides t, else p := p / i and then p x t,
// each operation rounding; the result p + 0.5 truncated, 2^63 and more
// saturating at the largest signed 64-bit value.
template <typename Real>
std::int64_t ExtendedBinomial(std::int64_t R, std::int64_t N) {
    constexpr std::int64_t MaxTotal = std::numeric_limits<std::int64_t>::max();
    if (N <= R) return 1;
    if (R > 0 && R > N - R) R = N - R;
    Real p(1);
    std::int64_t t = N;
    for (std::int64_t i = 1; i <= R; ++i) {
        if (t % i == 0) {
            const std::int64_t quotient = t / i;  // exact: i divides t
            p.MultiplyBy(static_cast<std::uint64_t>(quotient));
        } else {
            p.DivideBy(static_cast<std::uint64_t>(i));
            p.MultiplyBy(static_cast<std::uint64_t>(t));
        }
        --t;
        // p only grows from here on, so the total is out of range already;
        // stopping also bounds the loop for huge arguments.
        if (p.AtLeastTwoTo64()) return MaxTotal;
    }
    p.AddHalf();
    if (p.AtLeastTwoTo63()) return MaxTotal;
    return p.Truncated();
}

}  // namespace zembra
