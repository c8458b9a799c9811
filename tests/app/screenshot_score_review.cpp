#include "screenshot_score_review.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "game/random.h"
#include "guess_board.h"
#include "main_window.h"
#include "scripted_user.h"

namespace zembra::ui {

namespace {
// The game of the picture: 4 digits with repeats, "Not real dumb", the
// secret 8192, and the first guess scored one cow too many. With this seed
// the computer meets the contradiction at its fourth guess and the review
// finds the first row alone.
constexpr std::uint64_t PictureSeed = 20261222;
constexpr int WrongRow = 1;
}  // namespace

bool SaveScoreReviewPicture(Tf& f, const QString& path, int settleMilliseconds) {
    if (!QTest::qWaitForWindowExposed(&f)) return false;
    QTest::qWait(settleMilliseconds);
    if (!f.ShowPossibles->isChecked()) f.ShowPossibles->click();
    TScriptedUser user(f, TScriptedUser::TBoxes::Real);
    user.ScoringMode = 0;
    user.Strength = 0;
    user.SecretText = QStringLiteral("8192");
    user.Scorer = [&](const TPattern& guess, int row) {
        auto [bulls, cows] = user.TrueScore(guess);
        if (row == WrongRow) ++cows;
        return std::pair{bulls, cows};
    };
    RandSeed(PictureSeed);
    f.StartBtnClick();
    if (!f.Board().ScoreMarked(WrongRow)) return false;

    // Below the row, from its guess on, so that the whole tip lies on the board.
    QLabel* cows = f.CowsLabel(WrongRow);
    const QWidget* edit = f.GuessEdit(WrongRow);
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), cows->toolTip(), cows);
    QTest::qWait(settleMilliseconds);
    // The screen, not the window: the tooltip is a window of its own.
    const QRect frame = f.frameGeometry();
    return f.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(path);
}

}  // namespace zembra::ui
