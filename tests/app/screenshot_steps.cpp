/*
 * Supplies the steps around a pictured game: a wait until the window is painted, a scripted user
 * who gives one false score, and a grab of the screen afterwards.
 */
#include "screenshot_steps.h"

#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "scripted_user.h"
#include "window/main_window.h"

namespace zembra::ui {

bool WindowSettled(Tf& f, int settleMilliseconds) {
    if (!QTest::qWaitForWindowExposed(&f)) return false;
    QTest::qWait(settleMilliseconds);
    return true;
}

void ScorePictureGame(TScriptedUser& user) {
    user.ScoringMode = 0;
    user.Strength = 0;
    user.SecretText = QStringLiteral("8192");
    user.Scorer = [&user](const TPattern& guess, int row) {
        auto [bulls, cows] = user.TrueScore(guess);
        // A true score of 0 bulls and 2 cows in that row is entered as 0 and 3.
        if (row == PictureWrongRow) ++cows;
        return std::pair{bulls, cows};
    };
}

bool SaveWindowArea(Tf& f, const QString& path) {
    // The screen, not the window: a tooltip is a window of its own.
    const QRect frame = f.frameGeometry();
    return f.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(path);
}

}  // namespace zembra::ui
