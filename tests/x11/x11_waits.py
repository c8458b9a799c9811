"""The waits of the real-X tests. Each one polls something a test can
observe (a condition the caller gives, a file descriptor, the state of the
game's threads, a picture of the window) until it holds or a bounded time
has passed, and then fails with WaitFailed naming what it waited for. These
are the only places of the tests that sleep, and only between two polls.

    import x11_waits
    x11_waits.wait_for(lambda: window_shown(), "the secret dialog")
    x11_waits.wait_idle(game, "the game to handle Ctrl+V")
    picture = x11_waits.wait_stable(grab, "the window to be painted")
"""

import os
import select
import time

# Time between two polls, and the bound of a wait unless one is given.
POLL = 0.05
TIMEOUT = 15


class WaitFailed(Exception):
    """A wait ran out of time, or what it waited on can no longer happen."""


def wait_for(condition, what, timeout=TIMEOUT, poll=POLL):
    """Polls condition() every `poll` seconds until it returns a true value,
    which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitFailed("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(poll)


def read_line(fd, what, timeout=TIMEOUT, process=None):
    """Reads from the non-blocking fd up to its first newline and returns the
    bytes read; fails at end of file, when `process` (a subprocess.Popen)
    ends first, or when no line has come within the timeout."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise WaitFailed("timed out after %g s waiting for %s" % (timeout, what))
        if process is not None and process.poll() is not None:
            raise WaitFailed("%s: the process ended (exit status %s) first"
                             % (what, process.returncode))
        readable, _, _ = select.select([fd], [], [], min(left, POLL))
        if not readable:
            continue
        chunk = os.read(fd, 64)
        if not chunk:
            raise WaitFailed("%s: end of file before a whole line" % what)
        data += chunk
    return data


def thread_states(pid):
    """The scheduler states of a process's threads (R running, S asleep, D in
    the kernel, Z ended, ...), from /proc; empty once the process is gone."""
    states = []
    try:
        tasks = os.listdir("/proc/%d/task" % pid)
    except FileNotFoundError:
        return states
    for tid in tasks:
        try:
            with open("/proc/%d/task/%s/stat" % (pid, tid)) as f:
                stat = f.read()
        except (FileNotFoundError, ProcessLookupError):
            continue
        # The name in parentheses may hold blanks and parentheses itself.
        states.append(stat[stat.rindex(")") + 2])
    return states


def wait_idle(process, what, timeout=TIMEOUT, name="the game"):
    """Waits until every thread of `process` (a running subprocess.Popen) is
    asleep at two polls in a row: the program has handled all the input the
    X server had given it and waits for more. Fails at once when the process
    ends. A step that sleeps on purpose in its thread looks idle too; wait on
    its picture instead."""
    deadline = time.monotonic() + timeout
    asleep_before = False
    while True:
        if process.poll() is not None:
            raise WaitFailed("%s ended (exit status %s) while waiting for %s"
                             % (name, process.returncode, what))
        states = thread_states(process.pid)
        asleep = bool(states) and all(s == "S" for s in states)
        if asleep and asleep_before:
            return
        asleep_before = asleep
        if time.monotonic() >= deadline:
            raise WaitFailed("timed out after %g s waiting for %s (threads in states %s)"
                             % (timeout, what, "".join(sorted(states))))
        time.sleep(POLL)


def wait_stable(grab, what, timeout=TIMEOUT, condition=None):
    """Takes grab() (a picture, a geometry, anything comparable) until two
    takes in a row, a poll apart, are equal and, where a condition is given,
    condition(value) holds; returns that value."""
    deadline = time.monotonic() + timeout
    previous = grab()
    while True:
        time.sleep(POLL)
        value = grab()
        if value == previous and (condition is None or condition(value)):
            return value
        previous = value
        if time.monotonic() >= deadline:
            raise WaitFailed("timed out after %g s waiting for %s" % (timeout, what))
