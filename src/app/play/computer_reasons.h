#pragma once
// TComputerReasons: the words beside the computer's guesses in a Hider game,
// the reason for each guess as it is shown and what the guess's score left
// once it is scored, counted again over the rows after a score is corrected,
// and at the end of the game its rating against perfect play.
// A row that holds a guess of the user's own says so where the computer's
// rows name their rule.

#include <QStringList>
#include <array>
#include <cstdint>

#include "core/pattern.h"
#include "reviews/guess_reason.h"

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TGameView;

class TComputerReasons {
public:
    TComputerReasons(const TGameEngine& engine, TGameView& view);

    // The reason for the latest guess, kept with its row.
    void DescribeGuess();
    // The latest guess is the user's own: its row says so, and what the
    // guess meets.
    void DescribeOwnGuess();
    // Row k holds a guess of the user's own (rows 1 to the latest).
    bool OwnGuess(std::int32_t k) const;
    // What the latest guess's score left; nothing for a row left unscored
    // (stopped while the user was to score it: `userScores`).
    void DescribeScore(bool userScores);
    // Every row's reason and score line again, from the rows as they stand.
    void RedescribeRows();
    // A row corrected to every digit in place: its reason stays, its score
    // line says it was the pattern.
    void DescribeSolvedAt(std::int32_t k);
    // The rows scored in this game, from row 1 on: the latest row's score
    // is not among them while it is still to be given (a Stop during its
    // wait leaves the first row with the previous game's score).
    std::int32_t ScoredRows() const;
    // Row k's reason and score line followed by `lines`, its rating against
    // perfect play once the game is over; a rating shown before is replaced.
    void ShowRating(std::int32_t k, const QStringList& lines);

private:
    const TGameEngine& engine_;
    TGameView& view_;
    // The rule that chose each computer guess, by row.
    std::array<TGuessRule, BoardRowCount + 1> rowRules_{};
    // The rows whose guess is the user's own, which no rule chose.
    std::array<bool, BoardRowCount + 1> ownRows_{};
    // The rows whose score this game has given, as DescribeScore told it.
    std::array<bool, BoardRowCount + 1> scoredRows_{};
};

}  // namespace zembra::ui
