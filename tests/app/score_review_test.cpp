// The score review in the window: a whole game in which the user keeps the
// pattern secret and gives one wrong score ends with that row marked on the
// board, its tooltip naming the score that would have been right; and the
// marks read the same under a light and a dark palette.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <set>

#include "board_looks.h"
#include "secret_game.h"
#include "widgets/design_units.h"
#include "window/guess_board.h"

using namespace zembra;
using namespace zembra::ui;
using TBoxes = TScriptedUser::TBoxes;
using testing::BackgroundOf;
using testing::ShowsColour;

namespace {

std::set<int> MarkedRows(const Tf& f) {
    std::set<int> rows;
    for (int k = 1; k <= BoardRowCount; ++k) {
        if (f.Board().ScoreMarked(k)) rows.insert(k);
    }
    return rows;
}

}  // namespace

class TScoreReviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void wrongScoreIsMarkedAfterTheGameEnds_data();
    void wrongScoreIsMarkedAfterTheGameEnds();
    void marksReadUnderAnyPalette_data();
    void marksReadUnderAnyPalette();
};

void TScoreReviewTest::wrongScoreIsMarkedAfterTheGameEnds_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<int>("strength");  // item of Smartbox: the level less 1
    QTest::addColumn<int>("wrongRow");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("closing");
    const QString bad = QStringLiteral("You scored incorrectly, I win!");
    using Rows = QList<int>;
    QTest::newRow("3 digits, level 2, row 3, at once")
        << 3 << true << 1 << 3 << true << Rows{3} << bad;
    QTest::newRow("4 digits, level 1, row 1") << 4 << true << 0 << 1 << false << Rows{1} << bad;
    QTest::newRow("4 digits, no repeats, level 1, row 3")
        << 4 << false << 0 << 3 << true << Rows{3} << bad;
    QTest::newRow("4 digits, level 3, row 5") << 4 << true << 2 << 5 << true << Rows{5} << bad;
    QTest::newRow("5 digits, level 1, row 2, later")
        << 5 << true << 0 << 2 << false << Rows{2} << bad;
    QTest::newRow("6 digits, level 1, row 3") << 6 << true << 0 << 3 << true << Rows{3} << bad;
    QTest::newRow("6 digits, no repeats, level 1, row 2")
        << 6 << false << 0 << 2 << false << Rows{2} << bad;
    // Two rows could each be the wrong one: both are marked.
    QTest::newRow("4 digits, level 2, row 1, two suspects")
        << 4 << true << 1 << 1 << true << Rows{1, 2} << bad;
    // The weak rule of level 1 may keep the game going to its last guess:
    // the scores still contradict each other, and the row is marked.
    QTest::newRow("3 digits, no repeats, level 1, out of guesses")
        << 3 << false << 0 << 1 << true << Rows{1} << QStringLiteral("Too many guesses, you win");
}

// The user scores every guess truly but one. "No eligle patterns left" comes
// with the board still unmarked; once it is acknowledged, the wrong row is
// marked, and only it, before the closing message. The row's labels still
// show the score as entered; the marks go at the next Start.
void TScoreReviewTest::wrongScoreIsMarkedAfterTheGameEnds() {
    QFETCH(int, length);
    QFETCH(bool, repeats);
    QFETCH(int, strength);
    QFETCH(int, wrongRow);
    QFETCH(bool, hints);
    QFETCH(QList<int>, marked);
    QFETCH(QString, closing);
    const std::set<int> marks(marked.begin(), marked.end());
    testing::TGameRig rig(0, length, repeats, hints, TBoxes::Real);
    testing::KeepSecret(rig, strength, QStringLiteral("819274").left(length));
    testing::TSlips slips;
    testing::ScoreOneCowOff(rig, {wrongRow}, length, slips);
    std::vector<std::pair<QString, std::set<int>>>
        boxes;  // each box's text, and the marks meanwhile
    rig.user.Step = [&](TScriptedUser&) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (boxes.empty() || boxes.back().first != box->text()) {
                boxes.emplace_back(box->text(), MarkedRows(rig.f));
            }
        }
        return false;
    };
    rig.Start();

    const bool deadEnd = closing == QLatin1String("You scored incorrectly, I win!");
    QCOMPARE(boxes.size(), std::size_t{deadEnd ? 3u : 2u});
    if (deadEnd) {
        QVERIFY(boxes[1].first.startsWith(QStringLiteral("No eligle patterns left.")));
        QVERIFY(boxes[1].second.empty());
    }
    QCOMPARE(boxes.back().first, closing);
    QCOMPARE(boxes.back().second, marks);
    QCOMPARE(MarkedRows(rig.f), marks);
    const std::pair<int, int> truth = slips.Truth[wrongRow];
    const std::pair<int, int> given = slips.Given[wrongRow];
    QVERIFY(truth.first >= 0);

    QLabel* bulls = rig.f.BullsLabel(wrongRow);
    QLabel* cows = rig.f.CowsLabel(wrongRow);
    QCOMPARE(bulls->text(), QString::number(given.first));
    QCOMPARE(cows->text(), QString::number(given.second));
    const QString right =
        QStringLiteral("If this score were %1, ").arg(testing::ScoreWords(truth, " and "));
    QVERIFY2(bulls->toolTip().split(QLatin1Char('\n')).filter(right).size() == 1,
             qPrintable(bulls->toolTip()));
    QCOMPARE(cows->toolTip(), bulls->toolTip());
    QVERIFY(bulls->accessibleDescription().startsWith(QStringLiteral("This score may be wrong. ")));
    QVERIFY(bulls->accessibleDescription().contains(right));
    QCOMPARE(BackgroundOf(bulls), TGuessBoard::SuspectBackground());
    QCOMPARE(BackgroundOf(cows), TGuessBoard::SuspectBackground());
    int other = 1;
    while (marks.count(other) != 0) ++other;
    QVERIFY(BackgroundOf(rig.f.BullsLabel(other)) != TGuessBoard::SuspectBackground());
    QVERIFY(rig.f.BullsLabel(other)->toolTip().isEmpty());

    const QStringList lines = rig.user.StatusLines();
    if (hints) {
        const int at = lines.indexOf(QStringLiteral(
            "Score review: no pattern fits every score; one wrong score would explain it"));
        QVERIFY2(at > 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines[at - 1].startsWith(deadEnd ? QStringLiteral("Possibles down from ")
                                                 : QStringLiteral("Computer guess #")));
        const QString guess = rig.f.GuessEdit(wrongRow)->text();
        const int row = lines.indexOf(QStringLiteral("Guess #%1 (%2, scored %3) may be wrong:")
                                          .arg(wrongRow)
                                          .arg(guess, testing::ScoreWords(given, " and ")));
        QVERIFY2(row > at, qPrintable(lines.join(QLatin1Char('\n'))));
        QStringList alternatives;
        for (int k = row + 1; k < lines.size() && lines[k].startsWith(QStringLiteral("  ")); ++k) {
            alternatives << lines[k];
        }
        QCOMPARE(alternatives.filter(QStringLiteral("  ") + right).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral(" may be wrong:")).size(), marked.size());
    } else {
        QVERIFY(lines.isEmpty());
    }
    rig.ExpectEnded();

    rig.user.Step = nullptr;
    rig.ExpectShortGamePlays();
    QVERIFY(MarkedRows(rig.f).empty());
    QVERIFY(rig.f.BullsLabel(wrongRow)->toolTip().isEmpty());
}

void TScoreReviewTest::marksReadUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// A marked score shows white on dark red under either palette, keeps its
// size and font, and looks as before once the marks are cleared.
void TScoreReviewTest::marksReadUnderAnyPalette() {
    QFETCH(bool, dark);
    const testing::TDarkPalette palette(dark);
    {
        testing::TGameRig rig(0, 4, true, false);
        TGuessBoard& board = rig.f.Board();
        QLabel* bulls = rig.f.BullsLabel(3);
        QLabel* cows = rig.f.CowsLabel(3);
        bulls->setText(QStringLiteral("1"));
        bulls->adjustSize();
        bulls->show();
        cows->show();
        const QImage before = bulls->grab().toImage();
        const QSize size = bulls->size();
        const QFont font = bulls->font();

        board.MarkSuspectScore(
            3, {QStringLiteral("If this score were 1 bull and 2 cows, 3 patterns would fit")});
        QVERIFY(board.ScoreMarked(3));
        QCOMPARE(bulls->size(), size);
        QCOMPARE(bulls->font(), font);
        QCOMPARE(BackgroundOf(bulls), TGuessBoard::SuspectBackground());
        QVERIFY(ShowsColour(bulls, TGuessBoard::SuspectText()));
        QCOMPARE(BackgroundOf(cows), TGuessBoard::SuspectBackground());
        QCOMPARE(bulls->toolTip(),
                 QStringLiteral("If this score were 1 bull and 2 cows, 3 patterns would fit"));
        QCOMPARE(bulls->accessibleDescription(),
                 QStringLiteral("This score may be wrong. If this score were 1 bull and 2 cows, 3 "
                                "patterns would fit"));

        board.ClearScoreMarks();
        QVERIFY(!board.ScoreMarked(3));
        QCOMPARE(bulls->grab().toImage(), before);
        QVERIFY(bulls->toolTip().isEmpty());
        QVERIFY(bulls->accessibleDescription().isEmpty());
    }
}

QTEST_MAIN(TScoreReviewTest)
#include "score_review_test.moc"
