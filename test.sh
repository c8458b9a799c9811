#!/usr/bin/env bash
# Builds Zembra and runs every test headless; installs the Debian packages it
# needs first (through sudo when not run as root).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
exec make test
