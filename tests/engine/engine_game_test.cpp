// Whole games: the engine seeks known secrets and scores its own guesses.

#include <gtest/gtest.h>

#include <string>

#include "checked_game.h"
#include "core/random.h"
#include "fake_host.h"

namespace zembra::test {
namespace {

struct GameCase {
    std::int32_t length;
    bool repeats;
    std::int32_t level;
    int games;
};

class EngineGame : public ::testing::TestWithParam<GameCase> {
protected:
    EngineGame() : engine_(host_) {
        host_.Repeats = GetParam().repeats;
        host_.Hints = true;
    }

    // One game as the computer plays it when it scores its own guesses.
    void Play(const TPattern& secret) {
        engine_.ApplyPatternLength(GetParam().length);
        engine_.BuildCandidates(engine_.TableSize);
        engine_.IQLevel = GetParam().level;
        engine_.Target = secret;
        PlayCheckedGame(engine_);
    }

    TFakeHost host_;
    TGameEngine engine_;
};

TEST_P(EngineGame, EndsSolvedOrOutOfGuessesWithinTheLimit) {
    const GameCase& c = GetParam();
    RandSeed(2024);
    int solved = 0;
    for (int game = 0; game < c.games; ++game) {
        engine_.ApplyPatternLength(c.length);
        TPattern secret{};
        engine_.MakeRandomPattern(secret);
        Play(secret);
        if (HasFatalFailure()) return;
        const std::string text = engine_.PatternToText(secret);
        ASSERT_TRUE(engine_.Outcome == goSolved || engine_.Outcome == goOutOfGuesses)
            << text << " outcome " << int(engine_.Outcome);
        ASSERT_LE(engine_.GuessCount, engine_.MaxGuesses) << text;
        if (engine_.Outcome == goSolved) {
            ++solved;
            const TPattern& last =
                engine_.Candidates[engine_.Guesses[engine_.GuessCount].CandidateIndex].Digits;
            EXPECT_TRUE(SameDigits(engine_, last, secret)) << text;
        }
        EXPECT_TRUE(host_.Messages.empty()) << text;
    }
    // With twelve guesses at 4 digits the exact levels find every secret.
    // (At 3 digits eight guesses can fall short: scores that leave a run of
    // patterns differing in one digit, such as 105, 205, 305, ..., make the
    // computer try them one by one.)
    if (c.level >= 2 && c.length == 4) {
        EXPECT_EQ(solved, c.games);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LengthsRulesLevels, EngineGame,
    ::testing::Values(GameCase{3, true, 1, 20}, GameCase{3, true, 2, 20}, GameCase{3, true, 3, 20},
                      GameCase{3, false, 1, 20}, GameCase{3, false, 2, 20},
                      GameCase{3, false, 3, 20}, GameCase{4, true, 1, 10}, GameCase{4, true, 2, 10},
                      GameCase{4, true, 3, 10}, GameCase{4, false, 1, 10},
                      GameCase{4, false, 2, 10}, GameCase{4, false, 3, 10}, GameCase{5, true, 1, 3},
                      GameCase{5, true, 2, 3}, GameCase{5, true, 3, 3}, GameCase{5, false, 1, 3},
                      GameCase{5, false, 2, 3}, GameCase{5, false, 3, 3}, GameCase{6, true, 1, 2},
                      GameCase{6, true, 2, 2}, GameCase{6, true, 3, 2}, GameCase{6, false, 1, 2},
                      GameCase{6, false, 2, 2}, GameCase{6, false, 3, 2}),
    [](const auto& info) {
        return "Length" + std::to_string(info.param.length) +
               (info.param.repeats ? "Repeats" : "Distinct") + "Level" +
               std::to_string(info.param.level);
    });

}  // namespace
}  // namespace zembra::test
