// Shows the real main window and both dialogs and saves a picture of each:
// main-window.png, pattern-dialog.png and hider-options-dialog.png in the
// directory given as the first argument (the current directory without one),
// each name behind the prefix given as the optional second argument (for
// example "scale-2.0-"). With --score-review it instead plays a game with
// one wrong score to its end and saves score-review.png, the marked board.
// Used by scripts/screenshots.sh under a virtual X server.

#include <QApplication>
#include <QDir>
#include <QTest>

#include "design_units.h"
#include "hider_options_dialog.h"
#include "main_window.h"
#include "pattern_dialog.h"
#include "random.h"
#include "screenshot_score_review.h"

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
    const bool scoreReview = argc > 1 && QString::fromLocal8Bit(argv[argc - 1]) == QLatin1String("--score-review");
    if (scoreReview) --argc;
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const auto path = [&](const char* name) {
        return out.filePath(prefix + QString::fromLatin1(name));
    };

    zembra::ui::Tf f;
    zembra::ui::TPatternDlg patternDlg(f.Engine(), &f);
    zembra::ui::TGetHiderOptions hiderOptions(&f);
    f.SetDialogs(&patternDlg, &hiderOptions);

    f.show();
    if (scoreReview) {
        return zembra::ui::SaveScoreReviewPicture(f, path("score-review.png"), SettleMilliseconds) ? 0 : 1;
    }
    if (!SavePicture(f, path("main-window.png"))) return 1;
    patternDlg.FormActivate();
    patternDlg.show();
    if (!SavePicture(patternDlg, path("pattern-dialog.png"))) return 1;
    patternDlg.hide();
    hiderOptions.show();
    if (!SavePicture(hiderOptions, path("hider-options-dialog.png"))) return 1;
    return 0;
}
