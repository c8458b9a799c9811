#pragma once
// What the two dialogs share: their controls as a table of rows, and
// centring on the screen.

#include <initializer_list>

class QWidget;

namespace zembra::ui {

// One control of a dialog: its name, place and size, text and font height
// (design units; font 0 = the dialog's font), in creation order.
struct TDialogControlRow {
    QWidget* Widget;
    const char* Name;
    int Left, Top, Width, Height;
    const char* Text;  // a button's or label's text, a group's caption; nullptr: none
    int FontPixels;    // "Arial" at this height
};

// Names, places, captions and fonts every row's control.
void ApplyDialogLayout(std::initializer_list<TDialogControlRow> rows);

// Moves a window so that its frame is centred on its screen's available area.
void CentreOnScreen(QWidget* window);

}  // namespace zembra::ui
