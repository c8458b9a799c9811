#include "play/game_control.h"

#include <QCheckBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <new>

#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "play/guess_review_job.h"
#include "widgets/memory_shortage.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window/guess_board.h"
#include "window/main_window.h"

namespace zembra::ui {

TGameControl::TGameControl(Tf& window) : f_(window), guessReview_(new TGuessReviewJob(this)) {
    f_.Panel1->installEventFilter(this);
}

TGameControl::~TGameControl() = default;

void TGameControl::ShowSecret() {
    f_.SecretBox->show();
    f_.Edit1->setText(QString::fromStdString(f_.Engine().PatternToText(f_.Engine().Target)));
}

void TGameControl::StartBtnClick() {
    if (playing_) return;  // StartBtn is disabled during a game; never nest one
    playing_ = true;
    closing_ = false;
    // The engine reports a shortage of memory with its state as it was; the
    // game ends with a message and the settings come back.
    try {
        if (StartSteps()) {
            switch (f_.RoleBox->itemIndex()) {
                case 0:
                    PlayComputerSeeks();
                    break;
                case 1:
                case 2:
                    PlayUserSeeks();
                    break;
                default:
                    EndSteps();
                    break;
            }
        }
    } catch (const std::bad_alloc&) {
        f_.Engine().Outcome = goStopped;
        f_.SetBusyCursor(false);
        TMessageBoxes::ShowMessage(&f_, NoMemoryForStep());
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

bool TGameControl::StartSteps() {
    TGameEngine& e = f_.Engine();
    f_.Board().ClearScoreMarks();
    f_.Board().ClearPairMarks();
    solvedRow_ = 0;
    f_.SetBusyCursor(true);
    f_.Memo1->hide();
    f_.Label1->show();
    f_.Label2->show();
    f_.StartBtn->setEnabled(false);
    f_.PegsGrp->setEnabled(false);
    f_.RoleBox->setEnabled(false);
    f_.SecretBox->hide();
    f_.ScoreBtn->hide();
    f_.SetPatternLength(e.PatternLength);
    try {
        // The new table is built beside the old one.
        if (!RoomFor(2 * TableBytes(e.PatternLength))) throw std::bad_alloc();
        e.BuildCandidates(e.TableSize);
    } catch (const std::bad_alloc&) {
        TMessageBoxes::ShowMessage(&f_, NoMemoryForLength(e.PatternLength));
        AbandonStart();
        return false;
    }
    e.Outcome = goPlaying;
    f_.SetBusyCursor(false);
    f_.Memo3->clear();
    f_.Tag = 0;
    ThinkTicks = 0;
    for (std::int32_t k = 1; k <= e.MaxGuesses; ++k) {
        f_.GuessEdit(k)->hide();
        f_.BullsLabel(k)->hide();
        f_.CowsLabel(k)->hide();
    }
    return true;
}

void TGameControl::EndSteps() {
    f_.StartBtn->setEnabled(true);
    // The focus left parked after the last score goes to Start, the next
    // game's first step.
    if (f_.focusWidget() == f_.FocusPark) f_.StartBtn->setFocus();
    f_.PegsGrp->setEnabled(true);
    f_.RoleBox->setEnabled(true);
    f_.StopBtn->hide();
}

// A dialog before the game was cancelled: the settings come back, nothing
// else of the Start steps is undone, no message.
void TGameControl::AbandonStart() {
    f_.SetBusyCursor(false);
    EndSteps();
}

void TGameControl::StopBtnClick() {
    f_.Engine().Outcome = goStopped;
    f_.Tag = 2;
    WakeWait();
}

void TGameControl::FormCloseQuery(bool& canClose) {
    canClose = true;
    f_.Tag = 2;
    f_.Engine().Outcome = goStopped;
    if (!playing_) return;
    closing_ = true;
    TMessageBoxes::SetSuppressed(true);
    for (QDialog* dialog :
         {static_cast<QDialog*>(f_.PatternDlg()), static_cast<QDialog*>(f_.GetHiderOptions()),
          correctionDialog_.data()}) {
        if (dialog && dialog->isVisible()) dialog->reject();
    }
    WakeWait();
}

int TGameControl::SpinValue(const QSpinBox* spin) {
    bool ok = false;
    const int value = spin->cleanText().toInt(&ok);
    if (!ok) return 0;
    return std::clamp(value, spin->minimum(), spin->maximum());
}

}  // namespace zembra::ui
