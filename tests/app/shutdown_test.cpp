// Clean shut-down of the program: the real message loop, quitting when its
// last window closes, as start-up runs it. A game is started from the loop
// and the window is closed in the middle of it; the game must end (its waits,
// dialogs and boxes return, its closing message is not waited for), the Start
// handler must return and the loop must end with exit code 0.
//
// Its own executable: the quit-on-close setting and the quitting loop must
// not reach the other window tests.

#include <QPlainTextEdit>
#include <QTimer>

#include "core/random.h"
#include "game_rig.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {
enum class TCloseAt {
    OptionsDialog,
    SecretDialog,
    ScoreWait,
    InvalidGuessBox,
    Thinking,
    ClosingBox
};

// Ends the loop with a failing code if the program has not quit by itself.
constexpr int WatchdogMilliseconds = 20000;
constexpr int WatchdogExitCode = 99;
}  // namespace

class TShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetDesignScale(1.0);
        QApplication::setQuitOnLastWindowClosed(true);
    }
    void init() { RandSeed(20260107); }

    void closeDuringGameEndsProgram_data();
    void closeDuringGameEndsProgram();
};

void TShutdownTest::closeDuringGameEndsProgram_data() {
    QTest::addColumn<int>("where");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("mode");
    QTest::newRow("score wait") << int(TCloseAt::ScoreWait) << 0 << 1;
    QTest::newRow("options dialog") << int(TCloseAt::OptionsDialog) << 0 << 1;
    QTest::newRow("secret dialog") << int(TCloseAt::SecretDialog) << 2 << 0;
    QTest::newRow("invalid-guess box") << int(TCloseAt::InvalidGuessBox) << 1 << 0;
    QTest::newRow("computer thinking") << int(TCloseAt::Thinking) << 0 << 0;
    QTest::newRow("closing box") << int(TCloseAt::ClosingBox) << 0 << 2;
}

void TShutdownTest::closeDuringGameEndsProgram() {
    QFETCH(int, where);
    QFETCH(int, role);
    QFETCH(int, mode);
    const TCloseAt at = TCloseAt(where);
    TGameRig rig(role, 4, true, true, TScriptedUser::TBoxes::Real);
    rig.user.ScoringMode = mode;
    rig.user.Strength = 1;
    rig.user.GuessFromBoard = true;
    if (at == TCloseAt::InvalidGuessBox) rig.user.TypedGuesses << QStringLiteral("x");

    bool closed = false;
    auto closeNow = [&] {
        closed = true;
        rig.user.AnswerBoxes = false;  // nobody answers any box from now on
        rig.f.close();
    };
    auto modalBox = [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    rig.user.Step = [&](TScriptedUser&) {
        if (closed) return true;
        bool here = false;
        switch (at) {
            case TCloseAt::OptionsDialog:
                here = QApplication::activeModalWidget() == &rig.options;
                break;
            case TCloseAt::SecretDialog:
                here = QApplication::activeModalWidget() == &rig.pattern;
                break;
            case TCloseAt::ScoreWait:
                here =
                    rig.f.OKPanel2->isVisible() && rig.f.Tag == 0 && rig.f.Engine().GuessCount == 2;
                break;
            case TCloseAt::InvalidGuessBox:
                here =
                    modalBox() && modalBox()->text().startsWith(QStringLiteral("Enter 4 digits"));
                break;
            case TCloseAt::ClosingBox:
                here = modalBox() && modalBox()->text().startsWith(QStringLiteral("Solved it"));
                break;
            case TCloseAt::Thinking:
                break;
        }
        if (!here) return false;
        closeNow();
        return true;
    };
    // Thinking: closed from inside the elimination, before the computer
    // chooses its second guess.
    QObject::connect(rig.f.Memo3, &QPlainTextEdit::textChanged, &rig.user, [&] {
        if (!closed && at == TCloseAt::Thinking &&
            rig.f.Memo3->toPlainText()
                .section(QLatin1Char('\n'), -1)
                .startsWith(QStringLiteral("Possibles down from"))) {
            closeNow();
        }
    });

    bool handlerReturned = false;
    QTimer::singleShot(0, &rig.f, [&] {
        QTest::mouseClick(rig.f.StartBtn, Qt::LeftButton);
        handlerReturned = true;
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(WatchdogExitCode); });
    watchdog.start(WatchdogMilliseconds);

    const int exitCode = QApplication::exec();
    QVERIFY(closed);
    QCOMPARE(exitCode, 0);
    QVERIFY(handlerReturned);
    QVERIFY(!rig.f.isVisible());
    rig.ExpectEnded();
    QVERIFY(rig.f.Engine().Outcome != goPlaying);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

QTEST_MAIN(TShutdownTest)
#include "shutdown_test.moc"
