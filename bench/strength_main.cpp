// Play strength: the computer seeks every 4-digit secret, with and without
// repeated digits, at each level, scoring its own guesses from a fixed seed,
// and prints the average and largest number of guesses and the share of
// games lost (out of guesses). Options: --step=K seeks every K-th secret
// only, --threads=N caps the worker threads.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "game/engine_host.h"
#include "game/game_engine.h"
#include "self_play.h"
#include "silent_host.h"

namespace {

using zembra::TSilentHost;

constexpr std::uint64_t Seed = 20240601;
constexpr const char* LevelNames[] = {"", "Not real dumb", "Pretty smart", "Smarter than you"};

int Option(int argc, char** argv, std::string_view name, int fallback) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, name.size()) == name)
            return std::max(1, std::atoi(argv[i] + name.size()));
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int step = Option(argc, argv, "--step=", 1);
    const int threads =
        Option(argc, argv, "--threads=", static_cast<int>(std::thread::hardware_concurrency()));
    std::printf("4 digits, 12 guesses, seed %llu, every %d%s secret\n\n",
                static_cast<unsigned long long>(Seed), step, step == 1 ? "st" : "th");
    std::printf("| Repeats | Level | Games | Average guesses | Largest | Lost |\n");
    std::printf("|---|---|---:|---:|---:|---:|\n");
    for (const bool repeats : {true, false}) {
        for (std::int32_t level = 1; level <= 3; ++level) {
            TSilentHost host;
            host.Repeats = repeats;
            zembra::TGameEngine engine(host);
            engine.WorkerThreads = threads;
            engine.IQLevel = level;
            engine.ApplyPatternLength(4);
            const zembra::TStrengthTotals totals = zembra::MeasureStrength(engine, step, Seed);
            const auto games = static_cast<double>(totals.Games);
            std::printf("| %s | %d \"%s\" | %lld | %.3f | %d | %.2f%% |\n", repeats ? "yes" : "no",
                        level, LevelNames[level], static_cast<long long>(totals.Games),
                        static_cast<double>(totals.Guesses) / games, totals.Largest,
                        100.0 * static_cast<double>(totals.Lost) / games);
            std::fflush(stdout);
        }
    }
    return 0;
}
