// The score boxes as a user types into them: the digits 0 to 9 under a
// system locale with digits of its own (Arabic, Egypt, the default locale of
// this whole program), and Enter in either box, which presses "Enter score"
// while a score is awaited and does nothing otherwise.

#include <QKeyEvent>
#include <QLocale>
#include <QSpinBox>

#include "game_rig.h"
#include "widgets/design_units.h"
#include "widgets/spin_value.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {
// A character typed as a keyboard of its script sends it: a key press and
// release with the character as text (QTest's typing knows only ASCII).
void TypeCharacter(QWidget* w, QChar c) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
}
}  // namespace

class TScoreEntryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    }

    void westernDigitsUnderArabicLocale();
    void enterInScoreBoxEntersScore_data();
    void enterInScoreBoxEntersScore();
    void enterInScoreBoxOutsideScoreWait();
};

// The boxes show 0 and take 2 typed as "2"; the Arabic-Indic two (U+0662)
// is refused. The scripted user then enters the true scores.
void TScoreEntryTest::westernDigitsUnderArabicLocale() {
    QCOMPARE(QLocale().zeroDigit(), QChar(0x0660));  // the locale does have digits of its own
    TGameRig rig(0, 4, true, false);
    rig.user.ScoringMode = 1;
    QStringList seen;
    bool checked = false;
    rig.user.Step = [&](TScriptedUser&) {
        if (checked || QApplication::activeModalWidget() || !rig.f.OKPanel2->isVisible())
            return false;
        checked = true;
        for (QSpinBox* spin : {rig.f.SpinEdit1, rig.f.SpinEdit2}) {
            seen << spin->text();
            spin->setFocus();
            spin->selectAll();
            TypeCharacter(spin, QChar(0x0662));
            seen << spin->text();
            spin->selectAll();
            QTest::keyClicks(spin, QStringLiteral("2"));
            seen << spin->text() << QString::number(SpinValue(spin));
            spin->setValue(3);
            seen << spin->text();
        }
        return false;
    };
    rig.Start();
    QVERIFY(checked);
    const QStringList expected{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"),
                               QStringLiteral("2"), QStringLiteral("3")};
    QCOMPARE(seen, expected + expected);
    QVERIFY(rig.user.MessageTexts().last().startsWith(QStringLiteral("Solved it , I win in ")));
    rig.ExpectEnded();
}

void TScoreEntryTest::enterInScoreBoxEntersScore_data() {
    QTest::addColumn<int>("box");  // 1 bulls, 2 cows
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the bulls box") << 1 << int(Qt::Key_Return);
    QTest::newRow("Enter in the cows box") << 2 << int(Qt::Key_Enter);
}

// Every score of a game that keeps the secret is typed into the boxes and
// entered with Enter in one of them, with the focus never on "Enter score".
void TScoreEntryTest::enterInScoreBoxEntersScore() {
    QFETCH(int, box);
    QFETCH(int, key);
    TGameRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    rig.user.Strength = 1;
    rig.user.SecretText = QStringLiteral("4711");
    int entered = 0;
    std::int32_t lastRow = 0;
    bool swallowed = false;
    rig.user.Step = [&](TScriptedUser& user) {
        if (QApplication::activeModalWidget() || !rig.f.OKPanel2->isVisible() || rig.f.Tag != 0)
            return false;
        const TGameEngine& e = rig.f.Engine();
        if (e.GuessCount == lastRow) {
            // Enter left the score awaited: the button takes it instead.
            swallowed = true;
            return false;
        }
        lastRow = e.GuessCount;
        const auto [bulls, cows] = user.TrueScore(
            e.Candidates[static_cast<std::size_t>(e.Guesses[e.GuessCount].CandidateIndex)].Digits);
        rig.f.SpinEdit1->setValue(bulls);
        rig.f.SpinEdit2->setValue(cows);
        QSpinBox* spin = box == 1 ? rig.f.SpinEdit1 : rig.f.SpinEdit2;
        spin->setFocus();
        QTest::keyClick(spin, static_cast<Qt::Key>(key));
        ++entered;
        return true;
    };
    rig.Start();
    QVERIFY(!swallowed);
    QVERIFY(entered >= 2);
    QCOMPARE(entered, rig.f.Engine().GuessCount);
    QVERIFY2(rig.user.MessageTexts().last().startsWith(QStringLiteral("Solved it , I win in ")),
             qPrintable(rig.user.MessageTexts().join(QStringLiteral(" | "))));
    rig.ExpectEnded();
}

// While a typed guess is awaited, and between games, Enter in a score box
// changes nothing: no score is taken and no box or game opens.
void TScoreEntryTest::enterInScoreBoxOutsideScoreWait() {
    TGameRig rig(1, 4, true, false);
    rig.user.GuessFromBoard = true;
    bool pressed = false;
    std::int32_t tagAfter = 0;
    rig.user.Step = [&](TScriptedUser&) {
        if (pressed || QApplication::activeModalWidget() || rig.f.Tag != -1) return false;
        pressed = true;
        QTest::keyClick(rig.f.SpinEdit1, Qt::Key_Return);
        QTest::keyClick(rig.f.SpinEdit2, Qt::Key_Enter);
        tagAfter = rig.f.Tag;
        return false;
    };
    rig.Start();
    QVERIFY(pressed);
    QCOMPARE(tagAfter, -1);
    const int messages = rig.user.MessageTexts().size();
    QTest::keyClick(rig.f.SpinEdit1, Qt::Key_Return);
    QVERIFY(!rig.f.Game().Playing());
    QCOMPARE(rig.user.MessageTexts().size(), messages);
    rig.ExpectEnded();
}

QTEST_MAIN(TScoreEntryTest)
#include "score_entry_test.moc"
