// The game session through a fake view, without the window: the thinking
// clock's intervals, the wait signal in each wait, and Stop and the close
// request before a game, in its set-up dialog and in each wait.

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/random.h"
#include "fake_game_view.h"
#include "play/thinking_clock.h"
#include "silent_host.h"
#include "widgets/message_boxes.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;
using TTag = TGameSession::TTag;

namespace {

constexpr int Hider = 0;
constexpr int Seeker = 1;

// An engine, a fake view and a session on them, four digits, the computer's
// pause after its own scores left out.
struct TSessionRig {
    TSilentHost host;
    TGameEngine engine{host};
    TFakeGameView view{engine};
    std::unique_ptr<TGameSession> session;

    explicit TSessionRig(int role) {
        RandSeed(20270103);
        engine.ApplyPatternLength(4);
        view.Role = role;
        session = std::make_unique<TGameSession>(engine, view);
        view.Session = session.get();
        session->SetSelfScorePause(0);
        engine.TextToPattern(std::string_view("1234"), view.Secret.emplace());
    }

    // Plays a game; a wait the test left unanswered is stopped after ten
    // seconds, which the test's expectations then show.
    void Play() {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [this] { session->StopBtnClick(); });
        watchdog.start(10'000);
        session->StartBtnClick();
    }

    QString LastMessage() const {
        return view.Messages.empty() ? QString() : view.Messages.back().Text;
    }
};

// A pause of the clock from PauseFrom to PauseTo, an interval from Start to
// Stop, each event at its time on the source.
struct TClockEvent {
    std::int64_t At = 0;
    enum { PauseOn, PauseOff, Start, Stop } What = Start;
};

}  // namespace

class TGameSessionTest : public QObject {
    Q_OBJECT
private slots:
    void clockIntervalLeavesPausesOut_data();
    void clockIntervalLeavesPausesOut();
    void clockNestedPausesCountOnce();
    void waitSignalInEachWait_data();
    void waitSignalInEachWait();
    void stopAndCloseBeforeAGame();
    void closeInTheSetUpDialog();
    void stopAndCloseInEachWait_data();
    void stopAndCloseInEachWait();
    void selfScoredGameTimesItsThinking();
};

void TGameSessionTest::clockIntervalLeavesPausesOut_data() {
    QTest::addColumn<std::int64_t>("start");
    QTest::addColumn<std::int64_t>("stop");
    QTest::addColumn<std::int64_t>("pauseFrom");
    QTest::addColumn<std::int64_t>("pauseTo");
    QTest::addColumn<std::int64_t>("thinking");
    QTest::newRow("pause inside") << std::int64_t{100} << std::int64_t{500} << std::int64_t{150}
                                  << std::int64_t{400} << std::int64_t{150};
    QTest::newRow("pause before") << std::int64_t{100} << std::int64_t{500} << std::int64_t{10}
                                  << std::int64_t{90} << std::int64_t{400};
    QTest::newRow("pause across the start")
        << std::int64_t{100} << std::int64_t{500} << std::int64_t{50} << std::int64_t{300}
        << std::int64_t{200};
    QTest::newRow("pause across the stop")
        << std::int64_t{100} << std::int64_t{500} << std::int64_t{450} << std::int64_t{900}
        << std::int64_t{350};
    // Both marks read the same still counter: nothing, never less.
    QTest::newRow("pause around both") << std::int64_t{100} << std::int64_t{500} << std::int64_t{50}
                                       << std::int64_t{900} << std::int64_t{0};
}

void TGameSessionTest::clockIntervalLeavesPausesOut() {
    QFETCH(std::int64_t, start);
    QFETCH(std::int64_t, stop);
    QFETCH(std::int64_t, pauseFrom);
    QFETCH(std::int64_t, pauseTo);
    QFETCH(std::int64_t, thinking);
    std::int64_t now = 0;
    TThinkingClock clock([&now] { return now; });
    std::vector<TClockEvent> events{{start, TClockEvent::Start},
                                    {stop, TClockEvent::Stop},
                                    {pauseFrom, TClockEvent::PauseOn},
                                    {pauseTo, TClockEvent::PauseOff}};
    std::stable_sort(events.begin(), events.end(),
                     [](const TClockEvent& a, const TClockEvent& b) { return a.At < b.At; });
    std::optional<TThinkingClock::TPause> pause;
    std::int64_t lastReading = clock.Now();
    for (const TClockEvent& event : events) {
        now = event.At;
        if (event.What == TClockEvent::PauseOn) pause.emplace(clock);
        if (event.What == TClockEvent::PauseOff) pause.reset();
        if (event.What == TClockEvent::Start) clock.Start();
        if (event.What == TClockEvent::Stop) clock.Stop();
        QVERIFY(clock.Now() >= lastReading);
        lastReading = clock.Now();
    }
    QCOMPARE(clock.ThinkTicks, thinking);
    QVERIFY(clock.MarkStop >= clock.MarkStart);
    QCOMPARE(clock.Seconds(100), static_cast<double>(thinking) / 100.0);
}

void TGameSessionTest::clockNestedPausesCountOnce() {
    std::int64_t now = 1000;
    TThinkingClock clock([&now] { return now; });
    clock.Start();
    {
        const TThinkingClock::TPause outer(clock);
        now = 1200;
        {
            const TThinkingClock::TPause inner(clock);
            now = 1500;
        }
        // The inner pause's end does not restart the counter.
        QCOMPARE(clock.Now(), std::int64_t{1000});
        now = 1700;
    }
    now = 1800;
    clock.Stop();
    QCOMPARE(clock.ThinkTicks, std::int64_t{100});
    clock.Reset();
    QCOMPARE(clock.ThinkTicks, std::int64_t{0});
}

// Each wait shows its own signal while it runs, and the answer's once
// answered; the next wait starts afresh.
void TGameSessionTest::waitSignalInEachWait_data() {
    QTest::addColumn<int>("role");
    QTest::newRow("score wait") << Hider;
    QTest::newRow("guess wait") << Seeker;
}

void TGameSessionTest::waitSignalInEachWait() {
    QFETCH(int, role);
    TSessionRig rig(role);
    rig.view.Mode = 1;  // the computer checks the user's scores
    QList<TTag> seen;
    int answers = 0;
    auto answer = [&] {
        TGameSession& s = *rig.session;
        seen << s.Tag();
        QVERIFY(s.Playing());
        QCOMPARE(s.ScoreAwaited(), role == Hider);
        if (++answers == 3) {
            s.StopBtnClick();
            return;
        }
        if (role == Hider) {
            s.OKBtn2Click();
        } else {
            rig.view.Typed = QStringLiteral("5678");
            s.ScoreBtnClick();
        }
        seen << s.Tag();
    };
    rig.view.OnScoreEntry = answer;
    rig.view.OnGuessEntry = answer;
    rig.Play();
    const TTag waiting = role == Hider ? TTag::NoAnswer : TTag::GuessAwaited;
    QCOMPARE(seen, (QList<TTag>{waiting, TTag::Answered, waiting, TTag::Answered, waiting}));
    QCOMPARE(rig.session->Tag(), TTag::Stop);
    QVERIFY(!rig.session->Playing());
    QVERIFY(!rig.session->ScoreAwaited());
    QCOMPARE(rig.view.Ends, 1);
}

// Outside a game Stop and close set the signal and the outcome and show
// nothing; the close is always allowed.
void TGameSessionTest::stopAndCloseBeforeAGame() {
    TSessionRig rig(Hider);
    rig.session->StopBtnClick();
    QCOMPARE(rig.session->Tag(), TTag::Stop);
    QCOMPARE(rig.engine.Outcome, goStopped);
    bool canClose = false;
    rig.session->FormCloseQuery(canClose);
    QVERIFY(canClose);
    QCOMPARE(rig.session->Tag(), TTag::Stop);
    QVERIFY(!rig.session->Closing());
    QVERIFY(!TMessageBoxes::Suppressed());
    QCOMPARE(rig.view.SetupDialogsClosed, 0);
    QVERIFY(rig.view.Messages.empty());
    QCOMPARE(rig.view.Ends, 0);
}

// A close request in the scoring-options dialog rejects it: the start is
// abandoned, without a message, and a following Start plays again.
void TGameSessionTest::closeInTheSetUpDialog() {
    TSessionRig rig(Hider);
    rig.view.InOptions = [&] {
        bool canClose = false;
        rig.session->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QVERIFY(TMessageBoxes::Suppressed());
    };
    rig.view.OptionsAccepted = false;
    rig.Play();
    QCOMPARE(rig.view.SetupDialogsClosed, 1);
    QCOMPARE(rig.view.Ends, 1);
    QVERIFY(rig.view.Messages.empty());
    QCOMPARE(rig.view.ScoreEntries, 0);
    QVERIFY(!rig.session->Playing());
    QVERIFY(!rig.session->Closing());
    QVERIFY(!TMessageBoxes::Suppressed());

    rig.view.InOptions = nullptr;
    rig.view.OptionsAccepted = true;
    rig.view.OnScoreEntry = [&] { rig.session->StopBtnClick(); };
    rig.view.Mode = 1;
    rig.Play();
    QCOMPARE(rig.view.ScoreEntries, 1);
    QCOMPARE(rig.LastMessage(), QStringLiteral("You stopped me, I win!"));
}

void TGameSessionTest::stopAndCloseInEachWait_data() {
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("closing");
    QTest::newRow("Stop in the score wait") << Hider << false << "You stopped me, I win!";
    QTest::newRow("close in the score wait") << Hider << true << "You stopped me, I win!";
    QTest::newRow("Stop in the guess wait") << Seeker << false << "You gave up, I win!";
    QTest::newRow("close in the guess wait") << Seeker << true << "You gave up, I win!";
}

// Either ends the wait unanswered and the game with its closing message
// beside Start and its end steps; the close also closes the set-up dialogs
// and lets the boxes open again once the game is over.
void TGameSessionTest::stopAndCloseInEachWait() {
    QFETCH(int, role);
    QFETCH(bool, close);
    QFETCH(QString, closing);
    TSessionRig rig(role);
    rig.view.Mode = 1;
    auto answer = [&] {
        if (close) {
            bool canClose = false;
            rig.session->FormCloseQuery(canClose);
            QVERIFY(canClose);
            QVERIFY(rig.session->Closing());
        } else {
            rig.session->StopBtnClick();
        }
    };
    rig.view.OnScoreEntry = answer;
    rig.view.OnGuessEntry = answer;
    rig.Play();
    QCOMPARE(rig.view.ScoreEntries + rig.view.GuessEntries, 1);
    QCOMPARE(rig.engine.Outcome, goStopped);
    QCOMPARE(rig.session->Tag(), TTag::Stop);
    QCOMPARE(rig.LastMessage(), closing);
    QCOMPARE(rig.view.Messages.back().Offset, 20);
    QCOMPARE(rig.view.Ends, 1);
    QCOMPARE(rig.view.SetupDialogsClosed, close ? 1 : 0);
    QVERIFY(!rig.session->Playing());
    QVERIFY(!rig.session->Closing());
    QVERIFY(!TMessageBoxes::Suppressed());
    // The user's secret, or the one the computer drew, is shown at the end.
    if (role == Seeker) {
        QCOMPARE(rig.view.SecretShown,
                 QString::fromStdString(rig.engine.PatternToText(rig.engine.Target)));
    }
}

// A game the computer scores itself ends solved, its time a number of
// seconds that is never negative; every box of the game held the clock still.
void TGameSessionTest::selfScoredGameTimesItsThinking() {
    TSessionRig rig(Hider);
    rig.view.Mode = 2;
    rig.Play();
    QCOMPARE(rig.engine.Outcome, goSolved);
    QCOMPARE(rig.view.ScoreEntries, 0);
    const QRegularExpressionMatch time =
        QRegularExpression(
            QStringLiteral("^Solved it , I win in (\\d+) moves! \\nTime= +(-?[0-9.]+) "
                           "seconds$"))
            .match(rig.LastMessage());
    QVERIFY2(time.hasMatch(), qPrintable(rig.LastMessage()));
    QCOMPARE(time.captured(1).toInt(), rig.engine.GuessCount);
    QVERIFY(time.captured(2).toDouble() >= 0.0);
    QVERIFY(rig.session->Clock().ThinkTicks >= 0);
    for (const TFakeGameView::TMessage& message : rig.view.Messages) {
        QVERIFY2(message.ClockStill, qPrintable(message.Text));
    }
    QVERIFY(rig.view.Log.contains(QStringLiteral("Target pattern:1234")));
}

QTEST_MAIN(TGameSessionTest)
#include "game_session_test.moc"
