#pragma once
// The candidate table as the search, the symmetry and the input rules read
// it: its entries and the pattern length, without the engine around them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/pattern.h"

namespace zembra {

struct TTableView {
    std::span<const TCandidate> Entries;
    std::int32_t Length = 0;  // the slots of each entry's pattern, 3 to 6

    const TPattern& Digits(std::int32_t i) const {
        return Entries[static_cast<std::size_t>(i)].Digits;
    }
};

// The plain scoring rule: the bulls and cows of `pattern` against
// `candidate`, their first `length` slots. Each candidate digit pairs with
// the first unpaired equal digit of the pattern.
void ScorePair(const TPattern& pattern, const TPattern& candidate, std::int32_t length,
               std::int32_t& bulls, std::int32_t& cows);

}  // namespace zembra
