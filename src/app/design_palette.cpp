/*
 * Gives a widget a complete light palette with its own background and text colours.
 * SetDesignColours finds out through PaintsTextArea which role the widget fills and hands that to
 * DesignPalette, which first lays down the table for all three colour groups and then overwrites
 * the fill and text roles. The order matters, because the last setColor for a role and group wins.
 */
#include "design_palette.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace zembra::ui {

namespace {

// One table row. Active serves the inactive group too, so a control keeps its colours when its
// window loses the focus.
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

}  // namespace

// Subclasses count as well, so a QSpinBox matches through QAbstractSpinBox. A null pointer gives
// false, as qobject_cast passes null through.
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
    // Only this pair takes the caller's colours. For a text area, Window and WindowText keep the
    // table's values, and the other way round.
    const QPalette::ColorRole fill = textArea ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole ink = textArea ? QPalette::Text : QPalette::WindowText;
    // The disabled group is left out so that its text stays the table's grey: black on yellow when
    // enabled becomes (190, 190, 190) on the same yellow when disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, fill, background);
        palette.setColor(group, ink, text);
    }
    // The fill is the same in every group, so disabling a control does not change its background.
    palette.setColor(QPalette::Disabled, fill, background);
    return palette;
}

void SetDesignColours(QWidget* w, const QColor& background, const QColor& text) {
    const bool textArea = PaintsTextArea(w);
    w->setPalette(DesignPalette(background, text, textArea));
    // A plain widget such as a label does not fill its background from the palette by itself;
    // without this the parent would show through. Text areas paint their Base role themselves.
    if (!textArea) w->setAutoFillBackground(true);
}

}  // namespace zembra::ui
