#pragma once
// The steps the pictures of the reviews and the correction share: the window
// exposed and settled, the game in which the user keeps the pattern secret
// and scores one row wrong, and the screen area of the window saved.

#include <QString>

namespace zembra::ui {

class Tf;
class TScriptedUser;

// The game of the marked-board pictures: 4 digits with repeats, "Not real
// dumb", the secret 8192, and the first guess scored one cow too many.
inline constexpr int PictureWrongRow = 1;

// Waits for `f` to be exposed, then `settleMilliseconds` for the window
// system to paint it; false when it is never exposed.
bool WindowSettled(Tf& f, int settleMilliseconds);

// Makes `user` keep the secret 8192 and score every guess truly but the
// one of PictureWrongRow, one cow too many.
void ScorePictureGame(TScriptedUser& user);

// Saves the screen area of the window's frame, windows over it (a tooltip)
// included, to `path`; false on failure.
bool SaveWindowArea(Tf& f, const QString& path);

}  // namespace zembra::ui
