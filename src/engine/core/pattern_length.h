#pragma once
// From a pattern length known at run time to code built for each length.

#include <cstdint>
#include <type_traits>

#include "core/engine_contract.h"

namespace zembra {

// Calls visit(std::integral_constant<int, L>{}) for the length L = `length`,
// 3 to 6, and returns what it returns; the code for each length is then
// built with the length as a constant. The entry points refuse any other
// length before they get here; should one pass, it is refused here too.
template <typename Visit>
decltype(auto) WithPatternLength(std::int32_t length, Visit&& visit) {
    switch (length) {
        case 3:
            return visit(std::integral_constant<int, 3>{});
        case 4:
            return visit(std::integral_constant<int, 4>{});
        case 5:
            return visit(std::integral_constant<int, 5>{});
        case 6:
            return visit(std::integral_constant<int, 6>{});
        default:
            RefuseLength("WithPatternLength", length);
    }
}

}  // namespace zembra
