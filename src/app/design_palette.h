#pragma once
// Colours of controls whose background the window's design fixes (the teal
// client area, the yellow banners, the light green board, the pale and light
// yellow text boxes). Such a control gets every colour it paints with fixed
// along with its background: the toolkit's light standard colours and the
// design's own text colour, so that a dark system palette cannot put white
// text on yellow. Controls the design leaves to the system keep following
// the system palette.

#include <QColor>
#include <QPalette>

class QWidget;

namespace zembra::ui {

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

}  // namespace zembra::ui
