#pragma once
// The design's colours, and the policy that carries them onto the controls.
// Controls whose background the design fixes (the teal client area, the
// yellow banners, the light green board, the pale and light yellow text
// boxes) get every colour they paint with fixed along with it: the toolkit's
// light standard colours and the design's own text colour, so that a dark
// system palette cannot put white text on yellow. Controls the design leaves
// to the system keep following the system palette.

#include <QColor>
#include <QPalette>
#include <map>

class QWidget;

namespace zembra::ui {

// The design's colours by name.
inline constexpr QRgb Teal = qRgb(0, 128, 128);  // the client area
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb LightYellow = qRgb(255, 255, 128);  // edit boxes
inline constexpr QRgb PaleYellow = qRgb(255, 255, 221);   // the help text
inline constexpr QRgb LightGreen = qRgb(128, 255, 128);   // the board
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
// Text of a disabled edit box (a computer guess on the board): the system's
// grey text, readable on the light yellow of the boxes; also the outline of
// the disabled arrow picture.
inline constexpr QRgb GrayText = qRgb(128, 128, 128);
inline constexpr QRgb ArrowRed = qRgb(255, 0, 0);  // inside the enabled arrow picture
// A score that may be wrong: white on dark red, whatever the palette or
// style of the desktop.
inline constexpr QRgb SuspectWhite = qRgb(255, 255, 255);
inline constexpr QRgb SuspectRed = qRgb(170, 0, 0);
// One of two scores that may both be wrong: black on amber.
inline constexpr QRgb PairBlack = qRgb(0, 0, 0);
inline constexpr QRgb PairAmber = qRgb(255, 176, 0);
// A guess that could not have been the pattern: white on dark blue.
inline constexpr QRgb ImpossibleWhite = qRgb(255, 255, 255);
inline constexpr QRgb ImpossibleBlue = qRgb(0, 56, 150);

// A complete palette (every role in every colour group set) of the light
// standard colours, with `background` in the role the control fills
// (Base for edit boxes and memos, Window for the others) and `text` for the
// text painted on it.
QPalette DesignPalette(const QColor& background, const QColor& text, bool textArea);

// Whether w paints a text area in the Base role (edit boxes, memos and spin
// edits) rather than its face in the Window role.
bool PaintsTextArea(const QWidget* w);

// Gives w DesignPalette(...) for its kind; edit boxes, memos and spin edits
// paint their text area in the Base role, every other control its face in
// the Window role.
void SetDesignColours(QWidget* w, const QColor& background, const QColor& text);

// The main window's colours, given control by control as the window creates
// them, each after the control it sits on. A control's colours follow from
// its object name and from the design colour of its parent: a label, check
// box or group without a colour of its own shows its parent's.
class TMainWindowColours {
public:
    // Paints the client area, and the scroll area's viewport around it, teal.
    TMainWindowColours(QWidget* client, QWidget* viewport);

    // Gives w, named and placed on its parent, the colours the design has
    // for it.
    void Apply(QWidget* w);

private:
    std::map<const QWidget*, QRgb> fixed_;  // the controls with a colour of their own
};

}  // namespace zembra::ui
