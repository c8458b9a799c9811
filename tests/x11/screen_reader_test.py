#!/usr/bin/env python3
"""The built game on a real X server as a screen reader meets it over an
accessibility bus (AT-SPI): what it reads of the board, and what it is told
as the focus moves.

    screen_reader_test.py screen_reader --binary PATH [--keep DIR]

Exit status 0 when the scenario holds, 1 when it fails, 77 (skipped) when
no X server or no accessibility bus can be started or a tool is missing.
The server, the window manager and the game are those of x11_test.py.

The reading is done by this script itself, run with the system's Python
where pyatspi is: `--dump APP` prints the application's accessible objects
once, `--listen APP` prints the focus events and description changes as
they come, one JSON line each, until it is stopped. A screen reader
announces the object that takes the focus by its name, role and
description, and hears a description change of the focused object.
"""

import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x11_waits  # noqa: E402
import xwd_image  # noqa: E402
from robustness_test import open_both_secret_dialog, poll, window_named  # noqa: E402
from x11_test import SHOW_POSSIBLES, Failure, Skip, run_scenario  # noqa: E402
from x11_waits import WaitFailed  # noqa: E402

BUS_LAUNCHER_PATHS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# The events --listen reports: those a screen reader speaks on.
LISTENED = ("object:state-changed:focused", "object:property-change:accessible-description")
ENTER_SCORE = "Enter score"


def start_accessibility_bus(s):
    """A session bus of the test's own and the accessibility bus on it;
    the game is told to serve it (Qt does so only where a desktop asks)."""
    launcher = next((p for p in BUS_LAUNCHER_PATHS if os.path.exists(p)), None)
    if shutil.which("dbus-daemon") is None or launcher is None:
        raise Skip("no accessibility bus: dbus and at-spi2-core are not installed "
                   "(scripts/install-deps.sh installs them)")
    s.reader = next((python for python in (sys.executable, "/usr/bin/python3")
                     if subprocess.run([python, "-c", "import pyatspi"],
                                       capture_output=True).returncode == 0), None)
    if s.reader is None:
        raise Skip("python3-pyatspi is not installed (scripts/install-deps.sh installs it)")
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=s.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    s.procs.append(bus)
    os.set_blocking(bus.stdout.fileno(), False)
    try:
        address = x11_waits.read_line(bus.stdout.fileno(), "the session bus to print its address",
                                      process=bus).decode().strip()
    except WaitFailed:
        address = ""
    if not address:
        raise Skip("no accessibility bus: the session bus did not start")
    s.env["DBUS_SESSION_BUS_ADDRESS"] = address
    s.procs.append(subprocess.Popen([launcher, "--launch-immediately"], env=s.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    try:
        poll(lambda: "org.a11y.Bus" in s.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"], check=False),
            "the accessibility bus", 30)
    except Failure:
        raise Skip("no accessibility bus: at-spi-bus-launcher did not register")
    s.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"


def read_accessible_tree(s):
    """The game's accessible objects as a screen reader reads them: role,
    name, description, text and screen rectangle of each, read by this
    script's --dump in a process of its own on the test's buses."""
    done = subprocess.run([s.reader, os.path.abspath(__file__), "--dump", "zembra"],
                          env=s.env, capture_output=True, text=True, timeout=30)
    if done.returncode != 0:
        raise Failure("reading the accessible tree failed: " + done.stderr.strip()[-2000:])
    return json.loads(done.stdout)


def describe(node):
    import pyatspi
    entry = {"role": node.getRoleName(), "name": node.name, "description": node.description,
             "text": None, "extents": None}
    try:
        text = node.queryText()
        entry["text"] = text.getText(0, text.characterCount)
    except NotImplementedError:
        pass
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        entry["extents"] = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        pass
    return entry


def application(name):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    found = [app for app in desktop if app is not None and app.name == name]
    if not found:
        print("no application %r on the bus: %s" % (
            name, [app.name for app in desktop if app is not None]), file=sys.stderr)
    return found[0] if found else None


def dump_accessible_tree(name):
    app = application(name)
    if app is None:
        return 1
    objects = []

    def visit(node, depth):
        if node is None or depth > 40:
            return
        objects.append(describe(node))
        for child in node:
            visit(child, depth + 1)

    visit(app, 0)
    json.dump(objects, sys.stdout)
    return 0


def listen(name):
    import pyatspi

    def heard(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return  # the object that lost the focus
        try:
            if event.host_application is None or event.host_application.name != name:
                return
            entry = describe(event.source)
        except Exception as error:  # the object went while it was read
            entry = {"error": str(error)}
        entry["event"] = event.type
        print(json.dumps(entry), flush=True)

    pyatspi.Registry.registerEventListener(heard, *LISTENED)
    print("READY", flush=True)
    pyatspi.Registry.start()
    return 0


class Listener:
    """The events a screen reader hears from the game, as --listen reports
    them, gathered as they come."""

    def __init__(self, s):
        self.s = s
        self.process = subprocess.Popen([s.reader, os.path.abspath(__file__), "--listen", "zembra"],
                                        env=s.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        s.procs.append(self.process)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.pending = b""
        self.events = []
        line = x11_waits.read_line(self.process.stdout.fileno(), "the listener to register",
                                   process=self.process)
        if line.strip() != b"READY":
            raise Failure("the listener did not start: %r" % line)

    def gather(self):
        try:
            chunk = os.read(self.process.stdout.fileno(), 65536)
        except BlockingIOError:
            chunk = b""
        self.pending += chunk
        *lines, self.pending = self.pending.split(b"\n")
        self.events.extend(json.loads(line) for line in lines if line.strip())
        return self.events

    def focus_events(self, start=0):
        return [e for e in self.gather()[start:] if e["event"].startswith(LISTENED[0])]

    def wait_focus(self, name, description, what, start=0):
        """Waits until the object `name` takes the focus with a description
        that starts with `description` (at event `start` or later); returns
        the index of that event."""
        def found():
            return next((i for i, e in enumerate(self.gather())
                         if i >= start and e["event"].startswith(LISTENED[0])
                         and e.get("name") == name
                         and e.get("description", "").startswith(description)), None)
        try:
            poll(lambda: found() is not None, what, 30)
        except Failure:
            raise Failure("%s; the focus went to %s" % (what, [
                (e.get("name"), e.get("role"), e.get("description")) for e in self.focus_events()]))
        return found()


def by_name(tree):
    named = {}
    for entry in tree:
        named.setdefault(entry["name"], entry)
    return named


def wait_read(s, condition, what):
    """Reads the tree until condition(tree) gives a value; returns it."""
    state = {}

    def check():
        state["tree"] = read_accessible_tree(s)
        state["value"] = condition(state["tree"])
        return state["value"]

    try:
        poll(check, what, 20)
    except Failure:
        raise Failure("%s; AT-SPI reads %s" % (what, [
            (e["role"], e["name"], e["description"]) for e in state.get("tree", [])
            if e["name"] or e["description"]]))
    return state["value"]


def overlaps(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def frame_of(s, window):
    """The window's rectangle on the screen with the window manager's frame."""
    geometry = {k: int(v) for k, v in (line.split("=") for line in s.xdotool(
        "getwindowgeometry", "--shell", window).split())}
    extents = s.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=False)
    left, right, top, bottom = ([int(v) for v in extents.split("=")[1].split(",")]
                                if "=" in extents else (0, 0, 0, 0))
    return (geometry["X"] - left, geometry["Y"] - top, geometry["WIDTH"] + left + right,
            geometry["HEIGHT"] + top + bottom)


def keep_screen(s, name):
    """With --keep, the whole screen once its picture has settled."""
    if not s.keep:
        return

    def grab():
        data = subprocess.run(["xwd", "-silent", "-root"], env=s.env, capture_output=True,
                              timeout=20, check=True).stdout
        return xwd_image.read_xwd(data)

    os.makedirs(s.keep, exist_ok=True)
    x11_waits.wait_stable(grab, "the screen to settle").write_png(
        os.path.join(s.keep, "screen-%s.png" % name))


def read_both_game(s):
    """A Both game (secret 1234) with two rows played, 5678 and 1243: each
    row's guess box tells its guess and score in words (its description),
    and each score label its number (in its name)."""
    s.start_game()
    open_both_secret_dialog(s)
    s.key("ctrl+a")
    s.type("1234")
    s.key("Return")
    poll(lambda: window_named(s, "^Secret Pattern$") is None, "the dialog to close", 30)
    poll(lambda: s.xdotool("getactivewindow").strip() == s.window, "the main window", 15)
    expected = {
        "Guess 1": "Guess 1, 5678: 0 bulls, 0 cows",
        "Guess 2": "Guess 2, 1243: 2 bulls, 2 cows",
    }
    labels = ["Bulls for guess 1: 0", "Cows for guess 1: 0",
              "Bulls for guess 2: 2", "Cows for guess 2: 2"]
    for guess in ("5678", "1243"):
        s.type(guess)
        s.key("Return")
    named = wait_read(s, lambda tree: (lambda n: n if all(
        n.get(k, {}).get("description") == d for k, d in expected.items())
        and all(k in n for k in labels) else None)(by_name(tree)),
        "the two rows to be read through AT-SPI")
    for name in list(expected) + labels:
        entry = named[name]
        print("%s (%s): %r, text %r" % (name, entry["role"], entry["description"],
                                        entry["text"]))
    s.close_window()


def guess_text(s, k):
    return wait_read(s, lambda tree: by_name(tree).get("Guess %d" % k, {}).get("text"),
                     "the text of guess %d" % k)


def read_correction_dialog(s, listener, guesses):
    """At the third score wait: the Menu key's items, each heard as Down and
    Up reach it, name each scored row's guess and score; the first one's
    dialog reads its count of fitting patterns in the label's name and the
    bulls box's description, again after Up adds a bull; it stands clear of
    row 1; Escape closes it. (A menu is no child of the application's
    accessible object, so its items are heard, not read from the tree.)"""
    items = ["Correct the score of guess #%d, %s: 0 bulls, 0 cows\u2026" % (k, guesses[k])
             for k in (1, 2)]
    s.key("Menu")
    at = len(listener.gather())
    for key, item in (("Down", items[0]), ("Down", items[1]), ("Up", items[0])):
        s.key(key)
        at = listener.wait_focus(item, "", "the menu item %r to be heard" % item, at) + 1
        print("menu item heard: %r" % item)
    s.key("Return")
    poll(lambda: window_named(s, "^Correct this score$") is not None, "the correction dialog", 30)
    dialog = window_named(s, "^Correct this score$")

    def count(tree):
        named = by_name(tree)
        # At "Not real dumb" the count names what its weak rule keeps too.
        label = next((e["name"] for e in tree if e["role"] == "label"
                      and (e["name"].endswith("would fit") or "this level keeps" in e["name"])),
                     None)
        bulls = named.get("Bulls for guess 1", {}).get("description")
        return (label, named) if label and label == bulls else None

    before, named = wait_read(s, count, "the count in the label's name and the box's description")
    print("correction dialog: %r" % before)
    keep_screen(s, "correct-row")
    # The row's box and labels (the dialog's own boxes are named without
    # the score).
    row = [named[n]["extents"] for n in ("Guess 1", "Bulls for guess 1: 0", "Cows for guess 1: 0")]
    frame = frame_of(s, dialog)
    for box in row:
        if overlaps(frame, box):
            raise Failure("the dialog %s covers row 1 (%s)" % (frame, row))
    s.key("Up")
    after, _ = wait_read(s, lambda tree: (lambda c: c if c and c[0] != before else None)(
        count(tree)), "the count to follow a bull more")
    print("after Up: %r" % after)
    s.key("Escape")
    poll(lambda: window_named(s, "^Correct this score$") is None, "the dialog to close", 30)


def read_hider_game(s):
    """A Hider game with the pattern kept secret and the status log shown,
    every guess scored 0 bulls and 0 cows with Enter: "Enter score" takes
    the focus at each score wait described with its guess; between the
    waits the focus goes only to a spot with no name or description, never
    to the status log; the correction menu and dialog read as
    read_correction_dialog says. Four digits scored 0 and 0 three times
    leave at least a digit for a third guess."""
    s.start_game()
    listener = Listener(s)
    s.click(SHOW_POSSIBLES)
    s.key("Tab", "space")  # from the hints box to Start
    poll(lambda: window_named(s, "^GetHiderOptions$") is not None, "the scoring options", 30)
    s.key("Up", "Return")  # "I'll keep the pattern secret, thank you."
    poll(lambda: window_named(s, "^zembra$") is not None, "the secret-mode message", 30)
    s.key("Return")
    poll(lambda: window_named(s, "^zembra$") is None, "the message to close", 30)
    guesses = {}
    first = None
    for k in (1, 2, 3):
        at = listener.wait_focus(ENTER_SCORE, "Computer guess #%d: " % k,
                                 "\"Enter score\" to take the focus for guess %d" % k)
        first = at if first is None else first
        guesses[k] = guess_text(s, k)
        description = "Computer guess #%d: %s. Enter its score" % (k, guesses[k])
        heard = listener.events[at]["description"]
        if heard != description:
            raise Failure("\"Enter score\" is described as %r for guess %d, not %r"
                          % (heard, k, description))
        print("guess %d: the focus on %r, %r" % (k, ENTER_SCORE, description))
        if k < 3:
            s.key("Return")
    waits = [(e.get("name"), e.get("role"), e.get("description"))
             for e in listener.focus_events(first)]
    print("focus events over the three waits: %r" % waits)
    announced = [w for w in waits if w[0] != ENTER_SCORE and (w[0] or w[2])]
    if announced:
        raise Failure("between the score waits the focus was announced as %r" % announced)
    if len(waits) < 5:
        raise Failure("the focus did not leave \"Enter score\" between the waits: %r" % waits)
    read_correction_dialog(s, listener, guesses)
    description = "Computer guess #3: %s. Enter its score" % guesses[3]
    listener.wait_focus(ENTER_SCORE, description, "the focus back on \"Enter score\"")
    s.close_window()


def scenario_screen_reader(s):
    start_accessibility_bus(s)
    read_both_game(s)
    read_hider_game(s)


SCENARIOS = {"screen_reader": scenario_screen_reader}


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--dump":
        return dump_accessible_tree(sys.argv[2])
    if len(sys.argv) == 3 and sys.argv[1] == "--listen":
        return listen(sys.argv[2])
    return run_scenario(SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
