// Shows the real main window and the secret-pattern dialog and saves a
// picture of each: main-window.png and pattern-dialog.png in the directory
// given as the one argument (the current directory without one). Used by
// scripts/screenshots.sh under a virtual X server.

#include <QApplication>
#include <QDir>
#include <QTest>

#include "design_units.h"
#include "hider_options_dialog.h"
#include "main_window.h"
#include "pattern_dialog.h"
#include "random.h"

namespace {
// Time for the window system to map, maximize and paint a window.
constexpr int SettleMilliseconds = 1500;

bool SavePicture(QWidget& window, const QString& path) {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(SettleMilliseconds);
    return window.grab().save(path);
}
}  // namespace

int main(int argc, char** argv) {
    zembra::ui::InstallFontSubstitutes();
    zembra::Randomize();
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    zembra::ui::Tf f;
    zembra::ui::TPatternDlg patternDlg(f.Engine(), &f);
    zembra::ui::TGetHiderOptions hiderOptions(&f);
    f.SetDialogs(&patternDlg, &hiderOptions);

    f.show();
    if (!SavePicture(f, out.filePath(QStringLiteral("main-window.png")))) return 1;
    patternDlg.FormActivate();
    patternDlg.show();
    if (!SavePicture(patternDlg, out.filePath(QStringLiteral("pattern-dialog.png")))) return 1;
    return 0;
}
