#!/usr/bin/env bash
# Takes the pictures of the documentation: the main window and the
# secret-pattern dialog of the real program, shown on a virtual X server.
# Writes docs/main-window.png and docs/pattern-dialog.png.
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
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --target zembra_screenshots -j "${JOBS:-4}"

mkdir -p "$root/docs"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  "$build_dir/tests/app/zembra_screenshots" "$root/docs"
echo "Wrote $root/docs/main-window.png and $root/docs/pattern-dialog.png"
