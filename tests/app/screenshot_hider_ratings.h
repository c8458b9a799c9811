#pragma once
// The pictures of a Hider game's review: the computer finds a secret of 4
// digits without repeats at "Smarter than you", scoring its own guesses;
// as the game ends the board counts the review, and once it is done one of
// the computer's rows shows its reason and its rating against perfect play
// as its tooltip.

#include <QString>

namespace zembra::ui {

class Tf;

// Plays the game on `f` (shown, with its dialogs set), saves the screen
// area of the window with the review's bar to `progressPath` and, once the
// review is done, with a row's tooltip to `ratingsPath`; false on failure.
bool SaveHiderRatingsPictures(Tf& f, const QString& progressPath, const QString& ratingsPath,
                              int settleMilliseconds);

}  // namespace zembra::ui
