#include "screenshot_score_review.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "core/random.h"
#include "screenshot_steps.h"
#include "scripted_user.h"
#include "window/guess_board.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
// With this seed the computer meets the contradiction of the picture game at
// its fourth guess and the review finds the first row alone.
constexpr std::uint64_t PictureSeed = 20261222;
}  // namespace

bool SaveScoreReviewPicture(Tf& f, const QString& path, int settleMilliseconds) {
    if (!WindowSettled(f, settleMilliseconds)) return false;
    if (!f.ShowPossibles->isChecked()) f.ShowPossibles->click();
    TScriptedUser user(f, TScriptedUser::TBoxes::Real);
    ScorePictureGame(user);
    RandSeed(PictureSeed);
    f.StartBtnClick();
    if (!f.Board().ScoreMarked(PictureWrongRow)) return false;

    // Below the row, from its guess on, so that the whole tip lies on the board.
    QLabel* cows = f.CowsLabel(PictureWrongRow);
    const QWidget* edit = f.GuessEdit(PictureWrongRow);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), cows->toolTip(), cows);
    QTest::qWait(settleMilliseconds);
    return SaveWindowArea(f, path);
}

}  // namespace zembra::ui
