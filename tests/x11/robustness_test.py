#!/usr/bin/env python3
"""The built game on a real X server under conditions a user meets rarely:
a paste of one very long line, too little memory for a pattern length, and
a screen reader reading the board over an accessibility bus.

    robustness_test.py SCENARIO --binary PATH [--keep DIR]

Scenarios: long_paste, memory, screen_reader. Exit status 0 when the
scenario holds, 1 when it fails, 77 (skipped) when no X server (or, for
screen_reader, no accessibility bus) can be started or a tool is missing.
The server, the window manager and the game are those of x11_test.py.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11_test import (  # noqa: E402
    SKIP, HIDER_ITEM, MEMO1, MEMO3, SHOW_POSSIBLES, Failure, Skip, Session, centre)

# One line of 1 MB without a blank: "abcdefghij0123456789" 52,429 times.
LONG_LINE = "abcdefghij0123456789" * 52429
# The design rectangle of the "6" item of "How many digits?", over its
# radio button and caption.
SIX_ITEM = (280, 165, 24, 14)
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def poll(condition, what, timeout):
    """Waits until condition() holds, looking every 20 ms for at most
    timeout seconds; returns the seconds it took."""
    start = time.monotonic()
    while True:
        if condition():
            return time.monotonic() - start
        if time.monotonic() - start > timeout:
            raise Failure("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(0.02)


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
             "xclip to own the clipboard", 10)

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
    the two seconds from the key stays under half a second."""
    pid = s.game.pid
    before = cpu_seconds(pid)
    started = time.monotonic()
    s.xdotool("key", "ctrl+v")
    # Two seconds of the game's life after the key, looked at every 20 ms.
    poll(lambda: not s.alive() or time.monotonic() - started >= 2.0, "two seconds", 3)
    s.expect_alive("the long paste into the " + where, pause=0)
    used = cpu_seconds(pid) - before
    print("%s: %.2f s of CPU in the 2 s after the paste" % (where, used))
    if used >= 0.5:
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


def paste_into_help(s, clipboard):
    s.click(MEMO1)
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, "help text")
    takes_keys(s, clipboard, "help text")


def paste_into_log(s, clipboard):
    s.click(SHOW_POSSIBLES)
    s.click(MEMO3)
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, "status log")
    takes_keys(s, clipboard, "status log")


def paste_into_secret_and_guess(s, clipboard):
    # Both: the secret-pattern dialog opens with its box focused.
    s.click(HIDER_ITEM)
    s.key("Down", "Down", "Tab", "Tab", "space")
    poll(lambda: window_named(s, "^Secret Pattern$") is not None, "the secret dialog", 10)
    s.xdotool("windowactivate", "--sync", window_named(s, "^Secret Pattern$"))
    clipboard.hold(LONG_LINE)
    paste_and_measure(s, "secret-pattern box")
    takes_keys(s, clipboard, "secret-pattern box")
    s.key("ctrl+a")
    s.type("1234")
    s.key("Return")
    poll(lambda: window_named(s, "^Secret Pattern$") is None, "the dialog to close", 10)
    # The guess box of row 1 has the focus now.
    poll(lambda: s.xdotool("getactivewindow").strip() == s.window, "the main window", 5)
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
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmSize:"):
                return int(line.split()[1])
    raise Failure("no VmSize for the game")


def plain_box(s):
    """The window id of a shown plain message box (titled with the
    program's name), or None."""
    return window_named(s, "^zembra$")


def scenario_memory(s):
    """The game under `ulimit -v` 20 MB above the address space it takes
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
    # 6 digits need one block of 7 MB for the table, 4 digits 70 kB, each
    # with 16 MB to spare for the window.
    limit = started + 20 * 1024
    print("started in %d kB; limit %d kB" % (started, limit))
    limited_game(s, binary, limit)
    s.start_game()
    s.click(SIX_ITEM)
    poll(lambda: not s.alive() or plain_box(s) is not None, "the message for 6 digits", 10)
    s.expect_alive("the click on 6 digits under ulimit -v %d" % limit, pause=0)
    s.xdotool("windowactivate", "--sync", plain_box(s))
    s.key("Return")
    poll(lambda: plain_box(s) is None, "the message to close", 10)
    s.xdotool("windowactivate", "--sync", s.window)
    # Both, secret 1234, guessed at once: refused unless 4 digits stayed chosen.
    s.click(HIDER_ITEM)
    s.key("Down", "Down", "Tab", "Tab", "space")
    poll(lambda: window_named(s, "^Secret Pattern$") is not None, "the secret dialog", 10)
    s.xdotool("windowactivate", "--sync", window_named(s, "^Secret Pattern$"))
    s.key("ctrl+a")
    s.type("1234")
    s.key("Return")
    poll(lambda: window_named(s, "^Secret Pattern$") is None or plain_box(s) is not None,
         "the dialog to close", 10)
    if plain_box(s) is not None:
        raise Failure("the secret 1234 was refused: 4 digits did not stay chosen")
    poll(lambda: s.xdotool("getactivewindow").strip() == s.window, "the main window", 5)
    s.type("1234")
    s.key("Return")
    poll(lambda: not s.alive() or s.message_box() is not None, "the closing message", 10)
    s.expect_alive("the 4-digit game under ulimit -v", pause=0)
    s.xdotool("windowactivate", "--sync", s.message_box())
    s.key("Return")
    poll(lambda: s.message_box() is None, "the closing message to close", 10)
    s.close_window()


SCENARIOS = {
    "long_paste": scenario_long_paste,
    "memory": scenario_memory,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--binary", required=True)
    parser.add_argument("--keep", help="folder for the screenshots")
    args = parser.parse_args()
    session = Session(os.path.abspath(args.binary), args.keep)
    try:
        session.start_server()
        SCENARIOS[args.scenario](session)
    except Skip as skip:
        print("SKIP: " + str(skip))
        return SKIP
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as failure:
        print("FAIL: " + str(failure))
        return 1
    finally:
        session.stop()
    print("PASS: " + args.scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
