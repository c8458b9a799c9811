#pragma once
// The candidate table written straight in table order, one word store per
// entry, with no pattern text and no enumerator step per entry; and the
// patterns of the opening list generated from their digits instead of found
// by a scan of the table.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/pattern.h"

namespace zembra {

// Writes table[i] for every i below 10^length: the decimal digits of i with
// leading zeros in the first `length` slots, 0 in the slots behind them,
// Eligible 1. The table holds at least 10^length entries.
void WriteAllPatterns(std::vector<TCandidate>& table, std::int32_t length);

// Writes the patterns of `length` different digits in increasing numeric
// order from table[0] on, each as WriteAllPatterns writes it, and returns
// their number. The table holds at least that many entries.
std::int32_t WriteDistinctPatterns(std::vector<TCandidate>& table, std::int32_t length);

// Appends to `values`, in increasing order, every number below 10^length
// whose digits (with leading zeros to `length` digits) hold at least two
// pairs of equal neighbours, counted by a scan from the left in which no
// digit belongs to two pairs. When `values` is full, its room grows by
// `step` entries.
void AppendPairedPatterns(std::int32_t length, std::vector<std::int32_t>& values, std::size_t step);

}  // namespace zembra
