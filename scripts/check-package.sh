#!/usr/bin/env bash
# Checks what a user installs: the launcher and the metainfo validate, the
# Debian package builds with the expected files and dependencies, and the
# program unpacked from it starts on a virtual X server and exits with 0 when
# its window is closed the way a window manager closes it (WM_DELETE_WINDOW).
# Leaves the machine's installed packages as they were: the package is only
# unpacked into a scratch directory, and apt only simulates its install.
#
#   bash scripts/check-package.sh            (build directory: build)
#   BUILD_DIR=other bash scripts/check-package.sh
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-build}
case $build_dir in
  /*) ;;
  *) build_dir=$root/$build_dir ;;
esac
app_id=org.example.zembra

bash "$root/scripts/install-deps.sh" desktop-file-utils appstream dpkg-dev file \
  xvfb xauth python3 python3-xlib

if [[ ! -f $build_dir/build.ninja ]]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build_dir" --target zembra -j "${JOBS:-4}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "check-package: $*" >&2
  exit 1
}

# ---- The installed files validate ----
prefix=$scratch/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml"
[[ -x $prefix/bin/zembra ]] || fail "the program is not installed to bin"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" ||
  fail "the launcher does not name the icon $app_id"
echo "check-package: launcher and metainfo valid"

# ---- The package builds, with its files and dependencies ----
rm -f "$build_dir"/zembra_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/zembra_1.0.0_*.deb)
[[ -f ${debs[0]} ]] || fail "cpack made no zembra_1.0.0 package"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zembra ]] || fail "package name: $(field Package)"
[[ $(field Version) == 1.0.0 ]] || fail "version: $(field Version)"
[[ $(field Section) == games ]] || fail "section: $(field Section)"
[[ $(field Maintainer) == "The Zembra developers <maintainers@zembra.example>" ]] ||
  fail "maintainer: $(field Maintainer)"
depends=$(field Depends)
for dep in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "no dependency on $dep: $depends"
done

expected_files=(
  ./usr/bin/zembra
  "./usr/share/applications/$app_id.desktop"
  ./usr/share/doc/zembra/copyright
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256; do
  expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)
expected=$(printf '%s\n' "${expected_files[@]}" | sort)
if [[ $actual != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the package's files differ from the expected list (< expected, > packaged)"
fi
# apt resolves the dependencies without installing anything.
apt-get install --simulate --no-install-recommends "$deb" >/dev/null ||
  fail "apt cannot install $deb"
echo "check-package: $(basename "$deb") holds the expected files; depends: $depends"

# ---- The packaged program starts and closes cleanly ----
unpacked=$scratch/root
dpkg -x "$deb" "$unpacked"
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  /usr/bin/python3 - "$unpacked/usr/bin/zembra" <<'PY'
# Starts the program, waits for its main window, checks that the window
# carries an icon, asks it to close as a window manager would and expects
# the program to end with exit code 0.
import subprocess, sys, time
from Xlib import X, Xatom, display, protocol

TITLE = "Zembra   V1.0"
program = subprocess.Popen([sys.argv[1]])
d = display.Display()
root = d.screen().root
net_wm_name = d.intern_atom("_NET_WM_NAME")
utf8 = d.intern_atom("UTF8_STRING")

def main_window():
    for w in root.query_tree().children:
        name = w.get_full_property(net_wm_name, utf8)
        if name is not None and name.value.decode() == TITLE \
                and w.get_attributes().map_state == X.IsViewable:
            return w
    return None

def fail(message):
    print("check-package:", message, file=sys.stderr)
    program.kill()
    sys.exit(1)

deadline = time.monotonic() + 30
window = None
while window is None:
    if program.poll() is not None:
        fail(f"the program ended before showing its window (exit {program.returncode})")
    if time.monotonic() > deadline:
        fail("no window titled '%s' within 30 s" % TITLE)
    time.sleep(0.2)
    window = main_window()
time.sleep(1)  # let the message loop settle before the close request

icon = window.get_full_property(d.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
if icon is None or len(icon.value) < 2 + 16 * 16:
    fail("the main window has no icon")

protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
window.send_event(protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0])))
d.flush()
try:
    code = program.wait(timeout=30)
except subprocess.TimeoutExpired:
    fail("the program did not end within 30 s of closing its window")
if code != 0:
    fail(f"the program ended with exit code {code} after its window was closed")
print("check-package: the packaged program started, showed its icon and closed with exit code 0")
PY
