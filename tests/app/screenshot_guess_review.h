#pragma once
// The picture of a reviewed board: a finished Seeker game played through the
// real window by the scripted user, the guesses that could not have been the
// pattern marked, and one row's review shown as its tooltip.

#include <QString>

namespace zembra::ui {

class Tf;

// Plays the game on `f` (shown, with its dialogs set) and saves the screen
// area of the window, the tooltip included, to `path`; false on failure.
bool SaveGuessReviewPicture(Tf& f, const QString& path, int settleMilliseconds);

}  // namespace zembra::ui
