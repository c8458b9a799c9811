#pragma once
// The review of a game's guesses in words: the lines of one row (for its
// tooltip and its accessible description) and the status log's lines.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reviews/guess_analysis.h"

namespace zembra {

// The review of rows[k] (0-based), one sentence a line: the patterns
// possible before it, the groups its scores split them into, what its own
// score left (or, for the guess that solved the game, that it was the
// pattern), whether it could have been the pattern (and which row says
// not), and where there is one the strongest guess (or that the guess was
// it or as strong) and the best guess of all patterns (or that none was
// stronger than the strongest, or that the guess was it or as strong); then,
// where the row is rated against perfect play, PerfectRatingLines.
std::vector<std::string> GuessReviewLines(const TGuessAnalysis& analysis,
                                          std::span<const TReviewRow> rows, std::size_t k,
                                          std::int32_t length);

// The status log's review: one line per guess, then the summary (how many
// guesses could have been the pattern, and the row whose guess fell
// furthest short of the strongest guess: whose worst score could leave the
// most patterns beyond what the strongest guess's could); then, where rows
// are rated against perfect play, PerfectRatingLogLines.
std::vector<std::string> GuessReviewLogLines(std::span<const TGuessAnalysis> analyses,
                                             std::span<const TReviewRow> rows, std::int32_t length);

}  // namespace zembra
