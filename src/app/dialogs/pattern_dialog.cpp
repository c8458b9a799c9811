#include "dialogs/pattern_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "dialogs/dialog_layout.h"
#include "game/typed_input.h"
#include "widgets/design_palette.h"
#include "widgets/design_units.h"
#include "widgets/message_boxes.h"

namespace zembra::ui {

TPatternDlg::TPatternDlg(TGameEngine& engine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      engine_(engine) {
    setObjectName(QStringLiteral("PatternDlg"));
    setWindowTitle(QStringLiteral("Secret Pattern"));
    setFont(DesignFont(QStringLiteral("Arial"), 13));
    setBackgroundRole(QPalette::Button);  // the button-face colour
    setAutoFillBackground(true);
    setFixedSize(ToScreen(478), ToScreen(293));
    CreateControls();
}

void TPatternDlg::CreateControls() {
    Bevel1 = new QFrame(this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    OKBtn = new QPushButton(this);
    CancelBtn = new QPushButton(this);
    RandomBtn = new QPushButton(this);
    Edit1 = new QLineEdit(this);

    ApplyDialogLayout({
        {Bevel1, "Bevel1", 20, 10, 434, 218, nullptr, 0},
        {Label1, "Label1", 49, 39, 383, 19,
         "Select 4  digits for secret pattern by clicking on them", 17},
        {Label2, "Label2", 49, 59, 48, 19, "Label2", 17},
        {OKBtn, "OKBtn", 60, 241, 93, 31, "OK", 0},
        {CancelBtn, "CancelBtn", 316, 241, 93, 31, "Cancel", 0},
        {RandomBtn, "RandomBtn", 188, 241, 93, 31, "Random ", 0},
        {Edit1, "Edit1", 118, 108, 228, 68, "", 53},
    });
    // Tab order: OKBtn, CancelBtn, RandomBtn, Edit1.
    QWidget::setTabOrder(OKBtn, CancelBtn);
    QWidget::setTabOrder(CancelBtn, RandomBtn);
    QWidget::setTabOrder(RandomBtn, Edit1);

    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->lower();
    for (QLabel* label : {Label1, Label2}) label->setTextFormat(Qt::PlainText);
    for (QPushButton* button : {OKBtn, CancelBtn, RandomBtn}) {
        button->setAutoDefault(false);  // Enter always means OK, whatever has the focus
    }
    OKBtn->setDefault(true);

    // Black on light yellow, whatever the system palette.
    SetDesignColours(Edit1, QColor::fromRgb(LightYellow), Qt::black);
    Edit1->setAccessibleName(QStringLiteral("Secret number"));
    // Like every one-line box of the game, Edit1 holds at most QLineEdit's
    // default of 32767 characters, which a paste is cut to: a line edit
    // shapes its whole text at every paint (each blink of the cursor), so a
    // paste of a megabyte would keep it busy for good.
    Edit1->installEventFilter(this);

    connect(OKBtn, &QPushButton::clicked, this, &TPatternDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(RandomBtn, &QPushButton::clicked, this, &TPatternDlg::RandomBtnClick);
}

int TPatternDlg::ShowModal() {
    FormActivate();
    return exec() == QDialog::Accepted ? 1 : 2;
}

// Centred once the window system knows the frame, before the window appears.
void TPatternDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) CentreOnScreen(this);
}

void TPatternDlg::FormActivate() {
    SetLabelCaption(
        Label1, QStringLiteral("Enter your %1 digit secret number ").arg(engine_.PatternLength));
    SetLabelCaption(Label2, QStringLiteral("\"or click the \"Random\" button."));
    if (engine_.IsValidPattern(engine_.Target)) {
        Pattern = engine_.Target;
    } else {
        engine_.MakeRandomPattern(Pattern);
    }
    Edit1->setText(QString::fromStdString(engine_.PatternToText(Pattern)));
    Edit1->selectAll();
    Edit1->setFocus(Qt::OtherFocusReason);
    // Back from a message box the dialog is the window to type into, on every
    // window system, not only where closing the box re-activates its owner.
    if (isVisible()) activateWindow();
}

void TPatternDlg::OKBtnClick() {
    if (ReadTypedPattern()) {
        accept();
        return;
    }
    TMessageBoxes::ShowMessage(this, InvalidEntryMessage());
    // Back from the message: the proposal replaces what was typed.
    FormActivate();
}

void TPatternDlg::RandomBtnClick() {
    engine_.MakeRandomPattern(Pattern);
    Edit1->setText(QString::fromStdString(engine_.PatternToText(Pattern)));
}

bool TPatternDlg::ReadTypedPattern() {
    const QString text = Edit1->text();
    return ReadSecretEntry(
        engine_,
        {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())},
        Pattern);
}

QString TPatternDlg::InvalidEntryMessage() const {
    return QStringLiteral("Enter or generate a secret number with %1 digits\n%2")
        .arg(engine_.PatternLength)
        .arg(engine_.Host().RepeatsAllowed() ? QStringLiteral("Repeated digits are allowed")
                                             : QStringLiteral("Repeated digits are not allowed"));
}

// Labels fit their one-line caption, keeping their top-left corner.
void TPatternDlg::SetLabelCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// Edit1 selects its whole text whenever it receives the focus from the
// keyboard or from the window's activation; a mouse click places the cursor.
bool TPatternDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
        Edit1->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zembra::ui
