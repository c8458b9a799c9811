#pragma once
// TScoreMarks: the review of the user's scores at the end of a Hider game.
// When no pattern fits every score given, the rows that alone would explain
// it are marked on the board, or, when only pairs would, both rows of each
// pair; and the review goes to the status log.

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TGameView;

class TScoreMarks {
public:
    TScoreMarks(const TGameEngine& engine, TGameView& view);

    // Logs the review and marks the board; false when there was no room in
    // memory to work out the review (nothing is logged or marked then).
    bool Show();

private:
    const TGameEngine& engine_;
    TGameView& view_;
};

}  // namespace zembra::ui
