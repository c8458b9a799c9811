// One strongest-level choice over the candidates that scored guesses leave:
// the game's fast choice, timed, against the plain rule on the same list.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "fast_minimax.h"

namespace zembra::bench {
namespace {

void RunMinimax(benchmark::State& state, std::int32_t length, bool repeats,
                const std::vector<TScoredGuess>& guesses) {
    TSilentHost host;
    host.Repeats = repeats;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    PlayGuesses(engine, length, guesses);
    const std::vector<std::int32_t> list = EligibleIndices(engine);
    const std::int32_t threads = MinimaxThreadsFor(list.size(), ThreadCap());
    const std::int64_t start = NowNanos();
    for (auto _ : state) benchmark::DoNotOptimize(FastMinimaxChoice(engine, list, threads));
    const double fast = SecondsSince(start) / static_cast<double>(state.iterations());
    // The plain rule is measured once per list, not once per repetition.
    static std::map<std::string, TLiteralEstimate> literal;
    const std::string key = std::string(guesses.front().Text) + (repeats ? "r" : "d") +
                            std::to_string(guesses.front().Bulls) + std::to_string(guesses.front().Cows);
    if (!literal.count(key)) literal[key] = LiteralMinimaxSeconds(engine, list);
    const TLiteralEstimate& plain = literal[key];
    state.counters["candidates"] = static_cast<double>(list.size());
    state.counters["threads"] = threads;
    state.counters["literal_s"] = plain.Seconds;
    state.counters["ratio"] = plain.Seconds / fast;
    if (plain.Sampled < list.size()) {
        state.SetLabel("literal sampled: " + std::to_string(plain.Sampled) + " of " + std::to_string(list.size()) +
                       " guesses, extrapolated");
    }
}

// 00000 scored 0/0: the 59049 patterns without a 0, every largest counter
// above the bound.
void BM_Minimax59049(benchmark::State& state) { RunMinimax(state, 5, true, {{"00000", 0, 0}}); }
// 00000 scored 1/0: 32805 patterns.
void BM_Minimax32805(benchmark::State& state) { RunMinimax(state, 5, true, {{"00000", 1, 0}}); }
// 01234 scored 0/2: 25130 patterns.
void BM_Minimax25130(benchmark::State& state) { RunMinimax(state, 5, true, {{"01234", 0, 2}}); }
// A typical third guess: the opening 00112 scored 1/1 leaves 14256.
void BM_MinimaxTypical14256(benchmark::State& state) { RunMinimax(state, 5, true, {{"00112", 1, 1}}); }
// Without repeats, 01234 scored 0/2: 7800 patterns.
void BM_MinimaxDistinct7800(benchmark::State& state) { RunMinimax(state, 5, false, {{"01234", 0, 2}}); }

BENCHMARK(BM_Minimax59049)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Minimax32805)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Minimax25130)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_MinimaxTypical14256)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_MinimaxDistinct7800)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zembra::bench
