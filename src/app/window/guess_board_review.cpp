// The words beside the guesses: the review of the user's guesses after a
// game, with a mark on each guess that could not have been the pattern, and
// the computer's reason for each of its own guesses.

#include <QLineEdit>
#include <QVariant>

#include "window/guess_board.h"

namespace zembra::ui {

namespace {

// The dynamic property that marks a guess that could not have been the
// pattern.
constexpr const char* ImpossibleProperty = "zembraImpossibleGuess";

void Describe(QLineEdit* edit, const QStringList& lines) {
    edit->setToolTip(lines.join(QLatin1Char('\n')));
    edit->setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

}  // namespace

void TGuessBoard::ShowGuessReview(std::int32_t k, const QStringList& lines,
                                  bool couldBeThePattern) {
    QLineEdit* edit = GuessEdit(k);
    if (edit == nullptr) return;
    Describe(edit, lines);
    if (couldBeThePattern) return;
    edit->setProperty(ImpossibleProperty, true);
    // Colours and a dashed frame of the box's own, in enabled and disabled
    // boxes alike: a sheet of the widget's own takes precedence over the
    // desktop's palette and style, so the mark reads the same under a light
    // or a dark theme, and the frame tells it apart without its colours.
    edit->setStyleSheet(
        QStringLiteral("QLineEdit, QLineEdit:disabled { color: %1; background-color: %2; "
                       "border: 3px dashed %1; }")
            .arg(ImpossibleGuessText().name(), ImpossibleGuessBackground().name()));
}

void TGuessBoard::ShowGuessReason(std::int32_t k, const QStringList& lines) {
    QLineEdit* edit = GuessEdit(k);
    if (edit != nullptr) Describe(edit, lines);
}

bool TGuessBoard::GuessMarked(std::int32_t k) const {
    const QLineEdit* edit = GuessEdit(k);
    return edit != nullptr && edit->property(ImpossibleProperty).toBool();
}

}  // namespace zembra::ui
