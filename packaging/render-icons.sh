#!/usr/bin/env bash
# Renders the PNG sizes of the icon from its SVG into icons/NxN/. The PNGs
# are committed, so that building needs no SVG renderer; run this again
# after changing icons/org.example.zembra.svg (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/icons"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert -w "$size" -h "$size" org.example.zembra.svg -o "${size}x${size}/org.example.zembra.png"
done
