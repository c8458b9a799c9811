// The guess review's hand-over from the pool's thread to the window's: a
// later start drops an earlier job's result, a cancel drops it, a job whose
// object is gone calls nothing, and a game's review reaches only the board
// it was worked out for: a new game, or the window closed, before it ends
// leaves nothing applied. Run under the sanitizer build like every test.

#include "play/guess_review_job.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "game_rig.h"
#include "reference_score.h"
#include "silent_host.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;

namespace {

// The rows of a 4-digit Both game, secret 4569, and its table.
struct TReviewInput {
    std::vector<TCandidate> Table;
    std::vector<TReviewRow> Rows;
};

TReviewInput FourDigitGame(std::size_t rows) {
    TSilentHost host;
    TGameEngine engine(host);
    engine.ApplyPatternLength(4);
    engine.BuildCandidates(engine.TableSize);
    const TTableView table = engine.Table();
    TReviewInput input{{table.Entries.begin(), table.Entries.end()}, {}};
    const char* guesses[] = {"0123", "4567", "4589", "4569"};
    for (std::size_t k = 0; k < rows && k < std::size(guesses); ++k) {
        TReviewRow row;
        engine.TextToPattern(std::string_view(guesses[k]), row.Guess);
        TPattern secret{};
        engine.TextToPattern(std::string_view("4569"), secret);
        const test::TScore score = test::ReferenceScore(secret, row.Guess, 4);
        row.Bulls = score.Bulls;
        row.Cows = score.Cows;
        input.Rows.push_back(row);
    }
    return input;
}

// Every job of the pool ended and every result handed over.
void SettleJobs() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

class TGuessReviewJobTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void laterStartDropsTheEarlierResult();
    void cancelAndEndDropTheResult();
    void progressCountsTheRowsBeforeTheResult();
    void reviewReachesOnlyItsOwnBoard_data();
    void reviewReachesOnlyItsOwnBoard();
};

// No event is handled between the two starts, so the first job cannot hand
// its result over before the second starts: only the second's arrives.
void TGuessReviewJobTest::laterStartDropsTheEarlierResult() {
    TGuessReviewJob job;
    std::vector<std::size_t> delivered;
    TReviewInput first = FourDigitGame(2);
    TReviewInput second = FourDigitGame(3);
    job.Start(std::move(first.Table), 4, first.Rows,
              [&](const TGuessReviewJob::TResults& r) { delivered.push_back(r.size()); });
    job.Start(std::move(second.Table), 4, second.Rows,
              [&](const TGuessReviewJob::TResults& r) { delivered.push_back(r.size()); });
    QVERIFY(job.Running());
    QTRY_VERIFY_WITH_TIMEOUT(!job.Running(), 30000);
    SettleJobs();
    QCOMPARE(delivered, std::vector<std::size_t>{3});
}

void TGuessReviewJobTest::cancelAndEndDropTheResult() {
    int delivered = 0;
    {
        TGuessReviewJob job;
        TReviewInput input = FourDigitGame(2);
        job.Start(std::move(input.Table), 4, input.Rows,
                  [&](const TGuessReviewJob::TResults&) { ++delivered; });
        job.Cancel();
        QVERIFY(!job.Running());
        SettleJobs();
    }
    {
        // The job's object is gone before its thread ends.
        auto job = std::make_unique<TGuessReviewJob>();
        TReviewInput input = FourDigitGame(3);
        job->Start(std::move(input.Table), 4, input.Rows,
                   [&](const TGuessReviewJob::TResults&) { ++delivered; });
        job.reset();
        SettleJobs();
    }
    QCOMPARE(delivered, 0);
}

// The progress runs up to every row, in order, and comes before the result;
// a job cancelled before its end reports nothing more.
void TGuessReviewJobTest::progressCountsTheRowsBeforeTheResult() {
    TGuessReviewJob job;
    std::vector<std::pair<int, int>> seen;
    int delivered = 0;
    TReviewInput input = FourDigitGame(4);
    job.Start(
        std::move(input.Table), 4, input.Rows,
        [&](const TGuessReviewJob::TResults& r) {
            ++delivered;
            QCOMPARE(r.size(), std::size_t{4});
            QVERIFY(!seen.empty());
            QCOMPARE(seen.back(), std::make_pair(4, 4));
        },
        [&](std::int32_t done, std::int32_t total) { seen.emplace_back(done, total); });
    QTRY_VERIFY_WITH_TIMEOUT(!job.Running(), 30000);
    SettleJobs();
    QCOMPARE(delivered, 1);
    for (std::size_t i = 1; i < seen.size(); ++i) QVERIFY(seen[i - 1].first < seen[i].first);

    seen.clear();
    TReviewInput again = FourDigitGame(4);
    job.Start(
        std::move(again.Table), 4, again.Rows,
        [&](const TGuessReviewJob::TResults&) { ++delivered; },
        [&](std::int32_t done, std::int32_t total) { seen.emplace_back(done, total); });
    job.Cancel();
    SettleJobs();
    QCOMPARE(delivered, 1);
    QVERIFY(seen.empty());
}

void TGuessReviewJobTest::reviewReachesOnlyItsOwnBoard_data() {
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("a new game started") << false;
    QTest::newRow("the window closed") << true;
}

// A Both game of three guesses ends and its review starts; before it can be
// handed over, a new game starts (its first guess solves it at once, and its
// own review follows) or the window closes. The first game's review never
// reaches the board: after every job has ended, row 2 and row 3, which the
// new game does not show, carry no words; a closed window is left alone.
void TGuessReviewJobTest::reviewReachesOnlyItsOwnBoard() {
    QFETCH(bool, closeWindow);
    testing::TGameRig rig(2, 4, false, true);
    rig.user.SecretText = QStringLiteral("4569");
    rig.user.TypedGuesses =
        QStringList{QStringLiteral("0123"), QStringLiteral("4567"), QStringLiteral("4569")};
    rig.Start();
    QCOMPARE(rig.user.MessageTexts().size(), 1);
    // No event has been handled since the game ended: its review is still
    // under way.
    if (closeWindow) {
        // Closed with the job under way: its end finds the window hidden and
        // touches nothing freed (the sanitizer build would say so).
        rig.f.close();
        SettleJobs();
        QVERIFY(!rig.f.isVisible());
        return;
    }
    rig.ExpectShortGamePlays();
    SettleJobs();
    for (int k : {2, 3}) {
        QVERIFY2(rig.f.GuessEdit(k)->toolTip().isEmpty(),
                 qPrintable(rig.f.GuessEdit(k)->toolTip()));
    }
    // The new game's own review reaches its row.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.f.GuessEdit(1)->toolTip().isEmpty(), 30000);
}

QTEST_MAIN(TGuessReviewJobTest)
#include "guess_review_job_test.moc"
