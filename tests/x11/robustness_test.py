#!/usr/bin/env python3
"""The built game on a real X server under conditions a user meets rarely:
a paste of one very long line, and too little memory for a pattern length.

    robustness_test.py SCENARIO --binary PATH [--keep DIR]

Scenarios: long_paste, memory. Exit status 0 when the scenario holds, 1
when it fails, 77 (skipped) when no X server can be started or a tool is
missing. The server, the window manager and the game are those of
x11_test.py; screen_reader_test.py imports the helpers here.
"""

import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import x11_waits  # noqa: E402
from x11_test import (  # noqa: E402
    HIDER_ITEM, MEMO1, MEMO3, SHOW_POSSIBLES, Failure, Skip, centre, run_scenario)
from x11_waits import WaitFailed  # noqa: E402

# One line of 1 MB without a blank: "abcdefghij0123456789" 52,429 times.
LONG_LINE = "abcdefghij0123456789" * 52429
# The design rectangle of the "6" item of "How many digits?", over its
# radio button and caption.
SIX_ITEM = (280, 165, 24, 14)
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
# The game's CPU time in the two seconds after a paste: half a second, or
# one and a half in a sanitizer's build, which runs several times slower; a
# box that hangs takes the whole two seconds.
CPU_BUDGET = 1.5 if "ASAN_OPTIONS" in os.environ else 0.5


def poll(condition, what, timeout):
    """Waits until condition() holds, looking every 20 ms for at most
    timeout seconds; returns the seconds it took."""
    start = time.monotonic()
    try:
        x11_waits.wait_for(condition, what, timeout, poll=0.02)
    except WaitFailed as failed:
        raise Failure(str(failed)) from failed
    return time.monotonic() - start


def cpu_seconds(pid):
    """User and system CPU time the process has used so far."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def window_named(s, pattern):
    out = s.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
    return out.split()[0] if out.split() else None


class Clipboard:
    """The CLIPBOARD selection owned by xclip, which serves the text to the
    game as another program would (in INCR chunks for a large text)."""

    def __init__(self, s):
        if shutil.which("xclip") is None:
            raise Skip("xclip is not installed (scripts/install-deps.sh installs it)")
        self.s = s
        self.owner = None

    def hold(self, text):
        self.release()
        self.owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                      env=self.s.env, stdin=subprocess.PIPE,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.owner.stdin.write(text.encode())
        self.owner.stdin.close()
        # xclip owns the selection once it answers a request for it.
        poll(lambda: self.s.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                                check=False, timeout=10).strip() != "",
             "xclip to own the clipboard", 30)

    def read(self):
        """The text of the clipboard, whoever owns it."""
        return self.s.run(["xclip", "-selection", "clipboard", "-o"], check=False, timeout=10)

    def release(self):
        if self.owner is not None:
            if self.owner.poll() is None:
                self.owner.terminate()
                self.owner.wait(timeout=5)
            self.owner = None


def paste_and_measure(s, where):
    """Ctrl+V of the long line into the focused box: the game's CPU time in
    the two seconds from the key stays under CPU_BUDGET."""
    pid = s.game.pid
    before = cpu_seconds(pid)
    started = time.monotonic()
    s.xdotool("key", "ctrl+v")
    # Two seconds of the game's life after the key, looked at every 20 ms.
    poll(lambda: not s.alive() or time.monotonic() - started >= 2.0, "two seconds", 3)
    s.expect_alive("the long paste into the " + where)
    used = cpu_seconds(pid) - before
    print("%s: %.2f s of CPU in the 2 s after the paste" % (where, used))
    if used >= CPU_BUDGET:
        raise Failure("the paste into the %s took %.2f s of CPU in two seconds" % (where, used))


def takes_keys(s, clipboard, where):
    """The focused box still takes keys: BackSpace and Q typed after the
    paste show in its text (copied out with Ctrl+A, Ctrl+C) within two
    seconds. No box held a Q before, and the paste holds none."""
    s.xdotool("key", "BackSpace", "Q", "ctrl+a", "ctrl+c")

    def shown():
        text = clipboard.read()
        return "Q" in text and LONG_LINE[:100] in text

    took = poll(shown, "Q to show in the " + where, 2)
    print("%s: the typed keys showed after %.2f s" % (where, took))


def paste_into_memo(s, clipboard, memo, where):
    s.click(memo)
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, where)
    takes_keys(s, clipboard, where)


def paste_into_help(s, clipboard):
    paste_into_memo(s, clipboard, MEMO1, "help text")


def paste_into_log(s, clipboard):
    # The status log shows with the progress hints.
    s.click(SHOW_POSSIBLES)
    paste_into_memo(s, clipboard, MEMO3, "status log")


def open_both_secret_dialog(s):
    """Chooses Both from the Hider options, whose secret-pattern dialog then
    opens with its box focused, and waits for that dialog to be active."""
    s.click(HIDER_ITEM)
    s.key("Down", "Down", "Tab", "Tab", "space")
    poll(lambda: window_named(s, "^Secret Pattern$") is not None, "the secret dialog", 30)
    s.xdotool("windowactivate", "--sync", window_named(s, "^Secret Pattern$"))


def paste_into_secret_and_guess(s, clipboard):
    open_both_secret_dialog(s)
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, "secret-pattern box")
    takes_keys(s, clipboard, "secret-pattern box")
    s.key("ctrl+a")
    s.type("1234")
    s.key("Return")
    poll(lambda: window_named(s, "^Secret Pattern$") is None, "the dialog to close", 30)
    # The guess box of row 1 has the focus now.
    poll(lambda: s.xdotool("getactivewindow").strip() == s.window, "the main window", 15)
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, "guess box")
    takes_keys(s, clipboard, "guess box")


def scenario_long_paste(s):
    """The long line pasted with Ctrl+V into the help text, the status log,
    the secret-pattern box and a guess box: each time the game uses less
    than half a second of CPU in the two seconds after the key, lives on,
    and takes a key typed next."""
    clipboard = Clipboard(s)
    try:
        s.start_game()
        for step in (paste_into_help, paste_into_log, paste_into_secret_and_guess):
            step(s, clipboard)
    finally:
        clipboard.release()
    s.close_window()


def limited_game(s, binary, limit_kb):
    """Makes start_game run the game with one malloc arena (so that its
    address space does not depend on how many threads have allocated) and,
    given a limit, under `ulimit -v`."""
    wrapper = os.path.join(s.tmp, "limited-%s" % limit_kb)
    with open(wrapper, "w") as f:
        f.write("#!/bin/sh\nexport MALLOC_ARENA_MAX=1\n")
        if limit_kb:
            f.write("ulimit -v %d || exit 1\n" % limit_kb)
        f.write('exec "%s"\n' % binary)
    os.chmod(wrapper, 0o755)
    s.binary = wrapper


def address_space_kb(pid):
    """The game's address space less the stacks of the threads Qt paints
    with, which come and go: the main thread, the X event queue's and the
    D-Bus connection's stay, every further thread holds half a megabyte and
    a guard page."""
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            key, _, value = line.partition(":")
            fields[key] = value.split()
    if "VmSize" not in fields or "Threads" not in fields:
        raise Failure("no VmSize or Threads for the game")
    painters = max(0, int(fields["Threads"][0]) - 3)
    return int(fields["VmSize"][0]) - painters * (512 + 4)


def plain_box(s):
    """The window id of a shown plain message box (titled with the
    program's name), or None."""
    return window_named(s, "^zembra$")


def scenario_memory(s):
    """The game under `ulimit -v` 16 MB above the address space it takes
    to start, too little for the 7 MB table of 6 digits with the 16 MB the
    window keeps free beside it: a click on
    "6" shows a plain message and nothing else changes; a 4-digit Both game
    is then played to its closing message, and the program ends with 0."""
    if "ASAN_OPTIONS" in os.environ or "TSAN_OPTIONS" in os.environ:
        raise Skip("a sanitizer's shadow memory does not fit under ulimit -v")
    binary = s.binary
    limited_game(s, binary, None)
    s.start_game()
    started = address_space_kb(s.game.pid)
    s.close_window()
    # 6 digits need one block of 7 MB for the table with 16 MB to spare for
    # the window; 4 digits 70 kB, and the window's painting threads and
    # dialogs a few MB more.
    limit = started + 16 * 1024
    print("started in %d kB; limit %d kB" % (started, limit))
    limited_game(s, binary, limit)
    s.start_game()
    s.click(SIX_ITEM)
    poll(lambda: not s.alive() or plain_box(s) is not None, "the message for 6 digits", 30)
    s.expect_alive("the click on 6 digits under ulimit -v %d" % limit)
    s.xdotool("windowactivate", "--sync", plain_box(s))
    s.key("Return")
    poll(lambda: plain_box(s) is None, "the message to close", 30)
    s.xdotool("windowactivate", "--sync", s.window)
    # Both, secret 1234, guessed at once: refused unless 4 digits stayed chosen.
    open_both_secret_dialog(s)
    s.key("ctrl+a")
    s.type("1234")
    s.key("Return")
    poll(lambda: window_named(s, "^Secret Pattern$") is None or plain_box(s) is not None,
         "the dialog to close", 30)
    if plain_box(s) is not None:
        raise Failure("the secret 1234 was refused: 4 digits did not stay chosen")
    poll(lambda: s.xdotool("getactivewindow").strip() == s.window, "the main window", 15)
    s.type("1234")
    s.key("Return")
    poll(lambda: not s.alive() or s.message_box() is not None, "the closing message", 30)
    s.expect_alive("the 4-digit game under ulimit -v")
    s.xdotool("windowactivate", "--sync", s.message_box())
    s.key("Return")
    poll(lambda: s.message_box() is None, "the closing message to close", 30)
    s.close_window()


SCENARIOS = {
    "long_paste": scenario_long_paste,
    "memory": scenario_memory,
}


def main():
    return run_scenario(SCENARIOS)


if __name__ == "__main__":
    sys.exit(main())
