#!/usr/bin/env bash
# Builds the game alone (no tests or benchmarks) and starts it; installs the
# Debian packages it needs first (through sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")"
# make installs the rest itself; a fresh machine may not have make yet.
command -v make >/dev/null || bash scripts/install-deps.sh
exec make play
