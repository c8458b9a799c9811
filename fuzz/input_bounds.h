#pragma once
// The bounds of the fuzz targets' inputs, which the targets read within and
// the seed games are written within.

#include <cstdint>

namespace zembra::fuzz {

// Most rows fed to the corrections.
inline constexpr int CorrectionRows = 8;
// Most eligible entries of a sparse game state: the plain rule scores every
// pair, so sets stay small.
inline constexpr int SparseEntries = 200;

}  // namespace zembra::fuzz
