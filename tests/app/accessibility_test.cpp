// What a screen reader and a dark desktop make of the windows: every control
// that shows no caption of its own is named, what the focus meets in a game
// in which the user scores is announced only where the user acts, the score
// corrections name their rows and read their count, and the text of every
// control keeps its contrast whatever the system palette: the controls
// whose background the design fixes look the same under a light and a dark
// palette, the others follow the palette and stay readable.

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <cmath>

#include "dialogs/correct_row_dialog.h"
#include "secret_game.h"
#include "widgets/design_units.h"
#include "window/guess_board.h"

using namespace zembra;
using namespace zembra::ui;
using namespace zembra::ui::testing;

namespace {

QString AccessibleText(QWidget* w, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(kind) : QString();
}

QString AccessibleName(QWidget* w) { return AccessibleText(w, QAccessible::Name); }
QString AccessibleDescription(QWidget* w) { return AccessibleText(w, QAccessible::Description); }

// A dark desktop colour scheme (qt6ct's "darker"), role by role in the
// order of QPalette::ColorRole; the same for the active and inactive groups.
QPalette DarkPalette() {
    const QRgb colours[] = {0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0xffffff,
                            0xffffff, 0xffffff, 0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0xf9f9f9,
                            0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff, 0x3f3f36, 0xffffff, 0xffffff};
    QPalette palette;
    for (int role = 0; role < static_cast<int>(std::size(colours)); ++role) {
        if (role == QPalette::NoRole) continue;
        const QColor c = QColor::fromRgb(colours[role]);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), c);
        }
        palette.setColor(QPalette::Disabled, static_cast<QPalette::ColorRole>(role), c);
    }
    for (auto role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    }
    return palette;
}

// WCAG relative luminance and contrast ratio.
double Luminance(const QColor& c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a control's text stands on: its own fill, or that of the
// nearest parent that fills its background.
QColor Background(const QWidget* w, QPalette::ColorRole role, QPalette::ColorGroup group) {
    if (role == QPalette::Base || role == QPalette::Button) return w->palette().color(group, role);
    while (w->parentWidget() && !w->autoFillBackground() && !w->isWindow()) w = w->parentWidget();
    return w->palette().color(group, w->backgroundRole());
}

enum TText { tWindow, tEdit, tButton };

struct TPair {
    QString Name;
    QColor Text;
    QColor Back;
    bool Design;  // the design fixes the background
    bool Disabled;
};

TPair Pair(const QString& name, const QWidget* w, TText kind, bool design, bool disabled = false) {
    const auto group = disabled ? QPalette::Disabled : QPalette::Active;
    const auto text = kind == tEdit     ? QPalette::Text
                      : kind == tButton ? QPalette::ButtonText
                                        : QPalette::WindowText;
    const auto back = kind == tEdit     ? QPalette::Base
                      : kind == tButton ? QPalette::Button
                                        : QPalette::Window;
    return {name, w->palette().color(group, text), Background(w, back, group), design, disabled};
}

// Every text of the main window on its background, and those of the
// dialogs that the design colours.
std::vector<TPair> Pairs(TGameRig& rig) {
    Tf& f = rig.f;
    return {
        Pair(QStringLiteral("InstLbl2 banner"), f.InstLbl2, tWindow, true),
        Pair(QStringLiteral("InstLbl banner"), f.InstLbl, tWindow, true),
        Pair(QStringLiteral("RoleBox caption"), f.RoleBox, tWindow, true),
        Pair(QStringLiteral("RoleBox items"), f.RoleBox->button(0), tWindow, true),
        Pair(QStringLiteral("PegsGrp caption"), f.PegsGrp, tWindow, true),
        Pair(QStringLiteral("PegsGrp items"), f.PegsGrp->button(0), tWindow, true),
        Pair(QStringLiteral("RepeatsOK"), f.RepeatsOK, tWindow, true),
        Pair(QStringLiteral("ShowPossibles"), f.ShowPossibles, tWindow, true),
        Pair(QStringLiteral("SecretBox caption"), f.SecretBox, tWindow, true),
        Pair(QStringLiteral("secret (Edit1)"), f.Edit1, tEdit, true),
        Pair(QStringLiteral("StaticText1 caption"), f.StaticText1, tWindow, true),
        Pair(QStringLiteral("column headings (Label1, Label2)"), f.Label1, tWindow, true),
        Pair(QStringLiteral("help text (Memo1)"), f.Memo1, tEdit, true),
        Pair(QStringLiteral("guess box"), f.GuessEdit(1), tEdit, true),
        Pair(QStringLiteral("computer guess (disabled box)"), f.GuessEdit(1), tEdit, true, true),
        Pair(QStringLiteral("score labels"), f.BullsLabel(1), tWindow, true),
        Pair(QStringLiteral("Start / Stop"), f.StartBtn, tButton, false),
        Pair(QStringLiteral("Score this guess / Enter score"), f.ScoreBtn, tButton, false),
        Pair(QStringLiteral("score spin edits"), f.SpinEdit1, tEdit, false),
        Pair(QStringLiteral("Label8 heading"), f.Label8, tWindow, false),
        Pair(QStringLiteral("candidates (Memo2)"), f.Memo2, tEdit, false),
        Pair(QStringLiteral("status log (Memo3)"), f.Memo3, tEdit, false),
        Pair(QStringLiteral("secret dialog box"), rig.pattern.Edit1, tEdit, true),
        Pair(QStringLiteral("secret dialog labels"), rig.pattern.Label1, tWindow, false),
        Pair(QStringLiteral("scoring choices"), rig.options.ScoringTypegrp->button(0), tWindow,
             false),
        Pair(QStringLiteral("strength choices (black by design)"), rig.options.Smartbox->button(0),
             tWindow, true),
    };
}

}  // namespace

class TAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        SetDesignScale(1.0);
    }

    void controlsWithoutCaptionAreNamed_data();
    void controlsWithoutCaptionAreNamed();
    void everyFocusableControlIsNamed();
    void boardRowsReadInWords();
    void focusRestsUnheardWhileTheComputerThinks_data();
    void focusRestsUnheardWhileTheComputerThinks();
    void correctionsNameTheirRowsAndReadTheCount();
    void contrastUnderLightAndDarkPalettes();
};

void TAccessibilityTest::controlsWithoutCaptionAreNamed_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("guess box 1") << "GuessEdit1"
                                 << "Guess 1";
    QTest::newRow("guess box 3") << "GuessEdit3"
                                 << "Guess 3";
    QTest::newRow("guess box 30") << "GuessEdit30"
                                  << "Guess 30";
    QTest::newRow("bulls 3") << "BullsLabel3"
                             << "Bulls for guess 3";
    QTest::newRow("cows 3") << "CowsLabel3"
                            << "Cows for guess 3";
    QTest::newRow("cows 20") << "CowsLabel20"
                             << "Cows for guess 20";
    QTest::newRow("bulls of a score") << "SpinEdit1"
                                      << "Bulls";
    QTest::newRow("cows of a score") << "SpinEdit2"
                                     << "Cows";
    QTest::newRow("help text") << "Memo1"
                               << "Help";
    QTest::newRow("candidates") << "Memo2"
                                << "Remaining possible solutions";
    QTest::newRow("status log") << "Memo3"
                                << "Solution status";
    QTest::newRow("secret") << "Edit1"
                            << "Secret pattern";
    QTest::newRow("board") << "Panel1"
                           << "Board";
    QTest::newRow("score entry") << "OKPanel2"
                                 << "Score entry";
}

void TAccessibilityTest::controlsWithoutCaptionAreNamed() {
    QFETCH(QString, object);
    QFETCH(QString, name);
    TGameRig rig(0, 4, true, true);
    auto* w = rig.f.findChild<QWidget*>(object);
    QVERIFY(w != nullptr);
    QCOMPARE(AccessibleName(w), name);
}

// Every control the focus can reach, in the main window and both dialogs,
// and the score spin edits while they wait for the score of a guess.
void TAccessibilityTest::everyFocusableControlIsNamed() {
    TGameRig rig(0, 4, true, true);
    for (QWidget* window : std::initializer_list<QWidget*>{&rig.f, &rig.pattern, &rig.options}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || w->focusProxy()) continue;
            QVERIFY2(
                !AccessibleName(w).trimmed().isEmpty(),
                qPrintable(window->objectName() + QLatin1Char('/') + w->objectName() +
                           QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className())));
        }
    }
    QCOMPARE(AccessibleName(rig.pattern.Edit1), QStringLiteral("Secret number"));
    rig.user.ScoringMode = 0;
    QStringList during;
    rig.user.Step = [&](TScriptedUser&) {
        if (during.isEmpty() && rig.f.OKPanel2->isVisible() && rig.f.Engine().GuessCount == 2) {
            during << AccessibleName(rig.f.SpinEdit1) << AccessibleName(rig.f.SpinEdit2);
            rig.f.StopBtn->click();
            return true;
        }
        return false;
    };
    rig.Start();
    QCOMPARE(during, (QStringList{QStringLiteral("Bulls for guess 2"),
                                  QStringLiteral("Cows for guess 2")}));
}

// The windows are built once under the light palette the platform gives and
// once under a dark desktop palette; the table of every pair is printed.
void TAccessibilityTest::contrastUnderLightAndDarkPalettes() {
    const QPalette light = QApplication::palette();
    std::vector<TPair> lightPairs;
    std::vector<TPair> darkPairs;
    {
        TGameRig rig(0, 4, true, true);
        lightPairs = Pairs(rig);
    }
    QApplication::setPalette(DarkPalette());
    {
        TGameRig rig(0, 4, true, true);
        darkPairs = Pairs(rig);
        // The controls the design leaves to the system follow its palette.
        QCOMPARE(rig.f.Memo2->palette().color(QPalette::Base), QColor(0x3d3d3d));
        QCOMPARE(rig.f.StartBtn->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }
    QApplication::setPalette(light);

    QCOMPARE(lightPairs.size(), darkPairs.size());
    qInfo("%-36s %-17s %6s   %-17s %6s", "text on background", "light", "ratio", "dark", "ratio");
    for (std::size_t i = 0; i < lightPairs.size(); ++i) {
        const TPair& l = lightPairs[i];
        const TPair& d = darkPairs[i];
        const double lc = Contrast(l.Text, l.Back);
        const double dc = Contrast(d.Text, d.Back);
        qInfo("%-36s %s/%s %6.2f   %s/%s %6.2f", qPrintable(l.Name), qPrintable(l.Text.name()),
              qPrintable(l.Back.name()), lc, qPrintable(d.Text.name()), qPrintable(d.Back.name()),
              dc);
        if (l.Design) {
            QVERIFY2(l.Text == d.Text && l.Back == d.Back, qPrintable(l.Name));
        }
        // Disabled text and the design's own colours (black or yellow on
        // teal, 4.4:1) stay above 3:1; text left to the system meets 4.5:1.
        const double least = l.Design || l.Disabled ? 3.0 : 4.5;
        QVERIFY2(lc >= least, qPrintable(l.Name + QStringLiteral(" light")));
        QVERIFY2(dc >= least, qPrintable(l.Name + QStringLiteral(" dark")));
    }
}

// Through the accessibility interface a screen reader reads: a row of a
// Both game, once scored, its score in words, and each score label its
// number; in a Hider game ended by a wrong score, the labels their numbers
// beside the marks of the score review, whose descriptions stay their own,
// and the guess boxes the computer's reasons.
void TAccessibilityTest::boardRowsReadInWords() {
    {
        TGameRig rig(2, 4, true, false);
        rig.user.SecretText = QStringLiteral("1234");
        rig.user.TypedGuesses =
            QStringList{QStringLiteral("5678"), QStringLiteral("1243"), QStringLiteral("1234")};
        QStringList during;
        rig.user.Step = [&](TScriptedUser&) {
            if (during.isEmpty() && rig.f.Tag == -1 && rig.f.Engine().GuessCount == 2) {
                for (std::int32_t k : {1, 2}) {
                    during << AccessibleText(rig.f.GuessEdit(k), QAccessible::Description)
                           << AccessibleName(rig.f.BullsLabel(k))
                           << AccessibleName(rig.f.CowsLabel(k));
                }
                during << AccessibleName(rig.f.BullsLabel(3));
            }
            return false;
        };
        rig.Start();
        QCOMPARE(during, (QStringList{
                             QStringLiteral("Guess 1, 5678: 0 bulls, 0 cows"),
                             QStringLiteral("Bulls for guess 1: 0"),
                             QStringLiteral("Cows for guess 1: 0"),
                             QStringLiteral("Guess 2, 1243: 2 bulls, 2 cows"),
                             QStringLiteral("Bulls for guess 2: 2"),
                             QStringLiteral("Cows for guess 2: 2"),
                             QStringLiteral("Bulls for guess 3"),
                         }));
    }
    TGameRig rig(0, 4, true, false);
    rig.user.ScoringMode = 0;
    rig.user.SecretText = QStringLiteral("1234");
    // Every guess scored 0 bulls and 0 cows until no pattern is left.
    rig.user.Scorer = [](const TPattern&, int) { return std::pair{0, 0}; };
    rig.Start();
    QCOMPARE(AccessibleName(rig.f.BullsLabel(1)), QStringLiteral("Bulls for guess 1: 0"));
    QCOMPARE(AccessibleName(rig.f.CowsLabel(1)), QStringLiteral("Cows for guess 1: 0"));
    bool marked = false;
    for (std::int32_t k = 1; k <= rig.f.Engine().GuessCount; ++k) {
        QCOMPARE(AccessibleText(rig.f.GuessEdit(k), QAccessible::Description),
                 rig.f.GuessEdit(k)->toolTip().split(QLatin1Char('\n')).join(QStringLiteral(". ")));
        if (!rig.f.Board().ScoreMarked(k)) continue;
        marked = true;
        QVERIFY(AccessibleText(rig.f.BullsLabel(k), QAccessible::Description)
                    .startsWith(QStringLiteral("This score may be wrong. ")));
        QCOMPARE(AccessibleName(rig.f.BullsLabel(k)),
                 QStringLiteral("Bulls for guess %1: 0").arg(k));
    }
    QVERIFY(marked);
}

void TAccessibilityTest::focusRestsUnheardWhileTheComputerThinks_data() {
    QTest::addColumn<bool>("hints");
    QTest::newRow("hints shown") << true;
    QTest::newRow("hints hidden") << false;
}

// A Hider game with the pattern kept secret, scored truly to the solution.
// From the first score wait on, the focus goes only to "Enter score", at
// every wait, and between the waits to a spot with no name or description
// for a screen reader to announce, never to the status log or the repeats
// box that the hidden score panel would pass it to; the game over, it goes
// to Start. "Enter score" describes, at each wait, the guess of its row.
void TAccessibilityTest::focusRestsUnheardWhileTheComputerThinks() {
    QFETCH(bool, hints);
    TGameRig rig(0, 4, true, hints);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    QStringList visited;      // the controls the focus went to after the first wait began
    QStringList described;    // "Enter score"'s description at each wait
    QStringList focusAtWait;  // the focused control at each wait
    const auto watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            if (!described.isEmpty() && now && rig.f.Game().Playing()) visited << now->objectName();
        });
    rig.user.Step = [&](TScriptedUser&) {
        if (Reactivated(rig.f)) return true;
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0 ||
            described.size() == rig.f.Engine().GuessCount) {
            return false;
        }
        QWidget* focus = QApplication::focusWidget();
        focusAtWait << (focus ? focus->objectName() : QStringLiteral("none"));
        described << AccessibleDescription(rig.f.OKBtn2);
        return false;
    };
    rig.Start();
    disconnect(watch);

    const std::int32_t waits = rig.f.Engine().GuessCount;
    QVERIFY(waits >= 3);
    QStringList expectedDescriptions;
    QStringList expectedVisits;
    for (std::int32_t k = 1; k <= waits; ++k) {
        expectedDescriptions << QStringLiteral("Computer guess #%1: %2. Enter its score")
                                    .arg(k)
                                    .arg(rig.f.GuessEdit(k)->text());
        expectedVisits << QStringLiteral("FocusPark")
                       << (k < waits ? QStringLiteral("OKBtn2") : QStringLiteral("StartBtn"));
    }
    QCOMPARE(described, expectedDescriptions);
    QCOMPARE(focusAtWait, QStringList(waits, QStringLiteral("OKBtn2")));
    QCOMPARE(visited, expectedVisits);
    QCOMPARE(QApplication::focusWidget(), rig.f.StartBtn);
    // The parked focus has nothing for a screen reader to say.
    QWidget* park = rig.f.findChild<QWidget*>(QStringLiteral("FocusPark"));
    QVERIFY(park != nullptr);
    QCOMPARE(AccessibleName(park), QString());
    QCOMPARE(AccessibleDescription(park), QString());
    if (hints) {
        // The log names the same guesses as the descriptions.
        for (std::int32_t k = 1; k <= waits; ++k) {
            QVERIFY(rig.user.StatusLines().contains(
                QStringLiteral("Computer guess #%1: %2").arg(k).arg(rig.f.GuessEdit(k)->text())));
        }
    }
    rig.ExpectEnded();
}

// A Hider game with the pattern kept secret, scored truly. At the third
// guess's score wait the Menu key lists each scored row by its guess and
// the score the board shows, as a screen reader reads the items; the first
// item's "Correct this score..." then reads the count of patterns that
// would fit in its label's name and in the boxes' descriptions, after every
// change of a box as the label shows it, and is cancelled.
void TAccessibilityTest::correctionsNameTheirRowsAndReadTheCount() {
    TGameRig rig(0, 4, true, false);
    testing::KeepSecret(rig, 1, QStringLiteral("8192"));
    QVERIFY(QTest::qWaitForWindowActive(&rig.f));
    enum { Waiting, MenuAsked, Counted } stage = Waiting;
    QStringList items;     // the menu items as a screen reader reads them
    QStringList expected;  // the items the board's rows call for
    QStringList shown;     // the label's text after each step in the dialog
    QStringList read;      // its name, and the boxes' descriptions where they differ
    rig.user.Step = [&](TScriptedUser&) {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (items.isEmpty()) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
                for (int i = 0; face && i < face->childCount(); ++i) {
                    items << face->child(i)->text(QAccessible::Name);
                }
                testing::PickFirstAction(menu);
            }
            return true;
        }
        if (auto* dialog = qobject_cast<TCorrectRowDlg*>(QApplication::activeModalWidget())) {
            if (stage != MenuAsked || !dialog->isVisible()) return true;
            auto note = [&] {
                shown << dialog->FitsLbl->text();
                const QString name = AccessibleName(dialog->FitsLbl);
                const QString bulls = AccessibleDescription(dialog->BullsEdit);
                const QString cows = AccessibleDescription(dialog->CowsEdit);
                read << (bulls == name && cows == name ? name
                                                       : name + " | " + bulls + " | " + cows);
            };
            note();
            // A cow fewer, then a bull more at a time until no pattern fits
            // (3 bulls and a cow at 4 digits), and a bull back.
            QTest::keyClick(dialog->CowsEdit, Qt::Key_Down);
            note();
            while (dialog->Bulls() < 3) {
                QTest::keyClick(dialog->BullsEdit, Qt::Key_Up);
                note();
            }
            QTest::keyClick(dialog->BullsEdit, Qt::Key_Down);
            note();
            stage = Counted;
            QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            return true;
        }
        if (Reactivated(rig.f) || stage == MenuAsked) return true;  // the menu is on its way
        if (stage != Waiting) return false;
        if (!rig.f.OKPanel2->isVisible() || rig.f.Tag != 0 || rig.f.Engine().GuessCount != 3) {
            return false;
        }
        for (std::int32_t k : {1, 2}) {
            const std::pair score{rig.f.BullsLabel(k)->text().toInt(),
                                  rig.f.CowsLabel(k)->text().toInt()};
            expected << QStringLiteral("Correct the score of guess #%1, %2: %3\u2026")
                            .arg(k)
                            .arg(rig.f.GuessEdit(k)->text(), testing::ScoreWords(score));
        }
        // Past a separator (no name), the awaited row's own guess.
        expected << QString() << QStringLiteral("Use my own guess here\u2026");
        stage = MenuAsked;
        testing::AskContextMenu(rig.f.OKBtn2, QContextMenuEvent::Keyboard);
        return true;
    };
    rig.Start();

    QCOMPARE(stage, Counted);
    QCOMPARE(items, expected);
    QCOMPARE(read, shown);
    // The true score fits the secret at least; 3 bulls and a cow fit none;
    // the counts on the way differ.
    QVERIFY2(shown.front().endsWith(QStringLiteral(" would fit")), qPrintable(shown.front()));
    QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("No pattern would fit this score"));
    QStringList counts = shown;
    counts.removeDuplicates();
    QVERIFY2(counts.size() >= 3, qPrintable(shown.join(QStringLiteral(" | "))));
    for (const QString& line : shown) {
        QVERIFY2(line.endsWith(QStringLiteral(" would fit")) ||
                     line == QStringLiteral("No pattern would fit this score"),
                 qPrintable(line));
    }
    rig.ExpectEnded();
}

QTEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
