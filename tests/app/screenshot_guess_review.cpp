#include "screenshot_guess_review.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include "core/random.h"
#include "screenshot_steps.h"
#include "scripted_user.h"
#include "widgets/radio_group.h"
#include "window/guess_board.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
// The game of the picture: a Seeker game at 4 digits with repeats and the
// hints shown. The third typed guess repeats digits the first two ruled out,
// so it could not have been the pattern; then the user types guesses that
// fit every score until the pattern is found.
constexpr std::uint64_t PictureSeed = 20261225;
constexpr int ShownRow = 3;
constexpr int ReviewMilliseconds = 10000;
}  // namespace

bool SaveGuessReviewPicture(Tf& f, const QString& path, int settleMilliseconds) {
    if (!WindowSettled(f, settleMilliseconds)) return false;
    QTest::mouseClick(f.RoleBox->button(1), Qt::LeftButton);
    if (!f.ShowPossibles->isChecked()) f.ShowPossibles->click();
    TScriptedUser user(f, TScriptedUser::TBoxes::Real);
    user.TypedGuesses = {QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("1278")};
    user.GuessFromBoard = true;
    RandSeed(PictureSeed);
    f.StartBtnClick();
    QLineEdit* edit = f.GuessEdit(ShownRow);
    if (!QTest::qWaitFor([&] { return !edit->toolTip().isEmpty(); }, ReviewMilliseconds)) {
        return false;
    }
    if (!f.Board().GuessMarked(ShownRow)) return false;

    // Below the row, from the window's left, so that the whole tip lies on
    // the window.
    const QPoint below = edit->mapToGlobal(QPoint(0, edit->height()));
    QToolTip::showText(QPoint(f.mapToGlobal(QPoint(8, 0)).x(), below.y()), edit->toolTip(), edit);
    QTest::qWait(settleMilliseconds);
    return SaveWindowArea(f, path);
}

}  // namespace zembra::ui
