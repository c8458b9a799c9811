// What the window shows after a score is corrected in a game in which the
// user keeps the pattern secret, against a literal count over the table of
// the rows as the board shows them: the refusal of a full score whose guess
// fits not every other row, the thinking time of the closing message, the
// hint list, and the reason and score line of every computer row.

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <map>

#include "dialogs/correct_row_dialog.h"
#include "dialogs/correct_score_dialog.h"
#include "reference_score.h"
#include "secret_game.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using TBoxes = TScriptedUser::TBoxes;

namespace {

// A row as the board shows it: the guess's table index and its score.
struct TBoardRow {
    std::int32_t Index = -1;
    int Bulls = 0;
    int Cows = 0;
};

// Rows 1 to `count` as the board shows them.
std::vector<TBoardRow> BoardRows(Tf& f, int count) {
    const TGameEngine& e = f.Engine();
    std::vector<TBoardRow> rows;
    for (int k = 1; k <= count; ++k) {
        const std::string text = f.GuessEdit(k)->text().toStdString();
        TBoardRow row;
        for (std::int32_t i = 0; i < e.TableSize; ++i) {
            if (e.PatternToText(e.Candidates[static_cast<std::size_t>(i)].Digits) == text) {
                row.Index = i;
                break;
            }
        }
        row.Bulls = f.BullsLabel(k)->text().toInt();
        row.Cows = f.CowsLabel(k)->text().toInt();
        rows.push_back(row);
    }
    return rows;
}

std::pair<int, int> ScoreOf(const TGameEngine& e, std::int32_t a, std::int32_t b) {
    const test::TScore s =
        test::ReferenceScore(e.Candidates[static_cast<std::size_t>(a)].Digits,
                             e.Candidates[static_cast<std::size_t>(b)].Digits, e.PatternLength);
    return {s.Bulls, s.Cows};
}

// The entries kept by the exact rule after each of the rows, each row's
// guess struck out: kept[k] after rows 1 to k, kept[0] the whole table.
std::vector<std::vector<std::int32_t>> KeptAfterRows(const TGameEngine& e,
                                                     const std::vector<TBoardRow>& rows) {
    std::vector<std::vector<std::int32_t>> kept(1);
    for (std::int32_t i = 0; i < e.TableSize; ++i) kept[0].push_back(i);
    for (const TBoardRow& row : rows) {
        std::vector<std::int32_t> next;
        for (const std::int32_t i : kept.back()) {
            if (i != row.Index && ScoreOf(e, row.Index, i) == std::pair{row.Bulls, row.Cows})
                next.push_back(i);
        }
        kept.push_back(std::move(next));
    }
    return kept;
}

// The hint list an elimination over `kept` shows: up to 1000 patterns in
// table order.
QStringList HintLines(const TGameEngine& e, const std::vector<std::int32_t>& kept) {
    QStringList lines;
    for (const std::int32_t i : kept) {
        if (lines.size() == 1000) break;
        lines << QString::fromStdString(
            e.PatternToText(e.Candidates[static_cast<std::size_t>(i)].Digits));
    }
    return lines;
}

// The largest group of `among` that one score of guess `g` keeps.
int LargestGroup(const TGameEngine& e, std::int32_t g, const std::vector<std::int32_t>& among) {
    std::map<std::pair<int, int>, int> groups;
    int largest = 0;
    for (const std::int32_t i : among) largest = std::max(largest, ++groups[ScoreOf(e, g, i)]);
    return largest;
}

// Every computer row's words at an exact level against the literal counts
// over the board's rows: "... it leaves at most L of N patterns, whatever
// the score" and, once scored, "Its score left M patterns".
void CheckReasons(Tf& f, int scored, int shown) {
    const TGameEngine& e = f.Engine();
    const std::vector<TBoardRow> rows = BoardRows(f, shown);
    const auto kept = KeptAfterRows(e, {rows.begin(), rows.begin() + scored});
    const QRegularExpression reason(
        QStringLiteral("; it leaves at most (\\d+) of (\\d+) patterns?, whatever the score$"));
    for (int k = 1; k <= shown; ++k) {
        const QStringList lines = f.GuessEdit(k)->toolTip().split(QLatin1Char('\n'));
        const auto& before = kept[static_cast<std::size_t>(k - 1)];
        const QRegularExpressionMatch m = reason.match(lines.value(0));
        QVERIFY2(m.hasMatch(), qPrintable(lines.value(0)));
        QCOMPARE(m.captured(2).toInt(), static_cast<int>(before.size()));
        QCOMPARE(m.captured(1).toInt(), LargestGroup(e, rows[k - 1].Index, before));
        if (k > scored) {
            QCOMPARE(lines.size(), 1);
            continue;
        }
        const int left = static_cast<int>(kept[static_cast<std::size_t>(k)].size());
        QCOMPARE(lines.value(1),
                 QStringLiteral("Its score left %1 pattern%2").arg(left).arg(left == 1 ? "" : "s"));
    }
}

QStringList MemoLines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

class TCorrectionTruthTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void fullScoreFitsOnlyWhereItsGuessFitsEveryRow();
    void closingTimeIsTheComputersOwn();
    void contradictionCorrectedShowsTheTruth();
    void rowCorrectedShowsTheTruth();
};

// While row 3 awaits its score, row 1 is given every digit in place in
// "Correct this score...": its guess fits not the score of row 2, so no
// pattern would fit, and the dialog refuses it as any score that leaves
// nothing. The game then plays on to its solution.
void TCorrectionTruthTest::fullScoreFitsOnlyWhereItsGuessFitsEveryRow() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    int fitsFull = -1;  // the literal count of row 1 given 4 bulls
    QString label;
    bool okEnabled = true;
    bool staysOpen = false;
    bool asked = false;
    QStringList boxes;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            testing::NoteBox(boxes, box);
            return false;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            testing::PickFirstAction(menu);
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (!dialog->isVisible() || !label.isEmpty()) return true;
            const TGameEngine& e = rig.f.Engine();
            const std::vector<TBoardRow> rows = BoardRows(rig.f, 2);
            fitsFull =
                ScoreOf(e, rows[0].Index, rows[1].Index) == std::pair{rows[1].Bulls, rows[1].Cows}
                    ? 1
                    : 0;
            dialog->BullsEdit->setValue(4);
            dialog->CowsEdit->setValue(0);
            label = dialog->FitsLbl->text();
            okEnabled = dialog->OKBtn->isEnabled();
            QTest::keyClick(dialog->CowsEdit, Qt::Key_Return);
            staysOpen = dialog->isVisible();
            QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            return true;
        }
        if (modal) return false;
        // The menu and the dialog are on their way.
        if (asked) return label.isEmpty();
        if (rig.f.OKPanel2->isVisible() && rig.f.Tag == 0 && rig.f.Engine().GuessCount == 3) {
            asked = true;
            testing::AskContextMenu(rig.f.BullsLabel(1), QContextMenuEvent::Mouse);
            return true;
        }
        return false;
    };
    rig.Start();
    QCOMPARE(fitsFull, 0);
    QCOMPARE(label, QStringLiteral("No pattern would fit this score"));
    QVERIFY(!okEnabled);
    QVERIFY(staysOpen);
    QVERIFY2(!boxes.isEmpty() && boxes.back().startsWith(QStringLiteral("Solved it , I win in ")),
             qPrintable(boxes.join(QLatin1Char('|'))));
    QVERIFY(!boxes.back().startsWith(QStringLiteral("Solved it , I win in 1 moves")));
    rig.ExpectEnded();
}

// The user reads the opening message for a second and a half and "No eligle
// patterns left" for half a second, then corrects the slip in "Correct a
// score?": the game is solved, and its thinking time is at least 0 and at
// most the wall time of the game less the time the boxes were read.
void TCorrectionTruthTest::closingTimeIsTheComputersOwn() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 0, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {1}, 4, slips);
    constexpr int OpeningRead = 1500;
    constexpr int NoneLeftRead = 500;
    QStringList boxes;
    rig.user.Step = [&](TScriptedUser& user) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!boxes.isEmpty() && boxes.back() == box->text()) return false;
            boxes << box->text();
            if (box->text().startsWith(QStringLiteral("You have chosen to keep"))) {
                QTest::qWait(OpeningRead);
            } else if (box->text().startsWith(QStringLiteral("No eligle"))) {
                QTest::qWait(NoneLeftRead);
            }
            return false;
        }
        auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal);
        if (!dialog || !dialog->isVisible()) return false;
        const QString right =
            QStringLiteral("Row 1: %1 instead of ").arg(testing::ScoreWords(slips.Truth[1]));
        for (int i = 0; i < dialog->CorrectionList->count(); ++i) {
            if (dialog->CorrectionList->item(i)->text().startsWith(right)) {
                dialog->CorrectionList->setCurrentRow(i);
                break;
            }
        }
        QTest::keyClick(dialog->CorrectionList, Qt::Key_Return);
        user.CorrectionDialogs++;
        return true;
    };
    QElapsedTimer wall;
    wall.start();
    rig.Start();
    const double wallSeconds = static_cast<double>(wall.elapsed()) / 1000.0;
    QCOMPARE(rig.user.CorrectionDialogs, 1);
    QVERIFY2(boxes.back().startsWith(QStringLiteral("Solved it , I win in ")),
             qPrintable(boxes.back()));
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("Time= ([ \\-\\d]{4}\\.\\d) seconds$"))
            .match(boxes.back());
    QVERIFY2(time.hasMatch(), qPrintable(boxes.back()));
    const double seconds = time.captured(1).trimmed().toDouble();
    QVERIFY2(seconds >= 0.0, qPrintable(boxes.back()));
    // The shown time is rounded to a tenth.
    QVERIFY2(seconds <= wallSeconds - (OpeningRead + NoneLeftRead) / 1000.0 + 0.05,
             qPrintable(boxes.back() + QStringLiteral(" in %1 s").arg(wallSeconds)));
    rig.ExpectEnded();
}

// After "Correct a score?" corrects a slip, the next score wait shows the
// hint list of the rows as corrected and every row's words counted again.
void TCorrectionTruthTest::contradictionCorrectedShowsTheTruth() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {1}, 4, slips);
    bool corrected = false;
    int checkedAt = 0;
    QStringList memo;
    QStringList literal;
    rig.user.Step = [&](TScriptedUser& user) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<TCorrectScoreDlg*>(modal)) {
            if (!dialog->isVisible() || corrected) return false;
            const QString right =
                QStringLiteral("Row 1: %1 instead of ").arg(testing::ScoreWords(slips.Truth[1]));
            for (int i = 0; i < dialog->CorrectionList->count(); ++i) {
                if (dialog->CorrectionList->item(i)->text().startsWith(right))
                    dialog->CorrectionList->setCurrentRow(i);
            }
            corrected = true;
            user.CorrectionDialogs++;
            QTest::keyClick(dialog->CorrectionList, Qt::Key_Return);
            return true;
        }
        if (modal || !corrected || checkedAt > 0) return false;
        TGameEngine& e = rig.f.Engine();
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0) return false;
        checkedAt = e.GuessCount;
        const std::vector<TBoardRow> rows = BoardRows(rig.f, e.GuessCount - 1);
        literal = HintLines(e, KeptAfterRows(e, rows).back());
        memo = MemoLines(rig.f.Memo2);
        CheckReasons(rig.f, e.GuessCount - 1, e.GuessCount);
        return false;
    };
    rig.Start();
    QVERIFY(checkedAt > 1);
    QVERIFY(!literal.isEmpty());
    QCOMPARE(memo, literal);
    rig.ExpectEnded();
}

// Row 1 is scored one cow off; while row 2 awaits its score the user
// corrects it through the row's menu: at once the hint list is that of the
// rows as corrected, and every row's words are counted again.
void TCorrectionTruthTest::rowCorrectedShowsTheTruth() {
    testing::TGameRig rig(0, 4, true, true, TBoxes::Real);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {1}, 4, slips);
    enum { Waiting, Asked, Corrected, Checked } stage = Waiting;
    QStringList memo;
    QStringList literal;
    QString logged;
    rig.user.Step = [&](TScriptedUser&) {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            testing::PickFirstAction(menu);
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(modal)) {
            if (!dialog->isVisible() || stage != Asked) return true;
            dialog->BullsEdit->setValue(slips.Truth[1].first);
            dialog->CowsEdit->setValue(slips.Truth[1].second);
            stage = Corrected;
            QTimer::singleShot(0, dialog,
                               [dialog] { QTest::mouseClick(dialog->OKBtn, Qt::LeftButton); });
            return true;
        }
        if (modal) return false;
        TGameEngine& e = rig.f.Engine();
        const bool waiting = rig.f.OKPanel2->isVisible() && rig.f.Tag == 0;
        if (stage == Waiting && waiting && e.GuessCount == 2) {
            stage = Asked;
            testing::AskContextMenu(rig.f.BullsLabel(1), QContextMenuEvent::Mouse);
            return true;
        }
        if (stage == Asked) return true;
        // The dialog's loop may run a tick after the dialog has closed and
        // before the correction is made: the log's line says it is.
        const QStringList log = rig.user.StatusLines();
        if (stage == Corrected && waiting && !log.isEmpty() &&
            log.back().startsWith(QStringLiteral("Score corrected: "))) {
            stage = Checked;
            const std::vector<TBoardRow> rows = BoardRows(rig.f, 1);
            literal = HintLines(e, KeptAfterRows(e, rows).back());
            memo = MemoLines(rig.f.Memo2);
            logged = log.back();
            CheckReasons(rig.f, 1, 2);
            return false;
        }
        return stage == Corrected;
    };
    rig.Start();
    QCOMPARE(stage, Checked);
    QVERIFY(logged.startsWith(QStringLiteral("Score corrected: guess #1 scored ")));
    QVERIFY(logged.endsWith(QStringLiteral("; %1 left").arg(literal.size())) ||
            literal.size() == 1000);
    QCOMPARE(memo, literal);
    rig.ExpectEnded();
}

QTEST_MAIN(TCorrectionTruthTest)
#include "correction_truth_test.moc"
