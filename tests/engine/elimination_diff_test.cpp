// The fast elimination against the plain one (every entry scored with
// ScorePattern): the same survivors, counts and hints, for true scores and
// for scores no secret could give.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/score_code.h"
#include "fake_host.h"
#include "vector_unit_limit.h"

namespace zembra::test {
namespace {

// The word encodings give ScorePattern's bulls and common digits for every
// pair of 3-digit patterns.
TEST(ScoreCode, MatchesScorePatternOnEveryPairOfThreeDigitPatterns) {
    TEngineSetup setup(3);
    const TGameEngine& e = setup.Engine;
    for (std::int32_t a = 0; a < e.TableSize; ++a) {
        const TScoreCode codeA = EncodeScore<3>(e.Candidates[static_cast<std::size_t>(a)].Digits);
        for (std::int32_t b = 0; b < e.TableSize; ++b) {
            const TPattern& digitsB = e.Candidates[static_cast<std::size_t>(b)].Digits;
            const TScoreCode codeB = EncodeScore<3>(digitsB);
            TGuessRow row{a, -1, -1};
            e.ScorePattern(digitsB, row);
            ASSERT_EQ(3 - Mismatches(codeA.Digits, codeB.Digits), row.Bulls) << a << " " << b;
            ASSERT_EQ(CommonDigits(codeA.Counts, codeB.Counts), row.Bulls + row.Cows)
                << a << " " << b;
        }
    }
}

// The weak rule by word encodings keeps exactly what IsConsistent keeps at
// level 1, for every 7th 3-digit guess (every shape of repeated digits,
// 000 and 777 among them) and every score of 0 to 3 bulls and cows
// (impossible pairs included), with and without repeats.
TEST(WeakRule, KeepsWhatIsConsistentKeepsForEveryThreeDigitGuessAndScore) {
    for (const bool repeats : {true, false}) {
        TEngineSetup fast(3, repeats, 1);
        TEngineSetup plain(3, repeats, 1);
        plain.Engine.LiteralReference = true;
        for (std::int32_t g = 0; g < fast.Engine.TableSize; g += 7) {
            for (std::int32_t bulls = 0; bulls <= 3; ++bulls) {
                for (std::int32_t cows = 0; cows <= 3; ++cows) {
                    for (TEngineSetup* setup : {&fast, &plain}) {
                        TGameEngine& e = setup->Engine;
                        for (TCandidate& entry : e.Candidates) entry.Eligible = 1;
                        e.GuessCount = 2;
                        e.Guesses[2] = TGuessRow{g, bulls, cows};
                        e.EliminateCandidates();
                    }
                    ASSERT_EQ(fast.Engine.Remaining, plain.Engine.Remaining)
                        << TextAt(fast.Engine, g) << " " << bulls << "/" << cows;
                    for (std::int32_t i = 0; i < fast.Engine.TableSize; ++i) {
                        ASSERT_EQ(fast.Engine.Candidates[static_cast<std::size_t>(i)].Eligible,
                                  plain.Engine.Candidates[static_cast<std::size_t>(i)].Eligible)
                            << TextAt(fast.Engine, g) << " " << bulls << "/" << cows << " "
                            << TextAt(fast.Engine, i);
                    }
                }
            }
        }
    }
}

struct DiffCase {
    std::int32_t length;
    bool repeats;
    std::int32_t level;
};

class EliminationDiff : public ::testing::TestWithParam<DiffCase> {
protected:
    EliminationDiff()
        : fast_(GetParam().length, GetParam().repeats, GetParam().level),
          plain_(GetParam().length, GetParam().repeats, GetParam().level) {
        plain_.Engine.LiteralReference = true;
        fast_.Host.Hints = plain_.Host.Hints = true;
    }

    // Applies the same scored guess to both engines and compares them. A
    // score outside 0 to the length is refused by both alike.
    void ApplyToBoth(std::int32_t count, const TGuessRow& row) {
        std::vector<bool> refused;
        for (TEngineSetup* setup : {&fast_, &plain_}) {
            setup->Engine.GuessCount = count;
            setup->Engine.Guesses[static_cast<std::size_t>(count)] = row;
            try {
                setup->Engine.EliminateCandidates();
                refused.push_back(false);
            } catch (const TEngineContractError&) {
                refused.push_back(true);
            }
        }
        const auto inRange = [&](std::int32_t n) { return n >= 0 && n <= GetParam().length; };
        ASSERT_EQ(refused, std::vector<bool>(2, !inRange(row.Bulls) || !inRange(row.Cows)));
        ASSERT_EQ(fast_.Engine.Remaining, plain_.Engine.Remaining);
        for (std::int32_t i = 0; i < fast_.Engine.TableSize; ++i) {
            ASSERT_EQ(fast_.Engine.Candidates[static_cast<std::size_t>(i)].Eligible,
                      plain_.Engine.Candidates[static_cast<std::size_t>(i)].Eligible)
                << TextAt(fast_.Engine, i);
        }
        EXPECT_EQ(fast_.Host.CandidateLines, plain_.Host.CandidateLines);
        EXPECT_EQ(fast_.Host.StatusLines, plain_.Host.StatusLines);
    }

    void PlayTrueScores();
    void PassMixedFlags();

    TEngineSetup fast_;
    TEngineSetup plain_;
};

// Games of true scores: every step of each against the plain rule.
TEST_P(EliminationDiff, TrueScoresLeaveTheSameCandidates) { PlayTrueScores(); }

// The same on the portable vector unit, which a processor with AVX2 would
// otherwise never run.
TEST_P(EliminationDiff, TrueScoresLeaveTheSameCandidatesOnThePortableUnit) {
    const TVectorUnitLimit portable(TVectorUnit::Portable);
    PlayTrueScores();
}

void EliminationDiff::PlayTrueScores() {
    std::mt19937 random(GetParam().length * 10 + GetParam().level);
    std::uniform_int_distribution<std::int32_t> pick(0, fast_.Engine.TableSize - 1);
    for (int game = 0; game < 3; ++game) {
        fast_.Engine.BuildCandidates(fast_.Engine.TableSize);
        plain_.Engine.BuildCandidates(plain_.Engine.TableSize);
        const TPattern secret =
            fast_.Engine.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        for (std::int32_t k = 1; k <= 4; ++k) {
            TGuessRow row{pick(random), -1, -1};
            fast_.Engine.ScorePattern(secret, row);
            ApplyToBoth(k, row);
            if (HasFatalFailure()) return;
        }
    }
}

// Tables whose flags are mixed (struck out, or eligible with 1 or another
// value), as any step of a game may leave them: one scored guess, true or
// not, leaves the same candidates, counts and hints.
TEST_P(EliminationDiff, MixedFlagsLeaveTheSameCandidates) { PassMixedFlags(); }

TEST_P(EliminationDiff, MixedFlagsLeaveTheSameCandidatesOnThePortableUnit) {
    const TVectorUnitLimit portable(TVectorUnit::Portable);
    PassMixedFlags();
}

void EliminationDiff::PassMixedFlags() {
    std::mt19937 random(GetParam().length * 7 + GetParam().level + (GetParam().repeats ? 50 : 0));
    std::uniform_int_distribution<std::int32_t> pick(0, fast_.Engine.TableSize - 1);
    std::uniform_int_distribution<std::int32_t> score(0, GetParam().length);
    constexpr std::array<std::uint8_t, 6> FlagValues{0, 0, 1, 1, 2, 0xFF};
    for (int round = 0; round < 3; ++round) {
        for (std::int32_t i = 0; i < fast_.Engine.TableSize; ++i) {
            const std::uint8_t flag = FlagValues[random() % FlagValues.size()];
            fast_.Engine.Candidates[static_cast<std::size_t>(i)].Eligible = flag;
            plain_.Engine.Candidates[static_cast<std::size_t>(i)].Eligible = flag;
        }
        TGuessRow row{pick(random), -1, -1};
        if (round < 2) {
            fast_.Engine.ScorePattern(
                fast_.Engine.Candidates[static_cast<std::size_t>(pick(random))].Digits, row);
        } else {
            row.Bulls = score(random);
            row.Cows = score(random);
        }
        ApplyToBoth(2, row);
        if (HasFatalFailure()) return;
    }
}

// Scores typed wrong: impossible pairs, negative numbers, too many digits;
// the last two are refused and leave both tables as they were.
TEST_P(EliminationDiff, ImpossibleScoresLeaveTheSameCandidates) {
    std::mt19937 random(GetParam().length);
    std::uniform_int_distribution<std::int32_t> pick(0, fast_.Engine.TableSize - 1);
    std::uniform_int_distribution<std::int32_t> score(-1, GetParam().length + 1);
    for (std::int32_t k = 1; k <= 6; ++k) {
        ApplyToBoth(k, TGuessRow{pick(random), score(random), score(random)});
        if (HasFatalFailure()) return;
    }
}

// The exact rule at levels 0, 2 and 3, the weak rule at level 1.
INSTANTIATE_TEST_SUITE_P(LengthsRulesLevels, EliminationDiff,
                         ::testing::Values(DiffCase{3, true, 2}, DiffCase{3, false, 0},
                                           DiffCase{4, true, 3}, DiffCase{4, false, 2},
                                           DiffCase{5, true, 2}, DiffCase{5, false, 3},
                                           DiffCase{6, true, 2}, DiffCase{6, false, 0},
                                           DiffCase{3, true, 1}, DiffCase{4, true, 1},
                                           DiffCase{4, false, 1}, DiffCase{5, true, 1},
                                           DiffCase{6, true, 1}, DiffCase{6, false, 1}),
                         [](const auto& info) {
                             return "Length" + std::to_string(info.param.length) +
                                    (info.param.repeats ? "Repeats" : "Distinct") + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace zembra::test
