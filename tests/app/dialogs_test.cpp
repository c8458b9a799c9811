// The secret-pattern dialog, the scoring-options dialog and the arrow
// picture, driven as the user drives them: the dialogs are opened with
// ShowModal and answered with keys and clicks from inside their modal loop.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <set>

#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "game/engine_host.h"
#include "game/game_engine.h"
#include "silent_host.h"
#include "widgets/arrow_icon.h"
#include "widgets/design_units.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"

using namespace zembra;
using namespace zembra::ui;

namespace {

// The window's side of the engine: only the repeat rule matters here.
using TFakeHost = zembra::TSilentHost;

// Character i of digits becomes the number in slot i, so "5678" gives 5, 6, 7, 8 and the slots
// behind them stay zero from the value initialisation. Characters past MaxPatternLength are
// dropped. The caller must pass ASCII digits, as the subtraction of '0' is not checked.
TPattern PatternOf(const QByteArray& digits) {
    TPattern pattern{};
    for (int i = 0; i < digits.size() && i < MaxPatternLength; ++i) {
        pattern[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(digits[i] - '0');
    }
    return pattern;
}

// The reverse of PatternOf for the first length slots: 0, 0, 7, 1 becomes "0071", with the leading
// zeros kept. The length must not exceed the number of slots in the pattern.
QString TextOf(const TPattern& pattern, int length) {
    QString text;
    for (int i = 0; i < length; ++i) text += QChar(u'0' + pattern[static_cast<std::size_t>(i)]);
    return text;
}

// True when text is length ASCII digits, none of them twice.
bool DistinctDigits(const QString& text, int length) {
    if (text.size() != length) return false;
    std::set<char16_t> seen;
    for (QChar c : text) {
        // The range test admits ASCII digits alone, so Arabic-Indic or full-width ones fail here.
        // insert() reports false in second for a character already in the set: in "1224" the
        // second 2 ends the loop.
        if (c < u'0' || c > u'9' || !seen.insert(c.unicode()).second) return false;
    }
    return true;
}

// Opens the dialog with ShowModal and, once it is the active window, carries
// out steps on it; every caller's steps end by closing the dialog. A dialog
// that never becomes active, or that the steps leave open (a check failed
// half way, or the closing key or button did nothing), fails the test and is
// cancelled, so that no test can hang and no steps are skipped unnoticed.
// Returns ShowModal's result.
template <class TDialog, class TSteps>
int RunModal(TDialog& dialog, TSteps steps) {
    // The timer has to be queued before ShowModal, which blocks until the dialog closes; it fires
    // once the modal event loop runs. Capturing by reference is sound because this frame outlives
    // that loop.
    QTimer::singleShot(0, &dialog, [&dialog, &steps] {
        const bool active = QTest::qWaitForWindowActive(&dialog);
        // A QVERIFY or QCOMPARE that fails inside steps returns from the steps lambda alone, so
        // control still arrives here, with the dialog possibly open.
        if (active) steps();
        // Read before reject(), which hides the dialog and would make this false in either case.
        const bool leftOpen = dialog.isVisible();
        // The dialog must be closed before the two checks below: a failing QVERIFY2 returns from
        // the lambda, and ShowModal would then go on waiting.
        if (leftOpen) dialog.reject();
        QVERIFY2(active, "the dialog never became active");
        QVERIFY2(!leftOpen, "the steps left the dialog open");
    });
    return dialog.ShowModal();
}

// The key goes to whichever widget has the focus, not to the dialog, so a caller that tests a key
// on a certain control has to focus it first. With no focus widget the test fails and no key is
// sent; the caller itself runs on.
void PressKey(int key) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

// How a test closes a dialog.
enum TCloseAction { caKey, caCancelButton, caTitleBar };

}  // namespace

// Lets QTest::addColumn and QFETCH carry a TCloseAction through a data table. The macro
// specialises a Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TCloseAction)

class TDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after a test function, once per data row, so rows
    // share no dialog, engine or collected message.
    void init();
    void cleanup();

    void arrowIcon();
    void layout_data();
    void layout();
    void centredWhenShown_data();
    void centredWhenShown();
    void tabOrder_data();
    void tabOrder();
    void closing_data();
    void closing();

    void proposal_data();
    void proposal();
    void refusedEntry_data();
    void refusedEntry();
    void acceptedEntry_data();
    void acceptedEntry();
    void refusedEntryWithRealBox();
    void randomNeverRepeats_data();
    void randomNeverRepeats();
    void typedTextSurvivesWindowSwitch();

    void optionsDefaults();
    void optionsChoiceSurvivesCancel();

private:
    // The data tables name a dialog by its object name; this turns the name into the fixture's
    // dialog, or null for an unknown name.
    QDialog* Dialog(const QString& name) const;
    int ShowModalWith(QDialog* dialog, const std::function<void()>& steps);

    // The order of these members matters: the engine is built on the host and the pattern dialog
    // on the engine, and members are destroyed in reverse order of declaration.
    std::unique_ptr<TFakeHost> host_;
    std::unique_ptr<TGameEngine> engine_;
    std::unique_ptr<TPatternDlg> patternDlg_;
    std::unique_ptr<TGetHiderOptions> options_;
    // Texts of the message boxes caught by the hook since init, in the order they came up.
    QStringList messages_;
};

void TDialogsTest::init() {
    // The scale is set before the dialogs are built. The layout test compares font sizes in pixels
    // directly with its table, so those numbers hold for a scale of 1.
    SetDesignScale(1.0);
    host_ = std::make_unique<TFakeHost>();
    engine_ = std::make_unique<TGameEngine>(*host_);
    // Tests that set no length of their own rely on this one, such as refusedEntry, whose expected
    // warning speaks of 4 digits.
    engine_->ApplyPatternLength(4);
    patternDlg_ = std::make_unique<TPatternDlg>(*engine_);
    options_ = std::make_unique<TGetHiderOptions>();
    messages_.clear();
    // With the hook set, a message is recorded in messages_ so that a test can compare it. A
    // record of another kind than Plain fails the test and is not stored, because QCOMPARE returns
    // from the lambda first.
    TMessageBoxes::SetHook([this](const TMessageRecord& record) {
        QCOMPARE(record.Kind, TMessageKind::Plain);
        messages_.append(record.Text);
    });
}

void TDialogsTest::cleanup() {
    // The hook captures this fixture, so it is removed before the objects go. The resets then run
    // against the order of construction, which keeps the engine alive for as long as the pattern
    // dialog refers to it.
    TMessageBoxes::SetHook(nullptr);
    options_.reset();
    patternDlg_.reset();
    engine_.reset();
    host_.reset();
}

QDialog* TDialogsTest::Dialog(const QString& name) const {
    if (name == patternDlg_->objectName()) return patternDlg_.get();
    if (name == options_->objectName()) return options_.get();
    return nullptr;
}

// QDialog has no ShowModal, so the pointer is mapped back to the concrete dialog for the RunModal
// template. Any pointer other than the pattern dialog's runs the options dialog, so callers pass
// one obtained from Dialog().
int TDialogsTest::ShowModalWith(QDialog* dialog, const std::function<void()>& steps) {
    if (dialog == patternDlg_.get()) return RunModal(*patternDlg_, steps);
    return RunModal(*options_, steps);
}

// ---- Both dialogs and the arrow ----

void TDialogsTest::arrowIcon() {
    const QIcon icon = ArrowIcon();
    // Both icon modes are rendered at 16 by 16, and the pixel positions below are valid for that
    // size alone. The colours are compared exactly, so a smoothed edge at one of these points
    // would fail.
    const QImage enabled = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    QCOMPARE(enabled.size(), QSize(16, 16));
    QCOMPARE(disabled.size(), QSize(16, 16));
    for (const QImage& image : {enabled, disabled}) {
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);  // corners
        QCOMPARE(image.pixelColor(15, 15).alpha(), 0);
        QCOMPARE(image.pixelColor(12, 2).alpha(), 0);  // above the shaft
    }
    QCOMPARE(enabled.pixelColor(10, 8), QColor(255, 0, 0));  // inside: red
    QCOMPARE(enabled.pixelColor(1, 8), QColor(Qt::black));   // the tip at the left
    QCOMPARE(enabled.pixelColor(14, 8), QColor(Qt::black));  // the shaft's end
    QCOMPARE(disabled.pixelColor(10, 8).alpha(), 0);         // outline only
    QCOMPARE(disabled.pixelColor(1, 8), QColor(128, 128, 128));
    QCOMPARE(disabled.pixelColor(14, 8), QColor(128, 128, 128));
}

// A row whose control equals the dialog name stands for the window itself. It has a null
// rectangle, so that only its font is compared.
void TDialogsTest::layout_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");  // null: not checked (the window itself)
    QTest::addColumn<int>("fontPixels");
    const QString p = QStringLiteral("PatternDlg");
    const QString o = QStringLiteral("GetHiderOptions");
    QTest::newRow("PatternDlg") << p << "PatternDlg" << QRect() << 13;
    QTest::newRow("Bevel1") << p << "Bevel1" << QRect(20, 10, 434, 218) << 13;
    QTest::newRow("Edit1") << p << "Edit1" << QRect(118, 108, 228, 68) << 53;
    QTest::newRow("OKBtn") << p << "OKBtn" << QRect(60, 241, 93, 31) << 13;
    QTest::newRow("CancelBtn") << p << "CancelBtn" << QRect(316, 241, 93, 31) << 13;
    QTest::newRow("RandomBtn") << p << "RandomBtn" << QRect(188, 241, 93, 31) << 13;
    QTest::newRow("GetHiderOptions") << o << "GetHiderOptions" << QRect() << 14;
    QTest::newRow("ScoringTypegrp") << o << "ScoringTypegrp" << QRect(49, 30, 533, 129) << 17;
    QTest::newRow("Smartbox") << o << "Smartbox" << QRect(49, 187, 228, 129) << 17;
    QTest::newRow("BitBtn1") << o << "BitBtn1" << QRect(356, 364, 92, 31) << 14;
    QTest::newRow("BitBtn2") << o << "BitBtn2" << QRect(177, 364, 93, 31) << 14;
}

void TDialogsTest::layout() {
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    QDialog* window = Dialog(dialog);
    QVERIFY(window);
    // findChild searches below the window and would not return the window itself, hence the
    // separate case.
    QWidget* widget = control == dialog ? window : window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    if (!geometry.isNull()) QCOMPARE(DesignGeometry(widget), geometry);
    QCOMPARE(widget->font().pixelSize(), fontPixels);
    QCOMPARE(widget->font().family(), QStringLiteral("Arial"));
}

// The two dialogs are measured differently: 478 by 293 is the client area of PatternDlg, while 644
// by 532 is GetHiderOptions including its frame.
void TDialogsTest::centredWhenShown_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QSize>("size");  // design units
    QTest::addColumn<bool>("outer");  // size of the frame, or of the client area
    QTest::newRow("PatternDlg") << "PatternDlg" << QSize(478, 293) << false;
    QTest::newRow("GetHiderOptions") << "GetHiderOptions" << QSize(644, 532) << true;
}

// Shown twice, the second time after the user moved it away.
void TDialogsTest::centredWhenShown() {
    QFETCH(QString, dialog);
    QFETCH(QSize, size);
    QFETCH(bool, outer);
    QDialog* window = Dialog(dialog);
    const QPoint screenCentre = window->screen()->availableGeometry().center();
    for (int showing = 0; showing < 2; ++showing) {
        ShowModalWith(window, [&] {
            const QRect frame = window->frameGeometry();
            // The chosen size is converted to design units first, so the expected numbers do not
            // depend on the scale in force.
            QCOMPARE(ToDesign(QRect(QPoint(), outer ? frame.size() : window->size())).size(), size);
            // The horizontal and vertical distances are added, which leaves room for rounding: one
            // pixel off both ways gives 2 and passes, two and one give 3 and fail.
            QVERIFY((frame.center() - screenCentre).manhattanLength() <= 2);
            // Moving the window away in the first showing is what gives the second its meaning: a
            // dialog that merely kept its position would now fail the centre check.
            window->move(0, 0);
            PressKey(Qt::Key_Escape);
        });
    }
}

// Both chains end with the control they began with, so the wrap-around is covered too. A radio
// group is a single stop in its chain, entered at one item: item 1 for the scoring and item 0 for
// the program strength, the choices optionsDefaults expects at the start.
void TDialogsTest::tabOrder_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("opening");    // the focus when the dialog opens
    QTest::addColumn<QStringList>("chain");  // focus after each Tab, from the first
    QTest::newRow("PatternDlg") << "PatternDlg"
                                << "Edit1"
                                << QStringList{"OKBtn", "CancelBtn", "RandomBtn", "Edit1", "OKBtn"};
    QTest::newRow("GetHiderOptions") << "GetHiderOptions"
                                     << "ScoringTypegrp_item1"
                                     << QStringList{"ScoringTypegrp_item1", "Smartbox_item0",
                                                    "BitBtn1", "BitBtn2", "ScoringTypegrp_item1"};
}

void TDialogsTest::tabOrder() {
    QFETCH(QString, dialog);
    QFETCH(QString, opening);
    QFETCH(QStringList, chain);
    QDialog* window = Dialog(dialog);
    ShowModalWith(window, [&] {
        // The opening focus has to be checked before the focus is moved below to the start of the
        // chain.
        QCOMPARE(QApplication::focusWidget()->objectName(), opening);
        QWidget* first = window->findChild<QWidget*>(chain.first());
        QVERIFY(first);
        first->setFocus(Qt::TabFocusReason);
        // The first name already has the focus, so it is skipped: five names in a chain mean four
        // presses of Tab.
        for (const QString& name : chain.mid(1)) {
            PressKey(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        PressKey(Qt::Key_Escape);
    });
}

// The expected result is 1 for accepting and 2 for cancelling; the latter differs from
// QDialog::Rejected, which is 0. The key column is 0 and unused where the action is not caKey.
void TDialogsTest::closing_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus");  // the control that has the focus
    QTest::addColumn<TCloseAction>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    const QString p = QStringLiteral("PatternDlg");
    const QString o = QStringLiteral("GetHiderOptions");
    QTest::newRow("pattern: Enter in Edit1") << p << "Edit1" << caKey << int(Qt::Key_Return) << 1;
    // Qt gives the main Enter key and the keypad's two different codes, Key_Return and Key_Enter,
    // so both need a row.
    QTest::newRow("pattern: keypad Enter") << p << "Edit1" << caKey << int(Qt::Key_Enter) << 1;
    // Enter must accept the dialog even while RandomBtn has the focus, instead of pressing that
    // button and leaving the dialog open.
    QTest::newRow("pattern: Enter on RandomBtn")
        << p << "RandomBtn" << caKey << int(Qt::Key_Return) << 1;
    QTest::newRow("pattern: Escape in Edit1") << p << "Edit1" << caKey << int(Qt::Key_Escape) << 2;
    QTest::newRow("pattern: Escape on OKBtn") << p << "OKBtn" << caKey << int(Qt::Key_Escape) << 2;
    QTest::newRow("pattern: CancelBtn") << p << "Edit1" << caCancelButton << 0 << 2;
    QTest::newRow("pattern: title bar") << p << "Edit1" << caTitleBar << 0 << 2;
    QTest::newRow("options: Enter on an item")
        << o << "Smartbox_item0" << caKey << int(Qt::Key_Return) << 1;
    // BitBtn1 is the Cancel button, yet Enter on it is expected to accept with 1. A focused push
    // button often takes Enter for itself in a Qt dialog, so this row pins down the different
    // behaviour.
    QTest::newRow("options: Enter on BitBtn1")
        << o << "BitBtn1" << caKey << int(Qt::Key_Return) << 1;
    QTest::newRow("options: Escape on an item")
        << o << "ScoringTypegrp_item1" << caKey << int(Qt::Key_Escape) << 2;
    QTest::newRow("options: Escape on BitBtn2")
        << o << "BitBtn2" << caKey << int(Qt::Key_Escape) << 2;
    QTest::newRow("options: BitBtn1") << o << "BitBtn2" << caCancelButton << 0 << 2;
    QTest::newRow("options: title bar") << o << "BitBtn2" << caTitleBar << 0 << 2;
}

void TDialogsTest::closing() {
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(TCloseAction, action);
    QFETCH(int, key);
    QFETCH(int, result);
    QDialog* window = Dialog(dialog);
    const int shown = ShowModalWith(window, [&] {
        QWidget* focused = window->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        switch (action) {
            case caKey:
                PressKey(key);
                break;
            case caCancelButton: {
                // The cancelling button has another object name in each dialog; in the options
                // dialog it is BitBtn1, labelled "Cancel".
                const char* cancel = window == patternDlg_.get() ? "CancelBtn" : "BitBtn1";
                QTest::mouseClick(window->findChild<QPushButton*>(cancel), Qt::LeftButton);
                break;
            }
            case caTitleBar:
                // close() sends the window a close event, as the title bar's button does.
                window->close();
                break;
        }
    });
    QCOMPARE(shown, result);
    QVERIFY(!window->isVisible());
    // The rows that accept the pattern dialog leave the opening proposal untouched, so it has to
    // pass as an entry without a warning.
    QVERIFY(messages_.isEmpty());
}

// ---- Secret-pattern dialog ----

void TDialogsTest::proposal_data() {
    // The rows pin down when the previous secret is offered again: its first length digits must
    // obey the repeat rule. With repeats off and 4 digits, 123455 gives "1234" because the double
    // 5 lies behind the length, whereas 112300 starts with two 1s and is replaced by a random
    // pattern.
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("target");  // the previous secret, six slots
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("expected");  // empty: a random pattern
    QTest::newRow("no secret yet, repeats allowed") << 4 << QByteArray("000000") << true << "0000";
    QTest::newRow("no secret yet, no repeats") << 4 << QByteArray("000000") << false << "";
    QTest::newRow("6-digit secret, now 4 digits") << 4 << QByteArray("987654") << false << "9876";
    QTest::newRow("repeat behind the length") << 4 << QByteArray("123455") << false << "1234";
    QTest::newRow("previous secret repeats a digit") << 4 << QByteArray("112300") << false << "";
    QTest::newRow("same, repeats allowed") << 4 << QByteArray("112300") << true << "1123";
    QTest::newRow("3 digits") << 3 << QByteArray("506000") << false << "506";
}

void TDialogsTest::proposal() {
    QFETCH(int, length);
    QFETCH(QByteArray, target);
    QFETCH(bool, repeats);
    QFETCH(QString, expected);
    // Length, target and repeat rule are set before RunModal, since the proposal is made as the
    // dialog opens.
    engine_->ApplyPatternLength(length);
    engine_->Target = PatternOf(target);
    host_->Repeats = repeats;
    TPatternDlg& dlg = *patternDlg_;
    RunModal(dlg, [&] {
        QCOMPARE(dlg.Label1->text(),
                 QStringLiteral("Enter your %1 digit secret number ").arg(length));
        QCOMPARE(dlg.Label2->text(), QStringLiteral("\"or click the \"Random\" button."));
        const QString shown = dlg.Edit1->text();
        if (expected.isEmpty()) {
            // A random proposal can be checked for its form but not its value. Both rows that
            // expect one have repeats switched off, so distinct digits may be demanded.
            QVERIFY2(DistinctDigits(shown, length), qPrintable(shown));
        } else {
            QCOMPARE(shown, expected);
            // The whole pattern is compared, not just the digits on show: with 987654 at 4 digits
            // the edit holds "9876", but the slots behind it must match as well.
            QVERIFY(dlg.Pattern == engine_->Target);
        }
        QCOMPARE(TextOf(dlg.Pattern, length), shown);
        QCOMPARE(QApplication::focusWidget(), dlg.Edit1);
        // With the proposal selected, the first key typed replaces it; the typing tests below
        // depend on this.
        QCOMPARE(dlg.Edit1->selectedText(), shown);
        PressKey(Qt::Key_Escape);
    });
}

// The rows cover wrong length, a forbidden repeat and characters other than 0 to 9. "1224" is
// refused just because repeats are off in its row, and " 1234" because the blank counts as the
// first of the four characters instead of being trimmed.
void TDialogsTest::refusedEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("typed");  // typed key by key, or pasted
    QTest::addColumn<bool>("repeats");
    QTest::newRow("too short") << "12" << true << true;
    QTest::newRow("too short, no repeats") << "12" << true << false;
    QTest::newRow("empty") << "" << false << true;
    QTest::newRow("repeated digit, no repeats") << "1224" << true << false;
    QTest::newRow("letter") << "12a4" << true << true;
    QTest::newRow("sign") << "-123" << true << true;
    QTest::newRow("blank") << " 1234" << true << true;
    QTest::newRow("Arabic-Indic digits")
        << QString::fromUtf16(u"\u0661\u0662\u0663\u0664") << false << true;
    QTest::newRow("full-width digits")
        << QString::fromUtf16(u"\uFF11\uFF12\uFF13\uFF14") << false << true;
    QTest::newRow("control characters") << QString::fromUtf16(u"12\t4\r\n\u0001") << false << true;
    QTest::newRow("10,000 letters") << QString(10000, u'x') << false << false;
}

// The warning names the length and the repeat rule of the moment; once it is
// acknowledged the proposal is back, selected, and the dialog stays open.
void TDialogsTest::refusedEntry() {
    QFETCH(QString, entry);
    QFETCH(bool, typed);
    QFETCH(bool, repeats);
    host_->Repeats = repeats;
    // A known previous secret makes the proposal predictable: "5678" has no repeats and so is
    // offered under either rule.
    engine_->Target = PatternOf("5678");
    TPatternDlg& dlg = *patternDlg_;
    const int result = RunModal(dlg, [&] {
        if (typed) {
            QTest::keyClicks(dlg.Edit1, entry);  // replaces the selected proposal
        } else {
            dlg.Edit1->insert(entry);  // as pasted over the selection
        }
        // The edit must hold the entry unaltered, odd characters and 10,000 letters included. This
        // shows that the refusal comes from pressing Enter and not from a filter or length limit
        // in the edit.
        QCOMPARE(dlg.Edit1->text(), entry);
        PressKey(Qt::Key_Return);
        // Comparing the whole list also proves that exactly one warning came up.
        QCOMPARE(messages_,
                 QStringList{QStringLiteral("Enter or generate a secret number with 4 digits\n") +
                             (repeats ? "Repeated digits are allowed"
                                      : "Repeated digits are not allowed")});
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.Edit1->text(), QStringLiteral("5678"));
        QCOMPARE(dlg.Edit1->selectedText(), QStringLiteral("5678"));
        QCOMPARE(QApplication::focusWidget(), dlg.Edit1);
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, 2);
}

// The same warning in a real box, nested in the dialog's modal loop: once it
// is answered the dialog has the focus back and shows the proposal.
void TDialogsTest::refusedEntryWithRealBox() {
    // Without the hook the warning opens as a real message box. The repeat rule is not set in this
    // test, so the expected text relies on a fresh host allowing repeats.
    TMessageBoxes::SetHook(nullptr);
    engine_->Target = PatternOf("5678");
    TPatternDlg& dlg = *patternDlg_;
    QString boxText;
    const int result = RunModal(dlg, [&] {
        QTest::keyClicks(dlg.Edit1, "12");
        // Queued before Enter is pressed, because that key press does not return until the box is
        // answered. The timer fires inside the box's own event loop and finds it as the active
        // modal widget.
        QTimer::singleShot(0, &dlg, [&boxText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->objectName(), QStringLiteral("ShowMessage"));
            // The text is copied out so that it can be compared after the box has closed.
            boxText = box->text();
            box->accept();
        });
        PressKey(Qt::Key_Return);
        QCOMPARE(boxText, QStringLiteral("Enter or generate a secret number with 4 digits\n"
                                         "Repeated digits are allowed"));
        // The window system hands activation back some time after the box closes, so the focus is
        // checked only once the dialog is active again.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), dlg.Edit1);
        QCOMPARE(dlg.Edit1->selectedText(), QStringLiteral("5678"));
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, 2);
}

// Only the first length characters of an entry count: at 4 digits "12345" gives "1234", and 9876
// followed by 9,996 letters passes although a letter among the first four would be refused.
void TDialogsTest::acceptedEntry_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12345 at 4 digits") << 4 << "12345" << false << "1234";
    QTest::newRow("leading zeros") << 4 << "0071" << true << "0071";
    QTest::newRow("repeated digit allowed") << 4 << "1123" << true << "1123";
    QTest::newRow("junk behind the digits")
        << 4 << QStringLiteral("9876") + QString(9996, u'x') << false << "9876";
    QTest::newRow("3 digits") << 3 << "907" << false << "907";
    QTest::newRow("6 digits") << 6 << "987650" << false << "987650";
}

void TDialogsTest::acceptedEntry() {
    QFETCH(int, length);
    QFETCH(QString, entry);
    QFETCH(bool, repeats);
    QFETCH(QString, expected);
    engine_->ApplyPatternLength(length);
    host_->Repeats = repeats;
    TPatternDlg& dlg = *patternDlg_;
    const int result = RunModal(dlg, [&] {
        // insert() replaces the selected proposal, as a paste would.
        dlg.Edit1->insert(entry);
        QTest::mouseClick(dlg.OKBtn, Qt::LeftButton);
    });
    QCOMPARE(result, 1);
    QVERIFY(messages_.isEmpty());
    QCOMPARE(TextOf(dlg.Pattern, length), expected);
}

// One row for each length from the smallest to the largest the engine allows, so a changed limit
// is followed without editing the table.
void TDialogsTest::randomNeverRepeats_data() {
    QTest::addColumn<int>("length");
    for (int n = MinPatternLength; n <= MaxPatternLength; ++n) {
        QTest::addRow("%d digits", n) << n;
    }
}

void TDialogsTest::randomNeverRepeats() {
    QFETCH(int, length);
    engine_->ApplyPatternLength(length);
    host_->Repeats = false;
    TPatternDlg& dlg = *patternDlg_;
    RunModal(dlg, [&] {
        std::set<QString> drawn;
        for (int i = 0; i < 100; ++i) {
            QTest::mouseClick(dlg.RandomBtn, Qt::LeftButton);
            const QString shown = dlg.Edit1->text();
            QVERIFY2(DistinctDigits(shown, length), qPrintable(shown));
            // The edit and dlg.Pattern must change together on each click, as the pattern is what
            // remains when the dialog closes.
            QCOMPARE(TextOf(dlg.Pattern, length), shown);
            drawn.insert(shown);
        }
        // Single draws may coincide, but not all 100. At 3 digits, for instance, there are 10 * 9
        // * 8 = 720 patterns without a repeat, so one and the same result throughout means that
        // the button draws nothing new.
        QVERIFY(drawn.size() > 1);
        PressKey(Qt::Key_Escape);
    });
}

// The proposal is made when the dialog opens and after its warning, never
// merely because the window was activated again.
void TDialogsTest::typedTextSurvivesWindowSwitch() {
    TPatternDlg& dlg = *patternDlg_;
    RunModal(dlg, [&] {
        // Two digits are too short for the 4-digit proposal, so a proposal made again would show
        // up in the comparison below.
        QTest::keyClicks(dlg.Edit1, "98");
        // Qt::Window makes this a top-level window in spite of its parent, so it can take the
        // activation. As a descendant of the modal dialog it is not blocked by the dialog's
        // modality.
        QWidget other(&dlg, Qt::Window);
        other.show();
        other.activateWindow();
        // Both switches are waited for; otherwise the text could be compared before any activation
        // had taken place, and the test would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.Edit1->text(), QStringLiteral("98"));
        PressKey(Qt::Key_Escape);
    });
}

// ---- Scoring-options dialog ----

void TDialogsTest::optionsDefaults() {
    // Reads the dialog as init built it, without opening it, so these values come from its
    // construction.
    const TGetHiderOptions& dlg = *options_;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("GetHiderOptions"));
    QCOMPARE(dlg.ScoringTypegrp->title(), QStringLiteral("How do you want to score my guesses?"));
    QCOMPARE(dlg.ScoringTypegrp->items(),
             (QStringList{"I'll keep the pattern secret, thank you.",
                          "I trust you Mr. Computer, you can check my scoring.",
                          "I really trust you - go ahead and score your own guesses. "}));
    // The selected entry is looked up by its text, so the check covers the index and the order of
    // the items together.
    QCOMPARE(dlg.ScoringTypegrp->itemText(dlg.ScoringTypegrp->itemIndex()),
             QStringLiteral("I trust you Mr. Computer, you can check my scoring."));
    QCOMPARE(dlg.Smartbox->title(), QStringLiteral("Select program IQ"));
    QCOMPARE(dlg.Smartbox->items(),
             (QStringList{"Not real dumb", "Pretty smart", "Smarter than you"}));
    QCOMPARE(dlg.Smartbox->itemText(dlg.Smartbox->itemIndex()), QStringLiteral("Not real dumb"));
    QCOMPARE(dlg.BitBtn1->text(), QStringLiteral("Cancel"));
    QCOMPARE(dlg.BitBtn2->text(), QStringLiteral("OK"));
    QVERIFY(dlg.BitBtn2->isDefault());
    QVERIFY(!dlg.BitBtn1->icon().isNull());
    QVERIFY(!dlg.BitBtn2->icon().isNull());
}

// A choice takes effect at once and Cancel does not undo it.
void TDialogsTest::optionsChoiceSurvivesCancel() {
    TGetHiderOptions& dlg = *options_;
    int result = RunModal(dlg, [&] {
        // Index 2 is the last item in both groups and differs from the initial choice in each, so
        // a restored default would be noticed.
        QTest::mouseClick(dlg.Smartbox->button(2), Qt::LeftButton);
        QTest::mouseClick(dlg.ScoringTypegrp->button(2), Qt::LeftButton);
        PressKey(Qt::Key_Escape);
    });
    QCOMPARE(result, 2);
    // The same dialog object is opened again: the choices made before Escape must still be
    // checked, and Enter then accepts them unchanged.
    result = RunModal(dlg, [&] {
        QVERIFY(dlg.Smartbox->button(2)->isChecked());
        QVERIFY(dlg.ScoringTypegrp->button(2)->isChecked());
        PressKey(Qt::Key_Return);
    });
    QCOMPARE(result, 1);
    QCOMPARE(dlg.Smartbox->itemText(dlg.Smartbox->itemIndex()), QStringLiteral("Smarter than you"));
    QCOMPARE(dlg.ScoringTypegrp->itemIndex(), 2);
}

// Supplies a main that creates the QApplication and runs the private slots. As the Q_OBJECT class
// is defined in a .cpp file, the generated moc code has to be included after it.
QTEST_MAIN(TDialogsTest)
#include "dialogs_test.moc"
