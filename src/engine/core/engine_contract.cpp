// The refusal of a pattern length, shared by every entry point of the engine.

#include "core/engine_contract.h"

#include <string>

namespace zembra {

void RefuseLength(const char* operation, std::int32_t length) {
    throw TEngineContractError(operation,
                               "PatternLength " + std::to_string(length) + " is outside 3 to 6");
}

}  // namespace zembra
