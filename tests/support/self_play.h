#pragma once
// A whole game in which the computer seeks a known secret and scores its own
// guesses, as the game control plays it with the computer scoring: for
// strength measurements, benchmarks and tests.

#include <cstdint>
#include <functional>

#include "game/game_engine.h"

namespace zembra {

struct TSelfPlayResult {
    std::int32_t Guesses = 0;          // guesses made, the last one included
    TGameOutcome Outcome = goPlaying;  // goSolved, goOutOfGuesses or goBadScoring
};

// Scores the latest guess against Target and ends the game when it is solved
// or MaxGuesses guesses have been made.
void ScoreLatestGuess(TGameEngine& engine);

// Plays one game at the engine's PatternLength and IQLevel (set before the
// call, so that the opening list follows the level): builds the table, makes
// the first guess and then every later one until the secret is found or
// MaxGuesses guesses have been made. The secret must be valid under the host's
// repeat rule.
TSelfPlayResult PlaySelfScoredGame(TGameEngine& engine, const TPattern& secret);

// The computer's moves of a game: the start (table and first guess), the
// second guess, and every later one.
enum class TMoveKind { Start, Second, Later };
// Runs `move`, one of the computer's moves, of the kind given; a caller that
// measures the moves wraps each one.
using TMoveRunner = std::function<void(TMoveKind kind, const std::function<void()>& move)>;
// PlaySelfScoredGame with each of the computer's moves run through `run`.
TSelfPlayResult PlaySelfScoredGame(TGameEngine& engine, const TPattern& secret,
                                   const TMoveRunner& run);

// Totals of a run of self-scored games.
struct TStrengthTotals {
    std::int64_t Games = 0;
    std::int64_t Guesses = 0;  // summed over the games
    std::int32_t Largest = 0;  // most guesses in one game
    std::int64_t Lost = 0;     // games not solved within MaxGuesses guesses
};

// Seeks every `step`-th pattern of the table, in table order, each in one
// self-scored game at the engine's settings; the generator is seeded with
// `seed` once, before the first game, so the run is reproducible.
TStrengthTotals MeasureStrength(TGameEngine& engine, std::int32_t step, std::uint64_t seed);

}  // namespace zembra
