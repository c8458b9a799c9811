#pragma once
// A self-scored game played guess by guess, checking every step.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "game/game_engine.h"
#include "self_play.h"

namespace zembra::test {

// Plays on from a freshly built table with IQLevel and Target set: the first
// guess, then every later one, each scored against Target, until the game
// ends. After every later guess a candidate remains, and at the exact levels
// the guess gives each earlier guess the score it got. Callers check
// HasFatalFailure() afterwards.
inline void PlayCheckedGame(TGameEngine& e) {
    e.Outcome = goPlaying;
    e.ChooseFirstGuess();
    ScoreLatestGuess(e);
    while (e.Outcome == goPlaying) {
        const std::int32_t before = e.GuessCount;
        e.ChooseNextGuess();
        if (e.Outcome == goBadScoring) return;
        ASSERT_EQ(e.GuessCount, before + 1);
        ASSERT_GE(e.Remaining, 1);
        if (e.IQLevel != 1) {
            const std::int32_t latest = e.GuessCount;
            const TGuessRow& guess = e.Guesses[static_cast<std::size_t>(latest)];
            const TPattern& digits =
                e.Candidates[static_cast<std::size_t>(guess.CandidateIndex)].Digits;
            for (std::int32_t k = 1; k < latest; ++k) {
                const TGuessRow& earlier = e.Guesses[static_cast<std::size_t>(k)];
                TGuessRow row{earlier.CandidateIndex, -1, -1};
                e.ScorePattern(digits, row);
                ASSERT_EQ(row.Bulls, earlier.Bulls) << "guess " << latest << " against guess " << k;
                ASSERT_EQ(row.Cows, earlier.Cows) << "guess " << latest << " against guess " << k;
            }
        }
        ScoreLatestGuess(e);
    }
}

}  // namespace zembra::test
