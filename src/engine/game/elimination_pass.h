#pragma once
// The elimination's pass over the table on the vector unit: 32 entries per
// vector step, turned in registers into one byte plane per slot, and the
// step's bytes written back only where a flag changes.

#include <cstdint>

#include "core/pattern.h"

namespace zembra {

// What one scored guess keeps, as the pass tests it: the entries with
// Bulls .. MostBulls digits in place and Common .. MostCommon common digits
// (exact levels: one value each; level 1: at most Bulls in place, at least
// Common shared).
struct TPassRule {
    TPattern Guess{};
    std::int32_t Length = 0;
    std::int32_t Bulls = 0;
    std::int32_t MostBulls = 0;
    std::int32_t Common = 0;
    std::int32_t MostCommon = 0;
};

struct TPassResult {
    std::int32_t Reached = 0;  // entries [0, Reached) were passed; the rest are left as they were
    std::int32_t Before = 0;   // of those, the eligible ones before the pass
    std::int32_t Kept = 0;     // and after it
};

// Strikes out of the first entries of `table` (of `size`) every eligible entry
// the rule does not keep; each eligible entry it keeps gets Eligible 1. Stops
// short of the last step of 32 entries that the table does not fill; the
// caller passes the rest. The entries' and the guess's digits are 0 to 9, as
// the table is built. Bulls and counts above 255 are taken as 255.
TPassResult ApplyRuleToTable(TCandidate* table, std::int32_t size, const TPassRule& rule);

}  // namespace zembra
