// The whole 4-digit game without repeats under the any-pattern rule, by
// perfect play's exact search: every first guess splits the 5,040 patterns
// alike (each relabelling of digits and rearrangement of slots maps the
// table onto itself), so the total is 5,040 plus the total of each group
// that 0123's scores leave. Each group is searched on its own, smaller
// first, with a budget of its own, and printed with its bounds and time as
// it is done; the solver's table of bounds is shared between them.
//
//   zembra_perfect_game [--threads=N] [--seconds=S] [--digits=3|4] [--repeats]
//                       [--fitting]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/scoring.h"
#include "game/game_engine.h"
#include "search/cpu_affinity.h"
#include "search/perfect_play.h"
#include "silent_host.h"

namespace {

struct TGroup {
    std::int32_t Bulls = 0;
    std::int32_t Cows = 0;
    std::vector<std::int32_t> Patterns;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zembra;
    std::int32_t threads = UsableCores();
    std::int32_t seconds = 600;
    std::int32_t length = 4;
    bool repeats = false;
    TPerfectRule rule = TPerfectRule::AnyPattern;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--threads=")) threads = std::max(1, std::atoi(argv[i] + 10));
        if (arg.starts_with("--seconds=")) seconds = std::max(1, std::atoi(argv[i] + 10));
        if (arg.starts_with("--digits=")) length = std::clamp(std::atoi(argv[i] + 9), 3, 4);
        if (arg == "--repeats") repeats = true;
        if (arg == "--fitting") rule = TPerfectRule::FittingOnly;
    }
    TSilentHost host;
    host.Repeats = repeats;
    TGameEngine engine(host);
    engine.ApplyPatternLength(length);
    engine.BuildCandidates(engine.TableSize);
    const TTableView table = engine.Table();
    // The groups of the first table pattern's scores (0123, or 000), the
    // full score's apart, smaller first.
    std::vector<TGroup> groups;
    for (std::int32_t i = 1; i < engine.TableSize; ++i) {
        std::int32_t bulls = 0;
        std::int32_t cows = 0;
        ScorePair(table.Digits(0), table.Digits(i), length, bulls, cows);
        auto found = std::find_if(groups.begin(), groups.end(), [&](const TGroup& g) {
            return g.Bulls == bulls && g.Cows == cows;
        });
        if (found == groups.end()) found = groups.insert(groups.end(), TGroup{bulls, cows, {}});
        found->Patterns.push_back(i);
    }
    std::sort(groups.begin(), groups.end(), [](const TGroup& a, const TGroup& b) {
        return a.Patterns.size() < b.Patterns.size();
    });
    std::printf("%d digits, %s, %s rule, %d threads, %d s a group\n", length,
                repeats ? "repeats" : "no repeats",
                rule == TPerfectRule::AnyPattern ? "any-pattern" : "fitting-only", threads,
                seconds);
    TPerfectSolver solver(table, rule, threads);
    TPerfectBounds total{engine.TableSize, engine.TableSize};
    const auto start = std::chrono::steady_clock::now();
    for (const TGroup& group : groups) {
        const auto begun = std::chrono::steady_clock::now();
        const TPerfectValue value =
            solver.Value(group.Patterns, {.Time = std::chrono::seconds(seconds)});
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
        total.Lower += value.Total.Lower;
        total.Upper = std::min(UnboundedTotal, total.Upper + value.Total.Upper);
        std::printf("%dB%dC %5zu patterns: %s %lld", group.Bulls, group.Cows, group.Patterns.size(),
                    value.Total.Exact() ? "exact" : "at least",
                    static_cast<long long>(value.Total.Lower));
        if (!value.Total.Exact())
            std::printf(", at most %lld", static_cast<long long>(value.Total.Upper));
        std::printf(" (%.1f s)\n", took.count());
        std::fflush(stdout);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double n = engine.TableSize;
    if (total.Exact()) {
        std::printf("Total %lld over %d patterns (%.4f a game), proven, in %.1f s\n",
                    static_cast<long long>(total.Lower), engine.TableSize,
                    static_cast<double>(total.Lower) / n, took.count());
    } else {
        std::printf(
            "Total at least %lld, at most %lld over %d patterns (%.4f to %.4f), in %.1f s\n",
            static_cast<long long>(total.Lower), static_cast<long long>(total.Upper),
            engine.TableSize, static_cast<double>(total.Lower) / n,
            static_cast<double>(total.Upper) / n, took.count());
    }
    return 0;
}
