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
// score left, whether it could have been the pattern (and which row says
// not), and the strongest guess where there is one.
std::vector<std::string> GuessReviewLines(const TGuessAnalysis& analysis,
                                          std::span<const TReviewRow> rows, std::size_t k,
                                          std::int32_t length);

// The status log's review: one line per guess, then the summary (how many
// guesses could have been the pattern, and the row whose guess could leave
// the most patterns beyond what the strongest guess could).
std::vector<std::string> GuessReviewLogLines(std::span<const TGuessAnalysis> analyses,
                                             std::span<const TReviewRow> rows, std::int32_t length);

}  // namespace zembra
