// The benchmarks' entry: Google Benchmark's own flags, and
// --zembra_threads=N to cap the engine's worker threads (all by default).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "bench_support.h"

int main(int argc, char** argv) {
    constexpr std::string_view flag = "--zembra_threads=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, flag.size()) == flag) {
            zembra::bench::ThreadCap() = std::max(1, std::atoi(argv[i] + flag.size()));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    std::printf("Engine worker threads: %d\n", zembra::bench::ThreadCap());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
