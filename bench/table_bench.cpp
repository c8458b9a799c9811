// One elimination pass over the full 6-digit table, and the building of the
// 6-digit table: the engine's fast paths against the plain ones.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "bench_support.h"
#include "enumerator/combo_set.h"

namespace zembra::bench {
namespace {

// A full table again, with `guess` scored 1/1 as the latest of two guesses.
void Reset(TGameEngine& engine, std::int32_t guess) {
    for (TCandidate& entry : engine.Candidates) entry.Eligible = 1;
    engine.Remaining = engine.TableSize;
    engine.GuessCount = 2;
    engine.Guesses[2] = TGuessRow{guess, 1, 1};
}

// Seconds of one elimination pass from a reset table.
double TimedPass(TGameEngine& engine, std::int32_t guess) {
    Reset(engine, guess);
    const std::int64_t start = NowNanos();
    engine.EliminateCandidates();
    return SecondsSince(start);
}

void BM_Eliminate(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(0) != 0;
    TGameEngine engine(host);
    engine.IQLevel = 2;
    engine.ApplyPatternLength(6);
    engine.BuildCandidates(engine.TableSize);
    const std::int32_t guess = IndexOf(engine, "123456");
    for (auto _ : state) {
        state.PauseTiming();
        Reset(engine, guess);
        state.ResumeTiming();
        engine.EliminateCandidates();
        benchmark::DoNotOptimize(engine.Remaining);
    }
    // The ratio compares single passes timed alike, outside the loop's pauses.
    double fast = 1e9;
    for (int pass = 0; pass < 5; ++pass) fast = std::min(fast, TimedPass(engine, guess));
    engine.LiteralReference = true;
    const double plain = TimedPass(engine, guess);
    state.counters["entries"] = engine.TableSize;
    state.counters["survivors"] = engine.Remaining;
    state.counters["fast_ms"] = fast * 1e3;
    state.counters["literal_ms"] = plain * 1e3;
    state.counters["ratio"] = plain / fast;
}
BENCHMARK(BM_Eliminate)
    ->ArgName("repeats")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The table as the plain rule writes it: each entry the "%*.*d" text of its
// index, or each arrangement of the enumerator, one fresh entry at a time.
void PlainBuild(std::vector<TCandidate>& table, std::int32_t length, bool repeats) {
    if (repeats) {
        char text[16];
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::snprintf(text, sizeof text, "%*.*d", length, length, static_cast<int>(i));
            table[i] = TCandidate{};
            for (std::int32_t j = 0; j < length; ++j)
                table[i].Digits[j] = static_cast<std::uint8_t>(text[j] - 48);
            table[i].Eligible = 1;
        }
        return;
    }
    std::size_t size = 0;
    Combos.Prepare(static_cast<std::uint16_t>(length), 10, akArrangementsAscending);
    while (Combos.Advance()) {
        TCandidate& entry = table[size++];
        entry = TCandidate{};
        for (std::int32_t j = 0; j < length; ++j)
            entry.Digits[j] = static_cast<std::uint8_t>(Combos.Chosen[j + 1] - 1);
        entry.Eligible = 1;
    }
}

void BM_BuildCandidates(benchmark::State& state) {
    TSilentHost host;
    host.Repeats = state.range(0) != 0;
    TGameEngine engine(host);
    const std::int64_t start = NowNanos();
    for (auto _ : state) {
        engine.ApplyPatternLength(6);
        engine.BuildCandidates(engine.TableSize);
        benchmark::DoNotOptimize(engine.Candidates.data());
    }
    const double fast = SecondsSince(start) / static_cast<double>(state.iterations());
    std::vector<TCandidate> table(1000000);
    const std::int64_t plainStart = NowNanos();
    PlainBuild(table, 6, host.Repeats);
    const double plain = SecondsSince(plainStart);
    state.counters["entries"] = engine.TableSize;
    state.counters["ratio"] = plain / fast;
}
BENCHMARK(BM_BuildCandidates)
    ->ArgName("repeats")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zembra::bench
