#pragma once
// Which build of the vector kernels runs: the processor's best vector unit,
// within a limit that tests and benchmarks may set.

#include <cstdint>

namespace zembra {

// In increasing order of what the processor must have.
enum class TVectorUnit : std::uint8_t { Portable, Avx2, Avx512 };

// The build every kernel runs: the best the processor has (AVX-512 with its
// byte, word and 256-bit operations, else AVX2, else the portable build),
// within the limit that LimitVectorUnit set. Cheap: one relaxed atomic load
// after the first call.
TVectorUnit ActiveVectorUnit();

// For tests and benchmarks: from the next call on, every kernel runs the
// best build up to `most` that the processor has; Avx512 lifts the limit.
// Safe from any thread; a kernel already running finishes on its build.
void LimitVectorUnit(TVectorUnit most);

}  // namespace zembra
