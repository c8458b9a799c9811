// Soak: 200 complete games in one window, one after another as a long session
// plays them, in every role and scoring mode at random lengths, strengths and
// repeat rules, answered truthfully by the scripted user. No game may end in
// a scoring error or pass its guess limit, and the board rows that every
// Start re-creates must be freed, so that nothing grows from game to game.

#include <QLabel>
#include <QPointer>
#include <random>

#include "core/random.h"
#include "game_rig.h"
#include "widgets/design_units.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {

struct TDraw {
    int Role = 0;
    int Mode = 0;
    int Strength = 0;
    int Length = 4;
    bool Repeats = true;
    bool Hints = false;
};

// What the window holds: every object under it, the edit boxes and labels
// on the board panel, and the top-level windows of the application.
struct TCounts {
    qsizetype Objects = 0;
    qsizetype BoardEdits = 0;
    qsizetype BoardLabels = 0;
    qsizetype TopLevels = 0;
};

TCounts Count(Tf& f) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {f.findChildren<QObject*>().size(), f.Panel1->findChildren<QLineEdit*>().size(),
            f.Panel1->findChildren<QLabel*>().size(), QApplication::topLevelWidgets().size()};
}

}  // namespace

class TSoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void twoHundredGamesInOneWindow();
};

void TSoakTest::twoHundredGamesInOneWindow() {
    RandSeed(20260107);
    std::mt19937 rng(20260107);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    TGameRig rig(0, 4, true, false);
    rig.user.GuessFromBoard = true;

    // One game first, so that every kind of control has been created once.
    rig.user.SecretText = QStringLiteral("1234");
    rig.Start();
    const TCounts before = Count(rig.f);

    constexpr int Games = 200;
    int perRole[3] = {};
    int perMode[3] = {};
    for (int game = 0; game < Games; ++game) {
        TDraw d;
        d.Role = pick(0, 2);
        d.Mode = pick(0, 2);
        d.Length = pick(3, 6);
        d.Repeats = pick(0, 1) == 1;
        d.Hints = pick(0, 3) == 0;
        d.Strength = pick(0, 2);
        const QString where =
            QStringLiteral("game %1: role %2, mode %3, strength %4, %5 digits, %6")
                .arg(game)
                .arg(d.Role)
                .arg(d.Mode)
                .arg(d.Strength + 1)
                .arg(d.Length)
                .arg(d.Repeats ? QStringLiteral("repeats") : QStringLiteral("no repeats"));

        rig.Settings(d.Role, d.Length, d.Repeats, d.Hints);
        rig.user.ScoringMode = d.Mode;
        rig.user.Strength = d.Strength;
        TPattern secret{};
        rig.f.Engine().MakeRandomPattern(secret);
        rig.user.SecretText = QString::fromStdString(rig.f.Engine().PatternToText(secret));
        rig.user.Messages.clear();
        const QPointer<QLineEdit> oldRow = rig.f.GuessEdit(1);
        rig.Start();

        QVERIFY2(oldRow.isNull(), qPrintable(where));  // the rows were re-created and the old freed
        const QStringList texts = rig.user.MessageTexts();
        QVERIFY2(!texts.isEmpty(), qPrintable(where));
        const QString& closing = texts.last();
        const QStringList allowed = d.Role == 0
                                        ? QStringList{QStringLiteral("Solved it , I win in "),
                                                      QStringLiteral("Too many guesses, you win")}
                                        : QStringList{QStringLiteral("You solved it in "),
                                                      QStringLiteral("Too many guesses, I win!")};
        QVERIFY2(closing.startsWith(allowed[0]) || closing == allowed[1],
                 qPrintable(where + QStringLiteral(": ") + closing));
        // Before the closing message only the hidden-secret notice may come.
        QVERIFY2(texts.size() == (d.Role == 0 && d.Mode == 0 ? 2 : 1),
                 qPrintable(where + QStringLiteral(": ") + texts.join(QStringLiteral(" | "))));
        const TGameEngine& e = rig.f.Engine();
        QVERIFY2(e.Outcome == goSolved || e.Outcome == goOutOfGuesses, qPrintable(where));
        QVERIFY2(e.GuessCount >= 1 && e.GuessCount <= e.MaxGuesses, qPrintable(where));
        if (e.Outcome == goSolved) {
            const QString secretShown = d.Role == 1 ? rig.f.Edit1->text() : rig.user.SecretText;
            QCOMPARE(rig.f.GuessEdit(e.GuessCount)->text(), secretShown);
            QCOMPARE(rig.f.BullsLabel(e.GuessCount)->text(), QString::number(d.Length));
        }
        rig.ExpectEnded();
        if (QTest::currentTestFailed()) QFAIL(qPrintable(where));
        ++perRole[d.Role];
        if (d.Role == 0) ++perMode[d.Mode];
    }

    const TCounts after = Count(rig.f);
    QCOMPARE(after.BoardEdits, before.BoardEdits);
    QCOMPARE(after.BoardLabels, before.BoardLabels);
    QCOMPARE(after.Objects, before.Objects);
    QCOMPARE(after.TopLevels, before.TopLevels);
    for (int n : perRole) QVERIFY(n > Games / 6);
    for (int n : perMode) QVERIFY(n > Games / 20);
}

QTEST_MAIN(TSoakTest)
#include "soak_test.moc"
