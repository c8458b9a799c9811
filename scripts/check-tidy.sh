#!/usr/bin/env bash
# clang-tidy (Debian's clang-tidy 14) over every source file of src/, with
# the checks of .clang-tidy, on the compile database of a configured build
# (the release build in build/ unless one is given); any finding fails.
# The build must have run: the app's sources include Qt's generated headers.
# Usage: scripts/check-tidy.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
bash scripts/install-deps.sh clang-tidy
if [[ ! -f $build/compile_commands.json ]]; then
    echo "No compile database in $build: configure and build it first (make build)." >&2
    exit 1
fi
# run-clang-tidy takes its file list as patterns over the database's files.
if ! output=$(run-clang-tidy-14 -p "$build" -j "$jobs" -quiet "$PWD/src/" 2>&1); then
    status=1
else
    status=0
fi
findings=$(grep -E '(warning|error): ' <<<"$output" | sort -u || true)
if [[ -n $findings || $status -ne 0 ]]; then
    grep -vE '^(clang-tidy-14 |[0-9]+ warnings? generated|Suppressed|Use -header-filter|Enabled checks|$)' \
        <<<"$output" >&2 || true
    echo "clang-tidy: $(grep -c . <<<"$findings") finding(s) in src/." >&2
    exit 1
fi
echo "clang-tidy: no findings in src/."
