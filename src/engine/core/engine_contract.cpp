// The check of a pattern length, shared by every entry point of the engine.

#include "core/engine_contract.h"

#include <string>

#include "core/game_constants.h"

namespace zembra {

bool IsPlayableLength(std::int32_t length) {
    return length >= MinPatternLength && length <= MaxPatternLength;
}

void RefuseLength(const char* operation, std::int32_t length) {
    throw TEngineContractError(operation,
                               "PatternLength " + std::to_string(length) + " is outside 3 to 6");
}

std::int32_t RequirePlayableLength(const char* operation, std::int32_t length) {
    if (!IsPlayableLength(length)) RefuseLength(operation, length);
    return length;
}

}  // namespace zembra
