#pragma once
// What one guess of a game met, as the engine tallies its rows.

#include <cstdint>

namespace zembra {

// What each row's guess met, by the level's rule over the rows as they
// stand now (scored rows 1 to ScoredRowCount(), and the latest row if it
// awaits its score), each row's own guess struck out after it.
struct TRowTally {
    // The entries kept by the rows before this one, the guess's own
    // among them if kept.
    std::int32_t Among = 0;
    // The largest group of those that any one score of the guess keeps
    // by the exact rule.
    std::int32_t Largest = 0;
    // After this row's score: the entries the level's rule keeps, and
    // those that give the guess exactly its score (the same at the exact
    // levels); -1 while the row awaits its score.
    std::int32_t Left = -1;
    std::int32_t Fitting = -1;
};

}  // namespace zembra
