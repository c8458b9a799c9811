#!/usr/bin/env python3
"""The built game on a real X server (Xvfb) under a window manager
(openbox), driven with real X input (xdotool, XTEST) as a user drives it.

    x11_test.py SCENARIO --binary PATH [--keep DIR]

Scenarios: paste, tab, palette, seeker, guess_review, close, correct. Exit
status 0 when the scenario holds, 1 when it fails, 77 (skipped) when no X
server can be started or a tool is missing. --keep writes the screenshots
taken to DIR.

Nothing here sleeps: every step waits, through x11_waits, on what it can
see (the game's threads idle after its input, a window shown or active, the
window's picture settled or changed in a rectangle), for a bounded time,
and a step that times out fails naming what it waited for. Other scenario
files import x11_waits, or this module's Session, the same way.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x11_waits  # noqa: E402
import xwd_image  # noqa: E402
from x11_waits import WaitFailed  # noqa: E402

SKIP = 77
TITLE = "^Zembra   V1\\.0$"
# Qt is told the screen has 96 dots per inch, so one design pixel (120 per
# inch) is 0.8 screen pixels, as the window's own layout computes it.
SCALE = 96 / 120
SCREEN = (1600, 1200)

# Design rectangles (left, top, width, height) of the window's controls.
MEMO1 = (585 + 18, 63 + 18, 496, 631)
MEMO2 = (387 + 1, 72 + 89, 187, 500)
MEMO3 = (18, 477, 334, 200)
START_BTN = (18, 288, 334, 37)
SHOW_POSSIBLES = (27, 252, 325, 19)
HIDER_ITEM = (30, 40, 200, 14)
REPEATS_INDICATOR = (27, 216, 19, 19)
SECRET_BOX = (72, 333, 217, 109)
# The guess board, Panel1, at the window's design size.
BOARD = (585, 63, 532, 894)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def to_screen(v):
    return int(math.floor(v * SCALE + 0.5))


def screen_rect(rect, margin=0):
    x, y, w, h = (to_screen(v) for v in rect)
    return x - margin, y - margin, w + 2 * margin, h + 2 * margin


def centre(rect):
    x, y, w, h = screen_rect(rect)
    return x + w // 2, y + h // 2


class Session:
    """One X server with its window manager, and the game run on it."""

    def __init__(self, binary, keep):
        self.binary = binary
        self.keep = keep
        self.tmp = tempfile.mkdtemp(prefix="zembra-x11-")
        self.procs = []
        self.game = None
        self.window = None
        self.wm = None
        self.env = None
        self.shots = 0

    # ---- the server ----

    def start_server(self):
        for tool in ("Xvfb", "openbox", "xdotool", "xwd", "xprop"):
            if shutil.which(tool) is None:
                raise Skip("%s is not installed (scripts/install-deps.sh installs it)" % tool)
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.procs.append(server)
        os.set_blocking(read_end, False)
        try:
            number = x11_waits.read_line(read_end, "Xvfb to name its display", process=server)
        except WaitFailed:
            number = b""
        finally:
            os.close(read_end)
        if not number.strip().isdigit():
            raise Skip("no X server could be started (Xvfb did not come up)")
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.tmp,
            "DISPLAY": ":" + number.decode().strip(),
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "LANG": "C.UTF-8",
        }
        # The sanitizer build's settings reach the game as they reach the
        # other tests.
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                self.env[name] = os.environ[name]
        if "ASAN_OPTIONS" in os.environ:
            # libxkbcommon-x11 reads X atom names with strndup, which stops at
            # the length it is given; strict string checks take that for an
            # overflow before the window even opens.
            self.env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"].replace(
                "strict_string_checks=1", "strict_string_checks=0")
            supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
            self.env["LSAN_OPTIONS"] = ":".join(
                filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + supp]))
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(self.wm)
        self.wait_for(lambda: "window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False), "openbox to start")
        # The pointer rests in a corner, away from every control.
        self.xdotool("mousemove", str(SCREEN[0] - 2), str(SCREEN[1] - 2))

    def run(self, args, check=True, timeout=20):
        done = subprocess.run(args, env=self.env, capture_output=True, text=True,
                              timeout=timeout)
        if check and done.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(args), done.stderr.strip()))
        return done.stdout

    def xdotool(self, *args, timeout=20):
        return self.run(["xdotool", *args], timeout=timeout)

    def wait_for(self, condition, what, timeout=x11_waits.TIMEOUT):
        return x11_waits.wait_for(condition, what, timeout)

    # ---- the game ----

    def start_game(self, dark=False):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_FONT_DPI="96")
        if dark:
            if not self.qt6ct_available():
                raise Skip("qt6ct's platform theme is not installed (scripts/install-deps.sh "
                           "installs qt6ct)")
            self.write_dark_scheme()
            env["QT_QPA_PLATFORMTHEME"] = "qt6ct"
        self.game = subprocess.Popen([self.binary], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True)
        try:
            found = self.xdotool("search", "--sync", "--onlyvisible", "--name", TITLE,
                                 timeout=30).split()
        except subprocess.TimeoutExpired:
            found = []
        if not found:
            if self.game.poll() is None:
                self.game.kill()
            raise Failure("the game's window did not appear; its output:\n"
                          + self.game.communicate()[0])
        self.window = found[0]

        def maximized():
            out = self.xdotool("getwindowgeometry", "--shell", self.window)
            size = dict(line.split("=") for line in out.split())
            return int(size["WIDTH"]) > SCREEN[0] * 0.9 and int(size["HEIGHT"]) > SCREEN[1] * 0.8

        self.wait_for(maximized, "the window to open maximized")
        self.xdotool("windowactivate", "--sync", self.window)
        self.wait_for(lambda: self.xdotool("getactivewindow").strip() == self.window,
                      "the game's window to be the active one")
        self.settle("the window's first paint")

    @staticmethod
    def qt6ct_available():
        for base in ("/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"):
            if os.path.exists(os.path.join(base, "qt6/plugins/platformthemes/libqt6ct.so")):
                return True
        return shutil.which("qt6ct") is not None

    def write_dark_scheme(self):
        """A desktop configured for qt6ct's dark "darker" colour scheme."""
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "qt6ct")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "qt6ct.conf"), "w") as f:
            f.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\nstyle=Fusion\nicon_theme=\nstandard_dialogs=default\n")

    def alive(self):
        return self.game is not None and self.game.poll() is None

    def expect_alive(self, after):
        """The game has handled all its input after `after` and still runs."""
        try:
            x11_waits.wait_idle(self.game, "the game to go idle after " + after, timeout=30)
        except WaitFailed as failed:
            if self.alive():
                raise
            raise Failure("the game died (exit status %s) after %s; output:\n%s"
                          % (self.game.returncode, after, self.game.stdout.read())) from failed

    def settle(self, what):
        """Waits until the game is idle and its window's picture has stopped
        changing; returns that picture."""
        self.expect_alive(what)
        return x11_waits.wait_stable(self.grab, "the window's picture to settle after " + what)

    def wait_changed(self, rect, before, what):
        """Waits until the window's rectangle `rect` (design units) differs
        from the pixels `before` and the picture has settled."""
        region = screen_rect(rect)
        self.expect_alive("the input before waiting for " + what)
        return x11_waits.wait_stable(self.grab, what, timeout=30,
                                     condition=lambda image: image.region(*region) != before)

    def click(self, rect, button=1):
        x, y = centre(rect)
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", str(button))

    def key(self, *keys):
        """Presses the keys and waits until the game has handled them."""
        self.xdotool("key", "--delay", "30", *keys)
        self.expect_alive("the keys " + " ".join(keys))

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def grab(self):
        """The window's picture as it is now."""
        data = subprocess.run(["xwd", "-silent", "-id", self.window], env=self.env,
                              capture_output=True, timeout=20, check=True).stdout
        return xwd_image.read_xwd(data)

    def shot(self, name, image=None):
        """The window's picture once the game is idle and the picture settled
        (or `image`, one taken so), kept under `name` with --keep."""
        if image is None:
            image = self.settle("the steps before the picture '%s'" % name)
        self.shots += 1
        if self.keep:
            os.makedirs(self.keep, exist_ok=True)
            image.write_png(os.path.join(self.keep, "%02d-%s.png" % (self.shots, name)))
        return image

    def window_shown(self, title):
        """The window id of a shown window whose name matches `title`, or
        None. Asked once the game and the window manager are idle, so that a
        window the game has opened is mapped by then."""
        self.expect_alive("the input before looking for the window " + title)
        x11_waits.wait_idle(self.wm, "the window manager to map the game's windows",
                            name="openbox")
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", title], check=False)
        return out.split()[0] if out.split() else None

    def message_box(self):
        """The window id of a shown "Information" box, or None (see
        window_shown)."""
        return self.window_shown("^Information$")

    def close_window(self):
        """Closes the window as the user does, through the window manager."""
        self.xdotool("windowactivate", "--sync", self.window)
        self.xdotool("key", "alt+F4")
        try:
            status = self.game.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end after its window was closed")
        if status != 0:
            raise Failure("the game ended with exit status %d; output:\n%s"
                          % (status, self.game.stdout.read()))
        self.game = None

    def stop(self):
        if self.game is not None and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        for proc in reversed(self.procs):
            proc.terminate()
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)


# ---- scenarios ----

def scenario_paste(s):
    """Middle click, Ctrl+V and Shift+Insert in each memo, and Ctrl+V and
    Shift+Insert in the guess box of a game, while nothing owns the clipboard
    or the selection (a fresh X server): the game lives on."""
    s.start_game()
    memos = [("help text", MEMO1)]
    for name, rect in memos:
        paste_gestures(s, name, rect)
    s.click(SHOW_POSSIBLES)  # shows the candidates and the status log
    s.expect_alive("showing the hints")
    for name, rect in [("candidates", MEMO2), ("status log", MEMO3)]:
        paste_gestures(s, name, rect)
    # The guess box of a Seeker game, started from the Hider item by keys.
    s.click(HIDER_ITEM)
    start_game_by_keys(s, "Down", "Tab", "Tab", "space")
    s.key("ctrl+v")
    s.expect_alive("Ctrl+V in the guess box")
    s.key("shift+Insert")
    s.expect_alive("Shift+Insert in the guess box")
    s.key("Return")  # an empty guess is refused
    s.wait_for(lambda: s.message_box() is not None, "the refusal of an empty guess")
    s.key("Return")
    s.expect_alive("the refusal")
    s.close_window()


def start_game_by_keys(s, *keys):
    """Presses the keys that start a game and waits until the Stop button
    has taken the Start button's place."""
    start = s.settle("the choice of a game").region(*screen_rect(START_BTN))
    s.key(*keys)
    s.wait_changed(START_BTN, start, "the game to start (Stop in the place of Start)")


def paste_gestures(s, name, rect):
    s.click(rect, button=2)
    s.expect_alive("a middle click in the " + name)
    s.click(rect)
    s.key("ctrl+v")
    s.expect_alive("Ctrl+V in the " + name)
    s.key("shift+Insert")
    s.expect_alive("Shift+Insert in the " + name)


def scenario_tab(s):
    """Tab from the first control round the window: through the help text
    without typing into it, to the repeats box (5 presses); on round to the
    hints check box; Shift+Tab back to the repeats box. Each box is toggled
    with Space and left with Tab before its picture is taken."""
    s.start_game()
    start = s.shot("start")
    help_before = start.region(*screen_rect(MEMO1))
    repeats_checked = start.region(*screen_rect(REPEATS_INDICATOR))
    # Hider item, ShowPossibles, Start, help text, "4", RepeatsOK.
    for _ in range(5):
        s.key("Tab")
    s.key("space", "Tab")
    unchecked = s.shot("repeats-unchecked")
    if unchecked.region(*screen_rect(REPEATS_INDICATOR)) == repeats_checked:
        raise Failure("five Tabs and Space did not reach the repeats box")
    # Tab came round to the Hider item; one more reaches ShowPossibles.
    s.key("Tab", "space")
    hints = s.shot("hints-shown")
    if hints.region(*screen_rect(MEMO3)) == start.region(*screen_rect(MEMO3)):
        raise Failure("Tab did not come round to the hints check box")
    # Shift+Tab back over the Hider item to the repeats box, the last control.
    s.key("shift+Tab", "shift+Tab", "space", "Tab")
    end = s.shot("end")
    if end.region(*screen_rect(REPEATS_INDICATOR)) != repeats_checked:
        raise Failure("Shift+Tab did not go back to the repeats box")
    if end.region(*screen_rect(MEMO1)) != help_before:
        raise Failure("the help text changed while Tab passed through it")
    s.close_window()


def scenario_palette(s):
    """The window under the plain light palette and under a dark desktop
    palette (qt6ct, "darker"), at start and at the end of a Both game played
    the same way: identical wherever the design fixes the colours, that is
    everywhere but the Start and Stop buttons (and the closing message over
    the window), which follow the desktop."""
    shots = {}
    for dark in (False, True):
        s.start_game(dark=dark)
        shots[dark] = [s.shot("start-" + ("dark" if dark else "light"))]
        box = play_both_game(s)
        shots[dark].append((s.shot("game-" + ("dark" if dark else "light")), box))
        s.key("Return")
        s.close_window()
    (light_start, (light_game, light_box)), (dark_start, (dark_game, dark_box)) = (
        shots[False], shots[True])
    button = screen_rect(START_BTN, margin=4)
    if light_start.region(*button) == dark_start.region(*button):
        raise Failure("the dark palette did not reach the game (the Start button is unchanged)")
    expect_same_outside(light_start, dark_start, [button], "at start")
    expect_same_outside(light_game, dark_game, [button, light_box, dark_box],
                        "at the end of a game")


def play_both_game(s):
    """Both, secret 1234, guesses 5678, 1243 and 1234, by keyboard; returns
    the rectangle of the closing message, left open, in window pixels."""
    s.key("Down", "Down", "Tab", "Tab", "space")
    dialog = s.wait_for(lambda: s.run(["xdotool", "search", "--onlyvisible", "--name",
                                       "^Secret Pattern$"], check=False).strip(),
                        "the secret dialog")
    s.wait_for(lambda: s.xdotool("getactivewindow").strip() == dialog.split()[0],
               "the secret dialog to be the active window")
    s.type("1234")
    s.key("Return")
    s.wait_for(lambda: s.xdotool("getactivewindow").strip() == s.window,
               "the game's window to be active again after the secret dialog")
    s.settle("the secret dialog closing")
    for guess in ("5678", "1243", "1234"):
        s.type(guess)
        s.key("Return")
    box = s.wait_for(s.message_box, "the closing message")

    def geometry(w):
        out = s.xdotool("getwindowgeometry", "--shell", w)
        return {k: int(v) for k, v in (line.split("=") for line in out.split())}

    b = x11_waits.wait_stable(lambda: geometry(box), "the closing message to settle in place")
    m = geometry(s.window)
    margin = 40  # the box's frame and title bar
    return (b["X"] - m["X"] - margin, b["Y"] - m["Y"] - margin,
            b["WIDTH"] + 2 * margin, b["HEIGHT"] + 2 * margin)


def expect_same_outside(a, b, excluded, when):
    if (a.width, a.height) != (b.width, b.height):
        raise Failure("the two windows differ in size " + when)
    for y in range(a.height):
        if a.region(0, y, a.width, 1) == b.region(0, y, b.width, 1):
            continue
        # The stretches of this row that lie outside every excluded rectangle.
        cuts = sorted((max(0, rx), min(a.width, rx + rw)) for rx, ry, rw, rh in excluded
                      if ry <= y < ry + rh)
        x = 0
        for start, end in cuts + [(a.width, a.width)]:
            if start > x and a.region(x, y, start - x, 1) != b.region(x, y, start - x, 1):
                first = next(p for p in range(x, start) if a.pixel(p, y) != b.pixel(p, y))
                raise Failure("the windows differ %s outside the controls that follow the "
                              "desktop, first at (%d, %d): %s light, %s dark"
                              % (when, first, y, a.pixel(first, y), b.pixel(first, y)))
            x = max(x, end)


def scenario_seeker(s):
    """A Seeker game with the keyboard alone, to its closing message: Down
    picks Seeker, Tab twice reaches Start, Space starts; each guess is typed
    and entered with Enter, the closing box is closed with Enter, and the
    secret is then shown."""
    s.start_game()
    before = s.shot("before").region(*screen_rect(SECRET_BOX))
    s.key("Down")
    s.key("Tab", "Tab")
    start_game_by_keys(s, "space")
    guesses = ["%04d" % (1111 * d) for d in range(10)] + ["0123", "4567"]
    box = None
    for guess in guesses:
        s.type(guess)
        s.key("Return")
        s.expect_alive("the guess " + guess)
        box = s.message_box()
        if box:
            break
    if not box:
        try:
            s.wait_for(s.message_box, "the closing message", timeout=5)
        except WaitFailed as failed:
            raise Failure("no closing message after %d guesses (%s)"
                          % (len(guesses), failed)) from failed
    s.key("Return")
    s.wait_for(lambda: s.message_box() is None, "the closing message to close")
    try:
        after = s.wait_changed(SECRET_BOX, before, "the secret to be shown after the game")
    except WaitFailed as failed:
        raise Failure("the secret is not shown after the game (%s)" % failed) from failed
    s.shot("after", after)
    s.close_window()


# Reads the accessible descriptions of the board's guess boxes, as a screen
# reader does, over the session's accessibility bus; run by a Python that
# has pyatspi (Debian's python3-pyatspi). Prints one line per guess box:
# its name, a tab, its description.
ATSPI_READER = r"""
import pyatspi

def walk(node):
    try:
        name, description = node.name, node.description
    except Exception:
        return
    if name.startswith("Guess "):
        print(name + "\t" + description.replace("\n", " "))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child)

desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == "zembra":
        walk(app)
"""


def atspi_python():
    """A Python that can import pyatspi, or None."""
    for python in ("/usr/bin/python3", sys.executable):
        if os.path.exists(python) and subprocess.run(
                [python, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return python
    return None


def scenario_guess_review(s):
    """A Seeker game by keyboard whose second guess repeats the first, to
    its end; then a screen reader's view of the board over the session's
    accessibility bus: each guess box's description holds its review, the
    repeated guess's names the row that rules it out, and its rating
    against perfect play follows."""
    python = atspi_python()
    if python is None:
        raise Skip("pyatspi is not installed (python3-pyatspi)")
    if shutil.which("dbus-daemon") is None or not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        raise Skip("no session bus or accessibility bus (dbus-daemon, at-spi2-core)")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=s.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    s.procs.append(bus)
    os.set_blocking(bus.stdout.fileno(), False)
    address = x11_waits.read_line(bus.stdout.fileno(), "the session bus to print its address",
                                  process=bus)
    s.env["DBUS_SESSION_BUS_ADDRESS"] = address.decode().strip()
    # The accessibility bus is up before the game looks for it.
    s.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
           "org.a11y.Bus.GetAddress"])
    s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    s.start_game()
    s.key("Down")
    s.key("Tab", "Tab")
    start_game_by_keys(s, "space")
    guesses = ["0123", "0123"] + ["%04d" % (1111 * d) for d in range(10)]
    for guess in guesses:
        s.type(guess)
        s.key("Return")
        s.expect_alive("the guess " + guess)
        if s.message_box():
            break
    s.wait_for(lambda: s.message_box() is not None, "the closing message", timeout=5)
    s.key("Return")
    s.wait_for(lambda: s.message_box() is None, "the closing message to close")

    def descriptions():
        out = s.run([python, "-c", ATSPI_READER], check=False, timeout=30)
        return dict(line.split("\t", 1) for line in out.splitlines() if "\t" in line)

    found = {}

    def reviewed():
        found.update(descriptions())
        # Its review and its rating arrive together, when the review is done.
        return "patterns were possible before this guess" in found.get("Guess 2", "")

    s.wait_for(reviewed, "the review in the guess boxes' descriptions", timeout=30)
    first, second = found.get("Guess 1", ""), found["Guess 2"]
    if not first.startswith("10000 patterns were possible before this guess. "):
        raise Failure("row 1's description is not its review: %r" % first)
    if "It could have been the pattern" not in first:
        raise Failure("row 1 could have been the pattern, its description says: %r" % first)
    if "It was the strongest guess: any score leaves at most 3048. " \
            "No guess of all patterns was stronger than the strongest guess" not in first:
        raise Failure("row 1 was the strongest guess of all, its description says: %r" % first)
    if "It could not have been the pattern: if it were, row 1 would have scored 4 bulls, " \
            "0 cows, not " not in second:
        raise Failure("row 2 repeats row 1, its description says: %r" % second)
    # Row 2 has the patterns row 1's score left, at most 5,040: it is rated
    # against perfect play, after its review; row 1, of 10,000, is not.
    if "Played perfectly from here, this guess needs " not in second \
            or "Luck: its score left " not in second:
        raise Failure("row 2 is not rated against perfect play: %r" % second)
    if "Played perfectly from here" in first:
        raise Failure("row 1, of 10,000 patterns, is rated: %r" % first)


def scenario_close(s):
    """The window closed in the middle of a game (a guess awaited): the game
    stops and the program ends with status 0."""
    s.start_game()
    s.key("Down")
    s.key("Tab", "Tab")
    start_game_by_keys(s, "space")
    s.type("12")
    s.expect_alive("starting a Seeker game")
    s.close_window()


def visible(s, title):
    out = s.run(["xdotool", "search", "--onlyvisible", "--name", title], check=False)
    return out.split()[0] if out.split() else None


def start_secret_hider_game(s):
    """From the window's first focus, by keys: a Hider game with the
    pattern kept secret, its message closed; the first guess awaits its
    score with the focus on "Enter score"."""
    s.key("Tab", "Tab", "space")  # from the Hider item to Start
    s.wait_for(lambda: visible(s, "^GetHiderOptions$"), "the scoring-options dialog")
    s.key("Up", "Return")  # "I'll keep the pattern secret, thank you."
    s.wait_for(lambda: visible(s, "^zembra$"), "the secret-mode message")
    s.key("Return")
    s.wait_for(lambda: not visible(s, "^zembra$"), "the secret-mode message to close")


def scenario_correct(s):
    """A Hider game with the pattern kept secret, by keyboard alone: every
    guess scored 0 bulls and 0 cows until no pattern is left, the message
    closed with Enter, then "Correct a score?" answered with Down, Up and
    Enter (its first, likeliest correction); the game goes on with a new
    guess, which is scored with every digit in place, and the game ends with
    its closing message."""
    s.start_game()
    start_secret_hider_game(s)
    board = screen_rect(BOARD)
    for turn in range(20):
        before = s.shot("turn-%d" % turn).region(*board)
        s.key("Return")  # "Enter score" has the focus: 0 bulls and 0 cows
        s.wait_for(lambda: visible(s, "^zembra$") or s.grab().region(*board) != before,
                   "the next guess or the end of the patterns")
        if s.window_shown("^zembra$"):
            break
    else:
        raise Failure("no pattern left was never reached")
    s.key("Return")  # "No eligle patterns left"
    s.wait_for(lambda: visible(s, "^Correct a score\\?$"), "the \"Correct a score?\" dialog")
    before = s.shot("dialog").region(*board)
    s.key("Down", "Up", "Return")
    s.wait_for(lambda: not visible(s, "^Correct a score\\?$"), "the dialog to close")
    s.shot("corrected", s.wait_changed(BOARD, before,
                                       "the corrected score and the next guess on the board"))
    if s.message_box() is not None:
        raise Failure("the game ended after the correction instead of going on")
    s.expect_alive("the correction")
    # Every digit in place: Shift+Tab twice from "Enter score" to the bulls.
    s.key("shift+Tab", "shift+Tab")
    s.type("4")
    s.key("Tab")
    s.type("0")
    s.key("Tab", "Return")
    s.wait_for(lambda: s.message_box() is not None, "the closing message")
    s.key("Return")
    s.wait_for(lambda: s.message_box() is None, "the closing message to close")
    s.expect_alive("the end of the game")
    s.close_window()


SCENARIOS = {
    "paste": scenario_paste,
    "tab": scenario_tab,
    "palette": scenario_palette,
    "seeker": scenario_seeker,
    "guess_review": scenario_guess_review,
    "close": scenario_close,
    "correct": scenario_correct,
}


def run_scenario(scenarios, argv=None):
    """Runs the scenario named on the command line on a server of its own;
    returns the exit status CTest reads (0 pass, 1 fail, SKIP skipped)."""
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(scenarios))
    parser.add_argument("--binary", required=True)
    parser.add_argument("--keep", help="folder for the screenshots")
    args = parser.parse_args(argv)
    session = Session(os.path.abspath(args.binary), args.keep)
    try:
        session.start_server()
        scenarios[args.scenario](session)
    except Skip as skip:
        print("SKIP: " + str(skip))
        return SKIP
    except (Failure, WaitFailed, subprocess.TimeoutExpired,
            subprocess.CalledProcessError) as failure:
        print("FAIL: " + str(failure))
        return 1
    finally:
        session.stop()
    print("PASS: " + args.scenario)
    return 0


def main():
    return run_scenario(SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
