// A whole self-scored game at the strongest level: the game's engine against
// the same engine on the plain rules, same secret, same seed, same guesses.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench_support.h"
#include "core/random.h"
#include "self_play.h"

namespace zembra::bench {
namespace {

// Reseeds before the clock starts, so every call draws the same random sequence and the seeding is
// not timed; returns the game's seconds and passes the guess count out through `guesses`.
double PlayOnce(TGameEngine& engine, const TPattern& secret, std::int32_t& guesses) {
    RandSeed(2024);
    const std::int64_t start = NowNanos();
    guesses = PlaySelfScoredGame(engine, secret).Guesses;
    return SecondsSince(start);
}

void BM_GameLevel3(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    engine.WorkerThreads = ThreadCap();
    engine.ApplyPatternLength(length);
    TPattern secret{};
    // Takes the first `length` digits of the literal, so 4 gives 3141 and 5 gives 31415; a length
    // above 7 would read past it.
    engine.TextToPattern(std::string_view("3141592", static_cast<std::size_t>(length)), secret);
    std::int32_t guesses = 0;
    double timed = 0;
    for (auto _ : state) timed += PlayOnce(engine, secret, guesses);
    const double fast = timed / static_cast<double>(state.iterations());
    // Static because the library calls this function again for each repetition: the slow plain
    // game is played once per length and its time reused.
    static std::map<std::int32_t, double> literal;
    if (!literal.count(length)) {
        // Set only after the timed loop, on an engine local to this call, so the fast timings
        // never include the plain rules.
        engine.LiteralReference = true;
        std::int32_t plainGuesses = 0;
        literal[length] = PlayOnce(engine, secret, plainGuesses);
        if (plainGuesses != guesses) state.SkipWithError("the plain rules made other guesses");
    }
    state.counters["guesses"] = guesses;
    state.counters["literal_s"] = literal[length];
    state.counters["ratio"] = literal[length] / fast;
}
BENCHMARK(BM_GameLevel3)
    ->ArgName("digits")
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zembra::bench
