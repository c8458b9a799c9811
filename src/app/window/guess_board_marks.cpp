// The marks on scores that may be wrong, which the score review puts on the
// board when no pattern fits every score the user gave: a single row's, or
// "one of two" where only a pair of rows explains it, apart from the
// single-row mark in colour and words.

#include <QLabel>
#include <QVariant>

#include "window/guess_board.h"

namespace zembra::ui {

namespace {

// The dynamic properties that mark a label. A score label carries no style
// sheet, tooltip or description of its own, so the mark's go with it.
constexpr const char* SuspectProperty = "zembraSuspectScore";
constexpr const char* PairProperty = "zembraPairScore";

bool IsMarked(const QLabel* label, const char* property) {
    return label && label->property(property).toBool();
}

void Mark(QLabel* label, const char* property, const QColor& text, const QColor& background,
          const QStringList& lines, const QString& intro) {
    if (!label) return;
    label->setProperty(property, true);
    // Both colours in a style sheet of the label's own: it takes precedence
    // over the palette of the desktop and over any sheet the label inherits,
    // so the mark reads the same under a light or a dark theme.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                             .arg(text.name(), background.name()));
    label->setToolTip(lines.join(QLatin1Char('\n')));
    label->setAccessibleDescription(intro + lines.join(QStringLiteral(". ")));
    label->adjustSize();
}

void Unmark(QLabel* label, const char* property) {
    if (!IsMarked(label, property)) return;
    label->setProperty(property, QVariant());
    label->setStyleSheet(QString());
    label->setToolTip(QString());
    label->setAccessibleDescription(QString());
    label->adjustSize();
}

}  // namespace

void TGuessBoard::MarkSuspectScore(std::int32_t k, const QStringList& lines) {
    if (!IsRow(k)) return;
    for (QLabel* label : {bulls_[k], cows_[k]}) {
        Mark(label, SuspectProperty, SuspectText(), SuspectBackground(), lines,
             QStringLiteral("This score may be wrong. "));
    }
}

void TGuessBoard::ClearScoreMarks() {
    for (std::int32_t k = 1; k <= BoardRowCount; ++k) {
        Unmark(bulls_[k], SuspectProperty);
        Unmark(cows_[k], SuspectProperty);
    }
}

bool TGuessBoard::ScoreMarked(std::int32_t k) const {
    return IsRow(k) && IsMarked(bulls_[k], SuspectProperty);
}

void TGuessBoard::MarkPairScore(std::int32_t k, const QStringList& lines) {
    if (!IsRow(k)) return;
    for (QLabel* label : {bulls_[k], cows_[k]}) {
        Mark(label, PairProperty, PairText(), PairBackground(), lines,
             QStringLiteral("One of two scores that may be wrong. "));
    }
}

void TGuessBoard::ClearPairMarks() {
    for (std::int32_t k = 1; k <= BoardRowCount; ++k) {
        Unmark(bulls_[k], PairProperty);
        Unmark(cows_[k], PairProperty);
    }
}

bool TGuessBoard::PairMarked(std::int32_t k) const {
    return IsRow(k) && IsMarked(bulls_[k], PairProperty);
}

}  // namespace zembra::ui
