#include "widgets/review_progress.h"

#include <QProgressBar>
#include <QString>

#include "widgets/design_palette.h"
#include "widgets/design_units.h"

namespace zembra::ui {

namespace {

QString Rgb(QRgb rgb) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

}  // namespace

QProgressBar* MakeReviewProgress(QWidget* board) {
    auto* bar = new QProgressBar(board);
    bar->setObjectName(QStringLiteral("ReviewProgress"));
    bar->hide();
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 15));
    bar->setTextVisible(true);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFormat(QStringLiteral("Review: %v of %m"));
    // A style sheet rather than the palette: styles draw the bar's groove
    // and chunk in colours of their own that a palette does not reach.
    bar->setStyleSheet(QStringLiteral("QProgressBar { color: %1; background-color: %2; border: "
                                      "1px solid %1; text-align: center; }"
                                      "QProgressBar::chunk { background-color: %3; }")
                           .arg(Rgb(qRgb(0, 0, 0)), Rgb(qRgb(255, 255, 255)), Rgb(Yellow)));
    bar->setAccessibleName(QStringLiteral("Review of the guesses"));
    bar->setToolTip(
        QStringLiteral("The guesses are being rated against perfect play; their "
                       "reviews follow on the rows when it is done"));
    // Above the guesses (which start at 45), below the top of the board and
    // above row 1, which at 20 guesses starts at 44.
    Place(bar, 8, 10, 146, 30);
    return bar;
}

void ShowReviewCount(QProgressBar* bar, std::int32_t done, std::int32_t total) {
    bar->setRange(0, total);
    bar->setValue(done);
    bar->setAccessibleDescription(
        QStringLiteral("%1 of %2 guesses rated against perfect play").arg(done).arg(total));
    bar->show();
    bar->raise();
}

}  // namespace zembra::ui
