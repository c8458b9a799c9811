#include "play/game_session.h"

#include <new>

#include "game/game_engine.h"
#include "play/game_view.h"
#include "widgets/memory_shortage.h"
#include "widgets/message_boxes.h"

namespace zembra::ui {

TGameSession::TGameSession(TGameEngine& engine, TGameView& view)
    : engine_(engine),
      view_(view),
      reasons_(engine, view),
      marks_(engine, view),
      guessReview_(engine, view),
      corrections_(*this, engine, view, clock_, reasons_),
      ownGuesses_(*this, engine, view, clock_, reasons_),
      computer_(*this, engine, view, clock_, reasons_, marks_, corrections_, guessReview_),
      user_(*this, engine, view, guessReview_) {
    corrections_.OfferOwnGuessToo([this] { ownGuesses_.UseOwnGuess(); });
}

QString TGameSession::SecretText() const {
    return QString::fromStdString(engine_.PatternToText(engine_.Target));
}

void TGameSession::ShowSecret() { view_.ShowSecret(SecretText()); }

void TGameSession::ShowMessage(const QString& text) {
    clock_.WhilePaused([&] { view_.ShowMessageBox(text); });
}

void TGameSession::MessageDlgPos(const QString& text, int offset) {
    clock_.WhilePaused([&] { view_.MessageDlgPos(text, offset); });
}

void TGameSession::StartBtnClick() {
    if (playing_) return;  // StartBtn is disabled during a game; never nest one
    playing_ = true;
    closing_ = false;
    // The engine reports a shortage of memory with its state as it was; the
    // game ends with a message and the settings come back.
    try {
        if (StartSteps()) {
            switch (view_.RoleIndex()) {
                case 0:
                    computer_.Play();
                    break;
                case 1:
                case 2:
                    user_.Play();
                    break;
                default:
                    EndSteps();
                    break;
            }
        }
    } catch (const std::bad_alloc&) {
        engine_.Outcome = goStopped;
        view_.SetBusyCursor(false);
        ShowMessage(NoMemoryForStep());
        EndSteps();
    }
    playing_ = false;
    if (closing_) {
        // The window has closed: boxes were suppressed only to let this game
        // end without waiting for OK.
        TMessageBoxes::SetSuppressed(false);
        closing_ = false;
    }
}

bool TGameSession::StartSteps() {
    TGameEngine& e = engine_;
    view_.ClearBoardMarks();
    corrections_.Reset();
    // The last game's review, if still under way, belongs to rows about to go.
    guessReview_.Cancel();
    view_.SetBusyCursor(true);
    view_.ShowGameStarting();
    view_.SetPatternLength(e.PatternLength);
    try {
        // The new table is built beside the old one.
        if (!RoomFor(2 * TableBytes(e.PatternLength))) throw std::bad_alloc();
        e.BuildCandidates(e.TableSize);
    } catch (const std::bad_alloc&) {
        ShowMessage(NoMemoryForLength(e.PatternLength));
        AbandonStart();
        return false;
    }
    e.Outcome = goPlaying;
    view_.SetBusyCursor(false);
    view_.ClearLog();
    tag_ = TTag::NoAnswer;
    clock_.Reset();
    view_.HideRows(e.MaxGuesses);
    return true;
}

void TGameSession::EndSteps() { view_.ShowGameEnded(); }

// A dialog before the game was cancelled: the settings come back, nothing
// else of the Start steps is undone, no message.
void TGameSession::AbandonStart() {
    view_.SetBusyCursor(false);
    EndSteps();
}

bool TGameSession::TakeSecretPattern() {
    const std::optional<TPattern> pattern = closing_ ? std::nullopt : view_.AskSecretPattern();
    if (!pattern) {
        AbandonStart();
        return false;
    }
    engine_.Target = *pattern;
    ShowSecret();
    view_.LogProgress(QStringLiteral("Target pattern:") + SecretText());
    return true;
}

bool TGameSession::SecretScoring() const {
    return view_.ScoringMode() == 0 && computer_.AutoScore == 0 && view_.RoleIndex() == 0;
}

void TGameSession::StopBtnClick() {
    engine_.Outcome = goStopped;
    StopWait();
}

void TGameSession::StopWait() {
    tag_ = TTag::Stop;
    WakeWait();
}

void TGameSession::FormCloseQuery(bool& canClose) {
    canClose = true;
    tag_ = TTag::Stop;
    engine_.Outcome = goStopped;
    if (!playing_) return;
    closing_ = true;
    TMessageBoxes::SetSuppressed(true);
    view_.CloseSetupDialogs();
    corrections_.CloseDialog();
    ownGuesses_.CloseDialog();
    WakeWait();
}

}  // namespace zembra::ui
