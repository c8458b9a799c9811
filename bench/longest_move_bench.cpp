// The longest single move of many self-scored games at one length, on one
// thread: the start (the table built and the first guess chosen) and every
// later guess (the elimination of the latest score and the choice), each
// timed on its own. The game waits for nothing else between the moves, so
// the longest move is the longest the window stays busy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <ctime>
#include <functional>

#include "bench_support.h"
#include "core/random.h"
#include "self_play.h"

namespace zembra::bench {
namespace {

// Games per length, repeat rule and level in one run.
constexpr int Games = 400;

// The calling thread's processor time: the time the move itself ran,
// whatever else the shared machine ran meanwhile.
std::int64_t ThreadNanos() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct TLongest {
    double Wall = 0;  // seconds
    double Cpu = 0;
    void Add(double wall, double cpu) {
        Wall = std::max(Wall, wall);
        Cpu = std::max(Cpu, cpu);
    }
};

struct TMoveTimes {
    TLongest Start;   // build and first guess
    TLongest Second;  // the second guess
    TLongest Later;   // every guess after the second
    std::int64_t Moves = 0;
};

// Times `move` into `slot`.
template <typename Move>
void TimeMove(TLongest& slot, TMoveTimes& times, Move&& move) {
    const std::int64_t cpuStart = ThreadNanos();
    const std::int64_t wallStart = NowNanos();
    move();
    const double wall = SecondsSince(wallStart);
    slot.Add(wall, static_cast<double>(ThreadNanos() - cpuStart) * 1e-9);
    ++times.Moves;
}

// One self-scored game, each of the computer's moves timed.
void PlayTimedGame(TGameEngine& engine, const TPattern& secret, TMoveTimes& times) {
    PlaySelfScoredGame(engine, secret, [&](TMoveKind kind, const std::function<void()>& move) {
        TimeMove(kind == TMoveKind::Start    ? times.Start
                 : kind == TMoveKind::Second ? times.Second
                                             : times.Later,
                 times, move);
    });
}

void BM_LongestMove(benchmark::State& state) {
    const auto length = static_cast<std::int32_t>(state.range(0));
    TSilentHost host;
    host.Repeats = state.range(1) != 0;
    TMoveTimes times;
    for (auto _ : state) {
        times = TMoveTimes{};
        TGameEngine engine(host);
        engine.WorkerThreads = 1;
        engine.IQLevel = static_cast<std::int32_t>(state.range(2));
        engine.ApplyPatternLength(length);
        RandSeed(20261225 + static_cast<std::uint64_t>(length));
        for (int game = 0; game < Games; ++game) {
            TPattern secret{};
            engine.MakeRandomPattern(secret);
            PlayTimedGame(engine, secret, times);
        }
    }
    const double longest = std::max({times.Start.Wall, times.Second.Wall, times.Later.Wall});
    const double longestCpu = std::max({times.Start.Cpu, times.Second.Cpu, times.Later.Cpu});
    state.counters["games"] = Games;
    state.counters["moves"] = static_cast<double>(times.Moves);
    state.counters["longest_ms"] = longest * 1e3;
    state.counters["longest_cpu_ms"] = longestCpu * 1e3;
    state.counters["start_ms"] = times.Start.Wall * 1e3;
    state.counters["second_ms"] = times.Second.Wall * 1e3;
    state.counters["later_ms"] = times.Later.Wall * 1e3;
}
BENCHMARK(BM_LongestMove)
    ->ArgNames({"digits", "repeats", "level"})
    // Level 3 chooses by minimax; level 1 eliminates by its weak rule. Level 2
    // makes level 3's eliminations and cheaper choices.
    ->ArgsProduct({{3, 4, 5, 6}, {1, 0}, {3, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zembra::bench
