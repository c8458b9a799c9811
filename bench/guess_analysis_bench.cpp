// The review of a whole game's guesses on one thread and on four: games
// that the computer played against itself at each strength, at 4, 5 and 6
// digits with repeats, so that the rows are those of real games, fitting
// guesses and weak-rule guesses that could not have been the pattern alike.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/random.h"
#include "game/game_reviews.h"
#include "reviews/guess_analysis.h"
#include "reviews/score_review.h"
#include "self_play.h"

namespace zembra::bench {
namespace {

void BM_GuessAnalysis(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    TSilentHost host;
    TGameEngine engine(host);
    BuildTable(engine, length, static_cast<std::int32_t>(state.range(1)));
    engine.WorkerThreads = 1;
    RandSeed(20261225 + static_cast<std::uint64_t>(state.range(2)));
    TPattern secret{};
    engine.MakeRandomPattern(secret);
    PlaySelfScoredGame(engine, secret);
    const std::vector<TReviewRow> rows = ScoredGameRows(engine);
    std::vector<TGuessAnalysis> analyses;
    const TAnalysisOptions options{static_cast<std::int32_t>(state.range(3))};
    for (auto _ : state) {
        analyses = AnalyseGuesses(engine.Table(), rows, options);
        benchmark::DoNotOptimize(analyses.data());
    }
    std::int32_t strongest = 0;
    std::int32_t possible = 0;
    std::int32_t largestSet = 0;
    std::int32_t bestOutside = 0;
    for (const TGuessAnalysis& a : analyses) {
        strongest += a.HasStrongest ? 1 : 0;
        bestOutside += a.HasBestOfTable && a.BestLargest < a.StrongestLargest ? 1 : 0;
        possible += a.Possible ? 1 : 0;
        if (a.HasStrongest) largestSet = std::max(largestSet, a.Before);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["possible"] = possible;
    state.counters["strongest"] = strongest;
    state.counters["largest_set"] = largestSet;
    // Rows whose best guess of the whole table splits better than the
    // strongest level's choice.
    state.counters["best_better"] = bestOutside;
}
BENCHMARK(BM_GuessAnalysis)
    ->ArgNames({"digits", "level", "game", "threads"})
    ->ArgsProduct({{4, 5, 6}, {1, 2, 3}, {0, 1, 2}, {1, 4}})
    ->Unit(benchmark::kMillisecond);

// The computer's reason for a guess and the patterns its score left, as the
// window works them out for a row: the second row of a game, with the whole
// table still eligible, at each length and level.
void BM_GuessReason(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    TSilentHost host;
    TGameEngine engine(host);
    BuildTable(engine, length, static_cast<std::int32_t>(state.range(1)));
    RandSeed(20261225);
    TPattern secret{};
    engine.MakeRandomPattern(secret);
    engine.Target = secret;
    engine.ChooseFirstGuess();
    ScoreLatestGuess(engine);
    engine.ChooseNextGuess();
    ScoreLatestGuess(engine);
    std::int32_t left = 0;
    for (auto _ : state) {
        const TGuessReason reason = ExplainLatestGuess(engine);
        left = PatternsLeftByLatestScore(engine);
        benchmark::DoNotOptimize(reason);
    }
    state.counters["left"] = left;
}
BENCHMARK(BM_GuessReason)
    ->ArgNames({"digits", "level"})
    ->ArgsProduct({{4, 5, 6}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembra::bench
