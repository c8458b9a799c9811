#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QUrl>
#include <algorithm>
#include <new>

#include "core/random.h"
#include "play/game_session.h"
#include "widgets/design_units.h"
#include "widgets/memory_shortage.h"
#include "widgets/message_boxes.h"
#include "widgets/radio_group.h"
#include "window/guess_board.h"

namespace zembra::ui {

namespace {
// Title bar: system menu, minimize and close; no maximize button.
constexpr Qt::WindowFlags WindowButtons = Qt::Window | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// Bounds of the restored window: frame at 170, 62; client area 1270 x 1033.
constexpr QPoint NormalPosition{170, 62};
constexpr QSize NormalClientSize{1270, 1033};
// Panels stretched by FormResize end this far above the bottom caption.
constexpr int BottomGap = 8;
// Counts per second of QElapsedTimer's nanosecond clock.
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
}  // namespace

Tf::Tf(QWidget* parent) : QMainWindow(parent, WindowButtons), engine_(*this) {
    setObjectName(QStringLiteral("f"));
    setWindowTitle(QString::fromLatin1(MainWindowCaption));
    setFont(DesignFont(QStringLiteral("Arial"), 16));

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("ClientScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    client_ = new QWidget;
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->resize(ToScreen(NormalClientSize.width()), ToScreen(NormalClientSize.height()));
    scroll_->setWidget(client_);
    setCentralWidget(scroll_);

    CreateControls();
    board_ = std::make_unique<TGuessBoard>(*this);
    game_ = std::make_unique<TGameSession>(engine_, *this);
    BindEvents();

    move(ToScreen(NormalPosition));
    resize(ToScreen(NormalClientSize.width()), ToScreen(NormalClientSize.height()));
    FormCreate();
}

Tf::~Tf() { SetBusyCursor(false); }

TTagReading::operator std::int32_t() const {
    return static_cast<std::int32_t>(window_.Game().Tag());
}

void Tf::SetDialogs(TPatternDlg* patternDlg, TGetHiderOptions* hiderOptions) {
    patternDlg_ = patternDlg;
    hiderOptions_ = hiderOptions;
}

void Tf::BindEvents() {
    connect(PegsGrp, &TRadioGroup::itemClicked, this, &Tf::SizeGrpClick);
    connect(ShowPossibles, &QCheckBox::toggled, this, &Tf::ShowPossiblesClick);
    connect(StartBtn, &QPushButton::clicked, this, &Tf::StartBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &Tf::StopBtnClick);
    connect(ScoreBtn, &QPushButton::clicked, this, &Tf::ScoreBtnClick);
    connect(OKBtn2, &QPushButton::clicked, this, &Tf::OKBtn2Click);
    StaticText1->installEventFilter(this);  // StaticText1Click
    guess1->installEventFilter(this);       // guess1KeyPress; the rows take it from guess1
    SpinEdit1->installEventFilter(this);    // ScoreBoxKeyPress
    SpinEdit2->installEventFilter(this);
}

void Tf::FormCreate() {
    setWindowState(windowState() | Qt::WindowMaximized);
    SavedPanelHeight = DesignGeometry(Panel1).height();
    SizeGrpClick();
    StopBtn->move(StartBtn->pos());
    TickFrequency = NanosecondsPerSecond;
    Randomize();
}

// ---- Resizing and the scrolled client area ----

void Tf::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    DockCaption();
    FormResize();
    FitScrollRange();
}

// The panels end BottomGap above the caption; the board rows stay where the
// last length change put them.
void Tf::FormResize() {
    const int y = DesignGeometry(StaticText1).top() - BottomGap;
    for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                       static_cast<QWidget*>(Memo3)}) {
        const QRect g = DesignGeometry(w);
        Place(w, g.left(), g.top(), g.width(), y - g.top());
    }
    SavedPanelHeight = DesignGeometry(Panel1).height();
}

// The visible client area, given the content it has to show: the window less
// the scroll bars the content needs. The scroll area fills the window, which
// has no menu, tool or status bar.
QSize Tf::ViewportFor(QSize content) const {
    QSize area = size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    bool horizontal = content.width() > area.width();
    bool vertical = content.height() > area.height();
    if (horizontal) area.rheight() -= bar;
    if (vertical) area.rwidth() -= bar;
    if (!horizontal && vertical && content.width() > area.width()) area.rheight() -= bar;
    if (horizontal && !vertical && content.height() > area.height()) area.rwidth() -= bar;
    return area.expandedTo(QSize(0, 0));
}

// The extent of every control but the caption, with room for the gap and the
// caption below them.
QSize Tf::ContentExtent() const {
    QRect extent;
    for (QWidget* w : client_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != StaticText1) extent |= w->geometry();
    }
    return {extent.right() + 1, extent.bottom() + 1 + ToScreen(BottomGap) + StaticText1->height()};
}

// Before the panels are stretched, only the width of the content decides the
// scroll bars; the caption then sits at the bottom of the visible area.
void Tf::DockCaption() {
    const int contentWidth = ContentExtent().width();
    const QSize viewport = ViewportFor(QSize(contentWidth, 0));
    const int width = std::max(viewport.width(), contentWidth);
    client_->resize(width, viewport.height());
    const int height = ToScreen(DesignGeometry(StaticText1).height());
    StaticText1->setGeometry(0, viewport.height() - height, width, height);
}

void Tf::FitScrollRange() {
    const QSize content = ContentExtent();
    const QSize viewport = ViewportFor(content);
    const QSize clientSize = viewport.expandedTo(content);
    client_->resize(clientSize);
    const int height = StaticText1->height();
    const int top = std::max(StaticText1->y(), clientSize.height() - height);
    StaticText1->setGeometry(0, top, clientSize.width(), height);
}

// ---- Settings ----

// A length whose table does not fit in memory, with room for the window
// beside it, leaves the previous one chosen.
void Tf::SizeGrpClick() {
    const std::int32_t wanted = PegsGrp->itemIndex() + MinPatternLength;
    try {
        if (!RoomFor(TableBytes(wanted))) throw std::bad_alloc();
        SetPatternLength(wanted);
    } catch (const std::bad_alloc&) {
        PegsGrp->setItemIndex(engine_.PatternLength - MinPatternLength);
        TMessageBoxes::ShowMessage(this, NoMemoryForLength(wanted));
    }
}

// Hiding the hint panels keeps their texts.
void Tf::ShowPossiblesClick() {
    const bool on = ShowPossibles->isChecked();
    Panel2->setVisible(on);
    Memo3->setVisible(on);
}

// The result of opening the address is not examined.
void Tf::StaticText1Click() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(WebAddress))); }

// ---- Game handlers ----

void Tf::StartBtnClick() { game_->StartBtnClick(); }
void Tf::StopBtnClick() { game_->StopBtnClick(); }
void Tf::ScoreBtnClick() { game_->ScoreBtnClick(); }
void Tf::OKBtn2Click() { game_->OKBtn2Click(); }

void Tf::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    FormCloseQuery(canClose);
    event->setAccepted(canClose);
}

void Tf::FormCloseQuery(bool& canClose) { game_->FormCloseQuery(canClose); }

bool Tf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StaticText1) {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                StaticText1->rect().contains(mouse->position().toPoint())) {
                StaticText1Click();
                return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == SpinEdit1 || watched == SpinEdit2) {
        return ScoreBoxKeyPress(key) || QMainWindow::eventFilter(watched, event);
    }
    return guess1KeyPress(watched, key) || QMainWindow::eventFilter(watched, event);
}

// True when the key was taken: Enter (either key) in a score box presses
// "Enter score" while a score is awaited. Otherwise the box has the key as
// a spin box does, and nothing follows from it.
bool Tf::ScoreBoxKeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!game_->ScoreAwaited()) return false;
    OKBtn2->click();
    return true;
}

// True when the key was taken: Enter (either key) scores the guess of row
// GuessCount + 1, whichever box it was pressed in.
bool Tf::guess1KeyPress(QObject* /*sender*/, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    ScoreBtnClick();
    return true;
}

QPoint Tf::MessagePosition(int offset) const {
    const QRect start = StartBtn->geometry();
    return {start.left() + start.width() + ToScreen(offset), start.top()};
}

// ---- Board operations ----

void Tf::SetPatternLength(std::int32_t n) {
    board_->SetPatternLength(n);
    FitScrollRange();
}

void Tf::ShowGuessInRow(const TPattern& pattern, std::int32_t k) {
    board_->ShowGuessInRow(pattern, k);
}
void Tf::ShowCurrentGuess() { board_->ShowCurrentGuess(); }
void Tf::ShowOwnGuess() {
    board_->ShowOwnGuess();
    const std::int32_t k = engine_.GuessCount;
    if (OKPanel2->isVisible()) {
        DescribeAwaitedGuess(k, QStringLiteral("Your own guess #%1: %2. Enter its score"));
    }
}
void Tf::ShowRowScore(std::int32_t k) { board_->ShowRowScore(k); }
void Tf::ShowCurrentScore() { board_->ShowCurrentScore(); }
QLineEdit* Tf::GuessEdit(std::int32_t k) const { return board_->GuessEdit(k); }
QLabel* Tf::BullsLabel(std::int32_t k) const { return board_->BullsLabel(k); }
QLabel* Tf::CowsLabel(std::int32_t k) const { return board_->CowsLabel(k); }

// ---- TEngineHost ----

bool Tf::RepeatsAllowed() const { return RepeatsOK->isChecked(); }
bool Tf::HintsOn() const { return ShowPossibles->isChecked(); }
void Tf::ClearCandidateList() {
    pendingCandidateLines_.clear();
    Memo2->clear();
}
void Tf::AddCandidateLine(const std::string& line) {
    pendingCandidateLines_.append(QString::fromStdString(line));
}
void Tf::AddStatusLine(const std::string& line) {
    Memo3->appendPlainText(QString::fromStdString(line));
}

void Tf::EndCandidateList() {
    if (pendingCandidateLines_.isEmpty()) return;
    Memo2->appendPlainText(pendingCandidateLines_.join(QLatin1Char('\n')));
    pendingCandidateLines_.clear();
}

void Tf::LogProgress(const QString& line) {
    if (HintsOn()) Memo3->appendPlainText(line);
}

// At most one override cursor is ever pushed, so every restore balances it.
void Tf::SetBusyCursor(bool busy) {
    if (busy == busyCursor_) return;
    busyCursor_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

// The user's reading time is no thinking time, even where the box opens
// inside the computer's turn ("No eligle patterns left").
void Tf::ShowMessage(const std::string& text) {
    const TThinkingClock::TPause reading(game_->Clock());
    TMessageBoxes::ShowMessage(this, QString::fromStdString(text));
}

}  // namespace zembra::ui
