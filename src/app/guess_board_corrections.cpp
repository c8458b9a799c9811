// The marks on two scores of which one or both may be wrong, which the score
// review puts on the board when only a pair of rows explains why no pattern
// fits: "one of two", apart from the single-row mark in colour and words.

#include <QLabel>
#include <QVariant>

#include "guess_board.h"

namespace zembra::ui {

namespace {

constexpr const char* PairProperty = "zembraPairScore";

bool IsPairMarked(const QLabel* label) { return label && label->property(PairProperty).toBool(); }

}  // namespace

void TGuessBoard::MarkPairScore(std::int32_t k, const QStringList& lines) {
    if (!IsRow(k)) return;
    const QString description =
        QStringLiteral("One of two scores that may be wrong. ") + lines.join(QStringLiteral(". "));
    for (QLabel* label : {bulls_[k], cows_[k]}) {
        if (!label) continue;
        label->setProperty(PairProperty, true);
        // A style sheet of the label's own, over any palette or inherited
        // sheet, as the single-row mark.
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                 .arg(PairText().name(), PairBackground().name()));
        label->setToolTip(lines.join(QLatin1Char('\n')));
        label->setAccessibleDescription(description);
        label->adjustSize();
    }
}

void TGuessBoard::ClearPairMarks() {
    for (std::int32_t k = 1; k <= BoardRowCount; ++k) {
        for (QLabel* label : {bulls_[k], cows_[k]}) {
            if (!IsPairMarked(label)) continue;
            label->setProperty(PairProperty, QVariant());
            label->setStyleSheet(QString());
            label->setToolTip(QString());
            label->setAccessibleDescription(QString());
            label->adjustSize();
        }
    }
}

bool TGuessBoard::PairMarked(std::int32_t k) const { return IsRow(k) && IsPairMarked(bulls_[k]); }

}  // namespace zembra::ui
