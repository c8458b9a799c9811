#pragma once
// TOwnGuesses: in a Hider game in which the pattern stays secret, while a
// score is awaited, "Use my own guess here…" on the awaited row's context
// menu (a right click on the row, or the Menu key or Shift+F10 in its score
// boxes) and its dialog: the user's own guess takes the computer's place in
// that row, on the board, in the engine and in the status log, and is
// scored as usual, or at once with a score given in the dialog, after which
// the computer chooses its next guess by the level's rule.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <cstdint>

class QDialog;
class QWidget;

namespace zembra {
class TGameEngine;
}

namespace zembra::ui {

class TComputerReasons;
class TGameSession;
class TGameView;
class TThinkingClock;

class TOwnGuesses : public QObject {
    Q_OBJECT
public:
    // Watches the board panel and the score boxes for the awaited row's
    // context menu from here on.
    TOwnGuesses(TGameSession& session, TGameEngine& engine, TGameView& view, TThinkingClock& clock,
                TComputerReasons& reasons);

    // During a secret score wait: the dialog for the awaited row, and the
    // guess it takes.
    void UseOwnGuess();
    // Rejects the open dialog (a close request).
    void CloseDialog();

protected:
    // The awaited row's context menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The menu at globalPos, the editing actions of `box` (a score box)
    // after its own item; false when no score of a secret game is awaited.
    bool OfferOwnGuess(QPoint globalPos, QWidget* box);
    // What the dialog's OK would do with `typed`, in words.
    QString EntryText(const QString& typed, bool scored, std::int32_t bulls,
                      std::int32_t cows) const;

    TGameSession& session_;
    TGameEngine& engine_;
    TGameView& view_;
    TThinkingClock& clock_;
    TComputerReasons& reasons_;
    QPointer<QDialog> dialog_;
};

}  // namespace zembra::ui
