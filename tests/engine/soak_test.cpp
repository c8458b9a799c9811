// Soak: thousands of complete games in which the engine seeks random secrets
// and scores its own guesses truthfully, at random lengths, strengths, repeat
// rules and hint settings, all on one engine as a long session plays them.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "checked_game.h"
#include "core/random.h"
#include "fake_host.h"

namespace zembra::test {
namespace {

struct TSettings {
    std::int32_t Length = 4;
    bool Repeats = true;
    std::int32_t Level = 1;
    bool Hints = false;
};

// The working storage the engine keeps between games.
struct TCapacities {
    std::size_t Candidates = 0;
    std::size_t Eligible = 0;
    std::size_t Opening = 0;
    bool Within(const TCapacities& limit) const {
        return Candidates <= limit.Candidates && Eligible <= limit.Eligible &&
               Opening <= limit.Opening;
    }
};

class EngineSoak : public ::testing::Test {
protected:
    EngineSoak() : engine_(host_) {}

    TSettings Draw() {
        TSettings s;
        s.Length = std::uniform_int_distribution<std::int32_t>(3, 6)(rng_);
        s.Repeats = std::bernoulli_distribution(0.5)(rng_);
        s.Level = std::uniform_int_distribution<std::int32_t>(1, 3)(rng_);
        s.Hints = std::bernoulli_distribution(0.25)(rng_);
        return s;
    }

    // One game as the window plays it in the self-scoring mode: the length is
    // applied and the table built before the strength is set.
    void Play(const TSettings& s) {
        host_.Repeats = s.Repeats;
        host_.Hints = s.Hints;
        engine_.ApplyPatternLength(s.Length);
        engine_.BuildCandidates(engine_.TableSize);
        engine_.IQLevel = s.Level;
        engine_.Remaining = engine_.CandidateCount;
        engine_.MakeRandomPattern(engine_.Target);
        PlayCheckedGame(engine_);
    }

    const TPattern& Digits(std::int32_t index) const {
        return engine_.Candidates[static_cast<std::size_t>(index)].Digits;
    }

    TCapacities Capacities() const {
        return {engine_.Candidates.capacity(), engine_.EligibleList.capacity(),
                engine_.OpeningList.capacity()};
    }

    std::mt19937 rng_{20260107};
    TFakeHost host_;
    TGameEngine engine_;
};

TEST_F(EngineSoak, TwoThousandTruthfullyScoredGamesEndWithinTheirLimits) {
    RandSeed(20260107);
    // Warm-up: one game of every length and rule at the strongest level, so
    // that the work storage reaches its largest size (the opening list of 6
    // digits with repeats, the full table of a million entries).
    for (std::int32_t length = 3; length <= 6; ++length) {
        for (bool repeats : {false, true}) {
            for (bool hints : {true, false}) {
                Play({length, repeats, 3, hints});
                ASSERT_FALSE(HasFatalFailure());
            }
        }
    }
    const TCapacities warm = Capacities();

    constexpr int Games = 2000;
    int perLength[MaxPatternLength + 1] = {};
    int strongFiveWithRepeats = 0;
    for (int game = 0; game < Games; ++game) {
        const TSettings s = Draw();
        Play(s);
        const std::string where = "game " + std::to_string(game) + ": " + std::to_string(s.Length) +
                                  " digits, level " + std::to_string(s.Level) +
                                  (s.Repeats ? ", repeats" : ", no repeats") + ", secret " +
                                  engine_.PatternToText(engine_.Target);
        ASSERT_FALSE(HasFatalFailure()) << where;
        ASSERT_TRUE(engine_.Outcome == goSolved || engine_.Outcome == goOutOfGuesses)
            << where << ": outcome " << int(engine_.Outcome);
        ASSERT_LE(engine_.GuessCount, engine_.MaxGuesses) << where;
        if (engine_.Outcome == goSolved) {
            const TPattern& last = Digits(
                engine_.Guesses[static_cast<std::size_t>(engine_.GuessCount)].CandidateIndex);
            ASSERT_TRUE(SameDigits(engine_, last, engine_.Target)) << where;
        }
        ASSERT_TRUE(host_.Messages.empty()) << where << ": " << host_.Messages.front();
        ASSERT_LE(host_.CandidateLines.size(), std::size_t{1000}) << where;
        ++perLength[s.Length];
        strongFiveWithRepeats += s.Length == 5 && s.Repeats && s.Level == 3 ? 1 : 0;
        host_.StatusLines.clear();
        host_.CursorCalls.clear();
    }
    EXPECT_TRUE(Capacities().Within(warm)) << "the engine's storage grew from game to game";
    for (std::int32_t length = 3; length <= 6; ++length) EXPECT_GT(perLength[length], Games / 8);
    EXPECT_GT(strongFiveWithRepeats, 0);
}

}  // namespace
}  // namespace zembra::test
