#pragma once
// The rating against perfect play in words: the lines a row's review adds
// after its own, the status log's lines after the review's, and the
// averages they show, to two decimals.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "reviews/perfect_rating.h"
#include "reviews/score_review.h"

namespace zembra {

// total / n to two decimals, rounded half up: "2.41". n > 0, total >= 0.
std::string AverageText(std::int64_t total, std::int64_t n);

// The lines of one rated row: the guess against the best under the
// any-pattern rule, the same under the fitting-only rule where it differs,
// and the luck of its score. None for a row not rated.
std::vector<std::string> PerfectRatingLines(const TPerfectRating& rating, std::int32_t length);

// The status log's lines: one per rated row ("Against perfect play, guess
// 2, 0145: " and the row's lines), then the game's summary: the guesses
// lost against perfect play under each rule, and the luck. None where no
// row is rated.
std::vector<std::string> PerfectRatingLogLines(std::span<const TPerfectRating> ratings,
                                               std::span<const TReviewRow> rows,
                                               std::int32_t length);

}  // namespace zembra
