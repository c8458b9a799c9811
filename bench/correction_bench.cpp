// Correcting a score at 6 digits with 20 scored rows, one of them wrongly
// scored: the engine's correction with the rebuild of the eligible set, on
// one thread; and the list of corrections the game offers first.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "core/random.h"
#include "game/game_reviews.h"

namespace zembra::bench {
namespace {

// A game of `count` random guesses scored truly against a random secret,
// the middle row given one cow more (or one bull fewer when every digit is
// matched), played into the engine row by row as the game eliminates. The
// first seed whose slip leaves no pattern.
std::vector<TScoreCorrection> PlayMisscoredGame(TGameEngine& engine, std::int32_t count) {
    const std::int32_t n = engine.PatternLength;
    for (std::uint64_t seed = 20261222;; ++seed) {
        RandSeed(seed);
        engine.BuildCandidates(engine.TableSize);
        const TPattern secret =
            engine.Candidates[static_cast<std::size_t>(Random(engine.TableSize))].Digits;
        engine.GuessCount = 0;
        for (std::int32_t k = 1; k <= count; ++k) {
            TGuessRow& row = engine.Guesses[static_cast<std::size_t>(k)];
            row = {Random(engine.TableSize), -1, -1};
            engine.ScorePattern(secret, row);
            if (k == count / 2) MisscoreByOne(row.Bulls, row.Cows, n);
            engine.GuessCount = k;
            engine.EliminateCandidates();
        }
        if (engine.Remaining != 0) continue;
        std::vector<TScoreCorrection> list = ListGameCorrections(engine);
        if (!list.empty()) return list;
    }
}

void BM_CorrectScore(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(1) != 0;
    TGameEngine engine(host);
    engine.IQLevel = static_cast<std::int32_t>(state.range(0));
    engine.WorkerThreads = 1;
    engine.ApplyPatternLength(6);
    const std::vector<TScoreCorrection> list = PlayMisscoredGame(engine, 20);
    const std::vector<TScoreChange>& changes = list.front().Changes;
    for (auto _ : state) {
        engine.CorrectScores(changes);
        benchmark::DoNotOptimize(engine.Remaining);
    }
    state.counters["entries"] = engine.TableSize;
    state.counters["remaining"] = engine.Remaining;
}
BENCHMARK(BM_CorrectScore)
    ->ArgNames({"level", "repeats_ok"})
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->Apply(FiveRunsInMilliseconds);

void BM_ListScoreCorrections(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(0) != 0;
    TGameEngine engine(host);
    engine.IQLevel = 2;
    engine.ApplyPatternLength(6);
    std::vector<TScoreCorrection> list = PlayMisscoredGame(engine, 20);
    for (auto _ : state) {
        list = ListGameCorrections(engine);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["corrections"] = static_cast<double>(list.size());
}
BENCHMARK(BM_ListScoreCorrections)
    ->ArgNames({"repeats_ok"})
    ->Arg(1)
    ->Arg(0)
    ->Apply(FiveRunsInMilliseconds);

// The counts "Correct a score?" shows at "Not real dumb": the list, and for
// each correction what the level's weak rule would keep.
void BM_WeakCorrectionCounts(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(0) != 0;
    TGameEngine engine(host);
    engine.IQLevel = 1;
    engine.ApplyPatternLength(6);
    std::vector<TScoreCorrection> list = PlayMisscoredGame(engine, 20);
    std::int64_t kept = 0;
    for (auto _ : state) {
        list = ListGameCorrections(engine);
        for (const TScoreCorrection& c : list) kept += engine.CountAfterCorrection(c.Changes);
        benchmark::DoNotOptimize(kept);
    }
    state.counters["corrections"] = static_cast<double>(list.size());
}
BENCHMARK(BM_WeakCorrectionCounts)
    ->ArgNames({"repeats_ok"})
    ->Arg(1)
    ->Arg(0)
    ->Apply(FiveRunsInMilliseconds);

// Every row's reason and score line counted again after a correction: the
// tally of 20 scored rows at 6 digits.
void BM_TallyRows(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(1) != 0;
    TGameEngine engine(host);
    engine.IQLevel = static_cast<std::int32_t>(state.range(0));
    engine.ApplyPatternLength(6);
    const std::vector<TScoreCorrection> list = PlayMisscoredGame(engine, 20);
    engine.CorrectScores(list.front().Changes);
    for (auto _ : state) {
        const std::vector<TGameEngine::TRowTally> tallies = engine.TallyRows();
        benchmark::DoNotOptimize(tallies.data());
    }
    state.counters["entries"] = engine.TableSize;
}
BENCHMARK(BM_TallyRows)
    ->ArgNames({"level", "repeats_ok"})
    ->ArgsProduct({{1, 2}, {1, 0}})
    ->Apply(FiveRunsInMilliseconds);

}  // namespace
}  // namespace zembra::bench
