// The waits for the user's score and typed guess, and the handlers that
// answer them.

#include <QEventLoop>

#include "game/game_engine.h"
#include "game/typed_input.h"
#include "play/game_session.h"
#include "play/game_view.h"

namespace zembra::ui {

namespace {
std::u16string_view CodeUnits(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
}  // namespace

void TGameSession::RunWait(TWait kind, const std::function<bool()>& stillWaiting) {
    waiting_ = kind;
    while (stillWaiting() && !closing_) {
        QEventLoop loop;
        waitLoop_ = &loop;
        // Returns at once when the application is quitting; the loop then ends
        // through closing_ or the signal set by the close request.
        if (loop.exec() < 0) break;
    }
    waitLoop_ = nullptr;
    waiting_ = TWait::None;
}

void TGameSession::WakeWait() {
    if (waitLoop_) waitLoop_->quit();
}

void TGameSession::WaitForUserScore() {
    TGameEngine& e = engine_;
    const std::int32_t g = e.GuessCount;
    view_.OpenScoreEntry(g);
    tag_ = TTag::NoAnswer;
    givenScore_.reset();
    view_.SetBusyCursor(false);
    view_.FocusScoreEntry();
    RunWait(TWait::Score, [this] { return tag_ == TTag::NoAnswer; });
    view_.SetBusyCursor(true);
    view_.CloseScoreEntry();
    // Stopped, or solved at an earlier row by a correction: no score.
    if (e.Outcome != goPlaying) return;

    TGuessRow& row = e.Guesses[g];
    const TEnteredScore entered = givenScore_.value_or(view_.EnteredScore());
    givenScore_.reset();
    row.Bulls = entered.Bulls;
    row.Cows = entered.Cows;
    // In the checking mode the true score replaces what was entered.
    if (view_.ScoringMode() == 1 && g <= e.MaxGuesses) {
        TGuessRow truth = row;
        e.ScorePattern(e.Target, truth);
        if (truth.Bulls != row.Bulls || truth.Cows != row.Cows) {
            MessageDlgPos(
                QStringLiteral("Oops - you made a scoring error, I'll correct it for you"), 2);
        }
        row = truth;
        view_.ShowCurrentScore();
    }
}

void TGameSession::OKBtn2Click() {
    if (waiting_ != TWait::Score) return;
    tag_ = TTag::Answered;
    const TEnteredScore entered = view_.EnteredScore();
    view_.ShowScore(engine_.GuessCount, entered.Bulls, entered.Cows);
    WakeWait();
}

void TGameSession::AnswerScore(std::int32_t bulls, std::int32_t cows) {
    if (waiting_ != TWait::Score) return;
    tag_ = TTag::Answered;
    givenScore_ = TEnteredScore{bulls, cows};
    view_.ShowScore(engine_.GuessCount, bulls, cows);
    WakeWait();
}

void TGameSession::WaitForUserGuess() {
    const TGameEngine& e = engine_;
    view_.OpenGuessEntry(e.GuessCount + 1,
                         QStringLiteral("Select boxes and enter %1 digits to make your guess, then "
                                        "click 'Score this guess'  button"
                                        "              You have %2 guesses to find the secret "
                                        "number!")
                             .arg(e.PatternLength)
                             .arg(e.MaxGuesses));
    tag_ = TTag::GuessAwaited;
    RunWait(TWait::Guess, [this] { return tag_ == TTag::GuessAwaited; });
}

void TGameSession::ScoreBtnClick() {
    // Guess boxes stay enabled after a game; a guess counts only while one is
    // awaited, so GuessCount never passes the board's rows.
    if (!GuessAwaited()) return;
    TGameEngine& e = engine_;
    const std::int32_t g = e.GuessCount;
    const std::optional<TTypedGuess> guess = CheckTypedGuess(view_.TypedGuess(g + 1));
    if (!guess) {
        RefocusGuessBox();
        return;
    }
    e.GuessCount = g + 1;
    e.Guesses[g + 1].CandidateIndex = guess->Index;
    tag_ = TTag::Answered;
    view_.CloseGuessEntry();
    view_.LogProgress(QStringLiteral("User guess: ") + guess->Text);
    WakeWait();
}

std::optional<TGameSession::TTypedGuess> TGameSession::CheckTypedGuess(const QString& typed) {
    const TGameEngine& e = engine_;
    const std::u16string_view s = StripTypedGuess(CodeUnits(typed));
    TPattern guess{};
    if (ReadTypedGuess(e, s, guess)) {
        const std::int32_t found = FindCandidate(e, guess);
        if (found >= 0) {
            return TTypedGuess{found, QString(reinterpret_cast<const QChar*>(s.data()),
                                              static_cast<qsizetype>(s.size()))};
        }
        // The repeat rule changed since the table was built: the guess is
        // refused.
        ShowMessage(QStringLiteral("System error 2 - Email Dezuzez"));
        return std::nullopt;
    }
    QString text =
        QStringLiteral("Enter %1 digits in boxes first \nthen click \"Score this guess\"\n")
            .arg(e.PatternLength);
    if (!view_.RepeatsAllowed())
        text += QStringLiteral("(Digits may NOT be repeated within your pattern)");
    MessageDlgPos(text, 20);
    return std::nullopt;
}

// After a refused guess the typing goes on in the guess box, whichever
// control the box's OK gave the focus back to ("Score this guess", when it
// was clicked).
void TGameSession::RefocusGuessBox() {
    if (GuessAwaited()) view_.FocusGuessBox(engine_.GuessCount + 1);
}

}  // namespace zembra::ui
