#!/usr/bin/env python3
"""A puzzle from a book solved on a real X server by keyboard alone: its
three given rows typed in through "Use my own guess here..." in a Hider game
with the pattern kept secret, the computer's guesses after them scored with
the keys, and the game solved.

    own_guess_test.py book_puzzle --binary PATH [--keep DIR]

Exit status 0 when the scenario holds, 1 when it fails, 77 (skipped) when
no X server or no accessibility bus can be started or a tool is missing.
The server, the window manager and the game are those of x11_test.py; what
the game shows is read as a screen reader reads it (screen_reader_test.py),
so that each guess of the computer's is scored by what "Enter score" says
of it.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from robustness_test import poll  # noqa: E402
from screen_reader_test import read_accessible_tree, start_accessibility_bus  # noqa: E402
from x11_test import Failure, run_scenario, start_secret_hider_game, visible  # noqa: E402

# The book's puzzle: the answer, and the rows it gives (each guess with the
# score the answer gives it).
ANSWER = "4721"
GIVEN = ["1234", "5678", "9012"]
AWAITED = re.compile(r"^(Computer|Your own) guess #(\d+): (\d+)\. Enter its score$")


def score(guess, answer=ANSWER):
    bulls = sum(g == a for g, a in zip(guess, answer))
    common = sum(min(guess.count(d), answer.count(d)) for d in set(guess))
    return bulls, common - bulls


def awaited_guess(s, row):
    """The guess "Enter score" says row `row` awaits a score for, read once
    the score panel has come to that row."""
    found = {}

    def read():
        for node in read_accessible_tree(s):
            match = AWAITED.match(node["description"] or "") if node["name"] == "Enter score" \
                else None
            if match and int(match.group(2)) == row:
                found["guess"] = (match.group(1), match.group(3))
                return True
        return False

    poll(read, "\"Enter score\" to describe the guess of row %d" % row, 30)
    return found["guess"]


def enter_score(s, guess):
    """From "Enter score": Shift+Tab twice to the bulls box, the two counts,
    and Enter."""
    bulls, cows = score(guess)
    s.key("shift+Tab", "shift+Tab")
    s.type(str(bulls))
    s.key("Tab")
    s.type(str(cows))
    s.key("Return")


def give_row(s, row, guess):
    """The awaited row's menu from its cows box (Shift+F10), its item with
    Enter, and the dialog filled in: the guess, its score ticked and given,
    and Enter."""
    whose, _ = awaited_guess(s, row)
    if whose != "Computer":
        raise Failure("row %d awaited a guess of the user's own before one was given" % row)
    s.key("shift+Tab", "shift+F10")
    s.key("Return")
    s.wait_for(lambda: visible(s, "^Use my own guess$"), "the \"Use my own guess\" dialog")
    bulls, cows = score(guess)
    s.type(guess)
    s.key("Tab", "space", "Tab")
    s.type(str(bulls))
    s.key("Tab")
    s.type(str(cows))
    s.key("Return")
    s.wait_for(lambda: not visible(s, "^Use my own guess$"), "the dialog to close")
    s.shot("row-%d-given" % row)


def scenario_book_puzzle(s):
    """The puzzle's rows given one after another from the first row on, the
    computer's guesses scored until the closing message says it solved it;
    then the given rows carry their review and the last row was the
    pattern."""
    start_accessibility_bus(s)
    s.start_game()
    start_secret_hider_game(s)
    for row, guess in enumerate(GIVEN, start=1):
        give_row(s, row, guess)
    row = len(GIVEN) + 1
    while s.message_box() is None:
        whose, guess = awaited_guess(s, row)
        if whose != "Computer":
            raise Failure("row %d is not the computer's guess" % row)
        enter_score(s, guess)
        s.wait_for(lambda: s.message_box() is not None or
                   any(node["name"] == "Enter score" and
                       (node["description"] or "").startswith("Computer guess #%d:" % (row + 1))
                       for node in read_accessible_tree(s)),
                   "the next guess or the closing message", timeout=30)
        row += 1
    closing = [node["name"] for node in read_accessible_tree(s)
               if (node["name"] or "").startswith("Solved it , I win in ")]
    if not closing or not closing[0].startswith("Solved it , I win in %d moves!" % (row - 1)):
        raise Failure("the closing message is not the solution in %d moves: %s" % (
            row - 1, [node["name"] for node in read_accessible_tree(s) if node["name"]]))
    print("closing message: " + closing[0].replace("\n", " "))
    s.shot("solved")
    s.key("Return")
    s.wait_for(lambda: s.message_box() is None, "the closing message to close")
    # The given rows are the user's own, reviewed after the game as in a
    # Seeker game; the last row, the computer's, was the pattern.
    def descriptions():
        return {node["name"]: node["description"] or "" for node in read_accessible_tree(s)
                if (node["name"] or "").startswith("Guess ")}

    found = {}

    def reviewed():
        found.update(descriptions())
        return all("possible before this guess" in found.get("Guess %d" % k, "")
                   for k in range(1, len(GIVEN) + 1))

    s.wait_for(reviewed, "the review of the given rows", timeout=30)
    last = found.get("Guess %d" % (row - 1), "")
    if "It was the pattern" not in last:
        raise Failure("the last row's words do not say it was the pattern: %r" % last)
    s.expect_alive("the end of the game")
    s.close_window()


if __name__ == "__main__":
    sys.exit(run_scenario({"book_puzzle": scenario_book_puzzle}))
