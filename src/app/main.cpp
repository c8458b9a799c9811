// Start-up: the font substitutes and the random generator first, then the
// application, the main window (its creation lays out the board for 4 digits
// and seeds the generator again), the two dialogs, hidden, and the message
// loop, which runs every game and ends when the main window has closed. The
// program takes no arguments and reads and writes no files.

#include <pthread.h>

#include <QApplication>
#include <QIcon>
#include <QSize>

#include "core/random.h"
#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "widgets/design_units.h"
#include "window/main_window.h"

namespace {
// Every thread's stack, the event queues' and painters' of Qt and the
// engine's helpers: far more than any of them uses.
constexpr std::size_t ThreadStackSize = std::size_t{512} * 1024;

// Qt 6.4's raster engine fills a large area with a gradient (Fusion's
// scroll bars and buttons) in parts on the threads of its GUI thread pool
// and waits on a semaphore until they are done; when the system refuses the
// pool a thread, the part is queued to a thread that never runs and the
// window hangs in its paint. A thread reserves its whole stack, 8 MB by
// default; with half a megabyte a pool of one thread per core fits in the
// room the window keeps beside a large table (memory_shortage.h), so the
// pool still gets its threads when a 6-digit table has just been refused.
void UseSmallThreadStacks() {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    if (pthread_attr_setstacksize(&attributes, ThreadStackSize) == 0) {
        pthread_setattr_default_np(&attributes);
    }
    pthread_attr_destroy(&attributes);
}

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
    UseSmallThreadStacks();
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
