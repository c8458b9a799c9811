// One strongest-level choice over the candidates that scored guesses leave:
// the game's fast choice, timed, against the same scan without the symmetry
// cut, the earlier fast path and the plain rule, all on the same list in the
// same run. Also the block step alone (score pairs per second) and the
// threads on 6-digit lists.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "previous_fast_minimax.h"
#include "search/block_scorer.h"
#include "search/candidate_planes.h"
#include "search/fast_minimax.h"
#include "search/guess_symmetry.h"
#include "search/shared_best.h"
#include "simd/vector_lanes.h"

namespace zembra::bench {
namespace {

using previous::PreviousFastMinimaxChoice;
using previous::PreviousMinimaxThreadsFor;

// Timed calls behind each comparison figure.
constexpr int ComparisonRuns = 3;

// Threads of a benchmark: its argument, 0 for the engine's cap.
std::int32_t ThreadsOf(const benchmark::State& state) {
    return state.range(0) == 0 ? ThreadCap() : static_cast<std::int32_t>(state.range(0));
}

// The guesses the symmetry cut leaves to score, 0 where the list has no
// symmetry and every guess is scored.
std::size_t LeadersOf(const TGameEngine& engine, const std::vector<std::int32_t>& list) {
    return SymmetryLeaders(engine.Table(), list).size();
}

// What one list's choice costs by each way, in seconds.
struct TComparison {
    double Previous = 0;   // the earlier fast path, its own thread rule
    double Unreduced = 0;  // this block step on every guess
    double Plain = 0;      // the plain rule, one thread
    std::size_t PlainSampled = 0;
    std::size_t Cut = 0;  // the guesses scored, 0 without symmetry
    // The guesses scored of a list of n.
    std::size_t Scored(std::size_t n) const { return Cut != 0 ? Cut : n; }
};

TComparison Compare(const TGameEngine& engine, const std::vector<std::int32_t>& list,
                    std::int32_t cap, std::size_t plainBudget = 20'000'000) {
    TComparison c;
    const std::int32_t previousThreads = PreviousMinimaxThreadsFor(list.size(), cap);
    c.Previous = MedianSeconds(ComparisonRuns, [&] {
        benchmark::DoNotOptimize(PreviousFastMinimaxChoice(engine, list, previousThreads));
    });
    const std::int32_t threads = MinimaxThreadsFor(list.size(), cap);
    c.Unreduced = MedianSeconds(ComparisonRuns, [&] {
        benchmark::DoNotOptimize(UnreducedMinimaxChoice(engine.Table(), list, threads));
    });
    const TLiteralEstimate plain = LiteralMinimaxSeconds(engine, list, plainBudget);
    c.Plain = plain.Seconds;
    c.PlainSampled = plain.Sampled;
    c.Cut = LeadersOf(engine, list);
    return c;
}

// The threads the game's choice runs on: the thread rule once more after
// the symmetry cut.
std::int32_t ThreadsRun(const TGameEngine& engine, const std::vector<std::int32_t>& list,
                        std::int32_t cap, const TComparison& c) {
    return MinimaxThreadsAfterCut(c.Cut, list.size(), engine.Table().Length,
                                  MinimaxThreadsFor(list.size(), cap));
}

void Report(benchmark::State& state, const std::vector<std::int32_t>& list, std::int32_t threads,
            double seconds, const TComparison& c) {
    state.counters["candidates"] = static_cast<double>(list.size());
    state.counters["leaders"] = static_cast<double>(c.Scored(list.size()));
    state.counters["threads"] = threads;
    state.counters["previous_ms"] = c.Previous * 1e3;
    state.counters["unreduced_ms"] = c.Unreduced * 1e3;
    state.counters["plain_s"] = c.Plain;
    state.counters["x_previous"] = c.Previous / seconds;
    state.counters["x_unreduced"] = c.Unreduced / seconds;
    state.counters["x_plain"] = c.Plain / seconds;
    if (c.PlainSampled < list.size()) {
        state.SetLabel("plain sampled: " + std::to_string(c.PlainSampled) + " of " +
                       std::to_string(list.size()) + " guesses, extrapolated");
    }
}

// The choice on `list` with the threads the game picks for it under the
// benchmark's cap, against the other ways; `key` names the list for the
// comparisons, which are measured once per list and cap, not once per
// repetition. With a cap above one thread, also the game's thread choice
// against one thread (`x_one_thread`): calls on one thread and on the
// game's choice taken in turn, median against median, so that both see the
// same load of a shared machine.
// The game's choice on `list`: with the rows that left it where the engine
// knows them, as the game calls it.
std::int32_t GameChoice(const TGameEngine& engine, const std::vector<std::int32_t>& list,
                        const std::optional<std::vector<TGuessRow>>& rows, std::int32_t threads) {
    return rows ? FastMinimaxChoice(engine.Table(), list, *rows, threads)
                : FastMinimaxChoice(engine.Table(), list, threads);
}

// The rows the engine knows to have left its eligible entries.
std::optional<std::vector<TGuessRow>> ExactRowsOf(const TGameEngine& engine) {
    const auto rows = engine.ExactRows();
    if (!rows) return std::nullopt;
    return std::vector<TGuessRow>(rows->begin(), rows->end());
}

void RunList(benchmark::State& state, const TGameEngine& engine,
             const std::vector<std::int32_t>& list, const std::string& key,
             const std::optional<std::vector<TGuessRow>>& rows = std::nullopt) {
    const std::int32_t cap = ThreadsOf(state);
    const std::int32_t threads = MinimaxThreadsFor(list.size(), cap);
    const std::int64_t start = NowNanos();
    for (auto _ : state) benchmark::DoNotOptimize(GameChoice(engine, list, rows, threads));
    const double fast = SecondsSince(start) / static_cast<double>(state.iterations());
    static std::map<std::string, TComparison> compared;
    const std::string capKey = key + "/" + std::to_string(cap);
    if (!compared.count(capKey)) compared[capKey] = Compare(engine, list, cap);
    const TComparison& c = compared[capKey];
    Report(state, list, ThreadsRun(engine, list, cap, c), fast, c);
    if (cap > 1) {
        std::vector<double> one, many;
        for (int pair = 0; pair < 15; ++pair) {
            one.push_back(MedianSeconds(
                1, [&] { benchmark::DoNotOptimize(GameChoice(engine, list, rows, 1)); }));
            many.push_back(MedianSeconds(
                1, [&] { benchmark::DoNotOptimize(GameChoice(engine, list, rows, threads)); }));
        }
        state.counters["x_one_thread"] = Median(one) / Median(many);
    }
}

void RunMinimax(benchmark::State& state, std::int32_t length, bool repeats,
                const std::vector<TScoredGuess>& guesses) {
    TSilentHost host;
    host.Repeats = repeats;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    PlayGuesses(engine, length, guesses);
    const std::vector<std::int32_t> list = EligibleIndices(engine);
    std::string key = std::to_string(length) + (repeats ? "r" : "d");
    for (const TScoredGuess& g : guesses) {
        key += ' ';
        key += g.Text;
        key += std::to_string(g.Bulls * 10 + g.Cows);
    }
    RunList(state, engine, list, key, ExactRowsOf(engine));
}

// 00000 scored 0/0: the 59049 patterns without a 0, every largest counter
// above the bound.
void BM_Minimax59049(benchmark::State& state) { RunMinimax(state, 5, true, {{"00000", 0, 0}}); }
// 00000 scored 1/0: 32805 patterns.
void BM_Minimax32805(benchmark::State& state) { RunMinimax(state, 5, true, {{"00000", 1, 0}}); }
// 01234 scored 0/2: 25130 patterns, symmetric only in the digits 5 to 9.
void BM_Minimax25130(benchmark::State& state) { RunMinimax(state, 5, true, {{"01234", 0, 2}}); }
// A typical third guess: the opening 00112 scored 1/1 leaves 14256.
void BM_MinimaxTypical14256(benchmark::State& state) {
    RunMinimax(state, 5, true, {{"00112", 1, 1}});
}
// Without repeats, 01234 scored 0/2: 7800 patterns.
void BM_MinimaxDistinct7800(benchmark::State& state) {
    RunMinimax(state, 5, false, {{"01234", 0, 2}});
}

// 4 digits, 0000 scored 0/0: the 6561 patterns without a 0.
void BM_Minimax6561(benchmark::State& state) { RunMinimax(state, 4, true, {{"0000", 0, 0}}); }
// The whole 4-digit table, before any guess is scored.
void BM_MinimaxWhole10000(benchmark::State& state) { RunMinimax(state, 4, true, {}); }
// The first 59049 entries of the 5-digit table (00000 to 59048): a list that
// no scored guess leaves, with 8155 class leaders.
void BM_MinimaxFirst59049(benchmark::State& state) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    PlayGuesses(engine, 5, {});
    std::vector<std::int32_t> list(59049);
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = static_cast<std::int32_t>(i);
    RunList(state, engine, list, "first 59049");
}

// One thread, and the engine's cap (all usable cores, or --zembra_threads).
#define ZEMBRA_MINIMAX_BENCH(name)      \
    BENCHMARK(name)                     \
        ->ArgName("threads")            \
        ->Arg(1)                        \
        ->Arg(0)                        \
        ->Unit(benchmark::kMillisecond) \
        ->Repetitions(5)                \
        ->ReportAggregatesOnly(true)
ZEMBRA_MINIMAX_BENCH(BM_Minimax59049);
ZEMBRA_MINIMAX_BENCH(BM_Minimax32805);
ZEMBRA_MINIMAX_BENCH(BM_Minimax25130);
ZEMBRA_MINIMAX_BENCH(BM_MinimaxTypical14256);
ZEMBRA_MINIMAX_BENCH(BM_MinimaxDistinct7800);
ZEMBRA_MINIMAX_BENCH(BM_Minimax6561);
ZEMBRA_MINIMAX_BENCH(BM_MinimaxWhole10000);
ZEMBRA_MINIMAX_BENCH(BM_MinimaxFirst59049);

// The lists a 5-digit game with repeats meets at its third guess: a random
// secret and a random second guess (the random rule), drawn with a fixed seed.
struct TThirdGuessList {
    std::vector<std::int32_t> List;
    std::optional<std::vector<TGuessRow>> Rows;  // the rows that left it
};

std::vector<TThirdGuessList> ThirdGuessLists(TGameEngine& engine, int count) {
    std::mt19937 random(20261222);
    std::vector<TThirdGuessList> lists;
    engine.ApplyPatternLength(5);
    while (static_cast<int>(lists.size()) < count) {
        engine.BuildCandidates(engine.TableSize);
        std::uniform_int_distribution<std::int32_t> pick(0, engine.TableSize - 1);
        const TPattern secret = engine.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        TGuessRow row{pick(random), -1, -1};
        engine.ScorePattern(secret, row);
        engine.GuessCount = 2;
        engine.Guesses[2] = row;
        engine.EliminateCandidates();
        lists.push_back({EligibleIndices(engine), ExactRowsOf(engine)});
    }
    return lists;
}

// Fifty real third-guess lists: the medians over the lists of the fast
// choice's time and of its ratios to the other ways.
void BM_MinimaxThirdGuess5(benchmark::State& state) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    const auto lists = ThirdGuessLists(engine, 50);
    const std::int32_t cap = ThreadsOf(state);
    std::vector<double> fast, previous, unreduced, plain, candidates, leaders;
    std::vector<double> xPrevious, xUnreduced, xPlain;
    for (auto _ : state) {
        for (const auto& [list, rows] : lists) {
            const std::int32_t threads = MinimaxThreadsFor(list.size(), cap);
            const double seconds = MedianSeconds(ComparisonRuns, [&] {
                benchmark::DoNotOptimize(GameChoice(engine, list, rows, threads));
            });
            // A sample of a few guesses is enough for the plain rule's rate.
            const TComparison c = Compare(engine, list, cap, 2'000'000);
            fast.push_back(seconds);
            candidates.push_back(static_cast<double>(list.size()));
            leaders.push_back(static_cast<double>(c.Scored(list.size())));
            xPrevious.push_back(c.Previous / seconds);
            xUnreduced.push_back(c.Unreduced / seconds);
            xPlain.push_back(c.Plain / seconds);
            previous.push_back(c.Previous);
        }
    }
    std::vector<double> sortedRatios = xPrevious;
    std::sort(sortedRatios.begin(), sortedRatios.end());
    state.counters["lists"] = static_cast<double>(lists.size());
    state.counters["threads_cap"] = cap;
    state.counters["median_candidates"] = Median(candidates);
    state.counters["median_leaders"] = Median(leaders);
    state.counters["median_ms"] = Median(fast) * 1e3;
    state.counters["median_previous_ms"] = Median(previous) * 1e3;
    state.counters["median_x_previous"] = Median(xPrevious);
    state.counters["lowest_x_previous"] = sortedRatios.front();
    state.counters["median_x_unreduced"] = Median(xUnreduced);
    state.counters["median_x_plain"] = Median(xPlain);
}
BENCHMARK(BM_MinimaxThirdGuess5)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 6-digit lists of `size` candidates such as a game's choice meets (at most
// 2000): a fixed-seed sample of the patterns that two scored guesses leave.
std::vector<std::int32_t> SixDigitList(TGameEngine& engine, std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    engine.ApplyPatternLength(6);
    for (;;) {
        engine.BuildCandidates(engine.TableSize);
        std::uniform_int_distribution<std::int32_t> pick(0, engine.TableSize - 1);
        const TPattern secret = engine.Candidates[static_cast<std::size_t>(pick(random))].Digits;
        for (std::int32_t k = 2; k <= 3; ++k) {
            TGuessRow row{pick(random), -1, -1};
            engine.ScorePattern(secret, row);
            engine.GuessCount = k;
            engine.Guesses[static_cast<std::size_t>(k)] = row;
            engine.EliminateCandidates();
        }
        std::vector<std::int32_t> list = EligibleIndices(engine);
        if (list.size() < size) continue;
        std::shuffle(list.begin(), list.end(), random);
        list.resize(size);
        std::sort(list.begin(), list.end());
        return list;
    }
}

// The fast choice on a 6-digit list of range(0) candidates with exactly
// range(1) threads; the 2-thread runs give their speed-up over one thread.
void BM_MinimaxSixDigits(benchmark::State& state) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.IQLevel = 3;
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto threads = static_cast<std::int32_t>(state.range(1));
    const std::vector<std::int32_t> list = SixDigitList(engine, size, 77);
    const std::int64_t start = NowNanos();
    for (auto _ : state) benchmark::DoNotOptimize(FastMinimaxChoice(engine.Table(), list, threads));
    const double seconds = SecondsSince(start) / static_cast<double>(state.iterations());
    // The speed-up over one thread from calls on one thread and on range(1)
    // threads taken in turn, so that both see the same load of a shared
    // machine.
    std::vector<double> one, many;
    for (int pair = 0; pair < 15; ++pair) {
        one.push_back(MedianSeconds(
            1, [&] { benchmark::DoNotOptimize(FastMinimaxChoice(engine.Table(), list, 1)); }));
        many.push_back(MedianSeconds(1, [&] {
            benchmark::DoNotOptimize(FastMinimaxChoice(engine.Table(), list, threads));
        }));
    }
    state.counters["candidates"] = static_cast<double>(list.size());
    state.counters["rule_threads"] = MinimaxThreadsFor(list.size(), ThreadCap());
    state.counters["x_one_thread"] = Median(one) / Median(many);
    const std::int32_t previousThreads = PreviousMinimaxThreadsFor(list.size(), ThreadCap());
    const double previousSeconds = MedianSeconds(ComparisonRuns, [&] {
        benchmark::DoNotOptimize(PreviousFastMinimaxChoice(engine, list, previousThreads));
    });
    state.counters["x_previous"] = previousSeconds / seconds;
}
BENCHMARK(BM_MinimaxSixDigits)
    ->ArgNames({"n", "threads"})
    ->ArgsProduct({{100, 175, 250, 500, 1000, 1500, 2000}, {1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The block step alone: 64 guesses of a list, each scored against the whole
// list without abandoning, by this step (on the best vector unit, and on
// AVX2) and by the earlier one. Reports the score pairs per second on one
// thread.
template <typename Step>
double PairsPerSecond(const TGameEngine& engine, const std::vector<std::int32_t>& list,
                      Step&& step) {
    const TCandidatePlanes planes(engine.Table(), list);
    const TSharedBest never(static_cast<std::uint32_t>(list.size()) + 1);
    const std::size_t guesses = std::min<std::size_t>(64, list.size());
    const double seconds = MedianSeconds(5, [&] {
        for (std::size_t g = 0; g < guesses; ++g) {
            const TPattern& guess =
                engine.Candidates[static_cast<std::size_t>(list[g * list.size() / guesses])].Digits;
            benchmark::DoNotOptimize(step(planes, guess, never, static_cast<std::uint32_t>(g)));
        }
    });
    return static_cast<double>(guesses * list.size()) / seconds;
}

void BM_BlockStep(benchmark::State& state) {
    TSilentHost host;
    TGameEngine engine(host);
    const auto length = static_cast<std::int32_t>(state.range(0));
    std::vector<std::int32_t> list;
    if (length == 6) {
        list = SixDigitList(engine, 2000, 77);
    } else {
        // A list with every kind of answer: the guess 01234 (or its first
        // digits) scored 0/2 at 4 and 5 digits, 0/1 at 3.
        const std::string guess = std::string("01234").substr(0, static_cast<std::size_t>(length));
        PlayGuesses(engine, length, {{guess, 0, length == 3 ? 1 : 2}});
        list = EligibleIndices(engine);
    }
    // The best unit's build and the AVX2 one taken in turn, so that both
    // see the same load of a shared machine.
    const TVectorUnit unit = ActiveVectorUnit();
    std::vector<double> best, avx2, xAvx2;
    for (auto _ : state) {
        best.push_back(PairsPerSecond(engine, list, LargestCounterWithin));
        LimitVectorUnit(TVectorUnit::Avx2);
        avx2.push_back(PairsPerSecond(engine, list, LargestCounterWithin));
        LimitVectorUnit(TVectorUnit::Avx512);
        xAvx2.push_back(best.back() / avx2.back());
    }
    const double pairs = Median(best);
    const double previousPairs =
        PairsPerSecond(engine, list, previous::PreviousLargestCounterWithin);
    state.SetLabel(unit == TVectorUnit::Avx512 ? "AVX-512"
                   : unit == TVectorUnit::Avx2 ? "AVX2"
                                               : "portable");
    state.counters["candidates"] = static_cast<double>(list.size());
    state.counters["G_pairs_per_s"] = pairs * 1e-9;
    state.counters["avx2_G_pairs_per_s"] = Median(avx2) * 1e-9;
    state.counters["x_avx2"] = Median(xAvx2);
    state.counters["previous_G_pairs_per_s"] = previousPairs * 1e-9;
    state.counters["x_previous"] = pairs / previousPairs;
}
BENCHMARK(BM_BlockStep)
    ->ArgName("length")
    ->DenseRange(3, 6)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace zembra::bench
