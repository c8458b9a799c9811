#pragma once
// The program's windows as start-up creates them, driven by a scripted user,
// for the whole-game, hostile-input, shut-down and soak tests; and the checks
// that a game has ended cleanly and that Start plays a game again.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/random.h"
#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "play/game_session.h"
#include "scripted_user.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window/main_window.h"

namespace zembra::ui::testing {

// The seed of every game a rig plays.
inline constexpr std::uint64_t RigSeed = 20261222;

// The offscreen platform does not always activate a window that opens over
// the main window, nor the main window when it closes again, where a desktop
// does both; true when the window that takes the input had to be activated
// (the caller waits for the next tick).
inline bool Reactivated(Tf& f) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* target = modal ? modal : &f;
    if (QApplication::activeWindow() == target) return false;
    target->activateWindow();
    return true;
}

struct TGameRig {
    Tf f;
    TPatternDlg pattern{f.Engine(), &f};
    TGetHiderOptions options{&f};
    TScriptedUser user;

    TGameRig(int role, int length, bool repeats, bool hints,
             TScriptedUser::TBoxes boxes = TScriptedUser::TBoxes::Hooked)
        : user(f, boxes) {
        // The window seeds the generator from the clock when it is created;
        // seeding it again here makes every game of a test reproducible.
        RandSeed(RigSeed);
        f.SetDialogs(&pattern, &options);
        f.Game().SetSelfScorePause(0);
        f.show();
        Settings(role, length, repeats, hints);
    }

    // The settings a user picks between games.
    void Settings(int role, int length, bool repeats, bool hints) {
        QTest::mouseClick(f.RoleBox->button(role), Qt::LeftButton);
        f.RoleBox->setItemIndex(role);
        if (f.PegsGrp->itemIndex() != length - MinPatternLength) {
            f.PegsGrp->setItemIndex(length - MinPatternLength);
            f.SizeGrpClick();
        }
        if (f.RepeatsOK->isChecked() != repeats) f.RepeatsOK->click();
        if (f.ShowPossibles->isChecked() != hints) f.ShowPossibles->click();
    }

    void Start() { QTest::mouseClick(f.StartBtn, Qt::LeftButton); }

    // Nothing of the game is left open: no wait, dialog or box, and the
    // settings are back.
    void ExpectEnded() {
        QVERIFY(!f.Game().Playing());
        QVERIFY(f.StartBtn->isEnabled());
        QVERIFY(f.PegsGrp->isEnabled());
        QVERIFY(f.RoleBox->isEnabled());
        QVERIFY(f.StopBtn->isHidden());
        QVERIFY(f.OKPanel2->isHidden());
        QVERIFY(!options.isVisible());
        QVERIFY(!pattern.isVisible());
        QCOMPARE(TMessageBoxes::OpenCount(), 0);
        QVERIFY(!TMessageBoxes::Suppressed());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(f.Engine().GuessCount <= f.Engine().MaxGuesses);
    }

    // Start works again: a Both game at the present length, solved at the
    // first guess.
    // The review of the game just ended, whose bar on the board shows from
    // its start until it is done, has arrived.
    void WaitForReview() { QTRY_VERIFY_WITH_TIMEOUT(!f.ReviewProgress->isVisible(), 30000); }

    void ExpectShortGamePlays() {
        user.Step = nullptr;
        user.CancelOptions = false;
        user.CancelSecret = false;
        user.AnswerBoxes = true;
        const int length = f.Engine().PatternLength;
        user.SecretText = QStringLiteral("123456").left(length);
        user.TypedGuesses = QStringList{user.SecretText};
        user.RestartTyping();
        user.GuessFromBoard = false;
        user.Messages.clear();
        if (!f.isVisible()) f.show();
        Settings(2, length, f.RepeatsOK->isChecked(), f.ShowPossibles->isChecked());
        Start();
        QCOMPARE(user.MessageTexts(),
                 QStringList{QStringLiteral("You solved it in 1 guesses, you win!")});
        ExpectEnded();
    }
};

}  // namespace zembra::ui::testing
