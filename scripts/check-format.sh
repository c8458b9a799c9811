#!/usr/bin/env bash
# Fails on any C++ line that the committed .clang-format would change
# (clang-format 14, Debian 12's), naming the file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 clang-format --dry-run -Werror
