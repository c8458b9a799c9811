// Hostile input through the real window: pasted junk in the guess and secret
// boxes, odd spin-edit entries, bursts of clicks and keys, settings toggled
// inside every wait, a window squeezed to a few pixels, and the window closed
// in every state. Each case must leave a game that goes on or ends with its
// closing and end steps, and Start must play a game afterwards.

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include "core/random.h"
#include "game_rig.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {

using TBoxes = TScriptedUser::TBoxes;

// The refusal texts are compared whole in pastedGuess and pastedSecret, so every blank and line
// break counts, including the blank before the first "\n". Both name 4 digits, and the second also
// depends on repeats being allowed, so they only fit games set up that way.
const QString InvalidGuess4 =
    QStringLiteral("Enter 4 digits in boxes first \nthen click \"Score this guess\"\n");
const QString InvalidSecret4 =
    QStringLiteral("Enter or generate a secret number with 4 digits\nRepeated digits are allowed");

// What a user can click: a shown, enabled control of the window that has the
// input (a modal dialog or box blocks the others).
void UserClick(QWidget* w) {
    // QTest hands the click straight to the widget, past the blocking that a modal window imposes
    // on a real user. The checks here restore that: with a modal open, only widgets of that
    // modal's own window get the click, and a hidden or disabled one gets nothing.
    QWidget* modal = QApplication::activeModalWidget();
    if (!w->isVisible() || !w->isEnabled() || (modal && w->window() != modal)) return;
    QTest::mouseClick(w, Qt::LeftButton);
}

// A key pressed where the keyboard focus is.
void UserKey(Tf& f, Qt::Key key) {
    // With no focus widget the key goes to the open modal, and failing that to the main window, so
    // keyClick gets a real target even while focus is between windows.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (!target) target = &f;
    QTest::keyClick(target, key);
}

// Replaces the box's text by pasting, as Ctrl+V does.
void Paste(QLineEdit* box, const QString& text) {
    // Pasting takes the path of user input in QLineEdit, with its length limit and any validator,
    // which setText would partly pass by. Selecting everything first makes the paste replace the
    // old text instead of joining it.
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
}

bool IsClosingText(const QString& text) {
    static const QStringList prefixes = {
        QStringLiteral("Solved it , I win in "),  QStringLiteral("Too many guesses, you win"),
        QStringLiteral("You stopped me, I win!"), QStringLiteral("You scored incorrectly, I win!"),
        QStringLiteral("You solved it in "),      QStringLiteral("Too many guesses, I win!"),
        QStringLiteral("You gave up, I win!")};
    for (const QString& p : prefixes) {
        if (text.startsWith(p)) return true;
    }
    return false;
}

// At most one closing message, and nothing after it.
void ExpectAtMostOneClosing(const QStringList& texts) {
    // An empty list has no closings and passes. The second check calls last() only when one
    // closing was counted, so the list cannot be empty there. A failed QVERIFY2 leaves just this
    // helper: the test is marked as failed, but its caller runs on.
    const qsizetype closings = std::count_if(texts.begin(), texts.end(), IsClosingText);
    QVERIFY2(closings <= 1, qPrintable(texts.join(QStringLiteral(" | "))));
    if (closings == 1)
        QVERIFY2(IsClosingText(texts.last()), qPrintable(texts.join(QStringLiteral(" | "))));
}

// The states a step of the scripted user can find the game in.
enum class TState { OptionsDialog, SecretDialog, ScoreWait, GuessWait, MessageBox, Playing };

// Dialogs and message boxes are recognised by the active modal widget, the waits by its absence
// together with a visible control and the value of Tag. Steps ask this on each tick, since the
// scripted user can be called in any phase of a game.
bool In(TGameRig& rig, TState state) {
    QWidget* modal = QApplication::activeModalWidget();
    switch (state) {
        case TState::OptionsDialog:
            return modal == &rig.options;
        case TState::SecretDialog:
            return modal == &rig.pattern;
        case TState::ScoreWait:
            // Both signs are needed: the visible panel alone does not make a score wait, Tag must
            // be 0 as well. The guess wait below is told apart by its own button and a Tag of -1.
            return !modal && rig.f.OKPanel2->isVisible() && rig.f.Tag == 0;
        case TState::GuessWait:
            return !modal && rig.f.ScoreBtn->isVisible() && rig.f.Tag == -1;
        case TState::MessageBox:
            return qobject_cast<QMessageBox*>(modal) != nullptr;
        case TState::Playing:
            // The broadest state: it looks at no panel, so it also holds inside a score or guess
            // wait. A test that needs a narrower moment adds its own condition, such as a least
            // GuessCount.
            return !modal && rig.f.Game().Playing();
    }
    // Reached only by a value outside the enumerators. The switch has no default label, so a
    // compiler that warns about unhandled enumerators can point here when a state is added.
    return false;
}

// A game set-up: role, scoring mode, strength and length.
struct TSetup {
    // Roles are 0 Hider, 1 Seeker and 2 Both. Modes are 0 for scores taken as entered, 1 for
    // scores checked and 2 for self-scored play; Strength is the level less 1. The rows of
    // closeInEveryState_data fill these members by position, so their order must stay, and an
    // empty {} gives a 4-digit Hider game.
    int Role = 0;
    int Mode = 0;
    int Strength = 0;
    int Length = 4;
};

}  // namespace

// Each test builds its own TGameRig, brings in the odd input through the scripted user's Step, and
// then calls ExpectEnded and ExpectShortGamePlays, in that order: first that the game came to its
// end, then that the same window can still play another.
class THostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // By default Qt quits the application when its last window closes. The closing tests go on
        // to play a game in the same process, so that must be off.
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }
    // QTest calls init before each data row, so a row starts from the same seed whether it runs
    // alone or after others.
    void init() { RandSeed(20260107); }

    void pastedGuess_data();
    void pastedGuess();
    void pastedSecret_data();
    void pastedSecret();
    void spinEditEntry_data();
    void spinEditEntry();
    void scoreEntryOutsideScoreWait();
    void burstInEveryState_data();
    void burstInEveryState();
    void settingsToggledInEveryWait_data();
    void settingsToggledInEveryWait();
    void tinyWindowDuringGame_data();
    void tinyWindowDuringGame();
    void closeInEveryState_data();
    void closeInEveryState();
};

// ---- The guess box ----

void THostileInputTest::pastedGuess_data() {
    // The rows draw one line: blanks and control characters up to U+0020 are forgiven around the
    // guess but not inside it, and the no-break space, U+00A0, is not forgiven even there. What
    // remains must be exactly four digits from 0 to 9.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("accepted");
    const QString blanks(5000, QLatin1Char(' '));
    QTest::newRow("10,000 digits") << QString(10000, QLatin1Char('7')) << false;
    QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('x')) << false;
    // 10,004 characters, of which only the middle four matter; a box that cut its text to four
    // before trimming would be left with blanks and refuse the guess.
    QTest::newRow("10,000 blanks around a guess")
        << blanks + QStringLiteral("1234") + blanks << true;
    QTest::newRow("control characters inside") << QStringLiteral("1\u00012\u001f34") << false;
    QTest::newRow("control characters around") << QStringLiteral("\u0001\u00021234\u001f") << true;
    // QString stores its length, so the NUL is an ordinary first character here and does not end
    // the text.
    QTest::newRow("NUL before") << QString(QChar(0)) + QStringLiteral("1234") << true;
    QTest::newRow("tab inside") << QStringLiteral("12\t34") << false;
    QTest::newRow("tabs and newlines around") << QStringLiteral("\t\n1234\r\n") << true;
    QTest::newRow("newline inside") << QStringLiteral("12\n34") << false;
    QTest::newRow("DEL character") << QStringLiteral("123\u007f") << false;
    QTest::newRow("no-break space around") << QStringLiteral("\u00a01234\u00a0") << false;
    // Unicode classes these as decimal digits, so QChar::isDigit is true for them; only a check
    // against '0' to '9' refuses them.
    QTest::newRow("Devanagari digits") << QStringLiteral("\u0967\u0968\u0969\u096a") << false;
    QTest::newRow("superscript digits") << QStringLiteral("\u00b9\u00b2\u00b3\u2074") << false;
    // Two digits and a surrogate pair make four UTF-16 code units, so a check of the length alone
    // would let this pass.
    QTest::newRow("emoji, four code units") << QStringLiteral("12\U0001F600") << false;
    QTest::newRow("lone surrogate") << QStringLiteral("123") + QChar(0xD800) << false;
    // Four characters that QString::toInt would read as 123, so a check by conversion to a number
    // would not be enough.
    QTest::newRow("plus sign") << QStringLiteral("+123") << false;
    QTest::newRow("minus sign before four digits") << QStringLiteral("-1234") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("only blanks") << QStringLiteral("    ") << false;
}

// The pasted text is sent once, at the first guess wait; after that the scripted user plays 5678,
// the secret. The count in the closing message thus tells what became of the paste: an accepted
// 1234 is guess 1 and 5678 guess 2, while a refused paste leaves 5678 as guess 1.
void THostileInputTest::pastedGuess() {
    QFETCH(QString, pasted);
    QFETCH(bool, accepted);
    TGameRig rig(2, 4, true, true);
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << QStringLiteral("5678");
    bool done = false;
    QString inBox;
    rig.user.Step = [&](TScriptedUser&) {
        // Returning false leaves the tick to the scripted user's usual answers, true says that the
        // step has dealt with it. The flag is set before the paste, so a tick that comes while the
        // input is handled does not paste again.
        if (done || !In(rig, TState::GuessWait)) return false;
        done = true;
        QLineEdit* box = rig.f.GuessEdit(1);
        Paste(box, pasted);
        inBox = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    };
    rig.Start();
    QVERIFY(done);
    const QStringList texts = rig.user.MessageTexts();
    if (accepted) {
        QCOMPARE(texts, QStringList{QStringLiteral("You solved it in 2 guesses, you win!")});
        QVERIFY(rig.user.StatusLines().contains(QStringLiteral("User guess: 1234")));
    } else {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(texts, (QStringList{InvalidGuess4,
                                     QStringLiteral("You solved it in 1 guesses, you win!")}));
        // A refused guess must not use up a row: the game was solved in row 1, so row 2 shows no
        // score.
        QVERIFY(!rig.f.BullsLabel(2)->isVisible());
    }
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// ---- The secret box of the secret-pattern dialog ----

void THostileInputTest::pastedSecret_data() {
    // This box is stricter than the guess box at the front and looser at the end. Only the first
    // four characters count: "4321" with a tab and newline behind it is taken, whereas a tab in
    // front leaves "\t432" and is refused.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("secret");  // empty: refused
    QTest::newRow("10,000 digits")
        << QStringLiteral("4321") + QString(9996, QLatin1Char('9')) << QStringLiteral("4321");
    QTest::newRow("10,000 letters") << QString(10000, QLatin1Char('q')) << QString();
    QTest::newRow("control character before") << QStringLiteral("\u00014321") << QString();
    QTest::newRow("tab and newline after") << QStringLiteral("4321\t\n") << QStringLiteral("4321");
    QTest::newRow("tab before") << QStringLiteral("\t4321") << QString();
    QTest::newRow("newline inside") << QStringLiteral("43\n21") << QString();
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0664\u0663\u0662\u0661") << QString();
    QTest::newRow("full-width digits") << QStringLiteral("\uff14\uff13\uff12\uff11") << QString();
    QTest::newRow("minus sign") << QStringLiteral("-4321") << QString();
    // Three digits and a surrogate pair are five code units; the first four end in half of the
    // pair, which is no digit.
    QTest::newRow("emoji after three digits") << QStringLiteral("432\U0001F600") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void THostileInputTest::pastedSecret() {
    QFETCH(QString, pasted);
    QFETCH(QString, secret);
    TGameRig rig(2, 4, true, false);
    rig.user.SecretText = QStringLiteral("5678");
    // The first guess is the secret the game should hold, so every row is solved in one guess.
    // After a refusal the scripted user enters its own 5678, and the only difference in the
    // messages is the warning in front.
    rig.user.TypedGuesses << (secret.isEmpty() ? QStringLiteral("5678") : secret);
    bool done = false;
    rig.user.Step = [&](TScriptedUser&) {
        if (done || !In(rig, TState::SecretDialog)) return false;
        done = true;
        Paste(rig.pattern.Edit1, pasted);
        QTest::mouseClick(rig.pattern.OKBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QVERIFY(done);
    QStringList expected{QStringLiteral("You solved it in 1 guesses, you win!")};
    if (secret.isEmpty()) expected.prepend(InvalidSecret4);
    QCOMPARE(rig.user.MessageTexts(), expected);
    // The main window's box shows the secret the game took, so a pasted text that was cut wrongly
    // is caught here as well.
    QCOMPARE(rig.f.Edit1->text(), secret.isEmpty() ? QStringLiteral("5678") : secret);
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// ---- The score panel's spin edits ----

void THostileInputTest::spinEditEntry_data() {
    // The last column is the value taken after typing key by key, where a key that would make the
    // entry invalid is dropped. For "-1" the minus goes and 1 stays; for "35" the 3 stays, as 35
    // would pass the maximum; "9" is dropped whole, and the emptied box counts as 0.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<int>("bulls");
    QTest::newRow("emptied") << QString() << true << 0;
    QTest::newRow("minus sign only") << QStringLiteral("-") << true << 0;
    QTest::newRow("plus sign only") << QStringLiteral("+") << true << 0;
    QTest::newRow("minus one") << QStringLiteral("-1") << true << 1;
    QTest::newRow("above the maximum") << QStringLiteral("9") << true << 0;
    QTest::newRow("two digits above the maximum") << QStringLiteral("35") << true << 3;
    QTest::newRow("letters") << QStringLiteral("ab") << true << 0;
    QTest::newRow("digit typed behind the value") << QStringLiteral("3") << false << 3;
    QTest::newRow("a valid entry") << QStringLiteral("3") << true << 3;
}

// The first score is typed into SpinEdit1 (cows 1) in the mode that takes
// scores as entered; the second score wait is stopped.
void THostileInputTest::spinEditEntry() {
    QFETCH(QString, typed);
    QFETCH(bool, clearFirst);
    QFETCH(int, bulls);
    TGameRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    int waits = 0;
    rig.user.Step = [&](TScriptedUser&) {
        if (!In(rig, TState::ScoreWait)) return false;
        // The count goes up on each tick that finds a score wait, so the first tick must end the
        // first wait. The later check for exactly 2 shows that the odd entry was accepted and the
        // game went on to another guess.
        if (++waits == 2) {
            UserClick(rig.f.StopBtn);
            return true;
        }
        rig.f.SpinEdit2->setValue(1);
        rig.f.SpinEdit1->setFocus();
        if (clearFirst) {
            // The value is removed with keys and not by a call, so that the spin edit handles an
            // emptied text as it would from a user.
            QTest::keyClick(rig.f.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(rig.f.SpinEdit1, Qt::Key_Backspace);
        } else {
            QTest::keyClick(rig.f.SpinEdit1, Qt::Key_End);
        }
        QTest::keyClicks(rig.f.SpinEdit1, typed);
        UserClick(rig.f.OKBtn2);
        return true;
    };
    rig.Start();
    QCOMPARE(waits, 2);
    // Rows are counted from 1, in the engine as on the board. The engine's figures and the labels
    // are both checked, so the two cannot drift apart.
    const TGuessRow& row = rig.f.Engine().Guesses[1];
    QCOMPARE(row.Bulls, bulls);
    QCOMPARE(row.Cows, 1);
    QCOMPARE(rig.f.BullsLabel(1)->text(), QString::number(bulls));
    QCOMPARE(rig.f.CowsLabel(1)->text(), QStringLiteral("1"));
    // Only the last message is compared, because a game that takes scores as entered may show a
    // box of its own before play.
    QCOMPARE(rig.user.MessageTexts().last(), QStringLiteral("You stopped me, I win!"));
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// "Enter score" pressed while no score is awaited (during a guess wait, and
// between games) takes nothing and ends no wait.
void THostileInputTest::scoreEntryOutsideScoreWait() {
    TGameRig rig(2, 4, true, false);
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << QStringLiteral("1234") << QStringLiteral("5678");
    int pressesInGuessWait = 0;
    int tagAfterPresses = 0;
    rig.user.Step = [&](TScriptedUser&) {
        if (!In(rig, TState::GuessWait) || pressesInGuessWait > 0) return false;
        // Three bulls and one cow cannot occur with four digits, and the true score of 1234
        // against 5678 is 0 and 0. If any press were taken, row 1 would show the difference.
        rig.f.SpinEdit1->setValue(3);
        rig.f.SpinEdit2->setValue(1);
        // click() also works on a hidden button, as long as it is enabled; UserClick would do
        // nothing there and the test would prove nothing.
        for (int i = 0; i < 5; ++i) rig.f.OKBtn2->click();
        pressesInGuessWait = 5;
        // Tag is read right after the presses, before the scripted user answers: still -1 means
        // that the guess wait was not ended by them.
        tagAfterPresses = rig.f.Tag;
        return false;
    };
    rig.Start();
    QCOMPARE(pressesInGuessWait, 5);
    QCOMPARE(tagAfterPresses, -1);
    QCOMPARE(rig.user.MessageTexts(),
             QStringList{QStringLiteral("You solved it in 2 guesses, you win!")});
    QCOMPARE(rig.f.BullsLabel(1)->text(), QStringLiteral("0"));
    QCOMPARE(rig.f.Engine().Guesses[1].Bulls, 0);

    // Now the same between games: the last row's label and the guess count must stay as the
    // finished game left them.
    const QString before = rig.f.BullsLabel(2)->text();
    rig.f.SpinEdit1->setValue(2);
    for (int i = 0; i < 5; ++i) rig.f.OKBtn2->click();
    QCOMPARE(rig.f.BullsLabel(2)->text(), before);
    QCOMPARE(rig.f.Engine().GuessCount, 2);
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// ---- Bursts of clicks and keys ----

namespace {
// The first three kinds act as a user can, through UserClick or UserKey. DirectCalls runs the
// handlers even where their buttons are hidden, disabled or blocked by a dialog, so the handlers'
// own checks have to hold.
enum class TBurst { Clicks, StopClicks, EnterEscape, DirectCalls };

// A click on Start can run a whole game, with its dialogs and waits, before it returns. The next
// click of the burst may therefore land in a quite different state from the one the burst began
// in.
void RunBurst(TGameRig& rig, TBurst burst) {
    Tf& f = rig.f;
    for (int i = 0; i < 10; ++i) {
        switch (burst) {
            case TBurst::Clicks:
                UserClick(f.StartBtn);
                UserClick(f.OKBtn2);
                UserClick(f.ScoreBtn);
                break;
            case TBurst::StopClicks:
                UserClick(f.StopBtn);
                break;
            case TBurst::EnterEscape:
                // Return on even rounds and Escape on odd ones, each sent to whatever has the
                // focus by then, so one round may open a dialog and the next dismiss it.
                UserKey(f, i % 2 == 0 ? Qt::Key_Return : Qt::Key_Escape);
                break;
            case TBurst::DirectCalls:
                f.StartBtnClick();
                f.OKBtn2Click();
                f.ScoreBtnClick();
                break;
        }
    }
}
}  // namespace

void THostileInputTest::burstInEveryState_data() {
    // Enum values travel through the table as int, which QTest knows without a metatype
    // declaration, and are cast back in the test.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("burst");
    const struct {
        const char* Name;
        TState State;
        int Role;
        int Mode;
    } states[] = {
        {"options dialog", TState::OptionsDialog, 0, 1},
        {"secret dialog", TState::SecretDialog, 0, 1},
        {"score wait, scores taken as entered", TState::ScoreWait, 0, 0},
        {"score wait, scores checked", TState::ScoreWait, 0, 1},
        {"self-scored play", TState::Playing, 0, 2},
        {"guess wait", TState::GuessWait, 1, 0},
        {"message box", TState::MessageBox, 0, 0},
        {"between games", TState::Playing, -1, 0},
    };
    const struct {
        const char* Name;
        TBurst Burst;
    } bursts[] = {{"clicks", TBurst::Clicks},
                  {"Stop clicks", TBurst::StopClicks},
                  {"Enter and Escape", TBurst::EnterEscape},
                  {"handlers called directly", TBurst::DirectCalls}};
    for (const auto& s : states) {
        for (const auto& b : bursts) {
            // Eight states with four bursts each make 32 rows. A role of -1 marks the rows between
            // games; the test handles those apart and does not look at their state.
            QTest::addRow("%s, %s", s.Name, b.Name)
                << int(s.State) << s.Role << s.Mode << int(b.Burst);
        }
    }
}

void THostileInputTest::burstInEveryState() {
    QFETCH(int, state);
    QFETCH(int, role);
    QFETCH(int, mode);
    QFETCH(int, burst);
    // The role -1 would be no valid setting, so it becomes 0 here. Real boxes are needed because
    // the message box state is recognised by an actual QMessageBox.
    TGameRig rig(std::max(role, 0), 4, true, false, TBoxes::Real);
    rig.user.ScoringMode = mode;
    rig.user.Strength = 1;
    rig.user.GuessFromBoard = true;
    // Self-scored play pauses a little after each score, so that the burst
    // finds it inside a shown score.
    rig.f.Game().SetSelfScorePause(mode == 2 ? 5 : 0);
    if (role < 0) {  // between games: before the first and after a game
        RunBurst(rig, TBurst(burst));
        rig.ExpectEnded();
        rig.ExpectShortGamePlays();
        rig.user.GuessFromBoard = true;  // a Start in the burst plays a Both game
        RunBurst(rig, TBurst(burst));
        rig.ExpectEnded();
        rig.ExpectShortGamePlays();
        return;
    }
    bool fired = false;
    bool inBurst = false;
    rig.user.Step = [&](TScriptedUser&) {
        // The burst's clicks can let the scripted user tick again before RunBurst returns. Without
        // inBurst the burst would start anew inside itself; fired is set only when it has run
        // through, which is what the check after Start proves.
        if (fired || inBurst || !In(rig, TState(state))) return false;
        // The self-scored game is caught inside a shown score.
        if (TState(state) == TState::Playing && rig.f.Engine().GuessCount < 1) return false;
        inBurst = true;
        RunBurst(rig, TBurst(burst));
        inBurst = false;
        fired = true;
        return true;
    };
    rig.Start();
    QVERIFY(fired);
    // No closing at all is accepted too, since Escape can dismiss a dialog before play begins.
    ExpectAtMostOneClosing(rig.user.MessageTexts());
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// ---- The repeat rule and the hint switch toggled inside the waits ----

void THostileInputTest::settingsToggledInEveryWait_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("repeats");
    for (bool repeats : {true, false}) {
        const char* rule = repeats ? "repeats" : "no repeats";
        QTest::addRow("Hider, scores taken as entered, %s", rule) << 0 << 0 << repeats;
        QTest::addRow("Hider, scores checked, %s", rule) << 0 << 1 << repeats;
        QTest::addRow("Hider, self-scored, %s", rule) << 0 << 2 << repeats;
        QTest::addRow("Seeker, %s", rule) << 1 << 0 << repeats;
        QTest::addRow("Both, %s", rule) << 2 << 0 << repeats;
    }
}

// Every tick of the scripted user inside a wait, a dialog or a shown score
// flips both check boxes before it answers; scores stay truthful.
void THostileInputTest::settingsToggledInEveryWait() {
    QFETCH(int, role);
    QFETCH(int, mode);
    QFETCH(bool, repeats);
    TGameRig rig(role, 4, repeats, true);
    rig.user.ScoringMode = mode;
    rig.user.Strength = 2;
    // Without a repeated digit the secret is valid under either repeat rule, so flipping the rule
    // gives no ground to refuse it.
    rig.user.SecretText = QStringLiteral("2468");
    rig.user.GuessFromBoard = true;
    int toggles = 0;
    // The step returns false each time, so the scripted user still answers the same tick, now with
    // both boxes flipped.
    rig.user.Step = [&](TScriptedUser&) {
        if (!rig.f.Game().Playing()) return false;
        rig.f.RepeatsOK->click();
        rig.f.ShowPossibles->click();
        ++toggles;
        return false;
    };
    rig.Start();
    QVERIFY(toggles > 0);
    const QStringList texts = rig.user.MessageTexts();
    ExpectAtMostOneClosing(texts);
    QVERIFY2(!texts.isEmpty() && IsClosingText(texts.last()),
             qPrintable(texts.join(QStringLiteral(" | "))));
    // The scores are truthful, so this message would mean that a flipped repeat rule had reached
    // the running game and ruled out the real secret. The next two checks show that no flip was
    // taken for a Stop.
    QVERIFY(!texts.contains(QStringLiteral("You scored incorrectly, I win!")));
    QVERIFY(!texts.contains(QStringLiteral("You gave up, I win!")));
    QVERIFY(!texts.contains(QStringLiteral("You stopped me, I win!")));
    rig.ExpectEnded();
    // An odd number of flips leaves the box the wrong way round, and one click then restores it;
    // after an even number nothing is to be done.
    if (rig.f.RepeatsOK->isChecked() != repeats) rig.f.RepeatsOK->click();
    rig.ExpectShortGamePlays();
}

// ---- A window squeezed to a few pixels ----

void THostileInputTest::tinyWindowDuringGame_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("nextLength");
    QTest::newRow("score wait, then 6 digits") << int(TState::ScoreWait) << 0 << 6;
    QTest::newRow("guess wait, then 3 digits") << int(TState::GuessWait) << 1 << 3;
    QTest::newRow("secret dialog, then 5 digits") << int(TState::SecretDialog) << 2 << 5;
}

void THostileInputTest::tinyWindowDuringGame() {
    QFETCH(int, state);
    QFETCH(int, role);
    QFETCH(int, nextLength);
    TGameRig rig(role, 4, true, true);
    rig.user.ScoringMode = 1;
    rig.user.SecretText = QStringLiteral("1357");
    rig.user.GuessFromBoard = true;
    // As small as the window goes: its scroll area's least size.
    auto tiny = [&] { return rig.f.height() <= std::max(5, rig.f.minimumSizeHint().height()); };
    bool squeezed = false;
    rig.user.Step = [&](TScriptedUser&) {
        // The squeeze takes several ticks, as the window system may apply each change later. A
        // maximised window is restored first, then resized; only a tick that finds it tiny sets
        // the flag and lets the scripted user play on.
        if (squeezed || !In(rig, TState(state))) return false;
        if (rig.f.isMaximized()) {
            rig.f.showNormal();
        } else if (!tiny()) {
            rig.f.resize(rig.f.width(), 5);
        } else {
            squeezed = true;
            return false;
        }
        return true;
    };
    rig.Start();
    QVERIFY(squeezed);
    // Checked after the game, so the window must also have stayed small while rows and panels were
    // shown.
    QVERIFY(rig.f.height() < 100);
    QVERIFY(IsClosingText(rig.user.MessageTexts().last()));
    rig.ExpectEnded();

    // A length change in the squeezed window, then a full game there: every
    // row the game uses has room of its own on Panel1, below the one before.
    rig.user.Step = nullptr;
    // Without this the check of the last message could be met by the first game's closing. The
    // second game is a Seeker game whatever role the first had, and its length differs from 4, so
    // the board is laid out anew in the small window.
    rig.user.Messages.clear();
    rig.Settings(1, nextLength, true, true);
    rig.Start();
    QVERIFY(IsClosingText(rig.user.MessageTexts().last()));
    rig.ExpectEnded();
    const int panelHeight = rig.f.Panel1->height();
    for (int k = 1; k <= rig.f.Engine().GuessCount; ++k) {
        const QRect box = rig.f.GuessEdit(k)->geometry();
        // QRect::bottom() is the last row of pixels inside, top + height - 1. A box at 0 of height
        // 20 ends at 19, so it fits a panel of height 20, and the next box may begin at 20.
        QVERIFY2(box.height() > 0 && box.top() >= 0 && box.bottom() < panelHeight,
                 qPrintable(QStringLiteral("row %1 at %2, height %3, panel %4")
                                .arg(k)
                                .arg(box.top())
                                .arg(box.height())
                                .arg(panelHeight)));
        if (k > 1) QVERIFY(box.top() > rig.f.GuessEdit(k - 1)->geometry().bottom());
    }
    rig.ExpectShortGamePlays();
}

// ---- Closing the window in every state ----

namespace {
// Finer than TState: message boxes are listed by what they say, and two places are not met by a
// step at all, BeforeAnyGame and Thinking.
enum class TCloseAt {
    BeforeAnyGame,
    OptionsDialog,
    SecretDialog,
    SecretWarningBox,
    HiddenScoreMessage,
    ScoreWait,
    OopsBox,
    SelfScoredScore,
    GuessWait,
    InvalidGuessBox,
    MissingGuessBox,
    ClosingBox,
    Thinking,
};
}  // namespace

void THostileInputTest::closeInEveryState_data() {
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("strength");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("realBoxes");
    auto row = [](const char* name, TCloseAt where, TSetup s, bool real) {
        QTest::newRow(name) << int(where) << s.Role << s.Mode << s.Strength << s.Length << real;
    };
    row("before any game", TCloseAt::BeforeAnyGame, {}, false);
    row("options dialog", TCloseAt::OptionsDialog, {0, 1, 0, 4}, false);
    row("secret dialog, Hider", TCloseAt::SecretDialog, {0, 1, 0, 4}, false);
    row("secret dialog, Both", TCloseAt::SecretDialog, {2, 0, 0, 4}, false);
    // Rows that close the window over a message box need real boxes, since the box must be open at
    // that moment; the other rows use hooked ones.
    row("invalid-secret box in the secret dialog", TCloseAt::SecretWarningBox, {2, 0, 0, 4}, true);
    row("box before a hidden-secret game", TCloseAt::HiddenScoreMessage, {0, 0, 0, 4}, true);
    row("score wait, scores taken as entered", TCloseAt::ScoreWait, {0, 0, 1, 4}, false);
    row("score wait, scores checked", TCloseAt::ScoreWait, {0, 1, 1, 4}, false);
    row("scoring-error box", TCloseAt::OopsBox, {0, 1, 1, 4}, true);
    row("self-scored score shown", TCloseAt::SelfScoredScore, {0, 2, 1, 4}, false);
    row("guess wait, Seeker", TCloseAt::GuessWait, {1, 0, 0, 4}, false);
    row("guess wait, Both", TCloseAt::GuessWait, {2, 0, 0, 4}, false);
    row("invalid-guess box", TCloseAt::InvalidGuessBox, {2, 0, 0, 4}, true);
    row("guess-missing box", TCloseAt::MissingGuessBox, {2, 0, 0, 4}, true);
    row("closing box, Hider", TCloseAt::ClosingBox, {0, 2, 0, 4}, true);
    row("closing box, Seeker", TCloseAt::ClosingBox, {1, 0, 0, 4}, true);
    row("computer thinking, 4 digits level 2", TCloseAt::Thinking, {0, 0, 1, 4}, false);
    row("computer thinking, 5 digits level 3", TCloseAt::Thinking, {0, 2, 2, 5}, false);
}

void THostileInputTest::closeInEveryState() {
    QFETCH(int, where);
    QFETCH(int, role);
    QFETCH(int, mode);
    QFETCH(int, strength);
    QFETCH(int, length);
    QFETCH(bool, realBoxes);
    const TCloseAt at = TCloseAt(where);
    // MissingGuessBox starts without repeats, so that a guess with a repeated digit can later be
    // missing from the game's table.
    TGameRig rig(role, length, at != TCloseAt::MissingGuessBox, true,
                 realBoxes ? TBoxes::Real : TBoxes::Hooked);
    rig.user.ScoringMode = mode;
    rig.user.Strength = strength;
    rig.user.SecretText = QStringLiteral("13579").left(length);
    rig.user.GuessFromBoard = true;
    // Self-scored play has no wait for the user, so the pause gives the scripted user a tick while
    // a score is shown.
    rig.f.Game().SetSelfScorePause(mode == 2 ? 5 : 0);
    if (at == TCloseAt::InvalidGuessBox) rig.user.TypedGuesses << QStringLiteral("12");
    if (at == TCloseAt::SecretWarningBox) rig.user.SecretText = QStringLiteral("12");
    if (at == TCloseAt::OopsBox) {
        rig.user.Scorer = [&](const TPattern& guess, int) {
            const auto [b, c] = rig.user.TrueScore(guess);
            // A score that differs from the truth by one and is never negative: 2 bulls and 1 cow
            // become 1 and 1, 0 and 0 become 0 and 1, 0 and 2 become 0 and 1.
            return b > 0 ? std::pair{b - 1, c} : std::pair{b, c == 0 ? 1 : c - 1};
        };
    }
    if (at == TCloseAt::BeforeAnyGame) {
        QVERIFY(rig.f.close());
        QVERIFY(!rig.f.isVisible());
        rig.ExpectEnded();
        rig.ExpectShortGamePlays();
        return;
    }

    bool closed = false;
    std::size_t messagesAtClose = 0;
    bool boxAfterClose = false;
    // The flag and the count are set before close(), because closing can call back into the step
    // and the log handler. Both then see that the window is closed, and a message that the closing
    // itself brings up shows as a difference from the count.
    auto closeNow = [&] {
        closed = true;
        messagesAtClose = rig.user.Messages.size();
        rig.f.close();
    };
    // The message boxes share one class, so they are told apart by how their text begins. With no
    // box open, or another dialog on top, the answer is false.
    auto boxStartsWith = [](const char* prefix) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box && box->text().startsWith(QString::fromUtf8(prefix));
    };
    // Thinking: closed from inside the engine's elimination step, which logs
    // its line before the computer chooses (the second time at level 3, so
    // that the minimax is what follows).
    int possiblesLines = 0;
    QObject::connect(rig.f.Memo3, &QPlainTextEdit::textChanged, &rig.user, [&] {
        if (closed || at != TCloseAt::Thinking) return;
        // textChanged comes for any change of the log, so only its last line is looked at.
        if (!rig.f.Memo3->toPlainText()
                 .section(QLatin1Char('\n'), -1)
                 .startsWith(QStringLiteral("Possibles down from")))
            return;
        if (++possiblesLines == (strength == 2 ? 2 : 1)) closeNow();
    });
    rig.user.Step = [&](TScriptedUser& user) {
        if (closed) {
            // Nothing may wait for an answer once the window has closed.
            if (In(rig, TState::MessageBox)) boxAfterClose = true;
            return false;
        }
        bool here = false;
        switch (at) {
            case TCloseAt::OptionsDialog:
                here = In(rig, TState::OptionsDialog);
                break;
            case TCloseAt::SecretDialog:
                here = In(rig, TState::SecretDialog);
                break;
            case TCloseAt::SecretWarningBox:
                here = boxStartsWith("Enter or generate a secret number");
                break;
            case TCloseAt::HiddenScoreMessage:
                here = boxStartsWith("You have chosen to keep");
                break;
            case TCloseAt::ScoreWait:
                // In a score wait the count includes the guess being scored, so 2 means that one
                // score was already taken before the window closes.
                here = In(rig, TState::ScoreWait) && rig.f.Engine().GuessCount == 2;
                break;
            case TCloseAt::OopsBox:
                here = boxStartsWith("Oops");
                break;
            case TCloseAt::SelfScoredScore:
                here = In(rig, TState::Playing) && rig.f.Engine().GuessCount >= 2;
                break;
            case TCloseAt::GuessWait:
                // In a guess wait the count holds the guesses already made, so this is the wait
                // for the second one.
                here = In(rig, TState::GuessWait) && rig.f.Engine().GuessCount == 1;
                break;
            case TCloseAt::InvalidGuessBox:
                here = boxStartsWith("Enter 4 digits");
                break;
            case TCloseAt::MissingGuessBox:
                // The first guess wait allows repeats while the table stays as it was built, and
                // has 1123 typed: valid as input, yet not in the table. The check box, now on,
                // keeps this from running again, and a later tick finds the box that reports it.
                if (In(rig, TState::GuessWait) && !rig.f.RepeatsOK->isChecked()) {
                    rig.f.RepeatsOK->click();  // the table has no repeated digits
                    user.TypedGuesses = QStringList{QStringLiteral("1123")};
                    user.RestartTyping();
                    return false;
                }
                here = boxStartsWith("System error 2");
                break;
            case TCloseAt::ClosingBox:
                here = boxStartsWith("Solved it") || boxStartsWith("Too many") ||
                       boxStartsWith("You solved it");
                break;
            case TCloseAt::BeforeAnyGame:
            // Thinking closes from the log handler above, and BeforeAnyGame has returned before
            // this step was set.
            case TCloseAt::Thinking:
                break;
        }
        if (!here) return false;
        closeNow();
        return true;
    };
    rig.Start();
    QVERIFY(closed);
    QVERIFY(!rig.f.isVisible());
    QVERIFY(!boxAfterClose);
    // The game ended without waiting for its closing message.
    QCOMPARE(rig.user.Messages.size(), messagesAtClose);
    // Closing must have settled an outcome; a game still marked as playing would have been left
    // halfway.
    QVERIFY(rig.f.Engine().Outcome != goPlaying);
    rig.ExpectEnded();
    rig.ExpectShortGamePlays();
}

// Supplies main() with a QApplication. The test class is declared in a source file, so its moc
// output has to be included after it.
QTEST_MAIN(THostileInputTest)
#include "hostile_input_test.moc"
