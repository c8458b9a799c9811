// The guess board: the layouts of the thirty rows for each length, the
// enlarged panel of a short window, rows re-created at each layout, and the
// display of guesses and scores with their progress lines.

#include "window/guess_board.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <vector>

#include "widgets/radio_group.h"
#include "window/main_window.h"
#include "window_test_support.h"

using namespace zembra;
using namespace zembra::ui;

namespace {

QString LastStatusLine(const Tf& f) { return f.Memo3->document()->lastBlock().text(); }

// Picks a length as the user does, in PegsGrp.
void ChooseDigits(Tf& f, int digits) {
    QRadioButton* item = f.PegsGrp->button(digits - MinPatternLength);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));  // on the circle
}

}  // namespace

class TGuessBoardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layoutAtDesignSize_data();
    void layoutAtDesignSize();
    void shortWindowEnlargesPanel();
    void panelTooShortForRowsStillBuilds();
    void rowsAreRecreatedAtEachLayout();
    void guessIsShownAndLogged_data();
    void guessIsShownAndLogged();
    void scoreIsShownAndLogged_data();
    void scoreIsShownAndLogged();
    void currentGuessAndScoreComeFromEngine();
    void nothingLoggedWithHintsOff();

private:
    std::unique_ptr<Tf> f_;
};

void TGuessBoardTest::initTestCase() {
    SetDesignScale(1.0);
    InstallFontSubstitutes();
}

void TGuessBoardTest::init() {
    f_ = std::make_unique<Tf>();
    f_->show();
    QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
}

void TGuessBoardTest::cleanup() { f_.reset(); }

void TGuessBoardTest::layoutAtDesignSize_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("maxGuesses");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<int>("editHeight");
    QTest::addColumn<int>("firstTop");
    QTest::addColumn<int>("lastTop");
    QTest::addColumn<double>("scale");
    // 0.8 is the usual 96-dpi screen: the design figures must come out the same.
    for (double scale : {1.0, 0.8}) {
        const QByteArray at = scale == 1.0 ? QByteArray() : QByteArray(" at 96 dpi");
        QTest::newRow("3 digits" + at) << 3 << 8 << 111 << 36 << 113 << 890 << scale;
        QTest::newRow("4 digits" + at) << 4 << 12 << 74 << 36 << 76 << 890 << scale;
        QTest::newRow("5 digits" + at) << 5 << 16 << 55 << 36 << 57 << 882 << scale;
        QTest::newRow("6 digits" + at) << 6 << 20 << 44 << 36 << 46 << 882 << scale;
    }
}

// At the design client area Panel1 is 942 high; every row is rebuilt hidden,
// disabled, with "0000" and scores "0", its labels 40 right of the headings.
void TGuessBoardTest::layoutAtDesignSize() {
    QFETCH(int, digits);
    QFETCH(int, maxGuesses);
    QFETCH(int, rowHeight);
    QFETCH(int, editHeight);
    QFETCH(int, firstTop);
    QFETCH(int, lastTop);
    QFETCH(double, scale);
    const auto restoreScale = qScopeGuard([] { SetDesignScale(1.0); });
    if (scale != 1.0) {
        f_.reset();
        SetDesignScale(scale);
        f_ = std::make_unique<Tf>();
        f_->show();
        QVERIFY(QTest::qWaitForWindowExposed(f_.get()));
    }
    Tf& f = *f_;
    QVERIFY(testing::ResizeClient(f, 1270, 1033));
    QCOMPARE(DesignGeometry(f.Panel1).height(), 942);

    ChooseDigits(f, digits);
    QCOMPARE(f.Engine().MaxGuesses, maxGuesses);
    QCOMPARE(f.Board().RowHeight, rowHeight);
    QCOMPARE(DesignGeometry(f.GuessEdit(1)).top(), firstTop);
    QCOMPARE(DesignGeometry(f.GuessEdit(maxGuesses)).top(), lastTop);
    QCOMPARE(DesignGeometry(f.Panel1).height(), 942);  // not enlarged
    for (int k = 1; k <= BoardRowCount; ++k) {
        QLineEdit* edit = f.GuessEdit(k);
        QCOMPARE(DesignGeometry(edit), QRect(45, k * rowHeight + 2, 109, editHeight));
        QCOMPARE(edit->parentWidget(), f.Panel1);
        QCOMPARE(edit->text(), QStringLiteral("0000"));
        QCOMPARE(edit->selectedText(), QStringLiteral("0000"));
        QCOMPARE(edit->font(), f.guess1->font());
        QVERIFY(!edit->isVisible());
        QVERIFY(!edit->isEnabled());
        for (QLabel* label : {f.BullsLabel(k), f.CowsLabel(k)}) {
            QCOMPARE(label->text(), QStringLiteral("0"));
            QCOMPARE(label->font(), edit->font());
            QCOMPARE(label->y(), edit->y());
            QCOMPARE(label->size(), label->sizeHint());  // fitted to its text
            QVERIFY(!label->isVisible());
        }
        QCOMPARE(DesignGeometry(f.BullsLabel(k)).left(), 202);
        QCOMPARE(DesignGeometry(f.CowsLabel(k)).left(), 328);
    }
}

// A Panel1 of 700 at 6 digits lays the rows out at 32 and enlarges the panel
// to 20 score-panel heights + 30; the next layout uses the enlarged height.
// The client area then scrolls to show the whole panel.
void TGuessBoardTest::shortWindowEnlargesPanel() {
    Tf& f = *f_;
    QVERIFY(testing::ResizeForPanelHeight(f, 700));
    QCOMPARE(f.SavedPanelHeight, 700);

    ChooseDigits(f, 6);
    QCOMPARE(f.Board().RowHeight, 32);
    QCOMPARE(DesignGeometry(f.GuessEdit(1)).height(), 28);
    QCOMPARE(DesignGeometry(f.GuessEdit(1)).top(), 34);
    QCOMPARE(DesignGeometry(f.GuessEdit(20)).top(), 642);
    QCOMPARE(DesignGeometry(f.Panel1).height(), 750);
    QCOMPARE(f.SavedPanelHeight, 700);

    auto* scroll = f.findChild<QScrollArea*>();
    QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QVERIFY(f.StaticText1->geometry().top() >= f.Panel1->geometry().bottom() + 1);

    f.SetPatternLength(6);
    QCOMPARE(f.Board().RowHeight, 35);
    QCOMPARE(DesignGeometry(f.GuessEdit(1)).height(), 31);
    QCOMPARE(DesignGeometry(f.Panel1).height(), 750);

    // The next resize fits the panel to the window again.
    QVERIFY(testing::ResizeForPanelHeight(f, 720));
    QCOMPARE(DesignGeometry(f.Panel1).height(), 720);
}

// A Panel1 too short for any row height leaves edit boxes one pixel high.
void TGuessBoardTest::panelTooShortForRowsStillBuilds() {
    Tf& f = *f_;
    Place(f.Panel1, 585, 63, 541, 60);
    f.SavedPanelHeight = 60;
    f.SetPatternLength(6);
    QCOMPARE(f.Board().RowHeight, 0);
    for (int k = 1; k <= BoardRowCount; ++k) {
        QCOMPARE(DesignGeometry(f.GuessEdit(k)).height(), 1);
    }
    Place(f.Panel1, 585, 63, 541, 0);
    f.SavedPanelHeight = 0;
    f.SetPatternLength(3);
    QCOMPARE(f.Board().RowHeight, -6);
    QCOMPARE(DesignGeometry(f.GuessEdit(30)).height(), 1);
    QCOMPARE(DesignGeometry(f.Panel1).height(), 36 * 8 + 30);
}

// Each layout frees the ninety controls of the previous one, so repeated
// length changes leave the panel with the same number of children.
void TGuessBoardTest::rowsAreRecreatedAtEachLayout() {
    Tf& f = *f_;
    const auto edits =
        f.Panel1->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).size();
    const auto labels =
        f.Panel1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size();
    QCOMPARE(edits, 31);   // guess1 and the rows
    QCOMPARE(labels, 62);  // the two headings and the rows
    for (int digits : {5, 3, 6, 4}) {
        std::vector<QPointer<QWidget>> old;
        for (int k = 1; k <= BoardRowCount; ++k) {
            old.emplace_back(f.GuessEdit(k));
            old.emplace_back(f.BullsLabel(k));
            old.emplace_back(f.CowsLabel(k));
        }
        ChooseDigits(f, digits);
        for (const QPointer<QWidget>& w : old) QVERIFY(w.isNull());
        QCOMPARE(f.Panel1->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 edits);
        QCOMPARE(f.Panel1->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 labels);
    }
}

void TGuessBoardTest::guessIsShownAndLogged_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("row 3") << 4 << 3 << "0712"
                           << "Computer guess #3: 0712";
    QTest::newRow("leading zeros") << 4 << 1 << "0071"
                                   << "Computer guess #1: 0071";
    QTest::newRow("6 digits, last row") << 6 << 20 << "987650"
                                        << "Computer guess #20: 987650";
}

// A computer guess is shown in its row, stays disabled, and is logged.
void TGuessBoardTest::guessIsShownAndLogged() {
    QFETCH(int, digits);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, line);
    Tf& f = *f_;
    f.ShowPossibles->setChecked(true);
    f.SetPatternLength(digits);
    TPattern pattern{};
    for (int i = 0; i < digits; ++i) pattern[i] = static_cast<std::uint8_t>(text[i].digitValue());

    f.ShowGuessInRow(pattern, row);
    QCOMPARE(f.GuessEdit(row)->text(), text);
    QVERIFY(f.GuessEdit(row)->isVisible());
    QVERIFY(!f.GuessEdit(row)->isEnabled());
    QCOMPARE(LastStatusLine(f), line);
}

void TGuessBoardTest::scoreIsShownAndLogged_data() {
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("cows");
    QTest::addColumn<QString>("line");
    QTest::newRow("0 bulls, 4 cows") << 0 << 4 << "Score: 0 bulls, 4 cows";
    QTest::newRow("1 bull, 2 cows") << 1 << 2 << "Score: 1 bulls, 2 cows";
}

void TGuessBoardTest::scoreIsShownAndLogged() {
    QFETCH(int, bulls);
    QFETCH(int, cows);
    QFETCH(QString, line);
    Tf& f = *f_;
    f.ShowPossibles->setChecked(true);
    f.Engine().Guesses[2].Bulls = bulls;
    f.Engine().Guesses[2].Cows = cows;

    f.ShowRowScore(2);
    QCOMPARE(f.BullsLabel(2)->text(), QString::number(bulls));
    QCOMPARE(f.CowsLabel(2)->text(), QString::number(cows));
    QVERIFY(f.BullsLabel(2)->isVisible());
    QVERIFY(f.CowsLabel(2)->isVisible());
    QCOMPARE(LastStatusLine(f), line);
}

// The current guess is row GuessCount's candidate; its score also goes into
// the two spin edits.
void TGuessBoardTest::currentGuessAndScoreComeFromEngine() {
    Tf& f = *f_;
    TGameEngine& engine = f.Engine();
    engine.Candidates[71].Digits = TPattern{0, 0, 7, 1, 0, 0};
    engine.GuessCount = 2;
    engine.Guesses[2] = TGuessRow{71, 1, 2};

    f.ShowCurrentGuess();
    QCOMPARE(f.GuessEdit(2)->text(), QStringLiteral("0071"));
    QVERIFY(f.GuessEdit(2)->isVisible());
    f.ShowCurrentScore();
    QCOMPARE(f.SpinEdit1->value(), 1);
    QCOMPARE(f.SpinEdit2->value(), 2);
    QCOMPARE(f.BullsLabel(2)->text(), QStringLiteral("1"));
    QCOMPARE(f.CowsLabel(2)->text(), QStringLiteral("2"));
}

void TGuessBoardTest::nothingLoggedWithHintsOff() {
    Tf& f = *f_;
    const QString before = f.Memo3->toPlainText();
    f.Engine().Guesses[1] = TGuessRow{0, 0, 4};
    f.ShowGuessInRow(TPattern{0, 7, 1, 2, 0, 0}, 1);
    f.ShowRowScore(1);
    f.Engine().GuessCount = 1;
    f.ShowCurrentGuess();
    f.ShowCurrentScore();
    QCOMPARE(f.Memo3->toPlainText(), before);
}

QTEST_MAIN(TGuessBoardTest)
#include "guess_board_test.moc"
