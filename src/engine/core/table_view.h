#pragma once
// The candidate table as the search, the symmetry and the input rules read
// it: its entries and the pattern length, without the engine around them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/pattern.h"

namespace zembra {

struct TTableView {
    std::span<const TCandidate> Entries;
    std::int32_t Length = 0;  // the slots of each entry's pattern, 3 to 6

    const TPattern& Digits(std::int32_t i) const {
        return Entries[static_cast<std::size_t>(i)].Digits;
    }
};

}  // namespace zembra
