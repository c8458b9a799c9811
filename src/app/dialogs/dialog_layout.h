#pragma once
// What the game's dialogs share: their controls as a table of rows, and
// their places on the screen.

#include <QRect>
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

// Where a dialog about some rows of the board opens: beside the board,
// clear of the rows it names (screen coordinates). Empty: centred on the
// screen.
struct TBoardPlace {
    QRect Board;
    QRect Rows;
};

// Moves a window so that its frame stands right of the board where it fits
// on the screen, else left of it, level with the rows; where neither side
// has room, over the board below the rows or above them.
void PlaceBesideBoard(QWidget* window, const TBoardPlace& place);

}  // namespace zembra::ui
