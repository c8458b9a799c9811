#pragma once
// The corrections that would explain why no pattern fits the user's scores:
// for each row the score review suspects, each other score it could have
// had; when no single row explains it, for each suspect pair, each pair of
// scores for its two rows that leaves a pattern. Each correction carries the
// patterns that would then fit every row, and the list is ordered likeliest
// slip first.
//
// Like the review, every row is judged by the exact score over the whole
// table, whatever rule the level's own elimination used.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/pattern.h"
#include "core/score_change.h"
#include "reviews/score_review.h"

namespace zembra {

struct TScoreCorrection {
    // One row, or two in row order; each with the score it would get.
    std::vector<TScoreChange> Changes;
    // The table indices, in table order, of the patterns that fit every row
    // once the changes are made. Never empty.
    std::vector<std::int32_t> Patterns;
    // Every change is one slip away from the score given: one bull or one
    // cow more or fewer, or one bull counted as a cow, or one cow as a bull.
    bool OneSlip = false;
    // |change of bulls| + |change of cows|, summed over the changes.
    std::int32_t Distance = 0;

    std::int32_t Fits() const { return static_cast<std::int32_t>(Patterns.size()); }
    bool operator==(const TScoreCorrection&) const = default;
};

// Whether a score changed by (bulls, cows) is one slip from the score given.
bool IsOneSlip(std::int32_t bulls, std::int32_t cows);

// The order of the list: first the corrections that are one slip away in
// every change, then the others by Distance; within each, more patterns
// first; then by row (first, then second), then by bulls and cows of each
// change in turn.
bool LikelierCorrection(const TScoreCorrection& a, const TScoreCorrection& b);

// Every correction of `rows` at `length` digits (3 to 6) on `table` (its
// Eligible flags are not read), likeliest first. Empty when some pattern
// fits every row, and when three or more scores must be wrong.
//
// Cost: the review, then one pass over the table that scores each entry
// against the rows until three of them disagree with it.
std::vector<TScoreCorrection> ListScoreCorrections(std::span<const TCandidate> table,
                                                   std::int32_t length,
                                                   std::span<const TReviewRow> rows);
// One line a person can read: "Row 3: 1 bull, 0 cows instead of 0 bulls,
// 1 cow (12 patterns would fit)", or for a pair "Rows 2 and 5: ... instead
// of ...; ... instead of ... (3 patterns would fit)". `rows` are the rows
// the correction was listed from. With `levelKeeps` (what a level whose
// rule keeps more than fits every score would keep), both counts:
// "(12 patterns fit every score; this level keeps 40)".
std::string CorrectionLine(const TScoreCorrection& correction, std::span<const TReviewRow> rows,
                           std::optional<std::int32_t> levelKeeps = std::nullopt);

}  // namespace zembra
