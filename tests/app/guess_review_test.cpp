// The review of the user's guesses in the window: after a Seeker or Both
// game every scored row carries its review as tooltip and accessible
// description, the guesses that could not have been the pattern are marked,
// and with hints shown the review follows the game's last log line; in a
// Hider game every computer row carries the rule that chose it and, once
// scored, what its score left.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <chrono>

#include "board_looks.h"
#include "game/game_reviews.h"
#include "game_rig.h"
#include "reviews/guess_analysis.h"
#include "reviews/guess_review_text.h"
#include "reviews/perfect_rating.h"
#include "reviews/perfect_rating_text.h"
#include "reviews/score_review.h"
#include "widgets/design_units.h"
#include "window/guess_board.h"

using namespace zembra;
using namespace zembra::ui;
using TBoxes = TScriptedUser::TBoxes;

namespace {

QStringList ToLines(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines) result << QString::fromStdString(line);
    return result;
}

// Whether a tenth of a box at least shows `colour`: its background, not a
// digit's edge.
bool ShowsBackground(QLineEdit* edit, const QColor& colour) {
    const QImage image = edit->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count * 10 >= image.width() * image.height();
}

// The number after "to " in "Possibles down from 10000 to 1260".
// The status log's lines against perfect play, one per rated row and then
// the summary: the first line out of its place, or none.
QString MisplacedPerfectLine(const QStringList& against) {
    for (int i = 0; i < against.size(); ++i) {
        const QString start = i + 1 == against.size()
                                  ? QStringLiteral("Against perfect play: ")
                                  : QStringLiteral("Against perfect play, guess ");
        if (!against[i].startsWith(start)) return against[i];
    }
    return {};
}

int DownTo(const QString& line) { return line.section(QLatin1Char(' '), -1).toInt(); }

}  // namespace

class TGuessReviewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void userGameEndsWithItsReview_data();
    void userGameEndsWithItsReview();
    void computerRowsCarryTheirReasons_data();
    void computerRowsCarryTheirReasons();
    void stoppedScoreWaitLeavesTheReasonAlone();
    void reviewIsCountedOnTheBoardWhileItRuns();
    void marksReadUnderAnyPalette_data();
    void marksReadUnderAnyPalette();
};

void TGuessReviewTest::userGameEndsWithItsReview_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("stopAfter");    // guesses scored before Stop; 0 plays on
    QTest::addColumn<QString>("closing");  // empty: whichever end the game finds
    QTest::addColumn<bool>("solves");      // the last guess is the pattern
    // Row 2 repeats row 1 and row 3 holds digits row 1 ruled out: both marked.
    QTest::newRow("Seeker, 4 digits, hints")
        << 1 << 4 << true << true << QStringList{"1234", "1234", "5555"} << 0 << QString() << true;
    QTest::newRow("Both, 3 digits, no hints, out of guesses")
        << 2 << 3 << false << false
        << QStringList{"123", "124", "125", "132", "213", "231", "312", "321"} << 0
        << QStringLiteral("Too many guesses, I win!") << false;
    QTest::newRow("Both, 6 digits, hints, stopped after two")
        << 2 << 6 << true << true << QStringList{"000111", "000111", "222222"} << 2
        << QStringLiteral("You gave up, I win!") << false;
}

void TGuessReviewTest::userGameEndsWithItsReview() {
    QFETCH(int, role);
    QFETCH(int, length);
    QFETCH(bool, repeats);
    QFETCH(bool, hints);
    QFETCH(QStringList, typed);
    QFETCH(int, stopAfter);
    QFETCH(QString, closing);
    QFETCH(bool, solves);
    testing::TGameRig rig(role, length, repeats, hints);
    rig.user.SecretText = QStringLiteral("456987").left(length);
    rig.user.TypedGuesses = typed;
    rig.user.GuessFromBoard = true;
    if (stopAfter > 0) {
        rig.user.Step = [&](TScriptedUser&) {
            if (rig.f.Engine().GuessCount < stopAfter || !rig.f.StopBtn->isVisible() ||
                !rig.f.Game().Playing()) {
                return false;
            }
            QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
            return true;
        };
    }
    rig.Start();
    const QStringList messages = rig.user.MessageTexts();
    QCOMPARE(messages.size(), 1);
    if (!closing.isEmpty()) QCOMPARE(messages[0], closing);
    rig.ExpectEnded();

    const TGameEngine& e = rig.f.Engine();
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    QVERIFY(!rows.empty());
    if (stopAfter > 0) QCOMPARE(static_cast<int>(rows.size()), stopAfter);
    const auto n = static_cast<int>(rows.size());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.f.GuessEdit(n)->toolTip().isEmpty(), 10000);
    const std::vector<TGuessAnalysis> analyses = AnalyseGuesses(e.Table(), rows);
    const std::vector<TPerfectRating> ratings =
        RatePerfectPlay(e.Table(), rows, {.Budget = std::chrono::milliseconds(1)});
    int marked = 0;
    for (int k = 1; k <= n; ++k) {
        const TGuessAnalysis& a = analyses[static_cast<std::size_t>(k - 1)];
        const QStringList lines =
            ToLines(GuessReviewLines(a, rows, static_cast<std::size_t>(k - 1), length));
        QLineEdit* edit = rig.f.GuessEdit(k);
        // The review's lines, then the rating against perfect play, whose
        // figures depend on how far its budget got, but whose luck does not.
        const QStringList shown = edit->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(shown.mid(0, lines.size()), lines);
        QCOMPARE(edit->accessibleDescription(), shown.join(QStringLiteral(". ")));
        const TPerfectRating& rating = ratings[static_cast<std::size_t>(k - 1)];
        const QStringList rated = shown.mid(lines.size());
        if (rating.Rated) {
            QVERIFY(rated.size() >= 2);
            QVERIFY(rated.first().startsWith(
                QStringLiteral("Played perfectly from here, this guess needs ")));
            QCOMPARE(rated.last(), ToLines(PerfectRatingLines(rating, length)).last());
        } else {
            QVERIFY(rated.isEmpty());
        }
        // The guess that solved the game was the pattern; every other says
        // what its score left.
        QCOMPARE(lines.value(2), solves && k == n ? QStringLiteral("It was the pattern")
                                                  : QStringLiteral("Its score left %1 pattern%2")
                                                        .arg(a.After)
                                                        .arg(a.After == 1 ? "" : "s"));
        // With the strongest guess comes the best of all patterns.
        QCOMPARE(lines.size(), a.HasStrongest ? 6 : 4);
        QCOMPARE(rig.f.Board().GuessMarked(k), !a.Possible);
        if (a.Possible) {
            QVERIFY(!ShowsBackground(edit, TGuessBoard::ImpossibleGuessBackground()));
        } else {
            ++marked;
            QVERIFY(ShowsBackground(edit, TGuessBoard::ImpossibleGuessBackground()));
        }
    }
    // The typed repeats and ruled-out digits are there to be marked.
    QVERIFY(marked >= 1);
    QVERIFY(rig.f.GuessEdit(n + 1)->toolTip().isEmpty());

    const QStringList status = rig.user.StatusLines();
    const QStringList review = ToLines(GuessReviewLogLines(analyses, rows, length));
    // After the review's lines, a line per rated row and the summary.
    const auto ratedRows = static_cast<int>(std::count_if(
        ratings.begin(), ratings.end(), [](const TPerfectRating& r) { return r.Rated; }));
    const int perfect = ratedRows > 0 ? ratedRows + 1 : 0;
    if (hints) {
        QVERIFY(status.size() > review.size() + perfect);
        const QStringList own = status.mid(status.size() - review.size() - perfect, review.size());
        QCOMPARE(own, review);
        const QStringList against = status.mid(status.size() - perfect);
        QVERIFY2(MisplacedPerfectLine(against).isNull(), qPrintable(MisplacedPerfectLine(against)));
        const QString last = status[status.size() - review.size() - perfect - 1];
        QVERIFY2(last.startsWith(QStringLiteral("Possibles down from ")), qPrintable(last));
        QCOMPARE(review.size(), n + 1);
        if (solves)
            QVERIFY2(review[n - 1].contains(QStringLiteral(", was the pattern; ")),
                     qPrintable(review[n - 1]));
    } else {
        QVERIFY(status.filter(QStringLiteral("Review")).isEmpty());
        QVERIFY(status.filter(QStringLiteral("Against perfect play")).isEmpty());
    }

    // The next Start builds the board anew: no mark or review is left on the
    // rows the next game does not use.
    rig.user.Step = nullptr;
    rig.ExpectShortGamePlays();
    for (int k = 2; k <= n; ++k) {
        QVERIFY(!rig.f.Board().GuessMarked(k));
        QVERIFY(rig.f.GuessEdit(k)->toolTip().isEmpty());
        QVERIFY(rig.f.GuessEdit(k)->accessibleDescription().isEmpty());
    }
}

void TGuessReviewTest::computerRowsCarryTheirReasons_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("strength");  // item of Smartbox: the level less 1
    QTest::addColumn<QString>("rule");  // how the rows from the third on begin
    QTest::newRow("Not real dumb")
        << 4 << 0 << QStringLiteral("The first pattern that the weak rule keeps");
    QTest::newRow("Pretty smart") << 4 << 1
                                  << QStringLiteral("The first pattern that fits every score");
    QTest::newRow("Smarter than you")
        << 4 << 2 << QStringLiteral("Chosen by the minimax of \"Smarter than you\" among ");
    QTest::newRow("Smarter than you, 6 digits")
        << 6 << 2 << QStringLiteral("Chosen by the minimax of \"Smarter than you\" among ");
}

// The computer scores its own guesses, with hints on: each row's first line
// names its rule, and its second the patterns its score left, as the next
// elimination's log line counts them.
void TGuessReviewTest::computerRowsCarryTheirReasons() {
    QFETCH(int, length);
    QFETCH(int, strength);
    QFETCH(QString, rule);
    testing::TGameRig rig(0, length, true, true);
    rig.user.ScoringMode = 2;
    rig.user.Strength = strength;
    rig.user.SecretText = QStringLiteral("730195").left(length);
    QStringList shownAtOnce;  // row k's tooltip as it stood when row k was shown
    rig.user.Step = [&](TScriptedUser&) { return false; };
    QObject::connect(rig.f.Memo3, &QPlainTextEdit::textChanged, &rig.f, [&] {
        const QStringList lines = rig.user.StatusLines();
        if (lines.isEmpty() || !lines.back().startsWith(QStringLiteral("Computer guess #"))) return;
        const int k = rig.f.Engine().GuessCount;
        while (shownAtOnce.size() < k) shownAtOnce << QString();
        // The log line comes as the guess is shown, its reason right after:
        // it is read at the next event, before the row is scored.
        QTimer::singleShot(0, &rig.f,
                           [&, k] { shownAtOnce[k - 1] = rig.f.GuessEdit(k)->toolTip(); });
    });
    rig.Start();
    rig.ExpectEnded();
    rig.WaitForReview();

    const TGameEngine& e = rig.f.Engine();
    const int n = e.GuessCount;
    QVERIFY(n >= 2);
    const std::vector<TReviewRow> rows = ScoredGameRows(e);
    QCOMPARE(static_cast<int>(rows.size()), n);
    const std::vector<TPerfectRating> ratings =
        RatePerfectPlay(e.Table(), rows, {.Budget = std::chrono::milliseconds(1)});
    const QStringList status = rig.user.StatusLines();
    const QStringList downs = status.filter(QStringLiteral("Possibles down from "));
    int ratedRows = 0;
    for (int k = 1; k <= n; ++k) {
        QLineEdit* edit = rig.f.GuessEdit(k);
        const QStringList all = edit->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(edit->accessibleDescription(), all.join(QStringLiteral(". ")));
        QVERIFY(!rig.f.Board().GuessMarked(k));
        // The reason and the score line, then the rating against perfect
        // play, whose figures depend on how far its budget got, but whose
        // luck does not.
        const TPerfectRating& rating = ratings[static_cast<std::size_t>(k - 1)];
        const QStringList rated = all.mid(2);
        if (rating.Rated) {
            ++ratedRows;
            QVERIFY(rated.size() >= 2);
            QVERIFY2(rated.first().startsWith(
                         QStringLiteral("Played perfectly from here, this guess needs ")),
                     qPrintable(rated.first()));
            QCOMPARE(rated.last(), ToLines(PerfectRatingLines(rating, length)).last());
        } else {
            QVERIFY2(rated.isEmpty(), qPrintable(rated.join(QLatin1Char('\n'))));
        }
        const QStringList lines = all.mid(0, 2);
        QCOMPARE(lines.size(), 2);
        if (k == 1) {
            QVERIFY2(lines[0].startsWith(QStringLiteral("The first guess, chosen at random")) ||
                         lines[0].startsWith(QStringLiteral("Chosen from the opening list")),
                     qPrintable(lines[0]));
        } else if (k == 2) {
            QVERIFY(lines[0].startsWith(QStringLiteral("The second guess, chosen at random")));
        } else if (length == 6 && DownTo(downs[k - 2]) > 2000) {
            QVERIFY(lines[0].startsWith(QStringLiteral("Chosen at random: at 6 digits")));
        } else {
            QVERIFY2(lines[0].startsWith(rule) ||
                         lines[0].startsWith(QStringLiteral("The only pattern left")),
                     qPrintable(lines[0]));
        }
        // Among the patterns the elimination before the choice left.
        const int among = k == 1 ? rig.f.Engine().TableSize : DownTo(downs[k - 2]);
        // The weak rule's count and the exact group, each named.
        const QString whatever = strength == 0
                                     ? QStringLiteral(
                                           "; the weak rule holds %1 pattern%2 possible, and any "
                                           "one score of this guess fits at most ")
                                     : QStringLiteral(" of %1 pattern%2, whatever the score");
        QVERIFY2(lines[0].contains(whatever.arg(among).arg(among == 1 ? "" : "s")),
                 qPrintable(lines[0]));
        if (strength == 0) QVERIFY(lines[0].endsWith(QStringLiteral(" of them exactly")));
        if (k < n) {
            const int left = DownTo(downs[k - 1]);
            const QRegularExpression weak(
                QStringLiteral("^Its score fits \\d+ patterns? exactly; the weak rule keeps %1$")
                    .arg(left));
            if (strength == 0) {
                QVERIFY2(weak.match(lines[1]).hasMatch(), qPrintable(lines[1]));
            } else {
                QCOMPARE(lines[1], QStringLiteral("Its score left %1 pattern%2")
                                       .arg(left)
                                       .arg(left == 1 ? "" : "s"));
            }
        } else {
            // The winning score: the guess was the pattern.
            QCOMPARE(lines[1], QStringLiteral("It was the pattern"));
        }
        QCOMPARE(shownAtOnce.value(k - 1), lines[0]);
    }
    // The status log ends with a line per rated row and the game's summary
    // against perfect play, after the game's own last line.
    const int perfect = ratedRows > 0 ? ratedRows + 1 : 0;
    QVERIFY(status.size() > perfect);
    const QStringList against = status.mid(status.size() - perfect);
    QVERIFY2(MisplacedPerfectLine(against).isNull(), qPrintable(MisplacedPerfectLine(against)));
    const QString last = status[status.size() - perfect - 1];
    QVERIFY2(!last.startsWith(QStringLiteral("Against perfect play")), qPrintable(last));
    // At 4 digits every row is rated: the first of 10,000 patterns is not.
    if (length == 4) QCOMPARE(ratedRows, n - 1);
}

// A Stop in the first score wait, after a game whose first row was scored:
// the new row keeps its reason alone, with no score line.
void TGuessReviewTest::stoppedScoreWaitLeavesTheReasonAlone() {
    testing::TGameRig rig(0, 4, true, false);
    rig.user.ScoringMode = 2;
    rig.Start();
    rig.ExpectEnded();
    rig.WaitForReview();
    // The reason, the score line and the rating against perfect play.
    QVERIFY(rig.f.GuessEdit(1)->toolTip().split(QLatin1Char('\n')).size() >= 2);
    rig.user.Messages.clear();
    rig.user.ScoringMode = 1;
    rig.user.Step = [&](TScriptedUser&) {
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0) return false;
        QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("You stopped me, I win!")});
    // Nothing this game scored is reviewed: row 1's old score is not rated.
    rig.WaitForReview();
    const QString tip = rig.f.GuessEdit(1)->toolTip();
    QVERIFY2(!tip.isEmpty() && !tip.contains(QLatin1Char('\n')), qPrintable(tip));
    rig.ExpectEnded();
}

// A 4-digit Both game of four guesses: its review, rating a first row of
// 5,040 patterns within its budget, is under way as the game ends, and the
// board counts it above the guesses; once it is done
// the bar is gone and every row has its words. A new game's Start takes the
// bar away with the rows it counted.
void TGuessReviewTest::reviewIsCountedOnTheBoardWhileItRuns() {
    testing::TGameRig rig(2, 4, false, false);
    rig.user.SecretText = QStringLiteral("4569");
    rig.user.TypedGuesses = QStringList{QStringLiteral("0123"), QStringLiteral("4567"),
                                        QStringLiteral("4589"), QStringLiteral("4569")};
    QProgressBar* bar = rig.f.ReviewProgress;
    QVERIFY(bar->isHidden());
    rig.Start();
    // No event has been handled since the game ended: the review is under
    // way, its first row's search alone taking a share of its budget.
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 4);
    QVERIFY(bar->geometry().bottom() < rig.f.GuessEdit(1)->geometry().top());
    QCOMPARE(bar->accessibleName(), QStringLiteral("Review of the guesses"));
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Review: [0-4] of 4$")).match(bar->text()).hasMatch(),
        qPrintable(bar->text()));
    QVERIFY2(bar->accessibleDescription().endsWith(
                 QStringLiteral(" of 4 guesses rated against perfect play")),
             qPrintable(bar->accessibleDescription()));
    rig.WaitForReview();
    for (int k = 1; k <= 4; ++k) QVERIFY(!rig.f.GuessEdit(k)->toolTip().isEmpty());

    // The same game again, and at once a game of one guess: the bar counts
    // that game's row, never the four it was counting.
    rig.user.Step = nullptr;
    rig.user.RestartTyping();
    rig.Start();
    rig.ExpectShortGamePlays();
    QVERIFY(bar->isHidden() || bar->maximum() == 1);
    rig.WaitForReview();
    QVERIFY(!rig.f.GuessEdit(1)->toolTip().isEmpty());
}

void TGuessReviewTest::marksReadUnderAnyPalette_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// A guess that could not have been the pattern shows white on dark blue,
// in an enabled box (a user's guess) and a disabled one alike, under either
// palette; the review of a guess that could have been leaves its looks.
void TGuessReviewTest::marksReadUnderAnyPalette() {
    QFETCH(bool, dark);
    const testing::TDarkPalette palette(dark);
    {
        testing::TGameRig rig(1, 4, true, false);
        TGuessBoard& board = rig.f.Board();
        const QStringList lines{QStringLiteral("It could not have been the pattern")};
        for (int k : {3, 4, 5}) {
            rig.f.GuessEdit(k)->setText(QStringLiteral("1278"));
            rig.f.GuessEdit(k)->show();
        }
        rig.f.GuessEdit(4)->setEnabled(true);
        const QImage before = rig.f.GuessEdit(5)->grab().toImage();
        board.ShowGuessReview(3, lines, false);
        board.ShowGuessReview(4, lines, false);
        board.ShowGuessReview(5, {QStringLiteral("It could have been the pattern")}, true);
        for (int k : {3, 4}) {
            QLineEdit* edit = rig.f.GuessEdit(k);
            QVERIFY(board.GuessMarked(k));
            QVERIFY(ShowsBackground(edit, TGuessBoard::ImpossibleGuessBackground()));
            QVERIFY(testing::ShowsColour(edit, TGuessBoard::ImpossibleGuessText()));
            QCOMPARE(edit->toolTip(), lines.join(QLatin1Char('\n')));
        }
        QVERIFY(!board.GuessMarked(5));
        QCOMPARE(rig.f.GuessEdit(5)->grab().toImage(), before);
        QCOMPARE(rig.f.GuessEdit(5)->accessibleDescription(),
                 QStringLiteral("It could have been the pattern"));
    }
}

QTEST_MAIN(TGuessReviewTest)
#include "guess_review_test.moc"
