#include "enumerator/extended_float.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

namespace zembra {
namespace {

constexpr bool NativeIsExtended = std::numeric_limits<long double>::digits == 64;

// The model against the hardware's 80-bit arithmetic, on a processor that
// has it: every binomial up to N = 140 (the top of the range and past it,
// where the rounding shows), and the far ends of the arguments.
TEST(ExtendedFloat, BinomialsMatchTheHardwareFormat) {
    if (!NativeIsExtended) GTEST_SKIP() << "long double is not the 80-bit format here";
    for (std::int64_t n = 0; n <= 140; ++n) {
        for (std::int64_t r = -2; r <= n + 1; ++r) {
            ASSERT_EQ(ExtendedBinomial<TExtendedFloat>(r, n),
                      ExtendedBinomial<TNativeExtended>(r, n))
                << "C(" << n << ", " << r << ")";
        }
    }
    constexpr std::array<std::int64_t, 6> FarEnds = {1000,
                                                     65535,
                                                     3037000499,
                                                     4294967295,
                                                     (std::int64_t{1} << 62) + 7,
                                                     std::numeric_limits<std::int64_t>::max()};
    for (const std::int64_t n : FarEnds) {
        for (std::int64_t r = 0; r <= 4; ++r) {
            ASSERT_EQ(ExtendedBinomial<TExtendedFloat>(r, n),
                      ExtendedBinomial<TNativeExtended>(r, n))
                << "C(" << n << ", " << r << ")";
        }
    }
}

// The operations one by one, at the ties and just beside them, where a
// 113-bit or 53-bit format would round otherwise.
TEST(ExtendedFloat, RoundsToNearestAndTiesToEven) {
    constexpr std::uint64_t TwoTo62 = std::uint64_t{1} << 62;
    TExtendedFloat tie(TwoTo62 + 1);
    tie.MultiplyBy(2);  // exact: 2^63 + 2
    tie.AddHalf();      // 2^63 + 2.5 rounds to 2^63 + 2 (ties to even)
    EXPECT_TRUE(tie.AtLeastTwoTo63());
    TExtendedFloat below(TwoTo62 - 1);
    below.AddHalf();  // exact below 2^63
    EXPECT_EQ(below.Truncated(), static_cast<std::int64_t>(TwoTo62 - 1));
    TExtendedFloat third(1);
    third.DivideBy(3);
    third.MultiplyBy(3);  // 1/3 rounded down, times 3 rounds back to 1
    third.AddHalf();
    EXPECT_EQ(third.Truncated(), 1);
    if (NativeIsExtended) {
        for (const std::uint64_t start : {TwoTo62 + 1, TwoTo62 - 1, (TwoTo62 / 3) * 2 + 1}) {
            for (const std::uint64_t k : {3ULL, 5ULL, 7ULL, 9ULL, 11ULL}) {
                TExtendedFloat model(start);
                TNativeExtended native(start);
                model.DivideBy(k);
                native.DivideBy(k);
                model.MultiplyBy(k + 2);
                native.MultiplyBy(k + 2);
                model.AddHalf();
                native.AddHalf();
                ASSERT_EQ(model.AtLeastTwoTo63(), native.AtLeastTwoTo63());
                if (!model.AtLeastTwoTo63()) {
                    ASSERT_EQ(model.Truncated(), native.Truncated());
                }
            }
        }
    }
}

// The design's total at the top of the range, on every processor.
TEST(ExtendedFloat, TheDesignsTotalOfSixtyFiveChooseThirtyTwo) {
    EXPECT_EQ(ExtendedBinomial<TExtendedFloat>(32, 65), 3609714217008132869);
    EXPECT_EQ(ExtendedBinomial<TTotalReal>(32, 65), 3609714217008132869);
}

}  // namespace
}  // namespace zembra
