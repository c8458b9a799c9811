/*
 * Plays the user's part by polling: a timer calls Tick, which looks at the active modal widget
 * first and the main window second, and answers what it finds with simulated clicks and keys.
 * Settings are read at the moment of each answer, so a test may change them while a game runs. A
 * score comes from Scorer or TrueScore, a guess from TypedGuesses or ConsistentGuess. The object
 * must outlive the game it plays, and ticks need a running event loop.
 */
#include "scripted_user.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "dialogs/correct_score_dialog.h"
#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "reference_score.h"
#include "widgets/radio_group.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
// Bulls and cows of a guess against a secret, both of n digits.
std::pair<int, int> Score(const TPattern& secret, const TPattern& guess, int n) {
    const test::TScore score = test::ReferenceScore(secret, guess, n);
    return {score.Bulls, score.Cows};
}
}  // namespace

TScriptedUser::TScriptedUser(Tf& f, TBoxes boxes) : f_(f), boxes_(boxes) {
    if (boxes_ == TBoxes::Hooked) {
        TMessageBoxes::SetHook(
            [this](const TMessageRecord& record) { Messages.push_back(record); });
    }
    // A single-shot timer started afresh at every tick: a repeating timer does
    // not fire again while its own tick is still running, so it could never
    // answer a box that the tick itself opened.
    timer_.setSingleShot(true);
    timer_.setInterval(2);
    connect(&timer_, &QTimer::timeout, this, &TScriptedUser::Tick);
    timer_.start();
}

TScriptedUser::~TScriptedUser() {
    // The hook's lambda holds this object's address, so it must not outlive the object.
    if (boxes_ == TBoxes::Hooked) TMessageBoxes::SetHook(nullptr);
}

std::pair<int, int> TScriptedUser::TrueScore(const TPattern& guess) const {
    const int n = f_.Engine().PatternLength;
    TPattern secret{};
    // SecretText must hold at least n decimal digits; "8192" becomes 8, 1, 9, 2.
    for (int i = 0; i < n; ++i)
        secret[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(SecretText[i].unicode() - '0');
    return Score(secret, guess, n);
}

QString TScriptedUser::ConsistentGuess() {
    const TGameEngine& e = f_.Engine();
    const int n = e.PatternLength;
    // Rows typed from TypedGuesses before the first call are applied too.
    if (e.GuessCount == 0 || e.GuessCount < rowsApplied_ || rowsApplied_ == 0) {
        survivors_.clear();
        for (std::int32_t i = 0; i < e.TableSize; ++i) {
            survivors_.push_back(e.Candidates[static_cast<std::size_t>(i)].Digits);
        }
        rowsApplied_ = 0;
    }
    for (int k = rowsApplied_ + 1; k <= e.GuessCount; ++k) {
        TPattern guess{};
        e.TextToPattern(f_.GuessEdit(k)->text().toStdString(), guess);
        const std::pair<int, int> shown{f_.BullsLabel(k)->text().toInt(),
                                        f_.CowsLabel(k)->text().toInt()};
        // Scores each survivor as if it were the secret. If the row for 1234 shows 2 bulls and 2
        // cows, 1243 stays, while 1234 itself would give 4 bulls and goes.
        std::erase_if(survivors_, [&](const TPattern& p) { return Score(p, guess, n) != shown; });
    }
    // The next call filters by new rows only: after three rows, it starts at row 4.
    rowsApplied_ = e.GuessCount;
    // Scores that contradict each other leave no survivor; the table's first pattern then keeps
    // the game moving. The table must not be empty.
    const TPattern& pick = survivors_.empty() ? e.Candidates.front().Digits : survivors_.front();
    return QString::fromStdString(e.PatternToText(pick));
}

// A real message box: recorded and answered with OK, or left open.
bool TScriptedUser::AnswerBox(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A box left open still counts as handled, so the tick ends there without recording it.
    if (!box || !AnswerBoxes) return box != nullptr;
    const bool placed = box->objectName() == QLatin1String("MessageDlgPos");
    Messages.push_back({placed ? TMessageKind::Placed : TMessageKind::Plain, box->text(),
                        placed ? box->pos() : QPoint()});
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    return true;
}

QStringList TScriptedUser::MessageTexts() const {
    QStringList texts;
    for (const TMessageRecord& m : Messages) texts << m.Text;
    return texts;
}

QStringList TScriptedUser::StatusLines() const {
    return f_.Memo3->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TScriptedUser::Tick() {
    // Restarted before anything else, so that every early return leaves the timer running and
    // ticks continue while Step waits or a click opens a nested loop.
    timer_.start();
    if (Step && Step(*this)) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal == f_.GetHiderOptions()) {
        TGetHiderOptions& options = *f_.GetHiderOptions();
        if (CancelOptions) {
            QTest::mouseClick(options.BitBtn1, Qt::LeftButton);
        } else {
            options.ScoringTypegrp->setItemIndex(ScoringMode);
            options.Smartbox->setItemIndex(Strength);
            QTest::mouseClick(options.BitBtn2, Qt::LeftButton);
        }
        return;
    }
    if (modal && modal == f_.PatternDlg()) {
        TPatternDlg& dialog = *f_.PatternDlg();
        if (CancelSecret) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            dialog.Edit1->setFocus();
            // Selecting the old text makes the typed secret replace it instead of adding to it.
            dialog.Edit1->selectAll();
            QTest::keyClicks(dialog.Edit1, SecretText);
            QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        }
        return;
    }
    if (auto* correct = qobject_cast<TCorrectScoreDlg*>(modal)) {
        ++CorrectionDialogs;
        if (CorrectionChoice < 0) {
            QTest::mouseClick(correct->DeclineBtn, Qt::LeftButton);
        } else {
            correct->CorrectionList->setCurrentRow(CorrectionChoice);
            QTest::mouseClick(correct->CorrectBtn, Qt::LeftButton);
        }
        return;
    }
    if (modal && AnswerBox(modal)) return;
    // An unfamiliar modal widget stays open, and the board behind it is left alone.
    if (modal) return;
    TGameEngine& e = f_.Engine();
    if (f_.OKPanel2->isVisible() && f_.Tag == 0) {
        ++ScoreWaits;
        // While a score is awaited, GuessCount already includes the row being scored, so it serves
        // as the index here and as the row number given to Scorer.
        const TGuessRow& row = e.Guesses[e.GuessCount];
        const TPattern& guess = e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits;
        const auto [bulls, cows] = Scorer ? Scorer(guess, e.GuessCount) : TrueScore(guess);
        f_.SpinEdit1->setValue(bulls);
        f_.SpinEdit2->setValue(cows);
        QTest::mouseClick(f_.OKBtn2, Qt::LeftButton);
        return;
    }
    if (!f_.ScoreBtn->isVisible() || f_.Tag != -1) return;
    if (nextGuess_ < TypedGuesses.size()) {
        // The index advances before TypeGuess runs, so a tick nested in the typing cannot enter
        // the same guess twice.
        TypeGuess(TypedGuesses[nextGuess_++]);
    } else if (GuessFromBoard) {
        TypeGuess(ConsistentGuess());
    }
}

void TScriptedUser::TypeGuess(const QString& typed) {
    ++GuessWaits;
    // While a guess is awaited, GuessCount covers the finished rows only: with three on the board,
    // the text goes into row 4.
    QLineEdit* box = f_.GuessEdit(f_.Engine().GuessCount + 1);
    box->setFocus();
    box->selectAll();
    bool latin1 = true;
    // The limit is ASCII: a single é (233) sends the whole text through insert.
    for (QChar c : typed) latin1 &= c.unicode() < 128;
    // Characters beyond ASCII cannot be typed as key clicks: paste them.
    if (latin1) {
        QTest::keyClicks(box, typed);
    } else {
        box->insert(typed);
    }
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace zembra::ui
