#pragma once
// The picture of the "Correct a score?" dialog: the game of the marked-board
// picture, one wrong score, played through the real window up to the
// contradiction; the dialog pictured over the board, then declined.

#include <QString>

namespace zembra::ui {

class Tf;

// Plays the game on `f` (shown, with its dialogs set) and saves the screen
// area of the window with the dialog over it to `path`; false on failure.
bool SaveCorrectScorePicture(Tf& f, const QString& path, int settleMilliseconds);

}  // namespace zembra::ui
