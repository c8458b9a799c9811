#!/usr/bin/env bash
# Checks what a user installs: the launcher and the metainfo validate, the
# Debian package builds with the expected files and dependencies, lintian
# finds nothing in it (pedantic, info included), the program in it is
# hardened, a second build of the same commit in another build directory
# gives a byte-identical package, and the program unpacked from it starts on
# a virtual X server and exits with 0 when its window is closed the way a
# window manager closes it (WM_DELETE_WINDOW).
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
  lintian devscripts xvfb xauth python3 python3-xlib

if [[ ! -f $build_dir/build.ninja ]]; then
  cmake -S "$root" --preset release -B "$build_dir"
fi
cmake --build "$build_dir" --target zembra zembra_docs -j "${JOBS:-4}"
# The version of project() in CMakeLists.txt, which the package, the
# metainfo and the manual page all carry.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[[ -n $version ]] || { echo "check-package: no project version in $build_dir" >&2; exit 1; }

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
[[ -x $prefix/games/zembra ]] || fail "the program is not installed to games"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$app_id.svg ]] || fail "no scalable icon"
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" ||
  fail "the launcher does not name the icon $app_id"
# The launcher and the metainfo name the program as it is found on the path,
# which holds /usr/games on Debian.
grep -qx "Exec=zembra" "$prefix/share/applications/$app_id.desktop" ||
  fail "the launcher does not start zembra"
grep -q "<binary>zembra</binary>" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo does not provide the binary zembra"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's latest release is not $version"
gzip -dc "$prefix/share/man/man6/zembra.6.gz" | sed -n 1p | grep -q "\"Zembra $version\"" ||
  fail "the manual page does not name version $version"
echo "check-package: launcher and metainfo valid"

# ---- The package builds, with its files and dependencies ----
rm -f "$build_dir"/zembra_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
debs=("$build_dir"/zembra_"$version"_*.deb)
[[ -f ${debs[0]} ]] || fail "cpack made no zembra_$version package"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == zembra ]] || fail "package name: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "version: $(field Version), not $version"
[[ $(field Section) == games ]] || fail "section: $(field Section)"
[[ $(field Maintainer) == "The Zembra developers <maintainers@zembra.example>" ]] ||
  fail "maintainer: $(field Maintainer)"
depends=$(field Depends)
for dep in fonts-liberation libqt6widgets6 libqt6gui6 libqt6core6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "no dependency on $dep: $depends"
done

expected_files=(
  ./usr/games/zembra
  "./usr/share/applications/$app_id.desktop"
  ./usr/share/doc/zembra/changelog.gz
  ./usr/share/doc/zembra/copyright
  ./usr/share/man/man6/zembra.6.gz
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

# ---- Lint-clean and hardened ----
# Errors, warnings and the information tags (hardening, unneeded sections)
# all fail; lintian warns on stderr when run as root, which CI does.
lint_status=0
lint_output=$(lintian --pedantic --display-info --fail-on error,warning,info "$deb" 2>&1) ||
  lint_status=$?
grep -v '^running with root privileges' <<<"$lint_output" || true
((lint_status == 0)) || fail "lintian reports the tags above (exit $lint_status)"
echo "check-package: lintian --pedantic finds nothing"
dpkg -x "$deb" "$scratch/lint"
# Position-independent, stack protector, read-only relocations bound at
# start-up: Debian 12's full hardening (hardening=+all). The fortified calls
# are not looked for in the program, since its few copies have sizes the
# compiler cannot know and fortify leaves them as they are: the flag is
# checked instead. Control-flow protection is not among Debian 12's flags.
hardening-check --nofortify --nocfprotection "$scratch/lint/usr/games/zembra" ||
  fail "the packaged program is not hardened"
grep -q -- "-D_FORTIFY_SOURCE=2" "$build_dir/compile_commands.json" ||
  fail "the program is not compiled with _FORTIFY_SOURCE=2"

# ---- Reproducible ----
# The program and its documents alone (the package preset), built again in
# a second build directory from the same sources, give the same package,
# byte for byte.
second=$scratch/second-build
cmake -S "$root" --preset package -B "$second" >/dev/null
cmake --build "$second" --target zembra zembra_docs -j "${JOBS:-4}" >/dev/null
(cd "$second" && cpack -G DEB >/dev/null)
second_deb=$second/$(basename "$deb")
if ! cmp -s "$deb" "$second_deb"; then
  sha256sum "$deb" "$second_deb" >&2
  fail "two builds of the same sources give different packages"
fi
echo "check-package: two builds give the same package, sha256 $(sha256sum "$deb" | cut -d' ' -f1)"

# ---- The packaged program starts and closes cleanly ----
unpacked=$scratch/root
dpkg -x "$deb" "$unpacked"
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1200x24" \
  /usr/bin/python3 - "$unpacked/usr/games/zembra" <<'PY'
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
