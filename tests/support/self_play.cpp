/*
 * Plays games in which the engine hunts a known secret and scores its own guesses, and sums the
 * results over many secrets. Each move runs through a caller's wrapper, while scoring stays
 * outside it, so a timing wrapper measures the moves alone. Outcome, held in the engine, drives
 * the loop.
 */
#include "self_play.h"

#include <algorithm>
#include <cstddef>

#include "core/random.h"

namespace zembra {

void ScoreLatestGuess(TGameEngine& engine) {
    TGuessRow& row = engine.Guesses[static_cast<std::size_t>(engine.GuessCount)];
    engine.ScorePattern(engine.Target, row);
    // Tested before the limit, so a secret found on the very last allowed guess counts as solved.
    if (row.Bulls == engine.PatternLength) {
        engine.Outcome = goSolved;
    } else if (engine.GuessCount >= engine.MaxGuesses) {
        engine.Outcome = goOutOfGuesses;
    }
}

TSelfPlayResult PlaySelfScoredGame(TGameEngine& engine, const TPattern& secret) {
    return PlaySelfScoredGame(engine, secret,
                              [](TMoveKind, const std::function<void()>& move) { move(); });
}

TSelfPlayResult PlaySelfScoredGame(TGameEngine& engine, const TPattern& secret,
                                   const TMoveRunner& run) {
    // The runner must call the move before it returns, because the scoring that follows reads the
    // guess it made.
    run(TMoveKind::Start, [&] {
        engine.ApplyPatternLength(engine.PatternLength);
        engine.BuildCandidates(engine.TableSize);
        engine.Outcome = goPlaying;
        engine.Target = secret;
        engine.ChooseFirstGuess();
    });
    ScoreLatestGuess(engine);
    while (engine.Outcome == goPlaying) {
        run(engine.GuessCount == 1 ? TMoveKind::Second : TMoveKind::Later,
            [&] { engine.ChooseNextGuess(); });
        // Leaves before scoring, which could overwrite this outcome.
        if (engine.Outcome == goBadScoring) break;
        ScoreLatestGuess(engine);
    }
    return TSelfPlayResult{engine.GuessCount, engine.Outcome};
}

TStrengthTotals MeasureStrength(TGameEngine& engine, std::int32_t step, std::uint64_t seed) {
    engine.ApplyPatternLength(engine.PatternLength);
    engine.BuildCandidates(engine.TableSize);
    const std::int32_t tableSize = engine.TableSize;
    RandSeed(seed);
    TStrengthTotals totals;
    // A step below 1 counts as 1, so the loop always advances; 10 patterns with step 4 give
    // secrets 0, 4 and 8.
    for (std::int32_t i = 0; i < tableSize; i += std::max(step, 1)) {
        // The game rebuilds the same table, so entry i stays the secret.
        const TPattern secret = engine.Candidates[static_cast<std::size_t>(i)].Digits;
        const TSelfPlayResult result = PlaySelfScoredGame(engine, secret);
        ++totals.Games;
        totals.Guesses += result.Guesses;
        totals.Largest = std::max(totals.Largest, result.Guesses);
        if (result.Outcome != goSolved) ++totals.Lost;
    }
    return totals;
}

}  // namespace zembra
