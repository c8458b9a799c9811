// The play strength of a fixed-seed run stays what it was: every 10th
// 4-digit secret sought at each level, the totals compared with recorded
// ones. A change to the guess choice or the elimination that alters any
// guess shows here. (The values follow the engine's generator with this
// standard library.)

#include <gtest/gtest.h>

#include <string>

#include "fake_host.h"
#include "self_play.h"

namespace zembra::test {
namespace {

struct SignatureCase {
    bool repeats;
    std::int32_t level;
    std::int64_t games;
    std::int64_t guesses;
    std::int32_t largest;
    std::int64_t lost;
};

class StrengthSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(StrengthSignature, TotalsEqualTheRecordedOnes) {
    const SignatureCase& c = GetParam();
    TFakeHost host;
    host.Repeats = c.repeats;
    TGameEngine engine(host);
    engine.IQLevel = c.level;
    engine.ApplyPatternLength(4);
    const TStrengthTotals totals = MeasureStrength(engine, 10, 77);
    EXPECT_EQ(totals.Games, c.games);
    EXPECT_EQ(totals.Guesses, c.guesses);
    EXPECT_EQ(totals.Largest, c.largest);
    EXPECT_EQ(totals.Lost, c.lost);
}

INSTANTIATE_TEST_SUITE_P(RulesAndLevels, StrengthSignature,
                         ::testing::Values(SignatureCase{true, 1, 1000, 8612, 12, 66},
                                           SignatureCase{true, 2, 1000, 6706, 11, 0},
                                           SignatureCase{true, 3, 1000, 6282, 10, 0},
                                           SignatureCase{false, 1, 504, 4405, 12, 30},
                                           SignatureCase{false, 2, 504, 2784, 8, 0},
                                           SignatureCase{false, 3, 504, 2678, 7, 0}),
                         [](const auto& info) {
                             return std::string(info.param.repeats ? "Repeats" : "Distinct") +
                                    "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace zembra::test
