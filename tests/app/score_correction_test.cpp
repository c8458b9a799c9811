// Correcting a wrong score in a game in which the user keeps the pattern
// secret: the "Correct a score?" dialog after no pattern is left (its lines,
// order, keys and both answers), "Correct this score..." on a scored row's
// context menu with its live count and refusal, and the marks of a pair.

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <map>

#include "board_looks.h"
#include "dialogs/correct_row_dialog.h"
#include "dialogs/correct_score_dialog.h"
#include "secret_game.h"
#include "widgets/design_units.h"
#include "window/guess_board.h"

using namespace zembra;
using namespace zembra::ui;
using TBoxes = TScriptedUser::TBoxes;
using testing::AskContextMenu;
using testing::BackgroundOf;
using testing::PickFirstAction;
using testing::ScoreWords;

namespace {

bool AnyMarked(const Tf& f) {
    for (int k = 1; k <= BoardRowCount; ++k) {
        if (f.Board().ScoreMarked(k) || f.Board().PairMarked(k)) return true;
    }
    return false;
}

// Row k's guess box and score labels on the screen.
QRect RowOnScreen(const Tf& f, int k) {
    QRect band;
    for (const QWidget* w :
         {static_cast<const QWidget*>(f.GuessEdit(k)), static_cast<const QWidget*>(f.BullsLabel(k)),
          static_cast<const QWidget*>(f.CowsLabel(k))}) {
        band |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    return band;
}

// What is wrong with a correction dialog's place and width: its frame
// covers a row it names or leaves the screen, or it is narrower than its
// title in the desktop's title font, bold, with room for the window's icon
// and three buttons on the title bar, each as wide as a line of that font
// is high.
QStringList PlaceProblems(const Tf& f, const QDialog* dialog, const QList<int>& rows) {
    QStringList problems;
    const QRect frame = dialog->frameGeometry();
    for (int k : rows) {
        if (frame.intersects(RowOnScreen(f, k))) problems << QStringLiteral("covers row %1").arg(k);
    }
    if (!dialog->screen()->availableGeometry().contains(frame))
        problems << QStringLiteral("off the screen");
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics title(font);
    const int needed = title.horizontalAdvance(dialog->windowTitle()) + 4 * title.height();
    if (dialog->width() < needed) {
        problems << QStringLiteral("%1 wide for \"%2\", %3 needed")
                        .arg(dialog->width())
                        .arg(dialog->windowTitle())
                        .arg(needed);
    }
    return problems;
}

}  // namespace

class TScoreCorrectionTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void dialogCorrectsOrDeclines_data();
    void dialogCorrectsOrDeclines();
    void contextMenuCorrectsAnEarlierScore_data();
    void contextMenuCorrectsAnEarlierScore();
    void correctionToTheSecretSolvesAtItsRow();
    void rowCorrectedToTheSecretSolvesAtOnce();
    void closingTheWindowInTheDialogEndsTheGame();
    void twoWrongScoresGivePairs_data();
    void twoWrongScoresGivePairs();
    void pairMarksAreTheirOwn();
    void dialogsStandClearOfTheirRows();
};

void TScoreCorrectionTest::dialogCorrectsOrDeclines_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<int>("strength");  // item of Smartbox: the level less 1
    QTest::addColumn<int>("wrongRow");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("decline");  // Escape, its button, or closing the dialog
    QTest::addColumn<QString>("closing");  // how the closing text starts
    const QString solved = QStringLiteral("Solved it , I win in ");
    const QString bad = QStringLiteral("You scored incorrectly, I win!");
    const QString none;
    // Corrected at the eighth and last guess: the game goes on to its end.
    QTest::newRow("3 digits, level 2, row 3, corrected, out of guesses")
        << 3 << true << 1 << 3 << true << none << QStringLiteral("Too many guesses, you win");
    QTest::newRow("4 digits, level 1, row 1, corrected")
        << 4 << true << 0 << 1 << true << none << solved;
    QTest::newRow("4 digits, level 3, row 5, corrected")
        << 4 << true << 2 << 5 << true << none << solved;
    QTest::newRow("4 digits, level 2, row 1, two suspects, corrected")
        << 4 << true << 1 << 1 << true << none << solved;
    QTest::newRow("4 digits, level 1, row 1, Escape")
        << 4 << true << 0 << 1 << false << QStringLiteral("escape") << bad;
    QTest::newRow("3 digits, level 2, row 3, No, end the game")
        << 3 << true << 1 << 3 << false << QStringLiteral("button") << bad;
    QTest::newRow("4 digits, level 3, row 5, dialog closed")
        << 4 << true << 2 << 5 << false << QStringLiteral("close") << bad;
}

// The user scores every guess truly but one. After "No eligle patterns
// left" the dialog lists the corrections, likeliest first and chosen; Down
// moves to the true score and Enter corrects it, and the game is solved; or
// Escape declines and the game ends as it always has.
void TScoreCorrectionTest::dialogCorrectsOrDeclines() {
    QFETCH(int, length);
    QFETCH(bool, repeats);
    QFETCH(int, strength);
    QFETCH(int, wrongRow);
    QFETCH(bool, correct);
    QFETCH(QString, decline);
    QFETCH(QString, closing);
    testing::TGameRig rig(0, length, repeats, true, TBoxes::Real);
    testing::KeepSecret(rig, strength, QStringLiteral("819274").left(length));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {wrongRow}, length, slips);
    const std::pair<int, int>& truth = slips.Truth[wrongRow];
    const std::pair<int, int>& given = slips.Given[wrongRow];
    QStringList boxes;
    QStringList lines;
    int dialogs = 0;
    int boxesBeforeDialog = -1;
    bool marksWhileOpen = true;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (boxes.isEmpty() || boxes.back() != box->text()) {
                boxes << box->text();
                // The user takes a while to read it (at the quick level, so
                // that the computer's own time stays far below): no thinking
                // time.
                if (strength == 0 && box->text().startsWith(QStringLiteral("No eligle"))) {
                    QTest::qWait(800);
                }
            }
            return false;
        }
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal);
        if (!dialog || !dialog->isVisible()) return false;
        ++dialogs;
        boxesBeforeDialog = static_cast<int>(boxes.size());
        marksWhileOpen = AnyMarked(rig.f);
        QListWidget* list = dialog->CorrectionList;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        [&] {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Correct a score?"));
            QCOMPARE(dialog->CorrectLbl->text(), QStringLiteral("Correct a score?"));
            QCOMPARE(dialog->CorrectBtn->text(), QStringLiteral("Correct"));
            QCOMPARE(dialog->DeclineBtn->text(), QStringLiteral("No, end the game"));
            for (QWidget* w :
                 {static_cast<QWidget*>(list), static_cast<QWidget*>(dialog->CorrectBtn),
                  static_cast<QWidget*>(dialog->DeclineBtn)}) {
                QVERIFY(!w->accessibleName().isEmpty());
            }
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(list));
        }();
        if (!correct) {
            if (decline == QLatin1String("escape")) {
                QTest::keyClick(list, Qt::Key_Escape);
            } else if (decline == QLatin1String("button")) {
                QTest::mouseClick(dialog->DeclineBtn, Qt::LeftButton);
            } else {
                dialog->close();  // the title bar's close button
            }
            return true;
        }
        const QString right = QStringLiteral("Row %1: %2 instead of %3 (")
                                  .arg(wrongRow)
                                  .arg(ScoreWords(truth), ScoreWords(given));
        int at = 0;
        while (at < lines.size() && !lines[at].startsWith(right)) ++at;
        for (int i = 0; i < at; ++i) QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, at == 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        return true;
    };
    rig.Start();

    QCOMPARE(dialogs, 1);
    QVERIFY(!marksWhileOpen);
    QVERIFY2(boxesBeforeDialog >= 2, qPrintable(boxes.join(QLatin1Char('|'))));
    QVERIFY(boxes[boxesBeforeDialog - 1].startsWith(QStringLiteral("No eligle patterns left.")));
    QVERIFY(!lines.isEmpty());
    // The weak rule of level 1 keeps more than fit every score: both counts,
    // each named.
    const QRegularExpression counts(
        strength == 0 ? QStringLiteral(" \\(\\d+ patterns? (would fit|fits? every "
                                       "score; this level keeps \\d+)\\)$")
                      : QStringLiteral(" \\(\\d+ patterns? would fit\\)$"));
    for (const QString& line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("Row ")) && counts.match(line).hasMatch(),
                 qPrintable(line));
    }
    const QString right = QStringLiteral("Row %1: %2 instead of %3 (")
                              .arg(wrongRow)
                              .arg(ScoreWords(truth), ScoreWords(given));
    QCOMPARE(lines.filter(right).size(), 1);
    const QStringList status = rig.user.StatusLines();
    if (correct) {
        QVERIFY2(boxes.back().startsWith(closing), qPrintable(boxes.back()));
        if (strength == 0 && closing.startsWith(QStringLiteral("Solved"))) {
            const QString time = boxes.back().section(QStringLiteral("Time="), 1).trimmed();
            QVERIFY2(time.section(QLatin1Char(' '), 0, 0).toDouble() < 0.6,
                     qPrintable(boxes.back()));
        }
        QCOMPARE(rig.f.BullsLabel(wrongRow)->text(), QString::number(truth.first));
        QCOMPARE(rig.f.CowsLabel(wrongRow)->text(), QString::number(truth.second));
        const QString logged =
            QStringLiteral("Score corrected: guess #%1 scored %2 instead of %3; ")
                .arg(wrongRow)
                .arg(ScoreWords(truth), ScoreWords(given));
        QCOMPARE(status.filter(logged).size(), 1);
        if (closing.startsWith(QStringLiteral("Solved"))) QVERIFY(!AnyMarked(rig.f));
        if (closing.startsWith(QStringLiteral("Solved")))
            QVERIFY(status.filter(QStringLiteral("Score review:")).isEmpty());
    } else {
        QCOMPARE(boxes.back(), closing);
        QVERIFY(rig.f.Board().ScoreMarked(wrongRow));
        QCOMPARE(rig.f.BullsLabel(wrongRow)->text(), QString::number(given.first));
        QCOMPARE(status.filter(QStringLiteral("Score corrected:")).size(), 0);
        QCOMPARE(status.filter(QStringLiteral("Score review: no pattern fits every score")).size(),
                 1);
    }
    rig.ExpectEnded();
    rig.user.Step = nullptr;
    rig.ExpectShortGamePlays();
}

void TScoreCorrectionTest::contextMenuCorrectsAnEarlierScore_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("right click on the row") << QStringLiteral("mouse");
    QTest::newRow("Menu key on Enter score") << QStringLiteral("menu");
    QTest::newRow("Shift+F10 on Enter score") << QStringLiteral("shift+F10");
}

// Row 1 is scored one cow too many. While row 2 awaits its score, the row's
// context menu offers the correction; its dialog counts live, refuses a
// score that leaves nothing, and takes the true one; the game plays on to
// the solution with the awaited guess scored as usual.
void TScoreCorrectionTest::contextMenuCorrectsAnEarlierScore() {
    QFETCH(QString, gesture);
    const bool keyboard = gesture != QLatin1String("mouse");
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {1}, 4, slips);
    const std::pair<int, int>& truth = slips.Truth[1];
    const std::pair<int, int>& given = slips.Given[1];
    enum { Waiting, MenuAsked, DialogDone } stage = Waiting;
    QStringList menuTexts;
    QString refusedText;
    bool refusedDisabled = false;
    bool refusedStaysOpen = false;
    QString fitsText;
    int unnamed = 0;  // the dialog's controls without an accessible name
    QStringList boxes;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (menuTexts.isEmpty()) {
                for (QAction* a : menu->actions()) menuTexts << a->text();
                PickFirstAction(menu);
            }
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (stage != MenuAsked || !dialog->isVisible()) return true;
            for (QWidget* w :
                 {static_cast<QWidget*>(dialog->BullsEdit), static_cast<QWidget*>(dialog->CowsEdit),
                  static_cast<QWidget*>(dialog->FitsLbl), static_cast<QWidget*>(dialog->OKBtn),
                  static_cast<QWidget*>(dialog->CancelBtn)}) {
                unnamed += w->accessibleName().isEmpty() ? 1 : 0;
            }
            dialog->BullsEdit->setValue(3);
            dialog->CowsEdit->setValue(1);  // no pattern scores 3 and 1 at 4 digits
            refusedText = dialog->FitsLbl->text();
            refusedDisabled = !dialog->OKBtn->isEnabled();
            QTest::keyClick(dialog->CowsEdit, Qt::Key_Return);
            refusedStaysOpen = dialog->isVisible() && dialog->result() == 0;
            dialog->BullsEdit->setValue(truth.first);
            dialog->CowsEdit->setValue(truth.second);
            fitsText = dialog->FitsLbl->text();
            stage = DialogDone;
            QTimer::singleShot(0, dialog,
                               [dialog] { QTest::mouseClick(dialog->OKBtn, Qt::LeftButton); });
            return true;
        }
        if (modal) return false;
        TGameEngine& e = rig.f.Engine();
        if (stage == Waiting && rig.f.OKPanel2->isVisible() && rig.f.Tag == 0 &&
            e.GuessCount == 2) {
            stage = MenuAsked;
            QLabel* label = rig.f.BullsLabel(1);
            QWidget* target = keyboard ? static_cast<QWidget*>(rig.f.OKBtn2) : label;
            if (gesture == QLatin1String("shift+F10")) {
                QCoreApplication::postEvent(
                    target, new QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier));
            } else {
                AskContextMenu(target,
                               keyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse);
            }
            return true;
        }
        if (stage == MenuAsked) return true;  // the menu is on its way
        return false;
    };
    rig.Start();

    // The keyboard's menu on "Enter score" offers the awaited row's own
    // guess after the corrections, past a separator.
    QCOMPARE(menuTexts.size(), keyboard ? 3 : 1);
    if (keyboard) {
        QCOMPARE(menuTexts.mid(1),
                 (QStringList{QString(), QStringLiteral("Use my own guess here\u2026")}));
    }
    // Either gesture's item names the row's guess and the score it shows.
    QCOMPARE(menuTexts.front(), QStringLiteral("Correct the score of guess #1, %1: %2\u2026")
                                    .arg(rig.f.GuessEdit(1)->text(), ScoreWords(given)));
    QCOMPARE(unnamed, 0);
    QCOMPARE(refusedText, QStringLiteral("No pattern would fit this score"));
    QVERIFY(refusedDisabled);
    QVERIFY(refusedStaysOpen);
    QVERIFY2(fitsText.endsWith(QStringLiteral(" would fit")), qPrintable(fitsText));
    QCOMPARE(stage, DialogDone);
    QVERIFY2(!boxes.isEmpty() && boxes.back().startsWith(QStringLiteral("Solved it , I win in ")),
             qPrintable(boxes.join(QLatin1Char('|'))));
    QCOMPARE(rig.f.BullsLabel(1)->text(), QString::number(truth.first));
    QCOMPARE(rig.f.CowsLabel(1)->text(), QString::number(truth.second));
    // The row's words for screen readers name the corrected score too.
    QCOMPARE(rig.f.BullsLabel(1)->accessibleName(),
             QStringLiteral("Bulls for guess 1: %1").arg(truth.first));
    QCOMPARE(rig.f.CowsLabel(1)->accessibleName(),
             QStringLiteral("Cows for guess 1: %1").arg(truth.second));
    const QStringList status = rig.user.StatusLines();
    QCOMPARE(status
                 .filter(QStringLiteral("Score corrected: guess #1 scored %1 instead of %2; ")
                             .arg(ScoreWords(truth), ScoreWords(given)))
                 .size(),
             1);
    rig.ExpectEnded();
}

// The user found the secret at some row but scored it one bull short: the
// secret, struck out as a guess, can never come again, and the scores end in
// a contradiction. The correction to every digit in place is offered, and
// taken, the game is solved at that row.
void TScoreCorrectionTest::correctionToTheSecretSolvesAtItsRow() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    int secretRow = 0;
    rig.user.Scorer = [&](const TPattern& guess, int row) {
        const auto [bulls, cows] = rig.user.TrueScore(guess);
        if (bulls != 4) return std::pair{bulls, cows};
        secretRow = row;
        return std::pair{3, 0};
    };
    QStringList lines;
    QStringList boxes;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
            return false;
        }
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal);
        if (!dialog || !dialog->isVisible() || !lines.isEmpty()) return false;
        for (int i = 0; i < dialog->CorrectionList->count(); ++i)
            lines << dialog->CorrectionList->item(i)->text();
        const QString full = QStringLiteral(
                                 "Row %1: 4 bulls, 0 cows instead of 3 bulls, 0 cows (1 "
                                 "pattern would fit)")
                                 .arg(secretRow);
        const int at = static_cast<int>(lines.indexOf(full));
        if (at < 0) return false;
        dialog->CorrectionList->setCurrentRow(at);
        QTest::keyClick(dialog->CorrectionList, Qt::Key_Return);
        return true;
    };
    rig.Start();
    QVERIFY(secretRow > 0);
    QVERIFY2(lines.contains(QStringLiteral("Row %1: 4 bulls, 0 cows instead of 3 bulls, 0 cows (1 "
                                           "pattern would fit)")
                                .arg(secretRow)),
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(
        boxes.back().startsWith(QStringLiteral("Solved it , I win in %1 moves! \n").arg(secretRow)),
        qPrintable(boxes.back()));
    QCOMPARE(rig.f.BullsLabel(secretRow)->text(), QStringLiteral("4"));
    // The row's words say what it now was.
    QCOMPARE(rig.f.GuessEdit(secretRow)->toolTip().section(QLatin1Char('\n'), 1),
             QStringLiteral("It was the pattern"));
    QVERIFY(!AnyMarked(rig.f));
    rig.ExpectEnded();
}

// The user, scoring guess 2, sees that guess 1 was the secret itself: its
// row corrected to every digit in place ends the game solved at row 1, the
// awaited guess left unscored.
void TScoreCorrectionTest::rowCorrectedToTheSecretSolvesAtOnce() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 0, QStringLiteral("8192"));
    const int secretRow = 1;
    QString fits;
    QStringList boxes;
    bool asked = false;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            PickFirstAction(menu);
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (!dialog->isVisible() || !fits.isEmpty()) return true;
            dialog->BullsEdit->setValue(4);
            dialog->CowsEdit->setValue(0);
            fits = dialog->FitsLbl->text();
            QTimer::singleShot(0, dialog,
                               [dialog] { QTest::mouseClick(dialog->OKBtn, Qt::LeftButton); });
            return true;
        }
        if (modal) return false;
        // The menu and the dialog are on their way, or the correction has
        // solved the game: the guess that waited is never scored.
        if (asked) return true;
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0 || rig.f.Engine().GuessCount != 2) {
            return false;
        }
        asked = true;
        AskContextMenu(rig.f.CowsLabel(secretRow), QContextMenuEvent::Mouse);
        return true;
    };
    rig.Start();
    QCOMPARE(fits, QStringLiteral("1 pattern would fit"));
    QVERIFY2(
        !boxes.isEmpty() && boxes.back().startsWith(
                                QStringLiteral("Solved it , I win in %1 moves! \n").arg(secretRow)),
        qPrintable(boxes.join(QLatin1Char('|'))));
    QCOMPARE(rig.f.BullsLabel(secretRow)->text(), QStringLiteral("4"));
    const TGameEngine& e = rig.f.Engine();
    QCOMPARE(e.GuessCount, secretRow + 1);
    QCOMPARE(e.Guesses[secretRow + 1].Bulls, -1);
    QVERIFY(rig.f.BullsLabel(secretRow + 1)->isHidden());
    rig.ExpectEnded();
}

// The window closed while "Correct a score?" is open: the dialog goes, the
// game ends without waiting for OK, and nothing is left open.
void TScoreCorrectionTest::closingTheWindowInTheDialogEndsTheGame() {
    testing::TGameRig rig(0, 4, true, false, TBoxes::Real);
    testing::KeepSecret(rig, 0, QStringLiteral("8192"));
    rig.user.Scorer = [&](const TPattern& guess, int row) {
        auto [bulls, cows] = rig.user.TrueScore(guess);
        if (row == 1) ++cows;
        return std::pair{bulls, cows};
    };
    bool closed = false;
    rig.user.Step = [&](TScriptedUser&) {
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(QApplication::activeModalWidget());
        if (!dialog || closed) return false;
        closed = true;
        rig.f.close();
        return true;
    };
    rig.Start();
    QVERIFY(closed);
    QCOMPARE(rig.f.Engine().Outcome, goStopped);
    rig.ExpectEnded();
}

void TScoreCorrectionTest::twoWrongScoresGivePairs_data() {
    QTest::addColumn<bool>("correct");
    QTest::newRow("corrected") << true;
    QTest::newRow("declined") << false;
}

// Rows 1 and 3 each scored one cow too many: no single row explains it. The
// dialog offers pairs, the true one first here; corrected, the game is
// solved; declined, both rows of every pair are marked "one of two".
void TScoreCorrectionTest::twoWrongScoresGivePairs() {
    QFETCH(bool, correct);
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 0, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {1, 3}, 4, slips);
    std::map<int, std::pair<int, int>>& truth = slips.Truth;
    std::map<int, std::pair<int, int>>& given = slips.Given;
    QStringList lines;
    QStringList boxes;
    rig.user.CorrectionChoice = correct ? 0 : -1;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
        }
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal);
        if (dialog && lines.isEmpty()) {
            for (int i = 0; i < dialog->CorrectionList->count(); ++i)
                lines << dialog->CorrectionList->item(i)->text();
        }
        return false;  // the scripted user answers as CorrectionChoice says
    };
    rig.Start();

    QVERIFY(!lines.isEmpty());
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(QStringLiteral("Rows ")), qPrintable(line));
    const QString both = QStringLiteral("Rows 1 and 3: %1 instead of %2; %3 instead of %4 (")
                             .arg(ScoreWords(truth[1]), ScoreWords(given[1]), ScoreWords(truth[3]),
                                  ScoreWords(given[3]));
    QVERIFY2(lines.front().startsWith(both), qPrintable(lines.join(QLatin1Char('\n'))));
    if (correct) {
        QVERIFY2(boxes.back().startsWith(QStringLiteral("Solved it , I win in ")),
                 qPrintable(boxes.back()));
        for (int k : {1, 3}) {
            QCOMPARE(rig.f.BullsLabel(k)->text(), QString::number(truth[k].first));
            QCOMPARE(rig.f.CowsLabel(k)->text(), QString::number(truth[k].second));
        }
        QCOMPARE(rig.user.StatusLines()
                     .filter(QStringLiteral("Score corrected: guess #1 scored "))
                     .size(),
                 1);
        QVERIFY(!AnyMarked(rig.f));
    } else {
        QCOMPARE(boxes.back(), QStringLiteral("You scored incorrectly, I win!"));
        for (int k : {1, 3}) {
            QVERIFY(rig.f.Board().PairMarked(k));
            QVERIFY(!rig.f.Board().ScoreMarked(k));
            QCOMPARE(BackgroundOf(rig.f.CowsLabel(k)), TGuessBoard::PairBackground());
            QVERIFY(rig.f.BullsLabel(k)->accessibleDescription().startsWith(
                QStringLiteral("One of two scores that may be wrong. ")));
        }
        const QStringList tip = rig.f.BullsLabel(1)->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(tip.front(), QStringLiteral("The likeliest slip is in this row"));
        // The pair's count as the dialog gave it, in the words of a mark.
        const int fits =
            lines.front().section(QLatin1Char('('), 1).section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY2(tip.contains(QStringLiteral("One of two with guess #3: likeliest %1 here and %2 "
                                             "there (%3 would fit)")
                                  .arg(ScoreWords(truth[1]), ScoreWords(truth[3]),
                                       testing::CountWords(fits, "pattern", "patterns"))),
                 qPrintable(tip.join(QLatin1Char('|'))));
        const QStringList other = rig.f.BullsLabel(3)->toolTip().split(QLatin1Char('\n'));
        QVERIFY(!other.contains(QStringLiteral("The likeliest slip is in this row")));
        QVERIFY(other.front().startsWith(QStringLiteral("One of two with guess #1: ")));
    }
    rig.ExpectEnded();
}

// A pair's mark: its own colours, apart from the single-row mark, a tooltip
// and description that say "one of two", and gone once cleared.
void TScoreCorrectionTest::pairMarksAreTheirOwn() {
    testing::TGameRig rig(0, 4, true, false);
    TGuessBoard& board = rig.f.Board();
    for (int k : {2, 5}) {
        for (QLabel* label : {rig.f.BullsLabel(k), rig.f.CowsLabel(k)}) {
            label->setText(QStringLiteral("1"));
            label->adjustSize();
            label->show();
        }
    }
    const QString line = QStringLiteral(
        "One of two with guess #5: likeliest 1 bull, 0 cows here and 0 bulls, 2 cows there (3 "
        "patterns would fit)");
    board.MarkPairScore(2, {line});
    board.MarkSuspectScore(5, {QStringLiteral("If this score were 1 bull and 2 cows, 3 patterns "
                                              "would fit")});
    QVERIFY(board.PairMarked(2));
    QVERIFY(!board.ScoreMarked(2));
    QVERIFY(!board.PairMarked(5));
    QCOMPARE(BackgroundOf(rig.f.BullsLabel(2)), TGuessBoard::PairBackground());
    QCOMPARE(BackgroundOf(rig.f.CowsLabel(2)), TGuessBoard::PairBackground());
    QVERIFY(TGuessBoard::PairBackground() != TGuessBoard::SuspectBackground());
    QCOMPARE(rig.f.BullsLabel(2)->toolTip(), line);
    QCOMPARE(rig.f.CowsLabel(2)->accessibleDescription(),
             QStringLiteral("One of two scores that may be wrong. ") + line);
    board.ClearPairMarks();
    QVERIFY(!board.PairMarked(2));
    QVERIFY(board.ScoreMarked(5));
    QVERIFY(rig.f.BullsLabel(2)->toolTip().isEmpty());
    QVERIFY(BackgroundOf(rig.f.BullsLabel(2)) != TGuessBoard::PairBackground());
}

// Both correction dialogs open beside the board, clear of every row they
// name and within the screen, wide enough to show their titles whole:
// "Correct this score..." for row 2 at the third guess's score wait, and
// "Correct a score?" once row 3's wrong score leaves no pattern.
void TScoreCorrectionTest::dialogsStandClearOfTheirRows() {
    testing::TGameRig rig(0, 4, true, true);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {3}, 4, slips);
    QStringList rowDialog;    // the problems of "Correct this score..."
    QStringList scoreDialog;  // those of "Correct a score?"
    QList<int> named;         // the rows "Correct a score?" names
    bool asked = false;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menu->setActiveAction(menu->actions().at(1));
            QTimer::singleShot(0, menu, [menu] { QTest::keyClick(menu, Qt::Key_Return); });
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (!dialog->isVisible()) return true;
            rowDialog = QStringList{QStringLiteral("shown")} + PlaceProblems(rig.f, dialog, {2});
            QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal)) {
            if (!dialog->isVisible() || !scoreDialog.isEmpty()) return false;
            static const QRegularExpression rows(QStringLiteral("^Rows? (\\d+)(?: and (\\d+))?:"));
            for (int i = 0; i < dialog->CorrectionList->count(); ++i) {
                const QRegularExpressionMatch match =
                    rows.match(dialog->CorrectionList->item(i)->text());
                for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
                    if (!named.contains(match.captured(group).toInt()))
                        named << match.captured(group).toInt();
                }
            }
            scoreDialog =
                QStringList{QStringLiteral("shown")} + PlaceProblems(rig.f, dialog, named);
            return false;  // the scripted user declines it
        }
        if (modal || asked || !rig.f.OKPanel2->isVisible() || rig.f.Tag != 0 ||
            rig.f.Engine().GuessCount != 3) {
            return false;
        }
        asked = true;
        testing::AskContextMenu(rig.f.OKBtn2, QContextMenuEvent::Keyboard);
        return true;
    };
    rig.Start();
    QCOMPARE(rowDialog, QStringList{QStringLiteral("shown")});
    QCOMPARE(scoreDialog, QStringList{QStringLiteral("shown")});
    QVERIFY(!named.isEmpty());
    QVERIFY(named.contains(3));
    rig.ExpectEnded();
}

QTEST_MAIN(TScoreCorrectionTest)
#include "score_correction_test.moc"
