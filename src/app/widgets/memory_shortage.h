#pragma once
// The messages for a shortage of memory: a length whose candidate table does
// not fit, a step of a game whose working memory does not, and the score
// review. The engine reports a shortage by throwing std::bad_alloc with its
// state as it was; the window catches it where its handler called the
// engine, so that no exception reaches the event loop.

#include <QString>
#include <cstddef>
#include <cstdint>

namespace zembra::ui {

// Memory the window keeps free beside a large table of the engine: its
// message boxes, its painting and the threads Qt paints with (see main.cpp).
inline constexpr std::size_t WindowHeadroom = std::size_t{16} * 1024 * 1024;
// Tables from this size on (6 digits: 7 MB) are large.
inline constexpr std::size_t LargeTable = std::size_t{1024} * 1024;

// Whether a block of `bytes` can be had, with WindowHeadroom to spare when
// it is large: the block is asked for and given back at once, untouched.
// Small blocks are always granted here; the engine's own refusal
// (std::bad_alloc) still stands behind them.
bool RoomFor(std::size_t bytes);

// The memory a candidate table of `length` digits takes.
std::size_t TableBytes(std::int32_t length);

inline QString NoMemoryForLength(std::int32_t length) {
    return QStringLiteral("There is not enough memory for %1 digits.").arg(length);
}

inline QString NoMemoryForStep() {
    return QStringLiteral(
        "There is not enough memory for the next step of this game; the game "
        "ends here.");
}

inline QString NoMemoryForReview() {
    return QStringLiteral("There is not enough memory to review the scores.");
}

}  // namespace zembra::ui
