// The marks on scores that may be wrong, which the score review puts on the
// board when no pattern fits every score the user gave.

#include <QLabel>
#include <QVariant>

#include "guess_board.h"

namespace zembra::ui {

namespace {

// The dynamic property that marks a label. A score label carries no style
// sheet, tooltip or description of its own, so the mark's go with it.
constexpr const char* MarkedProperty = "zembraSuspectScore";

bool IsMarked(const QLabel* label) { return label && label->property(MarkedProperty).toBool(); }

void Mark(QLabel* label, const QString& tip, const QString& description) {
    if (!label) return;
    label->setProperty(MarkedProperty, true);
    // Both colours in a style sheet of the label's own: it takes precedence
    // over the palette of the desktop and over any sheet the label inherits,
    // so the mark reads the same under a light or a dark theme.
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; }")
            .arg(TGuessBoard::SuspectText().name(), TGuessBoard::SuspectBackground().name()));
    label->setToolTip(tip);
    label->setAccessibleDescription(description);
    label->adjustSize();
}

void Unmark(QLabel* label) {
    if (!IsMarked(label)) return;
    label->setProperty(MarkedProperty, QVariant());
    label->setStyleSheet(QString());
    label->setToolTip(QString());
    label->setAccessibleDescription(QString());
    label->adjustSize();
}

}  // namespace

void TGuessBoard::MarkSuspectScore(std::int32_t k, const QStringList& lines) {
    if (!IsRow(k)) return;
    const QString description =
        QStringLiteral("This score may be wrong. ") + lines.join(QStringLiteral(". "));
    for (QLabel* label : {bulls_[k], cows_[k]})
        Mark(label, lines.join(QLatin1Char('\n')), description);
}

void TGuessBoard::ClearScoreMarks() {
    for (std::int32_t k = 1; k <= BoardRowCount; ++k) {
        Unmark(bulls_[k]);
        Unmark(cows_[k]);
    }
}

bool TGuessBoard::ScoreMarked(std::int32_t k) const { return IsRow(k) && IsMarked(bulls_[k]); }

}  // namespace zembra::ui
