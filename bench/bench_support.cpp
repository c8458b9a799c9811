/*
 * Sets engines up for the benchmarks and times work on them. The pattern length is applied first,
 * then the table is built, then scored guesses eliminate entries; the indices still eligible form
 * the list on which the plain minimax is timed. Times are differences of steady-clock readings, in
 * seconds. The thread cap is the only state kept here between calls.
 */
#include "bench_support.h"

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "search/cpu_affinity.h"
#include "search/minimax.h"

namespace zembra::bench {

// The first call fills the cap with UsableCores(); main overwrites it through the reference before
// any benchmark runs.
std::int32_t& ThreadCap() {
    static std::int32_t cap = UsableCores();
    return cap;
}

// Scans the table in order and compares only the first PatternLength digits; -1 means no entry
// matches.
std::int32_t IndexOf(const TGameEngine& engine, std::string_view text) {
    TPattern pattern{};
    engine.TextToPattern(text, pattern);
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        const TPattern& d = engine.Candidates[static_cast<std::size_t>(i)].Digits;
        if (std::equal(d.begin(), d.begin() + engine.PatternLength, pattern.begin())) return i;
    }
    return -1;
}

void PlayGuesses(TGameEngine& engine, std::int32_t length,
                 const std::vector<TScoredGuess>& guesses) {
    engine.ApplyPatternLength(length);
    engine.BuildCandidates(engine.TableSize);
    // Two scored guesses therefore fill rows 2 and 3, each stored before its elimination runs.
    engine.GuessCount = 1;
    for (const TScoredGuess& g : guesses) {
        ++engine.GuessCount;
        engine.Guesses[static_cast<std::size_t>(engine.GuessCount)] = {IndexOf(engine, g.Text),
                                                                       g.Bulls, g.Cows};
        engine.EliminateCandidates();
    }
}

void BuildTable(TGameEngine& engine, std::int32_t length, std::int32_t level) {
    engine.ApplyPatternLength(length);
    engine.IQLevel = level;
    engine.BuildCandidates(engine.TableSize);
}

void MisscoreByOne(std::int32_t& bulls, std::int32_t& cows, std::int32_t length) {
    if (bulls + cows < length) {
        ++cows;
    } else {
        --bulls;
    }
}

void FiveRunsInMilliseconds(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(5)->ReportAggregatesOnly(true);
}

std::vector<std::int32_t> EligibleIndices(const TGameEngine& engine) {
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < engine.TableSize; ++i) {
        if (engine.Candidates[static_cast<std::size_t>(i)].Eligible != 0) list.push_back(i);
    }
    return list;
}

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double SecondsSince(std::int64_t startNanos) {
    return static_cast<double>(NowNanos() - startNanos) * 1e-9;
}

// Four samples give the mean of sorted samples 1 and 2, five give sample 2; an empty list gives 0.
double Median(std::vector<double>& samples) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

TLiteralEstimate LiteralMinimaxSeconds(const TGameEngine& engine,
                                       const std::vector<std::int32_t>& list,
                                       std::size_t pairBudget) {
    TLiteralEstimate estimate;
    // An empty list must leave here, since the next line divides by its size.
    if (list.empty()) return estimate;
    // With the default budget, 59049 candidates give 338 sampled guesses, while lists of up to
    // 4472 run whole.
    estimate.Sampled = std::clamp<std::size_t>(pairBudget / list.size(), 1, list.size());
    const std::int64_t start = NowNanos();
    if (estimate.Sampled == list.size()) {
        volatile std::int32_t sink = MinimaxChoice(engine.Table(), list);
        (void)sink;
    } else {
        // For 59049 candidates the stride is 174, so the last sample is index 58638, inside the
        // list.
        const std::size_t stride = list.size() / estimate.Sampled;
        for (std::size_t k = 0; k < estimate.Sampled; ++k) {
            volatile std::int32_t sink = LargestCounter(engine.Table(), list, list[k * stride]);
            (void)sink;
        }
    }
    estimate.Seconds = SecondsSince(start) * static_cast<double>(list.size()) /
                       static_cast<double>(estimate.Sampled);
    return estimate;
}

}  // namespace zembra::bench
