#include "widgets/design_palette.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string_view>

namespace zembra::ui {

namespace {

struct TRoleColour {
    QPalette::ColorRole Role;
    QRgb Active;    // active and inactive groups
    QRgb Disabled;  // disabled group
};

// The toolkit's light standard colours, every role spelt out so that nothing
// is inherited from the system palette.
constexpr TRoleColour LightColours[] = {
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(190, 190, 190)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255), qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(255, 0, 255), qRgb(255, 0, 255)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgb(128, 128, 128), qRgb(190, 190, 190)},
};

constexpr QRgb NoColour = 0;  // qRgb() always sets alpha, so 0 is never a colour

// The main window's controls that the design colours, by object name: the
// background (NoColour: the parent's or the system's, see DesignBackground),
// the text colour (NoColour: black), and whether the background is the
// system's button-face colour.
struct TControlColours {
    std::string_view Name;
    QRgb Background;
    QRgb Text;
    bool ButtonFace;
};

constexpr TControlColours ControlColours[] = {
    {"InstLbl2", Yellow, NoColour, false},    {"InstLbl", Yellow, NoColour, false},
    {"Panel2", NoColour, NoColour, true},     {"RoleBox", NoColour, Yellow, false},
    {"StaticText1", Silver, Blue, false},     {"Panel1", LightGreen, NoColour, false},
    {"Label1", Silver, NoColour, false},      {"Label2", Silver, NoColour, false},
    {"Memo1", PaleYellow, NoColour, false},   {"OKPanel2", NoColour, NoColour, true},
    {"guess1", LightYellow, NoColour, false}, {"Label8", NoColour, NoColour, true},
    {"Edit1", LightYellow, NoColour, false},
};

TControlColours ColoursOf(const QWidget* w) {
    const QString name = w->objectName();
    for (const TControlColours& c : ControlColours) {
        if (name == QLatin1String(c.Name.data(), static_cast<qsizetype>(c.Name.size()))) return c;
    }
    return {{}, NoColour, NoColour, false};
}

// A panel of the design: a bare frame, not one of the controls drawn in one.
bool IsPanel(const QWidget* w) { return w->metaObject() == &QFrame::staticMetaObject; }

void SetColour(QWidget* w, QPalette::ColorGroup group, QPalette::ColorRole role,
               const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(group, role, colour);
    w->setPalette(palette);
}

// Edit boxes, memos and spin edits paint their text area in the Base role,
// every other control its whole face in the Window role.
void SetBackground(QWidget* w, const QColor& colour) {
    const bool textArea = PaintsTextArea(w);
    SetColour(w, QPalette::All, textArea ? QPalette::Base : QPalette::Window, colour);
    if (!textArea) w->setAutoFillBackground(true);
}

// The design colour a control shows as its background: its own, or, for a
// label, check box or group without a colour of its own, its parent's.
// NoColour where the design leaves the background to the system.
QRgb DesignBackground(const QWidget* w, const TControlColours& own, QRgb parentColour) {
    if (own.Background != NoColour) return own.Background;
    if (own.ButtonFace) return NoColour;
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w) ||
        qobject_cast<const QCheckBox*>(w)) {
        return parentColour;
    }
    return NoColour;
}

// A panel passes its palette on to the controls on it, the plain ones among
// them too, so it fixes only its background and the shades of its bevel;
// every other control on a design colour gets all its colours fixed.
void ApplyColours(QWidget* w, const TControlColours& own, QRgb background) {
    if (background == NoColour) {
        if (own.ButtonFace) SetBackground(w, w->palette().color(QPalette::Button));
        return;
    }
    if (IsPanel(w)) {
        const QPalette fixed = DesignPalette(QColor::fromRgb(background), Qt::black, false);
        QPalette palette = w->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Light, QPalette::Midlight,
                                         QPalette::Mid, QPalette::Dark, QPalette::Shadow}) {
            palette.setBrush(role, fixed.brush(role));
        }
        w->setPalette(palette);
        w->setAutoFillBackground(true);
        return;
    }
    const QRgb text = own.Text != NoColour ? own.Text : qRgb(0, 0, 0);
    SetDesignColours(w, QColor::fromRgb(background), QColor::fromRgb(text));
    // A control without a colour of its own lets its parent's show through
    // (a check box would fill itself in the Button role).
    if (own.Background == NoColour) w->setAutoFillBackground(false);
    if (qobject_cast<QLineEdit*>(w)) {
        SetColour(w, QPalette::Disabled, QPalette::Text, QColor::fromRgb(GrayText));
    }
}

}  // namespace

bool PaintsTextArea(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w);
}

QPalette DesignPalette(const QColor& background, const QColor& text, bool textArea) {
    QPalette palette;
    for (const TRoleColour& c : LightColours) {
        palette.setColor(QPalette::Active, c.Role, QColor::fromRgb(c.Active));
        palette.setColor(QPalette::Inactive, c.Role, QColor::fromRgb(c.Active));
        palette.setColor(QPalette::Disabled, c.Role, QColor::fromRgb(c.Disabled));
    }
    const QPalette::ColorRole fill = textArea ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole ink = textArea ? QPalette::Text : QPalette::WindowText;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, fill, background);
        palette.setColor(group, ink, text);
    }
    palette.setColor(QPalette::Disabled, fill, background);
    return palette;
}

void SetDesignColours(QWidget* w, const QColor& background, const QColor& text) {
    const bool textArea = PaintsTextArea(w);
    w->setPalette(DesignPalette(background, text, textArea));
    if (!textArea) w->setAutoFillBackground(true);
}

TMainWindowColours::TMainWindowColours(QWidget* client, QWidget* viewport) {
    SetBackground(client, QColor::fromRgb(Teal));
    SetBackground(viewport, QColor::fromRgb(Teal));
    fixed_.emplace(client, Teal);
}

void TMainWindowColours::Apply(QWidget* w) {
    const TControlColours own = ColoursOf(w);
    const auto parent = fixed_.find(w->parentWidget());
    ApplyColours(w, own,
                 DesignBackground(w, own, parent == fixed_.end() ? NoColour : parent->second));
    if (own.Background != NoColour) fixed_.emplace(w, own.Background);
}

}  // namespace zembra::ui
