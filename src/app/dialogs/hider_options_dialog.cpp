#include "dialogs/hider_options_dialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "dialogs/dialog_layout.h"
#include "widgets/design_palette.h"
#include "widgets/design_units.h"
#include "widgets/radio_group.h"

namespace zembra::ui {

namespace {

// Outer size of the window in design units.
constexpr int OuterWidth = 644;
constexpr int OuterHeight = 532;

}  // namespace

TGetHiderOptions::TGetHiderOptions(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("GetHiderOptions"));
    setWindowTitle(QStringLiteral("GetHiderOptions"));
    setFont(DesignFont(QStringLiteral("Arial"), 14));
    setBackgroundRole(QPalette::Button);  // the button-face colour
    setAutoFillBackground(true);
    // Until the window system reports its frame, the client area takes the
    // whole outer size; the first showing gives the frame its share.
    resize(ToScreen(OuterWidth), ToScreen(OuterHeight));
    CreateControls();
}

void TGetHiderOptions::CreateControls() {
    ScoringTypegrp = new TRadioGroup(this);
    Smartbox = new TRadioGroup(this);
    BitBtn1 = new QPushButton(this);
    BitBtn2 = new QPushButton(this);

    // In creation order, which is also the tab order (set below, once the
    // groups have their items).
    ApplyDialogLayout({
        {ScoringTypegrp, "ScoringTypegrp", 49, 30, 533, 129, "How do you want to score my guesses?",
         17},
        {Smartbox, "Smartbox", 49, 187, 228, 129, "Select program IQ", 17},
        {BitBtn1, "BitBtn1", 356, 364, 92, 31, "Cancel", 0},
        {BitBtn2, "BitBtn2", 177, 364, 93, 31, "OK", 0},
    });

    ScoringTypegrp->setItems(
        {QStringLiteral("I'll keep the pattern secret, thank you."),
         QStringLiteral("I trust you Mr. Computer, you can check my scoring."),
         QStringLiteral("I really trust you - go ahead and score your own guesses. ")});
    ScoringTypegrp->setColumns(1);
    ScoringTypegrp->setItemIndex(1);

    Smartbox->setItems({QStringLiteral("Not real dumb"), QStringLiteral("Pretty smart"),
                        QStringLiteral("Smarter than you")});
    Smartbox->setColumns(1);
    Smartbox->setItemIndex(0);
    // The strengths are black by design: they keep the light button face
    // behind them too, so that a dark system palette cannot leave them black
    // on dark grey.
    SetDesignColours(Smartbox, DesignPalette(Qt::white, Qt::black, false).color(QPalette::Button),
                     Qt::black);

    // Tab order: the items of ScoringTypegrp, of Smartbox, BitBtn1, BitBtn2.
    // The items are created after the buttons, so they are moved ahead of
    // them; the first showing then opens on the selected scoring item.
    QWidget* previous = nullptr;
    for (TRadioGroup* group : {ScoringTypegrp, Smartbox}) {
        for (int i = 0; i < group->items().size(); ++i) {
            if (previous != nullptr) QWidget::setTabOrder(previous, group->button(i));
            previous = group->button(i);
        }
    }
    QWidget::setTabOrder(previous, BitBtn1);
    QWidget::setTabOrder(BitBtn1, BitBtn2);
    ScoringTypegrp->button(ScoringTypegrp->itemIndex())->setFocus(Qt::OtherFocusReason);

    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    for (QPushButton* button : {BitBtn1, BitBtn2}) {
        button->setAutoDefault(false);  // Enter always means OK, whatever has the focus
    }
    BitBtn2->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}

int TGetHiderOptions::ShowModal() { return exec() == QDialog::Accepted ? 1 : 2; }

// By the first showing the window system knows the frame, so the client area
// gives up the frame's share of the outer size; a size the user chose later
// stays. Centred at every showing, before the window appears.
void TGetHiderOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (!outerSizeSet_) {
        outerSizeSet_ = true;
        const QSize frame = frameGeometry().size() - size();
        resize(ToScreen(OuterWidth) - std::max(0, frame.width()),
               ToScreen(OuterHeight) - std::max(0, frame.height()));
    }
    CentreOnScreen(this);
}

}  // namespace zembra::ui
