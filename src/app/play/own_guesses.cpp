#include "play/own_guesses.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "dialogs/own_guess_dialog.h"
#include "game/game_engine.h"
#include "game/typed_input.h"
#include "play/computer_reasons.h"
#include "play/game_session.h"
#include "play/game_view.h"
#include "play/thinking_clock.h"
#include "reviews/review_words.h"

namespace zembra::ui {

TOwnGuesses::TOwnGuesses(TGameSession& session, TGameEngine& engine, TGameView& view,
                         TThinkingClock& clock, TComputerReasons& reasons)
    : session_(session), engine_(engine), view_(view), clock_(clock), reasons_(reasons) {
    view_.WatchBoard(this);
    view_.WatchScoreBoxes(this);
}

void TOwnGuesses::CloseDialog() {
    if (dialog_ && dialog_->isVisible()) dialog_->reject();
}

QString TOwnGuesses::EntryText(const QString& typed, bool scored, std::int32_t bulls,
                               std::int32_t cows) const {
    const TGameEngine& e = engine_;
    const std::u16string_view text =
        StripTypedGuess({QStringView(typed).utf16(), static_cast<std::size_t>(typed.size())});
    const bool digits =
        text.size() == static_cast<std::size_t>(e.PatternLength) &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (!digits) return QStringLiteral("Type the %1 digits of your guess").arg(e.PatternLength);
    TPattern guess{};
    e.TextToPattern(text, guess);
    const QString shown = QString::fromStdString(DigitsText(guess, e.PatternLength));
    if (!e.IsValidPattern(guess)) {
        return QStringLiteral("%1 repeats a digit: digits may not be repeated in this game")
            .arg(shown);
    }
    if (FindCandidate(e, guess) < 0) {
        return QStringLiteral("%1 is no pattern of this game, which began without repeated digits")
            .arg(shown);
    }
    if (!scored) {
        return QStringLiteral("Row %1 gets %2; you score it on the board as usual")
            .arg(e.GuessCount)
            .arg(shown);
    }
    return QStringLiteral("Row %1 gets %2 scored %3; the computer then guesses")
        .arg(e.GuessCount)
        .arg(shown, QString::fromStdString(ShortScoreText(bulls, cows)));
}

void TOwnGuesses::UseOwnGuess() {
    TGameEngine& e = engine_;
    if (!session_.ScoreAwaited() || !session_.SecretScoring()) return;
    // The awaited row is the latest: the first one may still show the score
    // of the game before.
    const std::int32_t k = e.GuessCount;
    std::optional<TGameSession::TTypedGuess> taken;
    TOwnGuessDlg dialog(
        k, e.PatternLength,
        [this](const QString& typed, std::optional<TOwnGuessDlg::TScore> score) {
            return EntryText(typed, score.has_value(), score ? score->Bulls : 0,
                             score ? score->Cows : 0);
        },
        [this, &taken](const QString& typed) {
            taken = session_.CheckTypedGuess(typed);
            return taken.has_value();
        },
        view_.DialogParent());
    dialog_ = &dialog;
    const bool accepted =
        clock_.WhilePaused([&] { return dialog.ShowModal(view_.BesideRows(std::array{k})); });
    dialog_ = nullptr;
    // The wait may have ended meanwhile (a close request).
    if (!accepted || !taken || session_.Closing() || !session_.ScoreAwaited()) return;
    e.ReplaceLatestGuess(taken->Index);
    view_.ShowOwnGuess();
    reasons_.DescribeOwnGuess();
    if (const std::optional<TOwnGuessDlg::TScore> score = dialog.Score()) {
        session_.AnswerScore(score->Bulls, score->Cows);
        return;
    }
    view_.FocusScoreEntry();
}

// A right click on the awaited row, and the Menu key, Shift+F10 or a right
// click in its score boxes, offer the row's own guess. The watched objects
// are the board panel and the two score boxes.
bool TOwnGuesses::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QAbstractSpinBox*>(watched);
    if (event->type() == QEvent::KeyPress) {
        // Qt's xcb platform turns the Menu key into a context-menu event but
        // not Shift+F10, which a spin box passes on to the board panel.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (box == nullptr || key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
            return false;
        return OfferOwnGuess(view_.FocusCentre(), box);
    }
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* menu = static_cast<QContextMenuEvent*>(event);
    if (box == nullptr) {
        // The board panel: the mouse's row only; the keyboard's menu there
        // is the corrections'.
        if (menu->reason() != QContextMenuEvent::Mouse ||
            !view_.RowHolds(engine_.GuessCount, menu->pos()))
            return false;
    }
    return OfferOwnGuess(menu->globalPos(), box);
}

bool TOwnGuesses::OfferOwnGuess(QPoint globalPos, QWidget* box) {
    if (!session_.ScoreAwaited() || !session_.SecretScoring()) return false;
    QMenu popup(view_.DialogParent());
    popup.setObjectName(QStringLiteral("OwnGuessMenu"));
    popup.setAccessibleName(QStringLiteral("Guess #%1").arg(engine_.GuessCount));
    QAction* own = popup.addAction(QStringLiteral("Use my own guess here\u2026"), this,
                                   [this] { UseOwnGuess(); });
    // A score box keeps its editing actions after the row's own item, which
    // stands ready for Enter: the box's menu is the keyboard's way here.
    std::unique_ptr<QMenu> editing;
    if (auto* edit = box ? box->findChild<QLineEdit*>() : nullptr) {
        editing.reset(edit->createStandardContextMenu());
        popup.addSeparator();
        popup.addActions(editing->actions());
        popup.setActiveAction(own);
    }
    popup.exec(globalPos);
    return true;
}

}  // namespace zembra::ui
