#include "screenshot_correct_score.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "core/random.h"
#include "dialogs/correct_score_dialog.h"
#include "screenshot_steps.h"
#include "scripted_user.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
// The seed with which the computer meets the contradiction of the picture
// game and asks "Correct a score?".
constexpr std::uint64_t PictureSeed = 20261222;
}  // namespace

bool SaveCorrectScorePicture(Tf& f, const QString& path, int settleMilliseconds) {
    if (!WindowSettled(f, settleMilliseconds)) return false;
    if (!f.ShowPossibles->isChecked()) f.ShowPossibles->click();
    TScriptedUser user(f, TScriptedUser::TBoxes::Real);
    ScorePictureGame(user);
    bool shot = false;
    bool saved = false;
    user.Step = [&](TScriptedUser&) {
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(QApplication::activeModalWidget());
        if (!dialog || shot) return false;
        shot = true;
        if (!QTest::qWaitForWindowExposed(dialog)) return false;
        QTest::qWait(settleMilliseconds);  // the user's ticks return at once meanwhile
        // The window with the dialog laid over it where the screen shows it:
        // a grab of the screen misses the dialog on a server without a
        // compositing window manager.
        QPixmap picture = f.grab();
        {
            QPainter painter(&picture);
            painter.drawPixmap(f.mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))), dialog->grab());
        }
        saved = picture.save(path);
        return false;  // the scripted user declines it
    };
    RandSeed(PictureSeed);
    f.StartBtnClick();
    return saved;
}

}  // namespace zembra::ui
