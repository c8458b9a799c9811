// The whole window by keyboard: Tab and Shift+Tab visit every control in
// the layout's order without typing into the memos, a refused guess gives
// the focus back to the guess box, and a game in every role and scoring
// mode is played from Start to its closing message with keys alone.

#include <QAbstractButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "game_rig.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {

// A key pressed where the keyboard focus is, as a user presses it.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeModalWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

void Type(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClicks(target, text);
}

QString Describe(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return w->objectName() + QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    }
    return w->objectName();
}

// The controls the focus visits from the focused one, pressing the key until
// it comes back (at most 60 presses).
QStringList Visits(Qt::KeyboardModifiers modifiers) {
    QStringList visits;
    const QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 60; ++i) {
        Key(Qt::Key_Tab, modifiers);
        visits << Describe(QApplication::focusWidget());
        if (QApplication::focusWidget() == first) break;
    }
    return visits;
}

// Presses Tab until the focus is on w; false when it never gets there.
bool TabTo(const QWidget* w) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != w; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return QApplication::focusWidget() == w;
}

}  // namespace

class TKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void tabVisitsEveryControl_data();
    void tabVisitsEveryControl();
    void tabDuringGuessWait();
    void focusBackInGuessBoxAfterRefusal_data();
    void focusBackInGuessBoxAfterRefusal();
    void gameByKeyboardAlone_data();
    void gameByKeyboardAlone();
};

void TKeyboardTest::tabVisitsEveryControl_data() {
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("order");
    const QStringList start{
        QStringLiteral("RoleBox_item0 \"Hider (Computer will seek the number)\""),
        QStringLiteral("ShowPossibles \"Show progress hints while solving\""),
        QStringLiteral("StartBtn \"Start\""),
        QStringLiteral("Memo1"),
        QStringLiteral("PegsGrp_item1 \"4\""),
    };
    const QString repeats = QStringLiteral("RepeatsOK \"Repeated digitts within pattern OK\"");
    QTest::newRow("at start") << false << (start + QStringList{repeats});
    QTest::newRow("hints shown") << true
                                 << (start + QStringList{QStringLiteral("Memo3"),
                                                         QStringLiteral("Memo2"), repeats});
}

// From the first control round the window and back, both ways; the memos
// pass Tab on and keep their text.
void TKeyboardTest::tabVisitsEveryControl() {
    QFETCH(bool, hints);
    QFETCH(QStringList, order);
    TGameRig rig(0, 4, true, hints);
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    rig.f.RoleBox->button(0)->setFocus(Qt::OtherFocusReason);
    const QString help = rig.f.Memo1->toPlainText();
    const QString candidates = rig.f.Memo2->toPlainText();
    const QString status = rig.f.Memo3->toPlainText();

    QStringList forward = order.mid(1);
    forward << order.first();
    QCOMPARE(Visits(Qt::NoModifier), forward);
    QStringList backward = order;
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(Visits(Qt::ShiftModifier), backward);

    QCOMPARE(rig.f.Memo1->toPlainText(), help);
    QCOMPARE(rig.f.Memo2->toPlainText(), candidates);
    QCOMPARE(rig.f.Memo3->toPlainText(), status);
}

// While a guess is awaited the focus goes round the live controls: the
// guess box, the repeats box, Stop, the hints box and "Score this guess".
void TKeyboardTest::tabDuringGuessWait() {
    TGameRig rig(1, 4, true, false, TScriptedUser::TBoxes::Real);
    QStringList forward;
    QStringList backward;
    rig.user.Step = [&](TScriptedUser&) {
        if (Reactivated(rig.f)) return true;
        if (!forward.isEmpty() || !rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        forward = Visits(Qt::NoModifier);
        backward = Visits(Qt::ShiftModifier);
        rig.f.StopBtn->click();
        return true;
    };
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    rig.Start();
    const QStringList order{
        QStringLiteral("GuessEdit1"),
        QStringLiteral("RepeatsOK \"Repeated digitts within pattern OK\""),
        QStringLiteral("StopBtn \"Stop\""),
        QStringLiteral("ShowPossibles \"Show progress hints while solving\""),
        QStringLiteral("ScoreBtn \"      Score this guess\""),
    };
    QStringList expectedForward = order.mid(1);
    expectedForward << order.first();
    QCOMPARE(forward, expectedForward);
    QStringList expectedBackward = order;
    std::reverse(expectedBackward.begin(), expectedBackward.end());
    QCOMPARE(backward, expectedBackward);
    rig.ExpectEnded();
}

void TKeyboardTest::focusBackInGuessBoxAfterRefusal_data() {
    QTest::addColumn<bool>("byButton");  // else Enter in the box
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("first");  // refused, then completed by typing
    QTest::newRow("too short, Score this guess clicked") << true << true << QStringLiteral("12");
    QTest::newRow("too short, Enter") << false << true << QStringLiteral("12");
    // Repeats allowed when the table was built, then not: 1123 passes the
    // checks but is not in the table.
    QTest::newRow("not in the table") << true << false << QStringLiteral("12");
}

// After the refusal is acknowledged, typing goes on in the guess box.
void TKeyboardTest::focusBackInGuessBoxAfterRefusal() {
    QFETCH(bool, byButton);
    QFETCH(bool, repeats);
    QFETCH(QString, first);
    TGameRig rig(2, 4, true, false, TScriptedUser::TBoxes::Real);
    rig.user.SecretText = QStringLiteral("1234");
    int refusals = 0;
    QWidget* focusAfter = nullptr;
    QString typedAfter;
    int stage = 0;
    rig.user.Step = [&](TScriptedUser& user) {
        if (Reactivated(rig.f)) return true;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            user.Messages.push_back({TMessageKind::Plain, box->text(), {}});
            if (!box->text().startsWith(QStringLiteral("You solved"))) ++refusals;
            Key(Qt::Key_Return);
            return true;
        }
        if (modal || !rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        QLineEdit* edit = rig.f.GuessEdit(1);
        if (stage == 0) {
            stage = 1;
            if (!repeats) rig.f.RepeatsOK->setChecked(true);
            Type(repeats ? first : QStringLiteral("1123"));
            if (byButton) {
                QTest::mouseClick(rig.f.ScoreBtn, Qt::LeftButton);
            } else {
                Key(Qt::Key_Return);
            }
            return true;
        }
        if (stage == 1 && refusals > 0) {
            stage = 2;
            focusAfter = QApplication::focusWidget();
            if (!repeats) {
                edit->selectAll();
                Type(QStringLiteral("1234"));
            } else {
                Type(QStringLiteral("34"));
            }
            typedAfter = edit->text();
            Key(Qt::Key_Return);
            return true;
        }
        return false;
    };
    if (!repeats) rig.f.RepeatsOK->setChecked(false);
    rig.user.TypedGuesses << QStringLiteral("1234");  // should the keys go astray
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    rig.Start();
    QCOMPARE(refusals, 1);
    QCOMPARE(Describe(focusAfter), Describe(rig.f.GuessEdit(1)));
    QCOMPARE(typedAfter, QStringLiteral("1234"));
    QCOMPARE(rig.user.MessageTexts().last(),
             QStringLiteral("You solved it in 1 guesses, you win!"));
    rig.ExpectEnded();
}

void TKeyboardTest::gameByKeyboardAlone_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("mode");  // Hider only
    QTest::addColumn<QString>("closing");
    QTest::addColumn<int>("boxes");  // the closing message included; no refusal, no correction
    const QString computerWins = QStringLiteral("Solved it , I win in ");
    const QString userWins = QStringLiteral("You solved it in 2 guesses, you win!");
    // Keeping the pattern secret is acknowledged with a box of its own.
    QTest::newRow("Hider, pattern kept secret") << 0 << 0 << computerWins << 2;
    QTest::newRow("Hider, scores checked") << 0 << 1 << computerWins << 1;
    QTest::newRow("Hider, computer scores") << 0 << 2 << computerWins << 1;
    QTest::newRow("Seeker") << 1 << 0 << userWins << 1;
    QTest::newRow("Both") << 2 << 0 << userWins << 1;
}

// Role chosen with the arrow keys, Start pressed with Space, the dialogs
// answered with arrows, typing and Enter, scores typed into the spin edits
// reached with Shift+Tab, guesses typed into the box that has the focus, and
// every message box closed with Enter.
void TKeyboardTest::gameByKeyboardAlone() {
    QFETCH(int, role);
    QFETCH(int, mode);
    QFETCH(QString, closing);
    QFETCH(int, boxes);
    TGameRig rig(0, 4, true, true, TScriptedUser::TBoxes::Real);
    const QString secret = QStringLiteral("1234");
    QStringList texts;
    QStringList problems;  // checks made inside the game, reported after it
    auto expect = [&](bool ok, const QString& what) {
        if (!ok) problems << what;
    };
    int guesses = 0;
    // Should the keys go astray, the scripted user's clicks end the game.
    rig.user.ScoringMode = mode;
    rig.user.SecretText = secret;
    rig.user.GuessFromBoard = true;
    rig.user.Step = [&](TScriptedUser& user) {
        if (!problems.isEmpty()) return false;
        if (Reactivated(rig.f)) return true;
        QWidget* modal = QApplication::activeModalWidget();
        TGameEngine& e = rig.f.Engine();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            Key(Qt::Key_Return);
        } else if (modal == rig.f.GetHiderOptions()) {
            TRadioGroup* scoring = rig.f.GetHiderOptions()->ScoringTypegrp;
            expect(QApplication::focusWidget() == scoring->button(scoring->itemIndex()),
                   QStringLiteral("options dialog opens on the selected mode"));
            while (scoring->itemIndex() < mode) Key(Qt::Key_Down);
            while (scoring->itemIndex() > mode) Key(Qt::Key_Up);
            Key(Qt::Key_Return);
        } else if (modal == rig.f.PatternDlg()) {
            Type(secret);
            Key(Qt::Key_Return);
        } else if (modal) {
            expect(false, QStringLiteral("unexpected window ") + Describe(modal));
        } else if (rig.f.OKPanel2->isVisible() && rig.f.Tag == 0) {
            expect(QApplication::focusWidget() == rig.f.OKBtn2,
                   QStringLiteral("score wait opens on Enter score"));
            const TGuessRow& row = e.Guesses[e.GuessCount];
            user.SecretText = secret;
            const auto [bulls, cows] =
                user.TrueScore(e.Candidates[static_cast<std::size_t>(row.CandidateIndex)].Digits);
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            Key(Qt::Key_Tab, Qt::ShiftModifier);
            expect(QApplication::focusWidget() == rig.f.SpinEdit1,
                   QStringLiteral("Shift+Tab twice reaches the bulls"));
            Type(QString::number(bulls));
            Key(Qt::Key_Tab);
            Type(QString::number(cows));
            Key(Qt::Key_Tab);
            expect(QApplication::focusWidget() == rig.f.OKBtn2,
                   QStringLiteral("Tab twice from the bulls reaches Enter score"));
            Key(Qt::Key_Return);
        } else if (rig.f.ScoreBtn->isVisible() && rig.f.Tag == -1) {
            expect(QApplication::focusWidget() == rig.f.GuessEdit(e.GuessCount + 1),
                   QStringLiteral("guess wait opens on the guess box"));
            Type(++guesses == 1 ? QStringLiteral("5678")
                                : QString::fromStdString(e.PatternToText(e.Target)));
            Key(Qt::Key_Return);
        }
        return true;
    };
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    rig.f.RoleBox->button(0)->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < role; ++i) Key(Qt::Key_Down);
    QCOMPARE(rig.f.RoleBox->itemIndex(), role);
    QVERIFY(TabTo(rig.f.StartBtn));
    Key(Qt::Key_Space);  // the whole game runs inside the Start button's click
    QCOMPARE(problems, QStringList());
    QVERIFY2(!texts.isEmpty(), "no closing message");
    QVERIFY2(texts.last().startsWith(closing), qPrintable(texts.join(QStringLiteral(" | "))));
    QVERIFY2(texts.size() == boxes, qPrintable(texts.join(QStringLiteral(" | "))));
    rig.ExpectEnded();
}

QTEST_MAIN(TKeyboardTest)
#include "keyboard_test.moc"
