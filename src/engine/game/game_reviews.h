#pragma once
// The reviews of the engine's own game: its rows, its table and what its
// choice recorded, handed to the reviews, which know nothing of the engine.

#include <cstdint>
#include <vector>

#include "game/game_engine.h"
#include "reviews/guess_reason.h"
#include "reviews/score_corrections.h"
#include "reviews/score_review.h"

namespace zembra {

// The reason for the latest guess, Guesses[GuessCount], read right after
// ChooseFirstGuess or ChooseNextGuess has added it: the rule the choice
// recorded in GuessRules, and the Eligible flags as the choice left them.
TGuessReason ExplainLatestGuess(const TGameEngine& engine);

// The patterns that the latest guess's score leaves, by the rule of the
// level and exactly. Read once the latest row is scored.
std::int32_t PatternsLeftByLatestScore(const TGameEngine& engine);
TScoreLeft LatestScoreLeft(const TGameEngine& engine);

// The engine's game as review rows: rows 1 to GuessCount, up to the first
// one not yet scored; and their review on the game's table.
std::vector<TReviewRow> ScoredGameRows(const TGameEngine& engine);
TScoreReview ReviewGameScores(const TGameEngine& engine);

// The corrections of the engine's game: its scored rows and its table.
std::vector<TScoreCorrection> ListGameCorrections(const TGameEngine& engine);

}  // namespace zembra
