// Shows the real main window and both dialogs and saves a picture of each:
// main-window.png, pattern-dialog.png and hider-options-dialog.png in the
// directory given as the first argument (the current directory without one),
// each name behind the prefix given as the optional second argument (for
// example "scale-2.0-"). Used by scripts/screenshots.sh under a virtual X
// server.
//
// With "--game-in-progress" before the directory it saves game-in-progress.png
// instead: the main window in the middle of a Seeker game with the progress
// hints shown, after three scored guesses. With "--score-review" after the
// other arguments it plays a game with one wrong score to its end and saves
// score-review.png, the marked board; with "--guess-review" instead, it plays
// a Seeker game to its end and saves guess-review.png, the reviewed board
// with one row's tooltip open; with "--correct-score" instead, it plays the
// marked-board game up to the contradiction and saves correct-score-dialog.png,
// the "Correct a score?" dialog over the board; with "--hider-ratings"
// instead, it plays a Hider game to its end and saves review-progress.png,
// the board counting the review, and hider-ratings.png, a computer row's
// reason and rating against perfect play.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/random.h"
#include "dialogs/hider_options_dialog.h"
#include "dialogs/pattern_dialog.h"
#include "screenshot_correct_score.h"
#include "screenshot_guess_review.h"
#include "screenshot_hider_ratings.h"
#include "screenshot_score_review.h"
#include "scripted_user.h"
#include "widgets/design_units.h"
#include "widgets/radio_group.h"
#include "window/main_window.h"

namespace {
// Time for the window system to map, maximize and paint a window.
constexpr int SettleMilliseconds = 1500;

bool SavePicture(QWidget& window, const QString& path) {
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    QTest::qWait(SettleMilliseconds);
    return window.grab().save(path);
}

// The same secret and guesses at every run, so that the picture changes only
// when the window does.
constexpr std::uint64_t GameSeed = 4711;
constexpr int ShownGuesses = 3;

// Plays a Seeker game with the hints shown: three typed guesses. Waiting for
// the fourth, the window is pictured and the game stopped.
bool SaveGameInProgress(zembra::ui::Tf& f, const QString& path) {
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return false;
    zembra::RandSeed(GameSeed);  // after the window's own seeding from the clock
    QTest::mouseClick(f.RoleBox->button(1), Qt::LeftButton);
    f.ShowPossibles->click();

    zembra::ui::TScriptedUser user(f);
    user.TypedGuesses = {QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("1590")};
    bool shot = false;
    bool saved = false;
    user.Step = [&](zembra::ui::TScriptedUser&) {
        if (shot) return true;
        const bool awaitingGuess = f.ScoreBtn->isVisible() && f.Tag == -1;
        if (!awaitingGuess || f.Engine().GuessCount < ShownGuesses) return false;
        shot = true;
        QTest::qWait(SettleMilliseconds);  // the user's ticks return at once meanwhile
        saved = f.grab().save(path);
        f.StopBtn->click();
        return true;
    };
    // The game runs inside the click and returns when it has been stopped.
    QTest::mouseClick(f.StartBtn, Qt::LeftButton);
    return saved;
}
}  // namespace

int main(int argc, char** argv) {
    zembra::ui::InstallFontSubstitutes();
    zembra::Randomize();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool gameInProgress = !args.isEmpty() && args.front() == "--game-in-progress";
    if (gameInProgress) args.removeFirst();
    const bool scoreReview = !args.isEmpty() && args.back() == "--score-review";
    if (scoreReview) args.removeLast();
    const bool guessReview = !args.isEmpty() && args.back() == "--guess-review";
    if (guessReview) args.removeLast();
    const bool correctScore = !args.isEmpty() && args.back() == "--correct-score";
    if (correctScore) args.removeLast();
    const bool hiderRatings = !args.isEmpty() && args.back() == "--hider-ratings";
    if (hiderRatings) args.removeLast();
    const QDir out(!args.isEmpty() ? args[0] : QDir::currentPath());
    const QString prefix = args.size() > 1 ? args[1] : QString();
    const auto path = [&](const char* name) {
        return out.filePath(prefix + QString::fromLatin1(name));
    };

    zembra::ui::Tf f;
    zembra::ui::TPatternDlg patternDlg(f.Engine(), &f);
    zembra::ui::TGetHiderOptions hiderOptions(&f);
    f.SetDialogs(&patternDlg, &hiderOptions);
    if (gameInProgress) return SaveGameInProgress(f, path("game-in-progress.png")) ? 0 : 1;

    f.show();
    if (correctScore) {
        return zembra::ui::SaveCorrectScorePicture(f, path("correct-score-dialog.png"),
                                                   SettleMilliseconds)
                   ? 0
                   : 1;
    }
    if (scoreReview) {
        return zembra::ui::SaveScoreReviewPicture(f, path("score-review.png"), SettleMilliseconds)
                   ? 0
                   : 1;
    }
    if (guessReview) {
        return zembra::ui::SaveGuessReviewPicture(f, path("guess-review.png"), SettleMilliseconds)
                   ? 0
                   : 1;
    }
    if (hiderRatings) {
        return zembra::ui::SaveHiderRatingsPictures(f, path("review-progress.png"),
                                                    path("hider-ratings.png"), SettleMilliseconds)
                   ? 0
                   : 1;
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
