#pragma once
// The check the fuzz targets of the engine share: it stops the run on the
// first failure.

#include <cstdio>
#include <cstdlib>

namespace zembra::fuzz {

// Ends the run with `what` when `ok` is false, so that libFuzzer keeps the input.
inline void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

}  // namespace zembra::fuzz
