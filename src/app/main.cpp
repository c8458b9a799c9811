// Start-up: the font substitutes and the random generator first, then the
// application, the main window (its creation lays out the board for 4 digits
// and seeds the generator again), the two dialogs, hidden, and the message
// loop, which runs every game and ends when the main window has closed. The
// program takes no arguments and reads and writes no files.

#include <QApplication>
#include <QIcon>
#include <QSize>

#include "design_units.h"
#include "game/random.h"
#include "hider_options_dialog.h"
#include "main_window.h"
#include "pattern_dialog.h"

namespace {
// The icon of every window: the rendered sizes of the launcher's icon,
// compiled in from resources.qrc.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/zembra.png").arg(size), QSize(size, size));
    }
    return icon;
}
}  // namespace

int main(int argc, char** argv) {
    zembra::ui::InstallFontSubstitutes();
    zembra::Randomize();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(ApplicationIcon());
    // Lets the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.zembra"));

    zembra::ui::Tf f;
    zembra::ui::TPatternDlg patternDlg(f.Engine(), &f);
    zembra::ui::TGetHiderOptions hiderOptions(&f);
    f.SetDialogs(&patternDlg, &hiderOptions);

    f.show();  // maximized: FormCreate set the state
    return QApplication::exec();
}
