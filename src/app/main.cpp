// Start-up: the font substitutes and the random generator first, then the
// application, the main window (its creation lays out the board for 4 digits
// and seeds the generator again), the two dialogs, hidden, and the message
// loop, which runs every game and ends when the main window has closed. The
// program takes no arguments and reads and writes no files.

#include <QApplication>
#include <QStyle>

#include "design_units.h"
#include "hider_options_dialog.h"
#include "main_window.h"
#include "pattern_dialog.h"
#include "random.h"

int main(int argc, char** argv) {
    zembra::ui::InstallFontSubstitutes();
    zembra::Randomize();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon));

    zembra::ui::Tf f;
    zembra::ui::TPatternDlg patternDlg(f.Engine(), &f);
    zembra::ui::TGetHiderOptions hiderOptions(&f);
    f.SetDialogs(&patternDlg, &hiderOptions);

    f.show();  // maximized: FormCreate set the state
    return QApplication::exec();
}
