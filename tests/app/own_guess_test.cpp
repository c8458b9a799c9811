// Guesses of the user's own in a game in which the user keeps the pattern
// secret: a book's puzzle typed in as given rows through "Use my own guess
// here..." and solved, the patterns the dialog refuses with the game's own
// messages, rows of the user's own among the computer's corrected like any
// other, and given rows that contradict each other.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <optional>

#include "dialogs/correct_row_dialog.h"
#include "dialogs/correct_score_dialog.h"
#include "dialogs/own_guess_dialog.h"
#include "reference_score.h"
#include "secret_game.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using TBoxes = TScriptedUser::TBoxes;

namespace {

const QString OwnItem = QStringLiteral("Use my own guess here\u2026");

// A row the user gives: its guess, and its score when it comes with one.
struct TGiven {
    QString Guess;
    std::optional<std::pair<int, int>> Score;
};

// The awaited row's menu asked for by `gesture`: "mouse" a right click on
// the row, "menu" the Menu key in the bulls box, "shift+F10" that key there,
// "enter" the Menu key on "Enter score" (the corrections' menu).
void AskOwnGuessMenu(Tf& f, const QString& gesture) {
    if (gesture == QLatin1String("mouse")) {
        testing::AskContextMenu(f.OKPanel2, QContextMenuEvent::Mouse);
    } else if (gesture == QLatin1String("enter")) {
        testing::AskContextMenu(f.OKBtn2, QContextMenuEvent::Keyboard);
    } else if (gesture == QLatin1String("menu")) {
        testing::AskContextMenu(f.SpinEdit1, QContextMenuEvent::Keyboard);
    } else {
        QCoreApplication::postEvent(
            f.SpinEdit1, new QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier));
    }
}

// The scripted user gives `rows` one after another, each at the next score
// wait, through the awaited row's menu and the dialog, typing the guess and
// ticking and filling in its score where it has one; every other wait is
// scored by the user's scorer. The menus' texts and, at every wait after a
// given row, each row's first tooltip line are noted.
struct TOwnGuessUser {
    TOwnGuessUser(testing::TGameRig& rig, QList<TGiven> rows) : Rig(rig), Rows(std::move(rows)) {}

    testing::TGameRig& Rig;
    QList<TGiven> Rows;
    QString Gesture = QStringLiteral("mouse");
    int Given = 0;
    int AskedAt = 0;       // the row whose menu was asked for last
    bool Pending = false;  // the menu or the dialog is on its way
    QList<QStringList> Menus;
    QList<QStringList> Reasons;  // at each wait after a given row
    QStringList Boxes;

    void Install() {
        Rig.user.Step = [this](TScriptedUser&) { return Tick(); };
    }

    bool Tick() {
        Tf& f = Rig.f;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(Boxes, box);
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const bool corrections = menu->objectName() == QLatin1String("CorrectionMenu");
            if (menu->objectName() != QLatin1String("OwnGuessMenu") && !corrections) return false;
            QStringList texts;
            for (QAction* a : menu->actions()) texts << a->text();
            if (Menus.size() < Given + 1) Menus << texts;
            if (!corrections) {
                testing::PickFirstAction(menu);
                return true;
            }
            // The corrections' menu holds the own guess last.
            menu->setActiveAction(menu->actions().back());
            QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
            return true;
        }
        if (auto* dialog = qobject_cast<TOwnGuessDlg*>(modal)) {
            if (!dialog->isVisible() || Given >= Rows.size()) return true;
            const TGiven& row = Rows[Given++];
            Pending = false;
            QTest::keyClicks(dialog->GuessEdit, row.Guess);
            if (row.Score) {
                dialog->ScoredBox->setChecked(true);
                dialog->BullsEdit->setValue(row.Score->first);
                dialog->CowsEdit->setValue(row.Score->second);
            }
            QTest::keyClick(dialog->GuessEdit, Qt::Key_Return);
            return true;
        }
        if (modal) return false;
        if (!f.OKPanel2->isVisible() || f.Tag != 0) return false;
        const std::int32_t k = f.Engine().GuessCount;
        if (Given > 0 && Reasons.size() < k - 1) {
            QStringList lines;
            for (std::int32_t r = 1; r <= k; ++r) {
                lines << f.GuessEdit(r)->toolTip().section(QLatin1Char('\n'), 0, 0);
            }
            Reasons << lines;
        }
        if (Pending) return true;
        if (Given >= Rows.size() || AskedAt == k) return false;
        AskedAt = k;
        Pending = true;
        AskOwnGuessMenu(f, Gesture);
        return true;
    }
};

std::pair<int, int> TrueScore(const TScriptedUser& user, const TGameEngine& e,
                              const QString& guess) {
    TPattern pattern{};
    e.TextToPattern(guess.toStdString(), pattern);
    return user.TrueScore(pattern);
}

// The game's last box says the computer solved it.
bool EndsSolved(const QStringList& boxes) {
    return !boxes.isEmpty() && boxes.back().startsWith(QStringLiteral("Solved it , I win in "));
}

}  // namespace

class TOwnGuessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void bookPuzzleIsSolved_data();
    void bookPuzzleIsSolved();
    void patternsOutsideTheGameAreRefused_data();
    void patternsOutsideTheGameAreRefused();
    void ownRowIsCorrectedLikeAnyOther();
    void contradictingRowsLeaveNoPattern();
    void closingTheWindowEndsTheGame_data();
    void closingTheWindowEndsTheGame();
};

void TOwnGuessTest::bookPuzzleIsSolved_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<int>("strength");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("gesture");
    QTest::newRow("3 digits, weak rule, right click")
        << 3 << false << 0 << QStringLiteral("835")
        << QStringList{QStringLiteral("123"), QStringLiteral("456"), QStringLiteral("789")}
        << QStringLiteral("mouse");
    QTest::newRow("4 digits, first fitting, Menu key")
        << 4 << false << 1 << QStringLiteral("4721")
        << QStringList{QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("9012")}
        << QStringLiteral("menu");
    QTest::newRow("4 digits with repeats, minimax, Shift+F10")
        << 4 << true << 2 << QStringLiteral("2202")
        << QStringList{QStringLiteral("1122"), QStringLiteral("3344"), QStringLiteral("2020")}
        << QStringLiteral("shift+F10");
    QTest::newRow("5 digits, first fitting, right click")
        << 5 << false << 1 << QStringLiteral("70215")
        << QStringList{QStringLiteral("12345"), QStringLiteral("67890"), QStringLiteral("13579"),
                       QStringLiteral("24680")}
        << QStringLiteral("mouse");
    QTest::newRow("4 digits, first fitting, Menu key on Enter score")
        << 4 << false << 1 << QStringLiteral("4721")
        << QStringList{QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("9012")}
        << QStringLiteral("enter");
    QTest::newRow("5 digits with repeats, weak rule, Menu key")
        << 5 << true << 0 << QStringLiteral("55123")
        << QStringList{QStringLiteral("11111"), QStringLiteral("22335")} << QStringLiteral("menu");
}

// The book's rows are typed in, each with its score, from the first row on;
// the computer plays on from them and solves the puzzle. Each given row is
// on the board, in the engine and in the log as the user's own, says so in
// its words, and after the game gets the guess review (its own log line,
// no summary); the computer's rows keep their rules' words.
void TOwnGuessTest::bookPuzzleIsSolved() {
    QFETCH(int, length);
    QFETCH(bool, repeats);
    QFETCH(int, strength);
    QFETCH(QString, secret);
    QFETCH(QStringList, given);
    QFETCH(QString, gesture);
    testing::TGameRig rig(0, length, repeats, true, TBoxes::Real);
    testing::KeepSecret(rig, strength, secret);
    TOwnGuessUser user{rig, {}};
    user.Gesture = gesture;
    for (const QString& guess : given) {
        user.Rows << TGiven{guess, TrueScore(rig.user, rig.f.Engine(), guess)};
    }
    user.Install();
    rig.Start();

    const TGameEngine& e = rig.f.Engine();
    QCOMPARE(user.Given, given.size());
    QVERIFY2(user.Boxes.back().startsWith(
                 QStringLiteral("Solved it , I win in %1 moves! ").arg(e.GuessCount)),
             qPrintable(user.Boxes.join(QLatin1Char('|'))));
    QVERIFY(e.GuessCount > given.size());
    QCOMPARE(rig.f.GuessEdit(e.GuessCount)->text(), secret);
    QCOMPARE(user.Menus.size(), given.size());
    for (int k = 0; k < user.Menus.size(); ++k) {
        const QStringList& menu = user.Menus[k];
        if (gesture == QLatin1String("enter")) {
            // After each scored row's correction and a separator; alone at
            // the first row, which has none scored before it.
            QCOMPARE(menu.back(), OwnItem);
            QCOMPARE(menu.size(), k == 0 ? 1 : k + 2);
            continue;
        }
        QCOMPARE(menu.front(), OwnItem);
        // In a score box the box's own editing actions follow.
        QCOMPARE(menu.size() > 1, gesture != QLatin1String("mouse"));
    }
    const QStringList log = rig.user.StatusLines();
    for (int k = 1; k <= given.size(); ++k) {
        const QString& guess = given[k - 1];
        QCOMPARE(rig.f.GuessEdit(k)->text(), guess);
        QCOMPARE(QString::fromStdString(e.PatternToText(
                     e.Candidates[static_cast<std::size_t>(e.Guesses[k].CandidateIndex)].Digits)),
                 guess);
        const std::pair<int, int> score = TrueScore(rig.user, e, guess);
        QCOMPARE(std::pair(e.Guesses[k].Bulls, e.Guesses[k].Cows), score);
        QCOMPARE(rig.f.BullsLabel(k)->text(), QString::number(score.first));
        QCOMPARE(rig.f.CowsLabel(k)->text(), QString::number(score.second));
        QVERIFY2(log.contains(QStringLiteral("Your own guess #%1: %2").arg(k).arg(guess)),
                 qPrintable(log.join(QLatin1Char('\n'))));
    }
    // At every wait after a given row: the given rows say they are the
    // user's own, the computer's rows name a rule.
    QVERIFY(!user.Reasons.isEmpty());
    for (const QStringList& reasons : user.Reasons) {
        // The last is the awaited row, the computer's.
        for (int r = 0; r < reasons.size(); ++r) {
            const bool own = r < given.size() && r < reasons.size() - 1;
            QVERIFY2(reasons[r].startsWith(QStringLiteral("Your own guess; ")) == own,
                     qPrintable(reasons.join(QLatin1Char('|'))));
        }
    }
    // The review of the user's own rows comes after the game.
    const QRegularExpression lastReviewed(
        QStringLiteral("^Review of guess %1, ").arg(given.size()));
    QTRY_VERIFY_WITH_TIMEOUT(!rig.user.StatusLines().filter(lastReviewed).isEmpty(), 10000);
    const QStringList reviewed =
        rig.user.StatusLines().filter(QRegularExpression(QStringLiteral("^Review")));
    QCOMPARE(reviewed.size(), given.size());
    for (int k = 1; k <= given.size(); ++k) {
        QVERIFY2(reviewed[k - 1].startsWith(
                     QStringLiteral("Review of guess %1, %2: ").arg(k).arg(given[k - 1])),
                 qPrintable(reviewed[k - 1]));
        QVERIFY2(rig.f.GuessEdit(k)
                     ->toolTip()
                     .section(QLatin1Char('\n'), 0, 0)
                     .endsWith(QStringLiteral(" possible before this guess")),
                 qPrintable(rig.f.GuessEdit(k)->toolTip()));
    }
    QVERIFY(!rig.f.GuessEdit(e.GuessCount)->toolTip().contains(QStringLiteral("possible before")));
    rig.ExpectEnded();
}

void TOwnGuessTest::patternsOutsideTheGameAreRefused_data() {
    QTest::addColumn<bool>("repeatsAfterStart");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("words");
    const QString enter = QStringLiteral(
        "Enter 4 digits in boxes first \nthen click \"Score this guess\"\n(Digits may NOT be "
        "repeated within your pattern)");
    QTest::newRow("a repeated digit") << false << QStringLiteral("1123") << enter
                                      << QStringLiteral(
                                             "1123 repeats a digit: digits may not be repeated in "
                                             "this game");
    QTest::newRow("a letter") << false << QStringLiteral("12a4") << enter
                              << QStringLiteral("Type the 4 digits of your guess");
    QTest::newRow("too short") << false << QStringLiteral("123") << enter
                               << QStringLiteral("Type the 4 digits of your guess");
    QTest::newRow("repeats allowed after the start")
        << true << QStringLiteral("1123") << QStringLiteral("System error 2 - Email Dezuzez")
        << QStringLiteral("1123 is no pattern of this game, which began without repeated digits");
}

// A pattern outside the game's table is refused with the game's message,
// the dialog (beside the board, clear of the row, every control named)
// staying open with its words saying why; a valid guess typed after it is
// taken, and the game plays on to its solution.
void TOwnGuessTest::patternsOutsideTheGameAreRefused() {
    QFETCH(bool, repeatsAfterStart);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, words);
    testing::TGameRig rig(0, 4, false, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    QStringList boxes;
    QString shownWords;
    QString readWords;
    bool stayedOpen = false;
    bool refocused = false;
    QStringList unnamed;  // the dialog's controls without an accessible name
    bool clearOfRow = false;
    QString computerGuess;
    enum { Waiting, Asked, Refused, Done } stage = Waiting;
    rig.user.Step = [&](TScriptedUser&) {
        Tf& f = rig.f;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            testing::PickFirstAction(menu);
            return true;
        }
        if (auto* dialog = qobject_cast<TOwnGuessDlg*>(modal)) {
            if (!dialog->isVisible()) return true;
            if (stage == Asked) {
                for (QWidget* w : dialog->findChildren<QWidget*>()) {
                    const bool control = qobject_cast<QLineEdit*>(w) ||
                                         qobject_cast<QSpinBox*>(w) ||
                                         qobject_cast<QAbstractButton*>(w);
                    if (control && w->parentWidget() == dialog && w->accessibleName().isEmpty())
                        unnamed << w->objectName();
                }
                QTest::keyClicks(dialog->GuessEdit, typed);
                // Beside the board, clear of the awaited row.
                const QRect row(f.GuessEdit(2)->mapToGlobal(QPoint(0, 0)), f.GuessEdit(2)->size());
                clearOfRow = !dialog->frameGeometry().intersects(row);
                shownWords = dialog->EntryLbl->text();
                readWords = dialog->GuessEdit->accessibleDescription();
                stage = Refused;
                QTest::keyClick(dialog->GuessEdit, Qt::Key_Return);
                return true;
            }
            if (stage == Refused && QApplication::activeModalWidget() == dialog) {
                stayedOpen = dialog->result() == 0;
                refocused = dialog->focusWidget() == dialog->GuessEdit;
                dialog->GuessEdit->clear();
                QTest::keyClicks(dialog->GuessEdit, QStringLiteral("1234"));
                stage = Done;
                QTest::keyClick(dialog->GuessEdit, Qt::Key_Return);
            }
            return true;
        }
        if (modal || stage != Waiting) return false;
        if (!f.OKPanel2->isVisible() || f.Tag != 0 || f.Engine().GuessCount != 2) return false;
        computerGuess = f.GuessEdit(2)->text();
        if (repeatsAfterStart) f.RepeatsOK->click();
        stage = Asked;
        AskOwnGuessMenu(f, QStringLiteral("menu"));
        return true;
    };
    rig.Start();
    QCOMPARE(stage, Done);
    QVERIFY2(boxes.contains(message), qPrintable(boxes.join(QLatin1Char('|'))));
    QCOMPARE(shownWords, words);
    QCOMPARE(readWords, words);
    QVERIFY(stayedOpen);
    QVERIFY(refocused);
    QCOMPARE(unnamed, QStringList());
    QVERIFY(clearOfRow);
    QCOMPARE(rig.f.GuessEdit(2)->text(), QStringLiteral("1234"));
    QVERIFY(computerGuess != QLatin1String("1234"));
    QVERIFY2(EndsSolved(boxes), qPrintable(boxes.join(QLatin1Char('|'))));
    rig.ExpectEnded();
}

// Row 2 holds the user's own guess, scored on the board as usual with a
// slip of one cow; row 3's is the computer's. While row 3 awaits its score,
// row 2 is corrected through its context menu: its words are counted again
// and still say it is the user's own, and the game plays on to its
// solution.
void TOwnGuessTest::ownRowIsCorrectedLikeAnyOther() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {2}, 4, slips);
    TOwnGuessUser user{rig, {TGiven{QStringLiteral("5678"), std::nullopt}}};
    bool corrected = false;
    bool asked = false;
    QStringList reasonsAfter;
    QString awaitedWords;  // "Enter score" described once row 2 is the user's
    user.Install();
    rig.user.Step = [&](TScriptedUser&) {
        Tf& f = rig.f;
        QWidget* modal = QApplication::activeModalWidget();
        if (user.Given == 1 && awaitedWords.isEmpty() && !modal && f.OKPanel2->isVisible()) {
            awaitedWords = f.OKBtn2->accessibleDescription();
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (!dialog->isVisible() || corrected) return true;
            dialog->BullsEdit->setValue(slips.Truth[2].first);
            dialog->CowsEdit->setValue(slips.Truth[2].second);
            corrected = true;
            QTest::keyClick(dialog->CowsEdit, Qt::Key_Return);
            return true;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->objectName() == QLatin1String("CorrectionMenu")) {
            testing::PickFirstAction(menu);
            return true;
        }
        if (asked && !corrected) return true;  // the menu or the dialog is on its way
        // The own guess goes into row 2, not row 1.
        if (f.Engine().GuessCount < 2 && !modal && !menu) return false;
        if (corrected && reasonsAfter.isEmpty() && !modal && f.OKPanel2->isVisible() &&
            f.Tag == 0) {
            for (std::int32_t r = 1; r < f.Engine().GuessCount; ++r)
                reasonsAfter << f.GuessEdit(r)->toolTip().section(QLatin1Char('\n'), 0, 0);
        }
        if (!asked && !modal && !menu && f.OKPanel2->isVisible() && f.Tag == 0 &&
            f.Engine().GuessCount == 3) {
            asked = true;
            testing::AskContextMenu(f.BullsLabel(2), QContextMenuEvent::Mouse);
            return true;
        }
        return user.Tick();
    };
    rig.Start();
    QCOMPARE(user.Given, 1);
    QVERIFY(corrected);
    QCOMPARE(rig.f.GuessEdit(2)->text(), QStringLiteral("5678"));
    QCOMPARE(std::pair(rig.f.BullsLabel(2)->text().toInt(), rig.f.CowsLabel(2)->text().toInt()),
             slips.Truth[2]);
    const QStringList log = rig.user.StatusLines();
    QVERIFY2(log.filter(QStringLiteral("Score corrected: guess #2 scored ")).size() == 1,
             qPrintable(log.join(QLatin1Char('\n'))));
    QVERIFY(log.contains(QStringLiteral("Your own guess #2: 5678")));
    QCOMPARE(awaitedWords, QStringLiteral("Your own guess #2: 5678. Enter its score"));
    QVERIFY(reasonsAfter.size() >= 2);
    QVERIFY2(!reasonsAfter[0].startsWith(QStringLiteral("Your own guess")) &&
                 reasonsAfter[1].startsWith(QStringLiteral("Your own guess; it leaves at most ")),
             qPrintable(reasonsAfter.join(QLatin1Char('|'))));
    QVERIFY2(EndsSolved(user.Boxes), qPrintable(user.Boxes.join(QLatin1Char('|'))));
    rig.ExpectEnded();
}

// Given rows that no pattern fits: "No eligle patterns left", then
// "Correct a score?" (declined), and the game ends as scored incorrectly.
void TOwnGuessTest::contradictingRowsLeaveNoPattern() {
    testing::TGameRig rig(0, 4, false, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    TOwnGuessUser user{rig,
                       {TGiven{QStringLiteral("1234"), std::pair{0, 0}},
                        TGiven{QStringLiteral("1243"), std::pair{1, 0}}}};
    user.Gesture = QStringLiteral("shift+F10");
    user.Install();
    rig.Start();
    QCOMPARE(user.Given, 2);
    QCOMPARE(rig.user.CorrectionDialogs, 1);
    QCOMPARE(user.Boxes.size(), 3);
    QVERIFY2(user.Boxes[1].startsWith(QStringLiteral("No eligle patterns left.")),
             qPrintable(user.Boxes[1]));
    QCOMPARE(user.Boxes[2], QStringLiteral("You scored incorrectly, I win!"));
    QCOMPARE(rig.f.Engine().GuessCount, 2);
    rig.ExpectEnded();
}

void TOwnGuessTest::closingTheWindowEndsTheGame_data() {
    QTest::addColumn<bool>("inRefusal");
    QTest::newRow("in the dialog") << false;
    QTest::newRow("in the refusal's message") << true;
}

// The window closed while the dialog, or the message that refuses its
// guess, is open: the game stops, nothing is left open, and the row keeps
// the computer's guess.
void TOwnGuessTest::closingTheWindowEndsTheGame() {
    QFETCH(bool, inRefusal);
    testing::TGameRig rig(0, 4, false, false, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    bool asked = false;
    bool closed = false;
    QString computerGuess;
    rig.user.Step = [&](TScriptedUser&) {
        Tf& f = rig.f;
        QWidget* modal = QApplication::activeModalWidget();
        if (closed) return false;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            testing::PickFirstAction(menu);
            return true;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (auto* dialog = qobject_cast<TOwnGuessDlg*>(modal); dialog || (box && asked)) {
            if (dialog && !dialog->isVisible()) return true;
            if (dialog && inRefusal) {
                QTest::keyClicks(dialog->GuessEdit, QStringLiteral("1123"));
                QTest::keyClick(dialog->GuessEdit, Qt::Key_Return);
                return true;
            }
            closed = true;
            f.close();
            return true;
        }
        if (modal || asked) return modal == nullptr;
        if (!f.OKPanel2->isVisible() || f.Tag != 0) return false;
        computerGuess = f.GuessEdit(1)->text();
        asked = true;
        AskOwnGuessMenu(f, QStringLiteral("shift+F10"));
        return true;
    };
    rig.Start();
    QVERIFY(closed);
    QCOMPARE(rig.f.Engine().Outcome, goStopped);
    QCOMPARE(rig.f.GuessEdit(1)->text(), computerGuess);
    rig.ExpectEnded();
}

QTEST_MAIN(TOwnGuessTest)
#include "own_guess_test.moc"
