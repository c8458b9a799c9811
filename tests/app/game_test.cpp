// Whole games through the real window: the scripted user answers the
// dialogs, scores the computer's guesses and types guesses, and every
// message box is recorded instead of blocking.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "core/random.h"
#include "game_rig.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;

namespace {

// The program's windows with a scripted user, and what the checks read off
// the board.
struct TRig : testing::TGameRig {
    using TGameRig::TGameRig;

    // Needs at least one recorded box: back() on an empty container is undefined, so a test that
    // expects no box checks Messages.empty() instead.
    const TMessageRecord& Last() const { return user.Messages.back(); }

    // Rows count from 1, as guesses do, so after a game this can be compared directly with
    // GuessCount. isVisible() is also false while the window itself is hidden, so the count means
    // something only while the main window is shown.
    int VisibleRows() {
        int n = 0;
        for (int k = 1; k <= BoardRowCount; ++k) n += f.GuessEdit(k)->isVisible() ? 1 : 0;
        return n;
    }
};

// The cast lets callers pass the window by const reference although the engine is reached through
// a non-const call. The engine's present length decides how many digits come out: at four digits
// the pattern {1, 1, 2, 3, 0, 0} reads "1123".
QString Text(const Tf& f, const TPattern& p) {
    return QString::fromStdString(const_cast<Tf&>(f).Engine().PatternToText(p));
}

}  // namespace

// Each test builds its own rig, and Start() returns only when the game is over, so what follows it
// examines a finished board. What holds only during a game has to be caught in a Step or Scorer
// callback and kept in a local variable for checking afterwards.
class TGameTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any window exists. One test closes the main window in the middle of a
    // game; with Qt's default that could ask the application to quit while tests remain. The scale
    // of 1.0 gives every machine the same layout for the geometry checks.
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }
    // Qt Test runs this before every test and every data row. The rig's constructor seeds again
    // with the same value after its window is created, so the games themselves depend on that
    // later seeding.
    void init() { RandSeed(20261222); }

    void hiderSelfScoredSolves_data();
    void hiderSelfScoredSolves();
    void checkingModeCorrectsWrongScore();
    void scoreLinesFollowScoringMode_data();
    void scoreLinesFollowScoringMode();
    void secretModeContradictionEndsInBadScoring();
    void cancelledDialogRestoresSettings_data();
    void cancelledDialogRestoresSettings();
    void stopDuringScoreWait();
    void scoreWaitOpensLevelWithGuess_data();
    void scoreWaitOpensLevelWithGuess();
    void firstGuessSolvedEndsAfterOneMove();
    void computerRunsOutOfGuesses();
    void stopAfterTheWinningScoreKeepsTheWin();
    void noRoleGoesStraightToEndSteps();
    void guessWaitOpensNextRow_data();
    void guessWaitOpensNextRow();
    void stopDuringGuessWait();
    void seekerRevealsSecretAfterClosingMessage();
    void secretRevealFollowsRepeatRule_data();
    void secretRevealFollowsRepeatRule();
    void bothGameEndsOnLastGuess_data();
    void bothGameEndsOnLastGuess();
    void invalidTypedGuessKeepsWaiting_data();
    void invalidTypedGuessKeepsWaiting();
    void guessMissingFromTableIsRefused();
    void userSeeksLogsEachTurn();
    void enterAfterGameAcceptsNothing();
    void closeDuringGameEndsIt_data();
    void closeDuringGameEndsIt();
};

// Makes 18 rows: three lengths, three strengths, and repeats on or off. The secrets are indexed by
// length - 3, so a new length needs its own entry in the array.
void TGameTest::hiderSelfScoredSolves_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("strength");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("secret");
    const QString secrets[] = {QStringLiteral("102"), QStringLiteral("0071"),
                               QStringLiteral("48215")};
    for (int length = 3; length <= 5; ++length) {
        for (int strength = 0; strength < 3; ++strength) {
            for (bool repeats : {true, false}) {
                QString secret = secrets[length - 3];
                // "0071" holds 0 twice and is no valid secret with repeats off, so that case takes
                // "0712". The secrets of three and five digits have no repeated digit and serve
                // both settings.
                if (!repeats && length == 4) secret = QStringLiteral("0712");
                QTest::addRow("%d digits, strength %d, %s", length, strength + 1,
                              repeats ? "repeats" : "no repeats")
                    << length << strength << repeats << secret;
            }
        }
    }
}

// Checks one finished game from three sides that must agree: the closing message, the engine's
// record with the board, and the status log. The number of moves read from the message is the
// figure the others are held against.
void TGameTest::hiderSelfScoredSolves() {
    QFETCH(int, length);
    QFETCH(int, strength);
    QFETCH(bool, repeats);
    QFETCH(QString, secret);
    TRig rig(0, length, repeats, true);
    rig.user.ScoringMode = 2;
    rig.user.Strength = strength;
    rig.user.SecretText = secret;
    rig.Start();

    const TMessageRecord& closing = rig.Last();
    QCOMPARE(closing.Kind, TMessageKind::Placed);
    // The closing message stands at an offset of 20, here x = 372; the "Oops" box of
    // checkingModeCorrectsWrongScore uses an offset of 2, x = 354. ToDesign turns the recorded
    // position back into design units before the comparison.
    QCOMPARE(ToDesign(closing.Position), QPoint(18 + 334 + 20, 288));
    // The time has a fixed width: four characters of blanks or digits, a point and one decimal,
    // such as "   0.3". A minus sign or a whole part of five digits would not match.
    static const QRegularExpression solved(
        QStringLiteral("^Solved it , I win in (\\d+) moves! \nTime= [ \\d]{4}\\.\\d seconds$"));
    const QRegularExpressionMatch m = solved.match(closing.Text);
    QVERIFY2(m.hasMatch(), qPrintable(closing.Text));
    const int moves = m.captured(1).toInt();
    QCOMPARE(moves, rig.f.Engine().GuessCount);
    QCOMPARE(rig.VisibleRows(), moves);
    // A guess stores an index into the candidate table, not its digits. Guesses count from 1, so
    // entry number moves is the last guess, and its digits must be the secret.
    QCOMPARE(
        Text(rig.f, rig.f.Engine().Candidates[rig.f.Engine().Guesses[moves].CandidateIndex].Digits),
        secret);

    const QStringList lines = rig.user.StatusLines();
    // Four opening lines, two for the first guess (guess and score) and three for each later one,
    // which starts with its "Possibles down" line. A game of 3 moves therefore logs 4 + 2 + 6 = 12
    // lines.
    QCOMPARE(lines.size(), 4 + 2 + 3 * (moves - 1));
    QCOMPARE(lines[0], QStringLiteral("Computer will search for solution"));
    QCOMPARE(lines[1],
             QStringLiteral("I really trust you - go ahead and score your own guesses. "));
    QCOMPARE(lines[2], QStringLiteral("IQ Level:") + rig.options.Smartbox->itemText(strength));
    QCOMPARE(lines[3], QStringLiteral("Target pattern:") + secret);
    static const QRegularExpression score(QStringLiteral("^Score: \\d bulls, \\d cows$"));
    static const QRegularExpression down(QStringLiteral("^Possibles down from \\d+ to \\d+$"));
    // Walks the log from the first line after the four opening ones. Each check advances the index
    // inside its condition, which is evaluated before the failure text, so lines[at - 1] in that
    // text is the line just tested.
    int at = 4;
    for (int k = 1; k <= moves; ++k) {
        if (k > 1) QVERIFY2(down.match(lines[at++]).hasMatch(), qPrintable(lines[at - 1]));
        QVERIFY(lines[at++].startsWith(QStringLiteral("Computer guess #%1: ").arg(k)));
        QVERIFY2(score.match(lines[at++]).hasMatch(), qPrintable(lines[at - 1]));
    }
    QCOMPARE(lines.last(), QStringLiteral("Score: %1 bulls, 0 cows").arg(length));
    rig.ExpectEnded();
    // InstLbl2 tells the scoring modes apart: it stays hidden when the computer scores itself and
    // is visible after a game whose scores the user enters for checking.
    QVERIFY(rig.f.SecretBox->isVisible());
    QVERIFY(!rig.f.InstLbl2->isVisible());
}

void TGameTest::checkingModeCorrectsWrongScore() {
    TRig rig(0, 4, true, true);
    rig.user.ScoringMode = 1;
    rig.user.Strength = 1;
    rig.user.SecretText = QStringLiteral("1234");
    std::pair<int, int> truth;
    // Falsifies the first row only and keeps the true score for the checks below. A score below
    // four in total gains a cow, 1 and 1 becoming 1 and 2; a full one trades a bull for a cow, 2
    // and 2 becoming 1 and 3, so the total never exceeds the four digits.
    rig.user.Scorer = [&](const TPattern& guess, int row) {
        const auto [b, c] = rig.user.TrueScore(guess);
        if (row != 1) return std::pair{b, c};
        truth = {b, c};
        return b + c < 4 ? std::pair{b, c + 1} : std::pair{b - 1, c + 1};
    };
    rig.Start();

    QVERIFY(rig.user.Messages.size() >= 2);
    const TMessageRecord& oops = rig.user.Messages.front();
    QCOMPARE(oops.Text, QStringLiteral("Oops - you made a scoring error, I'll correct it for you"));
    QCOMPARE(oops.Kind, TMessageKind::Placed);
    QCOMPARE(ToDesign(oops.Position), QPoint(18 + 334 + 2, 288));
    // The correction has to reach both the labels and the engine. If only the board were put
    // right, the engine would go on narrowing its candidates by the false score and could drop the
    // real secret.
    QCOMPARE(rig.f.BullsLabel(1)->text(), QString::number(truth.first));
    QCOMPARE(rig.f.CowsLabel(1)->text(), QString::number(truth.second));
    QCOMPARE(rig.f.Engine().Guesses[1].Bulls, truth.first);
    QCOMPARE(rig.f.Engine().Guesses[1].Cows, truth.second);
    // Only row 1 was scored wrongly, so a second "Oops" would mean that a right score had been
    // refused.
    QCOMPARE(rig.user.MessageTexts().count(oops.Text), 1);
    QVERIFY(rig.Last().Text.startsWith(QStringLiteral("Solved it , I win in ")));
    QVERIFY(rig.f.InstLbl2->isVisible());
}

// Scores taken as entered cost one box more, because that mode first warns that the computer will
// not help with the scoring. Checked scores that are all right leave the closing message alone.
void TGameTest::scoreLinesFollowScoringMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("messages");  // the boxes shown, the closing one included
    QTest::newRow("scores taken as entered") << 0 << 2;
    QTest::newRow("scores checked") << 1 << 1;
}

// A checked score is shown again, with its "Score:" line, even when it was
// right; a score taken as entered writes no such line.
void TGameTest::scoreLinesFollowScoringMode() {
    QFETCH(int, mode);
    QFETCH(int, messages);
    TRig rig(0, 4, true, true);
    rig.user.ScoringMode = mode;
    rig.user.Strength = 0;
    rig.user.SecretText = QStringLiteral("5566");
    rig.Start();
    QCOMPARE(rig.user.Messages.size(), std::size_t(messages));  // no "Oops" box
    QVERIFY(rig.Last().Text.startsWith(QStringLiteral("Solved it , I win in ")));
    const QStringList lines = rig.user.StatusLines();
    // The pattern is anchored because filter() otherwise accepts a match anywhere in a line.
    // Checked scores give one line for each guess, so the expected number follows the length of
    // the game.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Score: "))).size(),
             mode == 1 ? rig.f.Engine().GuessCount : 0);
}

// A score of 0 and 0 rules out every candidate that shares a digit with the guess. Repeating it
// for every guess uses up the ten digits until no candidate fits, which is how the game is driven
// into the bad-scoring end.
void TGameTest::secretModeContradictionEndsInBadScoring() {
    TRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    rig.user.Strength = 1;
    rig.user.Scorer = [](const TPattern&, int) { return std::pair{0, 0}; };
    rig.Start();

    const QStringList texts = rig.user.MessageTexts();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QStringLiteral("You have chosen to keep to keep your number hidden.\n"
                                      "The computer will not assist you in entering score\n"
                                      "Any scoring input errors will prevent the program from "
                                      "finding the solution"));
    QCOMPARE(rig.user.Messages[0].Kind, TMessageKind::Plain);
    QVERIFY(texts[1].startsWith(
        QStringLiteral("No eligle patterns left.  Either incorrect score was entered or\n")));
    QCOMPARE(rig.user.Messages[1].Kind, TMessageKind::Plain);
    QCOMPARE(texts[2], QStringLiteral("You scored incorrectly, I win!"));
    QCOMPARE(rig.f.Engine().Outcome, goBadScoring);
    // Each guess on the board had exactly one score wait, so the contradiction is found when a
    // score comes in, before another guess is shown.
    QCOMPARE(rig.VisibleRows(), rig.f.Engine().GuessCount);
    QCOMPARE(rig.user.ScoreWaits, rig.f.Engine().GuessCount);
    // In this mode the user keeps the secret hidden, so there is none for the board to show, even
    // at the end.
    QVERIFY(!rig.f.SecretBox->isVisible());
    rig.ExpectEnded();
}

// CancelSecret is set for every row, so cancelOptions alone decides which dialog stops a Hider
// start. The Both role has no options case, as only its secret dialog is cancelled here.
void TGameTest::cancelledDialogRestoresSettings_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("cancelOptions");
    QTest::newRow("Hider, options cancelled") << 0 << true;
    QTest::newRow("Hider, secret cancelled") << 0 << false;
    QTest::newRow("Both, secret cancelled") << 2 << false;
}

void TGameTest::cancelledDialogRestoresSettings() {
    QFETCH(int, role);
    QFETCH(bool, cancelOptions);
    TRig rig(role, 4, true, true);
    rig.user.ScoringMode = 1;
    rig.user.CancelOptions = cancelOptions;
    rig.user.CancelSecret = true;
    rig.Start();
    QVERIFY(rig.user.Messages.empty());
    rig.ExpectEnded();
    // A cancelled start must also undo what it changed on the board: the labels seen between games
    // are back, and neither Memo1 nor the first row is left showing.
    QVERIFY(!rig.f.Memo1->isVisible());
    QVERIFY(rig.f.Label1->isVisible());
    QVERIFY(rig.f.Label2->isVisible());
    QVERIFY(!rig.f.GuessEdit(1)->isVisible());
    // The log separates the two cancellations: nothing is written before the options are accepted,
    // whereas a cancelled secret comes after the lines for the options.
    if (cancelOptions) QVERIFY(rig.f.Memo3->toPlainText().isEmpty());
    if (role == 0 && !cancelOptions) {
        // The set-up's lines and the instruction labels stay as they were.
        QCOMPARE(rig.user.StatusLines().size(), 3);
        QVERIFY(rig.f.InstLbl2->isVisible());
        QVERIFY(!rig.f.InstLbl->isVisible());
    }
    if (role == 2) {
        QVERIFY(rig.f.InstLbl->isVisible());
        QCOMPARE(rig.user.StatusLines(),
                 QStringList{QStringLiteral("User will search for known solution")});
    }
}

void TGameTest::stopDuringScoreWait() {
    TRig rig(0, 4, true, false);
    rig.user.ScoringMode = 1;
    rig.user.Step = [&](TScriptedUser&) {
        // OKPanel2 visible with Tag at 0 marks a score wait that has no answer yet. Returning
        // false leaves the tick to the scripted user's usual answers; returning true means that
        // this callback has dealt with it.
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0) return false;
        rig.f.SpinEdit1->setValue(3);  // a wrong score, never taken
        QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("You stopped me, I win!")});
    // The guess is counted before its score is asked for, so GuessCount is 1 although the game
    // stopped without a score. The hidden label shows that the 3 in the spin box was never taken.
    QVERIFY(!rig.f.BullsLabel(1)->isVisible());
    QCOMPARE(rig.f.Engine().GuessCount, 1);
    rig.ExpectEnded();
}

void TGameTest::scoreWaitOpensLevelWithGuess_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// Looks at each score wait as it opens, then accepts the first by keyboard alone, without touching
// the spin boxes, so the values they open with become the score.
void TGameTest::scoreWaitOpensLevelWithGuess() {
    QFETCH(int, key);
    TRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    int waits = 0;
    int opened = 0;  // waits that opened level with their row, at 0 and 0, focus on OKBtn2
    rig.user.Step = [&](TScriptedUser&) {
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0) return false;
        const int g = rig.f.Engine().GuessCount;
        // GuessCount identifies the wait, since it rises by one before each. Several ticks can
        // fall in one wait, and without this test a later tick would count it again, perhaps after
        // the scripted user had changed the values.
        if (g == waits) return false;  // this wait was examined already
        waits = g;
        opened +=
            DesignGeometry(rig.f.OKPanel2).top() == DesignGeometry(rig.f.GuessEdit(g)).top() &&
            rig.f.SpinEdit1->value() == 0 && rig.f.SpinEdit2->value() == 0 &&
            rig.f.focusWidget() == rig.f.OKBtn2;
        if (g != 1) return false;  // later rows: the true score
        QTest::keyClick(rig.f.OKBtn2, static_cast<Qt::Key>(key));
        return true;
    };
    rig.Start();
    // At least two waits are needed to show that the panel moves with the rows. The test names no
    // closing message, because 0 and 0 is entered for the first guess whatever its true score
    // would be.
    QVERIFY(waits >= 2);
    QCOMPARE(opened, waits);
    QCOMPARE(rig.f.Engine().Guesses[1].Bulls, 0);
    QCOMPARE(rig.f.Engine().Guesses[1].Cows, 0);
    QCOMPARE(rig.f.BullsLabel(1)->text(), QStringLiteral("0"));
    QCOMPARE(rig.f.CowsLabel(1)->text(), QStringLiteral("0"));
    rig.ExpectEnded();
}

// Scores the first guess as right whatever it is, which works because this mode takes scores
// unchecked. The message says "1 moves", as its wording does not change with the number.
void TGameTest::firstGuessSolvedEndsAfterOneMove() {
    TRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    rig.user.Scorer = [](const TPattern&, int) { return std::pair{4, 0}; };
    rig.Start();
    QCOMPARE(rig.user.ScoreWaits, 1);
    QCOMPARE(rig.f.Engine().GuessCount, 1);
    QCOMPARE(rig.VisibleRows(), 1);
    QVERIFY2(rig.Last().Text.startsWith(QStringLiteral("Solved it , I win in 1 moves! \nTime= ")),
             qPrintable(rig.Last().Text));
    QVERIFY(!rig.f.SecretBox->isVisible());
    rig.ExpectEnded();
}

// The weakest level tries the candidates in table order, so a secret high in
// the table outlasts its eight guesses at 3 digits.
void TGameTest::computerRunsOutOfGuesses() {
    TRig rig(0, 3, true, false);
    rig.user.ScoringMode = 2;
    rig.user.Strength = 0;
    rig.user.SecretText = QStringLiteral("499");
    rig.Start();
    // One message in all: with the computer scoring itself there is no warning box, and running
    // out of guesses adds nothing before the closing one.
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("Too many guesses, you win")});
    QCOMPARE(rig.f.Engine().GuessCount, 8);
    QCOMPARE(rig.VisibleRows(), 8);
    QCOMPARE(rig.f.Engine().Outcome, goOutOfGuesses);
    rig.ExpectEnded();
}

// Being solved must outrank a Stop that arrives late. The first row scores 0 and 0 to keep the
// game going; the second returns the winning score after queuing a click, which can run only once
// the event loop gets control again.
void TGameTest::stopAfterTheWinningScoreKeepsTheWin() {
    TRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    bool stopClicked = false;  // while the game still showed Stop
    rig.user.Scorer = [&](const TPattern&, int row) {
        if (row == 1) return std::pair{0, 0};
        // Stop pressed right after the winning score: the click is handled
        // once the turn has found the game solved.
        QMetaObject::invokeMethod(
            rig.f.StopBtn,
            [&] {
                // Noted before the click, since a click after the game had ended would leave the
                // win untouched anyway and the test would prove nothing.
                stopClicked = rig.f.StopBtn->isVisible() && rig.f.Game().Playing();
                QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
            },
            Qt::QueuedConnection);
        return std::pair{4, 0};
    };
    rig.Start();
    QVERIFY(stopClicked);
    QCOMPARE(rig.f.Engine().GuessCount, 2);
    QVERIFY2(rig.Last().Text.startsWith(QStringLiteral("Solved it , I win in 2 moves! ")),
             qPrintable(rig.Last().Text));
    rig.ExpectEnded();
}

void TGameTest::noRoleGoesStraightToEndSteps() {
    TRig rig(0, 4, true, true);
    // The rig's constructor has already selected a role, so the selection has to be cleared after
    // it and before Start.
    rig.f.RoleBox->setItemIndex(-1);
    rig.Start();
    QVERIFY(rig.user.Messages.empty());
    QVERIFY(!rig.options.isVisible());
    rig.ExpectEnded();
    QVERIFY(!rig.f.Memo1->isVisible());
    QVERIFY(rig.f.Memo3->toPlainText().isEmpty());
    QCOMPARE(rig.VisibleRows(), 0);
    // With no role nobody guesses, scores or stops, so nothing replaces the outcome a game begins
    // with.
    QCOMPARE(rig.f.Engine().Outcome, goPlaying);
}

// The two rows cover different guess limits, 16 at five digits and 8 at three, and the two
// wordings of the first log line, unknown solution for the Seeker and known solution for Both.
void TGameTest::guessWaitOpensNextRow_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("Seeker, 5 digits")
        << 1 << 5
        << "Select boxes and enter 5 digits to make your guess, then click 'Score this guess'  "
           "button"
           "              You have 16 guesses to find the secret number!"
        << "User will search for unknown solution";
    QTest::newRow("Both, 3 digits") << 2 << 3
                                    << "Select boxes and enter 3 digits to make your guess, then "
                                       "click 'Score this guess'  button"
                                       "              You have 8 guesses to find the secret number!"
                                    << "User will search for known solution";
}

// Each guess wait empties, enables and focuses the next row's box, puts
// "Score this guess" level with it and tells the length and the guess limit;
// Stop covers Start, and only the Both role shows the secret meanwhile. The
// second wait is stopped.
void TGameTest::guessWaitOpensNextRow() {
    QFETCH(int, role);
    QFETCH(int, length);
    QFETCH(QString, instruction);
    QFETCH(QString, firstLine);
    TRig rig(role, length, true, true);
    rig.user.SecretText = QStringLiteral("98765").left(length);
    // One guess is supplied, for the first wait only. The secret of the Seeker row is drawn by the
    // computer, and the rig's fixed seed makes it the same in every run, so the second wait is
    // reached each time.
    rig.user.TypedGuesses << QStringLiteral("00000").left(length);
    int waits = 0;
    int opened = 0;
    rig.user.Step = [&](TScriptedUser&) {
        // Tag at -1 with ScoreBtn visible marks a guess wait with no answer yet, where a score
        // wait has 0.
        if (!rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        const int g = rig.f.Engine().GuessCount;
        // Here GuessCount is the number of guesses already taken, 0 in the first wait. Examining
        // that wait raises waits to 1, so further ticks at 0 are skipped; once the guess is taken
        // the count is 1 and the second wait is examined.
        if (g < waits) return false;  // this wait was examined already
        ++waits;
        QLineEdit* box = rig.f.GuessEdit(g + 1);
        // The whole chain adds 1 or 0, so opened equals waits only if every condition held in
        // every wait. The last one compares visibility with the role, which fails both when a
        // Seeker sees the secret and when a Both player does not.
        opened += box->isVisible() && box->isEnabled() && box->text().isEmpty() &&
                  rig.f.focusWidget() == box &&
                  DesignGeometry(rig.f.ScoreBtn).top() == DesignGeometry(box).top() &&
                  rig.f.InstLbl->isVisible() && rig.f.InstLbl->text() == instruction &&
                  rig.f.StopBtn->isVisible() &&
                  rig.f.StopBtn->geometry() == rig.f.StartBtn->geometry() &&
                  rig.f.SecretBox->isVisible() == (role == 2);
        if (g == 0) return false;  // the first guess is typed
        QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QCOMPARE(waits, 2);
    QCOMPARE(opened, waits);
    QCOMPARE(rig.user.StatusLines().value(0), firstLine);
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("You gave up, I win!")});
    rig.ExpectEnded();
}

void TGameTest::stopDuringGuessWait() {
    TRig rig(1, 4, true, false);
    rig.user.Step = [&](TScriptedUser&) {
        if (!rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        QTest::keyClicks(rig.f.GuessEdit(1), QStringLiteral("12"));
        QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("You gave up, I win!")});
    // Unlike in a score wait, the pending guess is not counted yet, so stopping in the first wait
    // leaves 0 and the half-typed "12" is dropped.
    QCOMPARE(rig.f.Engine().GuessCount, 0);
    QVERIFY(!rig.f.BullsLabel(1)->isVisible());
    // The score button and the instruction stay on the board after a stopped guess wait; the end
    // steps do not hide them.
    QVERIFY(rig.f.ScoreBtn->isVisible());
    QVERIFY(rig.f.InstLbl->isVisible());
    QVERIFY(rig.f.SecretBox->isVisible());
    QCOMPARE(rig.f.Edit1->text(), Text(rig.f, rig.f.Engine().Target));
    rig.ExpectEnded();
}

void TGameTest::seekerRevealsSecretAfterClosingMessage() {
    TRig rig(1, 5, false, false);
    bool secretShownDuringGame = false;
    rig.user.Step = [&](TScriptedUser& user) {
        if (!rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        // Gathered over all the waits, because after the game the box is visible anyway and could
        // no longer show an early reveal.
        secretShownDuringGame |= rig.f.SecretBox->isVisible();
        const QString target = Text(rig.f, rig.f.Engine().Target);
        // Repeats are off, so the five digits all differ and the reversed secret is always a valid
        // but wrong guess: 48215 would give 51284.
        QString wrong = target;
        std::reverse(wrong.begin(), wrong.end());
        QLineEdit* box = rig.f.GuessEdit(rig.f.Engine().GuessCount + 1);
        // This callback answers every guess wait itself and uses GuessWaits as its own counter:
        // the first wait gets the wrong guess, the second the secret.
        QTest::keyClicks(box, user.GuessWaits++ == 0 ? wrong : target);
        QTest::keyClick(box, Qt::Key_Enter);
        return true;
    };
    rig.Start();
    QVERIFY(!secretShownDuringGame);
    const QString target = Text(rig.f, rig.f.Engine().Target);
    QCOMPARE(QSet<QChar>(target.begin(), target.end()).size(), 5);  // drawn from the table
    QCOMPARE(rig.user.MessageTexts(),
             QStringList{QStringLiteral("You solved it in 2 guesses, you win!")});
    QVERIFY(rig.f.SecretBox->isVisible());
    QCOMPARE(rig.f.Edit1->text(), target);
    rig.ExpectEnded();
}

void TGameTest::secretRevealFollowsRepeatRule_data() {
    QTest::addColumn<bool>("uncheckRepeats");
    QTest::addColumn<bool>("revealed");
    QTest::newRow("repeats still allowed") << false << true;
    QTest::newRow("repeats turned off") << true << false;
}

// The secret is shown after the game only when it is valid under the repeat
// rule of that moment.
void TGameTest::secretRevealFollowsRepeatRule() {
    QFETCH(bool, uncheckRepeats);
    QFETCH(bool, revealed);
    TRig rig(1, 4, true, false);
    rig.user.Step = [&](TScriptedUser&) {
        if (!rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1) return false;
        // Puts a secret with a repeated 1 in place of the drawn one, so that the repeat setting
        // alone decides whether it is still valid at the end. Only the first four places count at
        // this length.
        rig.f.Engine().Target = TPattern{1, 1, 2, 3, 0, 0};
        if (uncheckRepeats) rig.f.RepeatsOK->click();
        QTest::mouseClick(rig.f.StopBtn, Qt::LeftButton);
        return true;
    };
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(), QStringList{QStringLiteral("You gave up, I win!")});
    QCOMPARE(rig.f.SecretBox->isVisible(), revealed);
    if (revealed) QCOMPARE(rig.f.Edit1->text(), QStringLiteral("1123"));
    rig.ExpectEnded();
}

void TGameTest::bothGameEndsOnLastGuess_data() {
    QTest::addColumn<bool>("lastSolves");
    QTest::newRow("last guess solves") << true;
    QTest::newRow("out of guesses") << false;
}

void TGameTest::bothGameEndsOnLastGuess() {
    QFETCH(bool, lastSolves);
    TRig rig(2, 4, true, false);
    rig.user.SecretText = QStringLiteral("1234");
    // Eleven wrong guesses use up all but one of the twelve allowed at four digits, so the last
    // entry decides the game. A right twelfth guess must win, which requires the solution to be
    // tested before the limit.
    for (int i = 0; i < 11; ++i) rig.user.TypedGuesses << QStringLiteral("5678");
    rig.user.TypedGuesses << (lastSolves ? QStringLiteral("1234") : QStringLiteral("5678"));
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(),
             QStringList{lastSolves ? QStringLiteral("You solved it in 12 guesses, you win!")
                                    : QStringLiteral("Too many guesses, I win!")});
    QCOMPARE(rig.f.Engine().GuessCount, 12);
    QVERIFY(rig.f.SecretBox->isVisible());
    rig.ExpectEnded();
}

void TGameTest::invalidTypedGuessKeepsWaiting_data() {
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("too short") << true << QStringLiteral("123") << false;
    // An entry that is too long is refused whole, not cut down to its first four digits.
    QTest::newRow("too long") << true << QStringLiteral("12345") << false;
    QTest::newRow("repeated digit, repeats off") << false << QStringLiteral("1123") << false;
    QTest::newRow("letter") << true << QStringLiteral("12a4") << false;
    // Four characters that a number parser would accept, so this row fails if the text is merely
    // converted to an integer.
    QTest::newRow("sign") << true << QStringLiteral("-123") << false;
    // Unicode classes these and the full-width forms as decimal digits, and QChar::isDigit accepts
    // them. Both rows hold the entry to the characters 0 to 9.
    QTest::newRow("Arabic-Indic digits")
        << true << QString::fromUtf8("\u0661\u0662\u0663\u0664") << false;
    QTest::newRow("full-width digits")
        << true << QString::fromUtf8("\uFF11\uFF12\uFF13\uFF14") << false;
    QTest::newRow("blanks around") << true << QStringLiteral("  1234 ") << true;
    QTest::newRow("repeated digit, repeats on") << true << QStringLiteral("1123") << true;
}

// Every row types the secret second. An accepted first entry makes that guess number 2; a refused
// one must use up no guess, so the same entry solves the game in 1.
void TGameTest::invalidTypedGuessKeepsWaiting() {
    QFETCH(bool, repeats);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    TRig rig(2, 4, repeats, true);
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << typed << QStringLiteral("5678");
    rig.Start();
    const QStringList texts = rig.user.MessageTexts();
    if (accepted) {
        QCOMPARE(texts, QStringList{QStringLiteral("You solved it in 2 guesses, you win!")});
        // Blanks around the digits are dropped before the guess is logged: "  1234 " appears as
        // "1234".
        QVERIFY(rig.user.StatusLines().contains(QStringLiteral("User guess: ") + typed.trimmed()));
        return;
    }
    QString expected =
        QStringLiteral("Enter 4 digits in boxes first \nthen click \"Score this guess\"\n");
    // The sentence about repeats is part of the message whenever repeats are off, including when
    // another fault caused the refusal.
    if (!repeats) expected += QStringLiteral("(Digits may NOT be repeated within your pattern)");
    QCOMPARE(texts,
             (QStringList{expected, QStringLiteral("You solved it in 1 guesses, you win!")}));
    QCOMPARE(rig.user.Messages[0].Kind, TMessageKind::Placed);
    QCOMPARE(ToDesign(rig.user.Messages[0].Position), QPoint(18 + 334 + 20, 288));
}

// The candidate table is built at Start under the repeat rule of that moment. Allowing repeats
// during the game lets "1123" pass the entry check although the table has no such pattern, which
// leads to the second refusal tested here.
void TGameTest::guessMissingFromTableIsRefused() {
    TRig rig(2, 4, false, false);
    rig.user.SecretText = QStringLiteral("5678");
    int countAfterRefusal = -1;
    rig.user.Step = [&](TScriptedUser& user) {
        if (!rig.f.ScoreBtn->isVisible() || rig.f.Tag != -1 || user.GuessWaits > 0) return false;
        rig.f.RepeatsOK->click();  // repeats allowed now; the table has none
        QTest::keyClicks(rig.f.GuessEdit(1), QStringLiteral("1123"));
        QTest::keyClick(rig.f.GuessEdit(1), Qt::Key_Return);
        // Read between the two entries, since the accepted guess raises the count afterwards. The
        // starting value of -1 would reveal that this callback never got here.
        countAfterRefusal = rig.f.Engine().GuessCount;
        // The refused text stays in the box, so it is selected for the next typing to replace;
        // otherwise the digits would be added to "1123".
        QTest::keyClick(rig.f.GuessEdit(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(rig.f.GuessEdit(1), QStringLiteral("5678"));
        QTest::keyClick(rig.f.GuessEdit(1), Qt::Key_Return);
        ++user.GuessWaits;
        return true;
    };
    rig.Start();
    QCOMPARE(rig.user.MessageTexts(),
             (QStringList{QStringLiteral("System error 2 - Email Dezuzez"),
                          QStringLiteral("You solved it in 1 guesses, you win!")}));
    QCOMPARE(rig.user.Messages[0].Kind, TMessageKind::Plain);
    QCOMPARE(countAfterRefusal, 0);
}

void TGameTest::userSeeksLogsEachTurn() {
    TRig rig(2, 4, true, true);
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << QStringLiteral("1234") << QStringLiteral("5678");
    rig.Start();
    // The figures can be checked by hand: four digits with repeats give 10000 patterns, and 0 and
    // 0 for 1234 leaves the six other digits in four places, 6 * 6 * 6 * 6 = 1296. The solving
    // guess takes the count to 0, not 1.
    QCOMPARE(rig.user.StatusLines(), (QStringList{
                                         QStringLiteral("User will search for known solution"),
                                         QStringLiteral("Target pattern:5678"),
                                         QStringLiteral("User guess: 1234"),
                                         QStringLiteral("Score: 0 bulls, 0 cows"),
                                         QStringLiteral("Possibles down from 10000 to 1296"),
                                         QStringLiteral("User guess: 5678"),
                                         QStringLiteral("Score: 4 bulls, 0 cows"),
                                         QStringLiteral("Possibles down from 1296 to 0"),
                                     }));
}

void TGameTest::enterAfterGameAcceptsNothing() {
    TRig rig(2, 4, true, false);
    rig.user.SecretText = QStringLiteral("5678");
    rig.user.TypedGuesses << QStringLiteral("5678");
    rig.Start();
    QCOMPARE(rig.f.Engine().GuessCount, 1);
    // The row stays enabled after the game and still holds "5678", so Enter reaches it with a
    // valid guess. The refusal has to come from no guess being awaited.
    QVERIFY(rig.f.GuessEdit(1)->isEnabled());
    // Tries both ways in, the key and the direct call, many times over. A guess taken would raise
    // the count, and a complaint would add a box to the single closing message.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(rig.f.GuessEdit(1), Qt::Key_Return);
        rig.f.ScoreBtnClick();
    }
    QCOMPARE(rig.f.Engine().GuessCount, 1);
    QCOMPARE(rig.user.Messages.size(), std::size_t{1});
}

void TGameTest::closeDuringGameEndsIt_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("options dialog") << QStringLiteral("options");
    QTest::newRow("secret dialog") << QStringLiteral("secret");
    QTest::newRow("score wait") << QStringLiteral("score");
    QTest::newRow("guess wait") << QStringLiteral("guess");
}

// Closes the main window at one of four points of a game. Start() has to return from each of them,
// with the dialogs gone and message boxes allowed again for a later game.
void TGameTest::closeDuringGameEndsIt() {
    QFETCH(QString, where);
    TRig rig(where == QLatin1String("guess") ? 1 : 0, 4, true, false);
    rig.user.ScoringMode = 1;
    bool closed = false;
    rig.user.Step = [&](TScriptedUser&) {
        // Once the window is closed, every further tick is taken here without doing anything, so
        // the scripted user cannot answer for the game: the close alone has to end it.
        if (closed) return true;
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog is recognised by being the active modal widget, and the two waits require that
        // there is none, so each row acts at its own point only.
        const bool here = (where == QLatin1String("options") && modal == &rig.options) ||
                          (where == QLatin1String("secret") && modal == &rig.pattern) ||
                          (where == QLatin1String("score") && !modal &&
                           rig.f.OKPanel2->isVisible() && rig.f.Tag == 0) ||
                          (where == QLatin1String("guess") && !modal &&
                           rig.f.ScoreBtn->isVisible() && rig.f.Tag == -1);
        if (!here) return false;
        // Set before close(), so a tick that arrives while the window is closing does not close it
        // a second time.
        closed = true;
        rig.f.close();
        return true;
    };
    rig.Start();
    QVERIFY(closed);
    QVERIFY(!rig.f.isVisible());
    QVERIFY(!rig.options.isVisible());
    QVERIFY(!rig.pattern.isVisible());
    QVERIFY(rig.user.Messages.empty());  // the closing message is not waited for
    QVERIFY(!TMessageBoxes::Suppressed());
    rig.ExpectEnded();
}

QTEST_MAIN(TGameTest)
#include "game_test.moc"
