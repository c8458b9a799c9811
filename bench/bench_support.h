#pragma once
// What the benchmarks share: a silent window stand-in, games set up from
// scored guesses, a wrongly given score, the thread cap, the settings of the
// repeated millisecond runs, and the plain rule's time, sampled where a full
// run would take minutes.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine_host.h"
#include "game/game_engine.h"
#include "silent_host.h"

namespace zembra::bench {

using zembra::TSilentHost;

struct TScoredGuess {
    std::string_view Text;
    std::int32_t Bulls;
    std::int32_t Cows;
};

// The thread cap of every engine the benchmarks make (--zembra_threads=N).
std::int32_t& ThreadCap();

std::int32_t IndexOf(const TGameEngine& engine, std::string_view text);

// Builds the table at `length` and applies the scored guesses in turn, as a
// game does (the first guess counted as the second, so that the choice that
// follows is the minimax).
void PlayGuesses(TGameEngine& engine, std::int32_t length,
                 const std::vector<TScoredGuess>& guesses);

std::vector<std::int32_t> EligibleIndices(const TGameEngine& engine);

// Sets `length` digits and the level, and builds the table: every pattern
// eligible, no guess made.
void BuildTable(TGameEngine& engine, std::int32_t length, std::int32_t level);

// A score given one cow too many, or one bull too few where every digit
// is matched: a slip that keeps the score a possible one.
void MisscoreByOne(std::int32_t& bulls, std::int32_t& cows, std::int32_t length);

// Milliseconds, the median and spread of five runs of at least 0.1 s each
// (->Apply(FiveRunsInMilliseconds)).
void FiveRunsInMilliseconds(benchmark::internal::Benchmark* b);

// The plain minimax's time over `list`: measured on `sampled` guesses spread
// over the list (all of them when that fits in `pairBudget` score pairs; the
// default takes about a second) and scaled to the whole list.
struct TLiteralEstimate {
    double Seconds = 0;
    std::size_t Sampled = 0;
};
TLiteralEstimate LiteralMinimaxSeconds(const TGameEngine& engine,
                                       const std::vector<std::int32_t>& list,
                                       std::size_t pairBudget = 20'000'000);

// The median of `runs` timed calls of `step`, in seconds.
template <typename Step>
double MedianSeconds(int runs, Step&& step);

double SecondsSince(std::int64_t startNanos);
std::int64_t NowNanos();

// The median of `samples` (which it reorders).
double Median(std::vector<double>& samples);

template <typename Step>
double MedianSeconds(int runs, Step&& step) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        const std::int64_t start = NowNanos();
        step();
        samples.push_back(SecondsSince(start));
    }
    return Median(samples);
}

}  // namespace zembra::bench
