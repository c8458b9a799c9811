#include "widgets/memory_shortage.h"

#include <cstdlib>

#include "core/pattern.h"

namespace zembra::ui {

// Kept in a volatile, so that the compiler cannot drop the unused block and
// its request.
bool RoomFor(std::size_t bytes) {
    if (bytes < LargeTable) return true;
    void* volatile block = std::malloc(bytes + WindowHeadroom);
    const bool room = block != nullptr;
    std::free(block);
    return room;
}

std::size_t TableBytes(std::int32_t length) {
    std::size_t entries = 1;
    for (std::int32_t i = 0; i < length; ++i) entries *= 10;
    return entries * sizeof(TCandidate);
}

}  // namespace zembra::ui
