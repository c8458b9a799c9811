// The main window as the user meets it: its state at start, resizing, the
// hints check box, the length choice, the bottom caption, the close request,
// the keyboard order and Enter in a guess box.

#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window_test_support.h"

using namespace zembra;
using namespace zembra::ui;

namespace {

// Records the addresses the desktop would open.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrive. Comparing the whole list checks the number of openings
    // as well as the address.
    QList<QUrl> Opened;
public slots:
    // Has to be a slot with this exact name: QDesktopServices finds it through the meta-object
    // from the string "open" and passes the address as its one argument.
    void open(const QUrl& url) { Opened.append(url); }
};

// One entry for each line of Memo1, compared verbatim, so spelling, double spaces and trailing
// blanks all count.
const QStringList HelpText{
    "\"Zembra\" is a predecessor of the game called ",
    "Mastermind but played with integer digits instead of colored ",
    "pegs.  The objective is to guess a secret pattern given ",
    "feedback after each guess about the number of digits in the ",
    "guess which match the number in the secret pattern in the ",
    "same positionin the correct position (the Bulls), and the ",
    "number of digits in the guess which match digits in the ",
    "hidden pattern but are in the wrong position (the Cows).",
    "",
    "There are now 10 digits to choose from in selecting or",
    "guessing a secret patten.  This version allows patterns 3, 4,",
    "5, or 6 digits long.   Zeros are valid as leading digits.",
    "Repeated digit within the number may be valid or not ",
    "depending on the user selection.",
    "",
    "Choose whether you want to be the \"Hider\" (program ",
    "searches for a pattern you choose) or the \"Seeker\", (you try ",
    "to find a secret number selected by the program).  A third ",
    "option \"Both\" mey be used for training and testing,  Select a ",
    "pattern length and click the  \"Start\" button to begin play.",
    "",
    "Because of the number of patterns to analyze and the",
    "algorithm used, the \"Smarter than you\" option for 5 or 6 digit",
    "numbers may take the program a while to find its 2nd & 3rd",
    "guesses.",
    "",
    "Another option allows you to track the progress of a game",
    "including up to 1000 patterns which have not been",
    "eliminated by preceding guesses.",
    "",
};

// Reads the memo by text block, so a line that is merely wrapped on screen still counts as one. An
// empty document has one block and gives a list with one empty string, not an empty list.
QStringList Lines(const QPlainTextEdit* memo) {
    QStringList lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) lines << b.text();
    return lines;
}

}  // namespace

// Each test function, and each row of a data-driven one, gets a window of its own, so settings
// changed in one cannot leak into the next. The scale, the fonts and the message hook are set once
// for the whole run.
class TMainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithDefaultSettings();
    void keyboardOrderFollowsLayout();
    void resizeKeepsPanelsAboveCaption_data();
    void resizeKeepsPanelsAboveCaption();
    void hintsBoxShowsAndHidesHintPanels();
    void stepsCandidateLinesShowAsAppendedOneByOne();
    void lengthChoiceSetsSpinEdits_data();
    void lengthChoiceSetsSpinEdits();
    void captionOpensWebAddress();
    void messageBoxesStandBesideStart();
    void busyCursorNeverStacks();
    void closeIsAlwaysAllowed();
    void enterInGuessBoxScoresInstead_data();
    void enterInGuessBoxScoresInstead();

private:
    std::unique_ptr<Tf> f_;
    // Filled by the hook from initTestCase() and emptied in init(), so a test sees only the
    // messages of its own window.
    std::vector<TMessageRecord> messages_;
};

// Runs once, before init() builds the first window, so that every window is laid out at scale 1.0.
// The pixel positions expected in messageBoxesStandBesideStart() depend on that.
void TMainWindowTest::initTestCase() {
    SetDesignScale(1.0);
    InstallFontSubstitutes();
    TMessageBoxes::SetHook([this](const TMessageRecord& m) { messages_.push_back(m); });
}

// The messages are cleared before the window is built, so one raised during construction would
// belong to this test. Waiting for exposure matters because the tests read visibility and geometry
// and send mouse clicks.
void TMainWindowTest::init() {
    messages_.clear();
    f_ = std::make_unique<Tf>();
    f_->show();
    QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
}

void TMainWindowTest::cleanup() { f_.reset(); }

void TMainWindowTest::opensWithDefaultSettings() {
    Tf& f = *f_;
    QCOMPARE(f.objectName(), QStringLiteral("f"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Zembra   V1.0"));
    // Maximizing is carried out by the window system after show(), so the state is polled rather
    // than read once.
    QTRY_VERIFY(f.isMaximized());
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);

    QVERIFY(f.Memo1->isVisible());
    QCOMPARE(Lines(f.Memo1), HelpText);
    QCOMPARE(Lines(f.Memo2), QStringList({"Up to 1000 ", "remaining ", "possible ",
                                          "solutions can be ", "displayed ", "here."}));
    QCOMPARE(Lines(f.Memo3), QStringList({"Solution status information will be shown ", "here."}));

    QVERIFY(f.RepeatsOK->isChecked());
    QVERIFY(!f.ShowPossibles->isChecked());
    QCOMPARE(f.RoleBox->itemIndex(), 0);
    QCOMPARE(f.RoleBox->itemText(0), QStringLiteral("Hider (Computer will seek the number)"));
    QCOMPARE(f.PegsGrp->itemText(f.PegsGrp->itemIndex()), QStringLiteral("4"));
    QCOMPARE(f.Engine().PatternLength, 4);
    QCOMPARE(f.Engine().MaxGuesses, 12);
    QCOMPARE(f.TickFrequency, std::int64_t{1'000'000'000});

    // isVisible() is true only when all parents are shown too, so a hidden panel around one of
    // these controls would also fail here. The object name tells which one it was.
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.RoleBox, f.PegsGrp, f.RepeatsOK, f.ShowPossibles,
                                         f.StartBtn, f.StaticText1, f.Panel1, f.Memo1}) {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{f.InstLbl2, f.InstLbl, f.Panel2, f.SecretBox,
                                                      f.StopBtn, f.Memo3, f.Label1, f.Label2,
                                                      f.OKPanel2, f.ScoreBtn, f.guess1}) {
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }
    // Board rows are numbered from 1, so the last one is BoardRowCount itself.
    for (int k = 1; k <= BoardRowCount; ++k) {
        QVERIFY(!f.GuessEdit(k)->isVisible());
        QVERIFY(!f.BullsLabel(k)->isVisible());
        QVERIFY(!f.CowsLabel(k)->isVisible());
    }
    // The two buttons share one place: Start is shown and Stop hidden until a game runs.
    QCOMPARE(f.StopBtn->geometry(), f.StartBtn->geometry());
    // The focus starts on the first control of the keyboard order.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QCOMPARE(QApplication::focusWidget(), f.RoleBox->button(0));
    // Maximizing is a resize like any other.
    QTRY_COMPARE(DesignGeometry(f.Panel1).bottom() + 1, DesignGeometry(f.StaticText1).top() - 8);
    // Read only after the polled comparison above has seen the panel reach its final place;
    // earlier the height could still be that of the unmaximized window.
    QCOMPARE(f.SavedPanelHeight, DesignGeometry(f.Panel1).height());
}

// Tab visits the settings, buttons and panels in the layout's order; the
// labels and the caption take no focus.
void TMainWindowTest::keyboardOrderFollowsLayout() {
    Tf& f = *f_;
    // Hidden controls such as StopBtn and guess1 belong here too, because the focus chain does not
    // depend on visibility.
    const std::vector<QWidget*> expected{f.RoleBox->button(0),
                                         f.RoleBox->button(1),
                                         f.RoleBox->button(2),
                                         f.StopBtn,
                                         f.Edit1,
                                         f.ShowPossibles,
                                         f.StartBtn,
                                         f.SpinEdit1,
                                         f.SpinEdit2,
                                         f.OKBtn2,
                                         f.ScoreBtn,
                                         f.guess1,
                                         f.Memo1,
                                         f.PegsGrp->button(0),
                                         f.PegsGrp->button(1),
                                         f.PegsGrp->button(2),
                                         f.PegsGrp->button(3),
                                         f.Memo3,
                                         f.Memo2,
                                         f.RepeatsOK};
    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    // The focus chain is a ring through all widgets of the window, including those that take no
    // focus, so only the expected ones are kept. A misplaced control changes the order; a missing
    // one makes the walk return to the front with a shorter list. Either way the comparison fails.
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < expected.size());
    QCOMPARE(chain, expected);
    for (QWidget* label : std::initializer_list<QWidget*>{f.InstLbl, f.InstLbl2, f.Label1, f.Label2,
                                                          f.Label8, f.StaticText1}) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void TMainWindowTest::resizeKeepsPanelsAboveCaption_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("design client area") << 1270 << 1033;
    QTest::newRow("tall and wide") << 1500 << 1200;
    QTest::newRow("short") << 1270 << 640;
    QTest::newRow("narrower than the controls") << 900 << 800;
}

void TMainWindowTest::resizeKeepsPanelsAboveCaption() {
    QFETCH(int, width);
    QFETCH(int, height);
    Tf& f = *f_;
    // With the hints on, Panel2 and Memo3 are shown and are measured in the same state as Panel1.
    f.ShowPossibles->setChecked(true);
    QVERIFY(testing::ResizeClient(f, width, height));
    const QRect caption = DesignGeometry(f.StaticText1);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Panel1, f.Panel2, f.Memo3}) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a caption top
        // of 900 the panels must end at 892, so bottom() is 891, leaving a gap of 8.
        QCOMPARE(DesignGeometry(w).bottom() + 1, caption.top() - 8);
    }
    QCOMPARE(f.SavedPanelHeight, DesignGeometry(f.Panel1).height());
    // The caption spans the client area and sits at the bottom of its visible part.
    auto* scroll = f.findChild<QScrollArea*>();
    // Measured against the scrolled content, not the viewport: at a width of 900 the content is
    // wider than what can be seen.
    QCOMPARE(f.StaticText1->width(), scroll->widget()->width());
    // The scroll bars follow once the queued layout of the scroll area has run.
    QTRY_COMPARE(f.StaticText1->geometry().bottom() + 1, scroll->viewport()->height());
    // Of the four data rows only the one 900 wide falls below 1188 and needs the bar; 1270 and
    // 1500 do not.
    QCOMPARE(scroll->horizontalScrollBar()->isVisible(), width < 1188);
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

// Hiding the hint panels keeps what they show.
void TMainWindowTest::hintsBoxShowsAndHidesHintPanels() {
    Tf& f = *f_;
    f.AddCandidateLine("0123");
    f.AddStatusLine("Target pattern:0123");
    // Taken before the first click, so the comparison at the end covers both showing and hiding.
    const QString candidates = f.Memo2->toPlainText();
    const QString status = f.Memo3->toPlainText();

    QTest::mouseClick(f.ShowPossibles, Qt::LeftButton);
    QVERIFY(f.HintsOn());
    QVERIFY(f.Panel2->isVisible());
    QVERIFY(f.Memo3->isVisible());

    QTest::mouseClick(f.ShowPossibles, Qt::LeftButton);
    QVERIFY(!f.HintsOn());
    QVERIFY(!f.Panel2->isVisible());
    QVERIFY(!f.Memo3->isVisible());
    QCOMPARE(f.Memo2->toPlainText(), candidates);
    QCOMPARE(f.Memo3->toPlainText(), status);
}

// An elimination step with hints on leaves Memo2 exactly as appending its
// lines one by one does: the same lines, view and cursor; the next step
// replaces them.
void TMainWindowTest::stepsCandidateLinesShowAsAppendedOneByOne() {
    Tf& f = *f_;
    QTest::mouseClick(f.ShowPossibles, Qt::LeftButton);
    TGameEngine& e = f.Engine();
    e.ApplyPatternLength(4);
    e.BuildCandidates(e.TableSize);
    // The engine is driven directly, without a game: the guess count and the row are set by hand
    // and then one elimination is run.
    e.GuessCount = 2;
    // No bulls and no cows for 1234 rules out every pattern holding 1, 2, 3 or 4. Six digits
    // remain for each of four places, 6 x 6 x 6 x 6 = 1296, which is more than the 1000 lines
    // shown, so the limit is tested too.
    e.Guesses[2] = TGuessRow{1234, 0, 0};
    e.EliminateCandidates();
    QApplication::processEvents();

    // The reference memo has the same parent, size and font, as otherwise the scroll ranges could
    // differ for reasons unrelated to the text. It is a local, so it is destroyed before cleanup()
    // deletes the window that holds its parent.
    QPlainTextEdit byLines(f.Memo2->parentWidget());
    byLines.setGeometry(f.Memo2->geometry());
    byLines.setFont(f.Memo2->font());
    byLines.show();
    // Two counters: i walks the whole table while shown counts only eligible patterns, so the loop
    // ends at 1000 lines or at the end of the table, whichever comes first.
    for (std::int32_t i = 0, shown = 0; i < e.TableSize && shown < 1000; ++i) {
        if (e.Candidates[static_cast<std::size_t>(i)].Eligible == 0) continue;
        byLines.appendPlainText(QString::fromStdString(
            e.PatternToText(e.Candidates[static_cast<std::size_t>(i)].Digits)));
        ++shown;
    }
    QApplication::processEvents();
    QCOMPARE(f.Memo2->blockCount(), 1000);
    QVERIFY(f.Memo2->isVisible());
    // Without something to scroll, the comparisons of range and position below would hold
    // trivially.
    QVERIFY(f.Memo2->verticalScrollBar()->maximum() > 0);
    QCOMPARE(f.Memo2->toPlainText(), byLines.toPlainText());
    QCOMPARE(f.Memo2->verticalScrollBar()->maximum(), byLines.verticalScrollBar()->maximum());
    QCOMPARE(f.Memo2->verticalScrollBar()->value(), byLines.verticalScrollBar()->value());
    QCOMPARE(f.Memo2->textCursor().position(), byLines.textCursor().position());
    QCOMPARE(f.Memo3->document()->lastBlock().text(),
             QStringLiteral("Possibles down from 10000 to 1296"));

    e.GuessCount = 3;
    e.Guesses[3] = TGuessRow{5566, 2, 0};
    e.EliminateCandidates();
    // One line per remaining pattern shows that the 1000 earlier lines were replaced, not added
    // to. This works only within the bounds checked next: above 1000 the list is cut off, and at
    // zero the split of an empty text still gives one entry.
    QCOMPARE(f.Memo2->toPlainText().split('\n').size(), e.Remaining);
    QVERIFY(e.Remaining > 0 && e.Remaining < 1000);
}

// With repeated digits allowed, as at start, the table holds ten to the power of the length: 1000
// patterns for 3 digits and 1000000 for 6. The item index is the length less 3.
void TMainWindowTest::lengthChoiceSetsSpinEdits_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("maxGuesses");
    QTest::addColumn<int>("candidates");
    QTest::newRow("3") << 0 << 3 << 8 << 1000;
    QTest::newRow("6") << 3 << 6 << 20 << 1000000;
}

void TMainWindowTest::lengthChoiceSetsSpinEdits() {
    QFETCH(int, item);
    QFETCH(int, digits);
    QFETCH(int, maxGuesses);
    QFETCH(int, candidates);
    Tf& f = *f_;
    // Both start away from zero, so the zeros expected below prove a reset.
    f.SpinEdit1->setValue(3);
    f.SpinEdit2->setValue(2);
    QRadioButton* choice = f.PegsGrp->button(item);
    // A radio button reacts only on its circle and label, so the default click in the middle of a
    // wide button could miss.
    QTest::mouseClick(choice, Qt::LeftButton, {},
                      QPoint(8, choice->height() / 2));  // on the circle
    QCOMPARE(f.PegsGrp->itemIndex(), item);
    for (QSpinBox* spin : {f.SpinEdit1, f.SpinEdit2}) {
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), digits);
        QCOMPARE(spin->value(), 0);
    }
    QCOMPARE(f.Engine().PatternLength, digits);
    QCOMPARE(f.Engine().MaxGuesses, maxGuesses);
    QCOMPARE(f.Engine().CandidateCount, candidates);
}

void TMainWindowTest::captionOpensWebAddress() {
    Tf& f = *f_;
    TUrlRecorder recorder;
    // Only https addresses are diverted to the recorder, so no browser starts as long as
    // WebAddress has that scheme.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QCOMPARE(f.StaticText1->text(), QString::fromUtf8(CopyrightLine));
    QCOMPARE(f.StaticText1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(f.StaticText1, Qt::LeftButton);
    // Removed before the comparison, because a failing QCOMPARE returns at once and the recorder
    // is a local.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.Opened, QList<QUrl>({QUrl(QString::fromLatin1(WebAddress))}));
}

// At the design layout a placed box stands 20 (or 2) pixels right of Start,
// level with its top.
void TMainWindowTest::messageBoxesStandBesideStart() {
    // Both expectations rest on the same right edge of Start: 372 - 20 = 352 and 354 - 2 = 352.
    QCOMPARE(f_->MessagePosition(20), QPoint(372, 288));
    QCOMPARE(f_->MessagePosition(2), QPoint(354, 288));
}

// Qt keeps override cursors on a stack, so two pushes would need two restores. Here one false
// after two trues must clear the cursor, and a further false with nothing set must change nothing.
void TMainWindowTest::busyCursorNeverStacks() {
    Tf& f = *f_;
    f.SetBusyCursor(true);
    f.SetBusyCursor(true);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    f.SetBusyCursor(false);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    f.SetBusyCursor(false);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// close() hides the window without deleting it, so the engine and Tag can still be read
// afterwards. Both show the stopped state even though no game was running.
void TMainWindowTest::closeIsAlwaysAllowed() {
    QVERIFY(f_->close());
    QVERIFY(!f_->isVisible());
    QCOMPARE(f_->Engine().Outcome, goStopped);
    QCOMPARE(f_->Tag, 2);
}

// The two keys have different codes in Qt, so handling one does not cover the other.
void TMainWindowTest::enterInGuessBoxScoresInstead_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// Inside a guess wait of a "Seeker" game, Enter in the open guess box runs
// the score handler (here on a guess too short, so it complains beside
// Start) and the box never receives the key; other keys reach it.
void TMainWindowTest::enterInGuessBoxScoresInstead() {
    QFETCH(int, key);
    Tf& f = *f_;
    f.RoleBox->setItemIndex(1);
    // -1 means the simulated user has not acted yet. It also keeps the timer from acting twice,
    // and makes the test fail if the guess box never opened.
    int returnPresses = -1;
    QString afterEnter;
    QString afterDigit;
    QTimer user;
    user.setInterval(20);
    // The click on Start does not return until the game is over, so the typing has to come from a
    // timer that fires while the game waits. The results are only stored here and compared
    // afterwards, since a failing check would leave just this lambda and the game would go on
    // waiting.
    connect(&user, &QTimer::timeout, [&] {
        QLineEdit* box = f.GuessEdit(1);
        if (returnPresses >= 0 || !box->isVisible() || !box->isEnabled()) return;
        box->setText(QStringLiteral("12"));
        // A line edit that receives Enter emits returnPressed, so a count of zero shows that the
        // key was taken before it got there.
        QSignalSpy returnPressed(box, &QLineEdit::returnPressed);
        QTest::keyClick(box, static_cast<Qt::Key>(key));
        returnPresses = static_cast<int>(returnPressed.count());
        afterEnter = box->text();
        QTest::keyClick(box, Qt::Key_3);
        afterDigit = box->text();
        // Ends the game, which lets the click on Start return.
        f.StopBtn->click();
    });
    user.start();
    QTest::mouseClick(f.StartBtn, Qt::LeftButton);  // returns when the game is over
    user.stop();

    QCOMPARE(returnPresses, 0);
    QCOMPARE(afterEnter, QStringLiteral("12"));
    QCOMPARE(afterDigit, QStringLiteral("123"));
    // Exactly one complaint: none would mean that Enter did not score, two that one key press
    // scored twice. Only the start of the text is compared, and its 4 is the default length.
    const auto complaints =
        std::count_if(messages_.begin(), messages_.end(), [](const TMessageRecord& m) {
            return m.Text.startsWith(QStringLiteral("Enter 4 digits in boxes first "));
        });
    QCOMPARE(complaints, 1);
}

QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"
