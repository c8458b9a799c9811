#pragma once
// The picture of a marked board: one game in which the user keeps the
// pattern secret and gives one wrong score, played to its end through the
// real window by the scripted user, then the mark's tooltip shown.

#include <QString>

namespace zembra::ui {

class Tf;

// Plays the game on `f` (shown, with its dialogs set) and saves the screen
// area of the window, the tooltip included, to `path`; false on failure.
bool SaveScoreReviewPicture(Tf& f, const QString& path, int settleMilliseconds);

}  // namespace zembra::ui
