#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Zembra needs,
# skipping those already present. The sanitizer build needs nothing more: g++
# brings its ASan and UBSan run-times. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  make g++ cmake ninja-build pkg-config
  qt6-base-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  fonts-liberation
  # The tests on a real X server: the server, a window manager, X input,
  # window dumps (xwd) and properties (xprop), a dark desktop palette, and
  # the script that drives them; a session bus, the accessibility bus and
  # its Python client, for reading the board as a screen reader does; a
  # clipboard owner (xclip) for the long pastes.
  xvfb openbox xdotool x11-apps x11-utils qt6ct python3
  dbus-daemon at-spi2-core python3-pyatspi xclip
)
# "--fuzz" adds what the fuzz targets need (clang and its libFuzzer and
# sanitizer run-times); other arguments are further package names
# (clang-tidy for scripts/check-tidy.sh).
fuzz_packages=(clang libclang-rt-14-dev)
# "--arm64" adds the cross compiler, the user-mode emulator that runs its
# programs, and GoogleTest's sources (googletest, already listed).
arm64_packages=(g++-aarch64-linux-gnu qemu-user)
for arg in "$@"; do
  if [[ $arg == --fuzz ]]; then
    packages+=("${fuzz_packages[@]}")
  elif [[ $arg == --arm64 ]]; then
    packages+=("${arm64_packages[@]}")
  else
    packages+=("$arg")
  fi
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another package tool (often the automatic updates after start-up) may hold
# apt's locks. apt-get waits for the dpkg lock itself (DPkg::Lock::Timeout),
# not for the lock of the package lists: update is tried again while that
# one is held, for up to five minutes as well.
wait_lock=(-o DPkg::Lock::Timeout=300)
for attempt in {1..30}; do
  if output=$("${sudo[@]}" apt-get "${wait_lock[@]}" update -qq 2>&1); then
    [[ -z $output ]] || echo "$output"
    break
  fi
  if [[ $output != *"Could not get lock"* ]] || ((attempt == 30)); then
    echo "$output" >&2
    exit 1
  fi
  echo "Waiting for another package tool to finish (apt's lists are locked)..." >&2
  sleep 10
done
"${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
