"""Keys typed as a hand types them, and texts compared as they are heard."""

import re
import subprocess
import time

# Spaces that French typography puts before ":" or inside numbers; a listener
# hears them as plain spaces.
_SPACES = re.compile(r"[\s\u00a0\u202f\u2009]+")


def normalise(text):
    """Collapses every kind of space to one plain space."""
    return _SPACES.sub(" ", text or "").strip()


def press(combo, hold=0.15):
    """Presses a key such as "alt+m", "ctrl+Right" or "1": each modifier goes
    down a little before the key, the key is held `hold` seconds, then all are
    released in reverse order. Qt's accessibility bridge holds back each key
    until the screen reader has seen it, so a key tapped in a few
    milliseconds can reach the window after its modifier is released."""
    *modifiers, key = combo.split("+")
    args = ["xdotool"]
    for modifier in modifiers:
        args += ["keydown", modifier, "sleep", "0.05"]
    args += ["keydown", key, "sleep", str(hold), "keyup", key]
    for modifier in reversed(modifiers):
        args += ["sleep", "0.05", "keyup", modifier]
    subprocess.run(args, check=True, timeout=10)


# What the program says after each action of a short lesson, started with 4
# discs: (mode key pressed first, or None; the keys of the action; what is
# done; the start of what is said, as a regular expression, or None for keys
# that only lead to the next action).
ANNOUNCEMENTS = [
    ("alt+m", ["t"], "T on the manual page at the start",
     r"Tour 1 : disques 4, 3, 2, 1\. Tour 2 : vide\. Tour 3 : vide\."),
    (None, ["h"], "H on the manual page at the start",
     r"Indice : Tour 1 vers Tour 2 \(disque 1\)\."),
    (None, ["1"], "the move's first tower, 1", r"Tour 1, puis \?"),
    (None, ["2"], "the move's second tower, 2",
     r"Disque 1, Tour 1 vers Tour 2\. Coups joués : 1, minimum : 15\."),
    (None, ["r"], "R after the move",
     r"Disque 1, Tour 1 vers Tour 2\. Coups joués : 1, minimum : 15\."),
    ("alt+a", ["Right"], "Right on the automatic page at the start",
     r"Mouvement 1 sur 15 : disque 1, Tour 1 vers Tour 2"),
    # The step, then what the call it ends did: "deplace(1, 3) : ...".
    (None, ["ctrl+Right"], "Ctrl+Right after it",
     r"Mouvement \d+ sur 15 : .+?\. \w+\([\d, ]+\)"),
    # From the step button, Tab reaches the guessing game's box.
    (None, ["Tab", "space"], "the guessing game ticked", None),
    (None, ["3"], "a guess's first tower, 3", r"Tour 3, puis \?"),
    # After move 2: disc 2 on tower 3, disc 1 on tower 2.
    (None, ["2"], "a guess the rules forbid, 3 then 2",
     r"Impossible : le disque 2 ne peut pas être posé sur le disque 1\."),
    # One instruction on, in the execution window it opens: after move 2,
    # the call that makes move 3, its line first, the calls said "hanoi de".
    (None, ["shift+Right"], "Shift+Right after it",
     r"Ligne 9, .*hanoi de 2, 1, 2, 3 appelle hanoi de 1, 2, 1, 3\."),
]
MODE_NAMES = {"alt+m": "manual mode", "alt+a": "automatic mode"}


class Deadline:
    def __init__(self, seconds):
        self.end = time.monotonic() + seconds

    def passed(self):
        return time.monotonic() >= self.end
