#!/usr/bin/env bash
# Takes the pictures of the documentation: the main window, the
# secret-pattern dialog and the scoring-options dialog of the real program,
# shown on a virtual X server. Writes docs/main-window.png,
# docs/pattern-dialog.png and docs/hider-options-dialog.png, and the same
# three at the high-DPI scale factors 1.0, 1.5 and 2.0 (QT_SCALE_FACTOR) as
# docs/scale-<factor>-<name>.png, to check that no text is cut at any of them;
# docs/game-in-progress.png, a Seeker game with the progress hints shown; and
# docs/score-review.png, a game with one wrong score played to its end, the
# marked row's tooltip shown; docs/guess-review.png, a Seeker game played
# to its end, its guesses reviewed and one row's review shown; and
# docs/correct-score-dialog.png, the marked-board game's "Correct a score?"
# dialog over the board; and docs/review-progress.png and
# docs/hider-ratings.png, a Hider game's review under way and a computer
# row's rating against perfect play shown.
#
#   bash scripts/screenshots.sh            (build directory: build)
#   BUILD_DIR=other bash scripts/screenshots.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}
case $build_dir in
  /*) ;;
  *) build_dir=$root/$build_dir ;;
esac

bash "$root/scripts/install-deps.sh" xvfb xauth

if [[ ! -f $build_dir/build.ninja ]]; then
  cmake -S "$root" --preset release -B "$build_dir"
fi
cmake --build "$build_dir" --target zembra_screenshots -j "${JOBS:-4}"

mkdir -p "$root/docs"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# shoot WIDTH HEIGHT [PREFIX [--score-review | --guess-review]]: the three
# pictures (or the marked board, or the reviewed one) on a screen of that size.
shoot() {
  XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 $1x$2x24" \
    "$build_dir/tests/app/zembra_screenshots" "$root/docs" "${@:3}"
}

XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build_dir/tests/app/zembra_screenshots" --game-in-progress "$root/docs"
echo "Wrote docs/game-in-progress.png"

shoot 1600 1200
echo "Wrote docs/main-window.png, docs/pattern-dialog.png and docs/hider-options-dialog.png"

# The screen grows with the factor, so that every factor has the same
# 1600 x 1200 logical pixels and the window fits whole.
for factor in 1.0 1.5 2.0; do
  width=$(awk -v f="$factor" 'BEGIN { printf "%d", 1600 * f }')
  height=$(awk -v f="$factor" 'BEGIN { printf "%d", 1200 * f }')
  QT_SCALE_FACTOR=$factor shoot "$width" "$height" "scale-$factor-"
done
echo "Wrote docs/scale-{1.0,1.5,2.0}-{main-window,pattern-dialog,hider-options-dialog}.png"

shoot 1600 1200 "" --score-review
echo "Wrote docs/score-review.png"

shoot 1600 1200 "" --guess-review
echo "Wrote docs/guess-review.png"

shoot 1600 1200 "" --correct-score
echo "Wrote docs/correct-score-dialog.png"

shoot 1600 1200 "" --hider-ratings
echo "Wrote docs/review-progress.png and docs/hider-ratings.png"
