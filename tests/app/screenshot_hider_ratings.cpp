#include "screenshot_hider_ratings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include "core/random.h"
#include "screenshot_steps.h"
#include "scripted_user.h"
#include "widgets/radio_group.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
constexpr std::uint64_t PictureSeed = 20270103;
constexpr int ShownRow = 3;
constexpr int ReviewMilliseconds = 30000;
// The bar shows as long as the first row's search takes, a few hundred
// milliseconds at least; its picture is taken once it is painted.
constexpr int PaintMilliseconds = 60;
}  // namespace

bool SaveHiderRatingsPictures(Tf& f, const QString& progressPath, const QString& ratingsPath,
                              int settleMilliseconds) {
    if (!WindowSettled(f, settleMilliseconds)) return false;
    QTest::mouseClick(f.RoleBox->button(0), Qt::LeftButton);
    if (f.RepeatsOK->isChecked()) f.RepeatsOK->click();
    if (!f.ShowPossibles->isChecked()) f.ShowPossibles->click();
    TScriptedUser user(f, TScriptedUser::TBoxes::Real);
    user.ScoringMode = 2;
    user.Strength = 2;
    user.SecretText = QStringLiteral("7302");
    RandSeed(PictureSeed);
    f.StartBtnClick();
    if (!f.ReviewProgress->isVisible()) return false;
    QTest::qWait(PaintMilliseconds);
    if (!f.ReviewProgress->isVisible() || !SaveWindowArea(f, progressPath)) return false;

    if (!QTest::qWaitFor([&] { return f.ReviewProgress->isHidden(); }, ReviewMilliseconds)) {
        return false;
    }
    QLineEdit* edit = f.GuessEdit(ShownRow);
    if (!edit->toolTip().contains(QStringLiteral("Played perfectly from here"))) return false;
    // Below the row, from the window's left, so that the whole tip lies on
    // the window.
    const QPoint below = edit->mapToGlobal(QPoint(0, edit->height()));
    QToolTip::showText(QPoint(f.mapToGlobal(QPoint(8, 0)).x(), below.y()), edit->toolTip(), edit);
    QTest::qWait(settleMilliseconds);
    return SaveWindowArea(f, ratingsPath);
}

}  // namespace zembra::ui
