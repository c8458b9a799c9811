#include "window/guess_board.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <algorithm>

#include "reviews/review_words.h"
#include "widgets/design_palette.h"
#include "widgets/design_units.h"
#include "window/main_window.h"

namespace zembra::ui {

namespace {
// Text of a freshly built row, whatever the pattern length.
constexpr const char* BlankGuess = "0000";
constexpr const char* BlankScore = "0";
// The score labels stand this far right of the column headings' left edges.
constexpr int ScoreColumnIndent = 40;
}  // namespace

TGuessBoard::TGuessBoard(Tf& window) : f_(window) {}

QLineEdit* TGuessBoard::GuessEdit(std::int32_t k) const { return IsRow(k) ? edits_[k] : nullptr; }
QLabel* TGuessBoard::BullsLabel(std::int32_t k) const { return IsRow(k) ? bulls_[k] : nullptr; }
QLabel* TGuessBoard::CowsLabel(std::int32_t k) const { return IsRow(k) ? cows_[k] : nullptr; }

// All thirty rows are built whatever MaxGuesses is; rows beyond it lie below
// the board and are never shown. A Panel1 so short that RowHeight - 4 is not
// positive still gets edit boxes one pixel high, so that the board never
// holds controls of no or negative size.
void TGuessBoard::BuildBoardRows() {
    RowHeight = (DesignGeometry(f_.Panel1).height() - 50) / f_.Engine().MaxGuesses;
    const std::int32_t h = std::max(1, std::min(DesignGeometry(f_.guess1).height(), RowHeight - 4));
    for (std::int32_t k = 1; k <= BoardRowCount; ++k) BuildRow(k, h);
    ++edition_;
    // A review under way belongs to the rows just destroyed.
    if (f_.ReviewProgress != nullptr) f_.ReviewProgress->hide();
}

void TGuessBoard::BuildRow(std::int32_t k, std::int32_t editHeight) {
    const QRect templ = DesignGeometry(f_.guess1);
    delete edits_[k];
    auto* edit = new QLineEdit(f_.guess1->parentWidget());
    edits_[k] = edit;
    edit->setObjectName(QStringLiteral("GuessEdit%1").arg(k));
    edit->hide();
    edit->setFont(f_.guess1->font());
    edit->setPalette(f_.guess1->palette());  // its background and text colours
    Place(edit, templ.left(), k * RowHeight + 2, templ.width(), editHeight);
    edit->setEnabled(false);
    edit->setText(QString::fromLatin1(BlankGuess));
    edit->setSelection(0, 5);
    edit->installEventFilter(&f_);  // guess1KeyPress
    edit->setAccessibleName(QStringLiteral("Guess %1").arg(k));
    // The rows follow the rest of the board in the focus order, in row order.
    QWidget::setTabOrder(k == 1 ? static_cast<QWidget*>(f_.Memo1) : edits_[k - 1], edit);

    delete bulls_[k];
    bulls_[k] = NewScoreLabel(edit, DesignGeometry(f_.Label1).left() + ScoreColumnIndent);
    bulls_[k]->setObjectName(QStringLiteral("BullsLabel%1").arg(k));
    bulls_[k]->setAccessibleName(QStringLiteral("Bulls for guess %1").arg(k));
    delete cows_[k];
    cows_[k] = NewScoreLabel(edit, DesignGeometry(f_.Label2).left() + ScoreColumnIndent);
    cows_[k]->setObjectName(QStringLiteral("CowsLabel%1").arg(k));
    cows_[k]->setAccessibleName(QStringLiteral("Cows for guess %1").arg(k));
}

// A score label sizes itself to its text in the edit box's font; the height
// and width given first hold only until the text is set. It is opaque in the
// panel's colour and lies under the score panel, which is laid over the
// current row while a score is awaited.
QLabel* TGuessBoard::NewScoreLabel(const QLineEdit* edit, int left) const {
    auto* label = new QLabel(edit->parentWidget());
    label->hide();
    const QRect editGeometry = DesignGeometry(edit);
    Place(label, left, editGeometry.top(), editGeometry.height(), editGeometry.height());
    label->setFont(edit->font());
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromLatin1(BlankScore));
    label->adjustSize();
    // Black on the board's colour, whatever the system palette.
    SetDesignColours(label, f_.Panel1->palette().color(QPalette::Window), Qt::black);
    label->stackUnder(f_.OKPanel2);
    return label;
}

// Steps in the order the window relies on: settings, spin-edit ranges, the
// board from Panel1's present height, then Panel1 given back its saved height
// and enlarged where OKPanel2 would not fit MaxGuesses rows. The engine sets
// PatternLength, DigitCount, CandidateCount, the table size and MaxGuesses in
// one call; the spin edits need only n.
void TGuessBoard::SetPatternLength(std::int32_t n) {
    TGameEngine& engine = f_.Engine();
    engine.ApplyPatternLength(n);
    for (QSpinBox* spin : {f_.SpinEdit1, f_.SpinEdit2}) {
        spin->setMaximum(engine.PatternLength);
        spin->setValue(0);
    }
    BuildBoardRows();
    const QRect panel = DesignGeometry(f_.Panel1);
    Place(f_.Panel1, panel.left(), panel.top(), panel.width(), f_.SavedPanelHeight);
    const std::int32_t scoreHeight = DesignGeometry(f_.OKPanel2).height();
    const std::int32_t panelHeight = DesignGeometry(f_.Panel1).height();
    if (scoreHeight > (panelHeight - 30) / (engine.MaxGuesses + 1)) {
        Place(f_.Panel1, panel.left(), panel.top(), panel.width(),
              scoreHeight * engine.MaxGuesses + 30);
    }
}

// A computer guess is shown but stays disabled, so that it cannot be edited.
void TGuessBoard::ShowGuessInRow(const TPattern& pattern, std::int32_t k) {
    PutGuessInRow(pattern, k, QStringLiteral("Computer guess #%1: %2"));
}

void TGuessBoard::PutGuessInRow(const TPattern& pattern, std::int32_t k, const QString& logLine) {
    QLineEdit* edit = GuessEdit(k);
    if (edit == nullptr) return;
    edit->setText(QString::fromStdString(f_.Engine().PatternToText(pattern)));
    edit->show();
    DescribeRow(k);
    f_.LogProgress(logLine.arg(k).arg(edit->text()));
}

void TGuessBoard::ShowCurrentGuess() {
    const TGameEngine& engine = f_.Engine();
    if (!IsRow(engine.GuessCount)) return;
    const std::int32_t index = engine.Guesses[engine.GuessCount].CandidateIndex;
    ShowGuessInRow(engine.Candidates[index].Digits, engine.GuessCount);
}

void TGuessBoard::ShowOwnGuess() {
    const TGameEngine& engine = f_.Engine();
    if (!IsRow(engine.GuessCount)) return;
    const std::int32_t index = engine.Guesses[engine.GuessCount].CandidateIndex;
    PutGuessInRow(engine.Candidates[index].Digits, engine.GuessCount,
                  QStringLiteral("Your own guess #%1: %2"));
}

// Pumps the window's messages last, so that the score is painted at once even
// inside a long computation (and a Stop or close request is taken in here).
void TGuessBoard::ShowRowScore(std::int32_t k) {
    if (!IsRow(k)) return;
    const TGuessRow& row = f_.Engine().Guesses[k];
    bulls_[k]->setText(QString::number(row.Bulls));
    bulls_[k]->adjustSize();
    bulls_[k]->show();
    cows_[k]->show();
    cows_[k]->setText(QString::number(row.Cows));
    cows_[k]->adjustSize();
    DescribeRow(k);
    f_.LogProgress(QStringLiteral("Score: %1 bulls, %2 cows").arg(row.Bulls).arg(row.Cows));
    QCoreApplication::processEvents();
}

void TGuessBoard::DescribeRow(std::int32_t k) {
    if (!IsRow(k)) return;
    const bool scored = !bulls_[k]->isHidden();
    const QString bulls = bulls_[k]->text();
    const QString cows = cows_[k]->text();
    QString words = QStringLiteral("Guess %1, %2: ").arg(k).arg(edits_[k]->text());
    if (scored) {
        words += QString::fromStdString(ShortScoreText(bulls.toInt(), cows.toInt()));
    } else {
        words += QStringLiteral("not scored yet");
    }
    // The review of a guess and the computer's reason for it
    // (guess_board_review.cpp) come with a tooltip and take the description
    // over; the score labels' names below still carry the numbers.
    if (edits_[k]->toolTip().isEmpty()) edits_[k]->setAccessibleDescription(words);
    // A label offers a screen reader its name only, not its text: the name
    // carries the number once the score is shown.
    QString bullsName = QStringLiteral("Bulls for guess %1").arg(k);
    QString cowsName = QStringLiteral("Cows for guess %1").arg(k);
    if (scored) {
        bullsName += QStringLiteral(": ") + bulls;
        cowsName += QStringLiteral(": ") + cows;
    }
    bulls_[k]->setAccessibleName(bullsName);
    cows_[k]->setAccessibleName(cowsName);
}

void TGuessBoard::ShowCurrentScore() {
    const TGameEngine& engine = f_.Engine();
    if (!IsRow(engine.GuessCount)) return;
    const TGuessRow& row = engine.Guesses[engine.GuessCount];
    f_.SpinEdit1->setValue(row.Bulls);
    f_.SpinEdit2->setValue(row.Cows);
    ShowRowScore(engine.GuessCount);
}

}  // namespace zembra::ui
