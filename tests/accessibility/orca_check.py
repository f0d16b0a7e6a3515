"""What the Orca screen reader says while a pupil plays Pilorine.

Run by orca_test.sh in two steps:
  orca_check.py type PRESSES TRANSCRIPT
      types the session below into the focused Pilorine window at a hand's
      pace, waiting after each action for its words to reach the speech
      output module (which appends them to TRANSCRIPT), and writes when each
      action began to the file PRESSES;
  orca_check.py check ORCA_LOG PRESSES
      once Orca has stopped (its debug log is only complete then), reads
      what Orca said ("SPEECH OUTPUT" lines) and checks that each action was
      followed by the expected words. Prints what was missing with what Orca
      said, and exits 1, if anything was.
"""

import datetime
import json
import re
import subprocess
import sys
import time

from a11y_common import ANNOUNCEMENTS, MODE_NAMES, Deadline, normalise, press

COMBO_VALUE = "Nombre de disques, liste déroulante, 4"

# (keys, what is done, seconds to leave Orca after it, what Orca must then
# say: a regular expression searched in each utterance, or COMBO_VALUE).
SESSION = [([], "the window at start", 0, r"\bPilorine\b"),
           ([], "the disc-count drop-down at start", 0, COMBO_VALUE),
           ([], "the mode keys at start", 0, r"Alt\+M : mode manuel, Alt\+A : mode automatique"),
           (["alt+Down"], "the disc-count list opened", 1.5, r"Nombre de disques"),
           (["Escape"], "the disc-count list closed", 1.5, None)]
for mode_key, keys, what, expected in ANNOUNCEMENTS:
    if mode_key:
        SESSION.append(([mode_key], MODE_NAMES[mode_key], 2.0, None))
    SESSION.append((keys, what, 1.5 if len(keys) == 1 else 1.2, expected))


def focus_main_window():
    """What a window manager does when the window that had the focus
    hides: gives it back to the main window (there is none here)."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pilorine$", "windowfocus", "--sync"],
                   check=False, timeout=10)


# The execution window opened by its button with Space (under a screen
# reader, it was activated before its controls showed): its keys work, and
# coming into the calls in progress and the listing says their rows at work.
# Escape closes it; from the guessing game's box again, Shift+Left opens it
# and takes the instruction back, where Shift+Right left it.
SESSION += [(["Escape", focus_main_window], "the execution window closed", 2.0, r"Deviner chaque mouvement"),
            (["shift+Tab"] * 3, "back to the execution window's button", 1.5, r"Exécution pas à pas"),
            (["space"], "the execution window opened by its button", 2.0, r"Instruction suivante"),
            (["space"], "Space on the next instruction there", 1.5, r"Ligne \d+, "),
            (["shift+Tab"] * 3, "the calls in progress reached", 1.5, r"appel (\d+) sur \1 : hanoi de"),
            (["shift+Tab"], "the listing reached", 1.5, r"ligne \d+, (en cours|retour) : "),
            (["Escape", focus_main_window], "the execution window closed again", 2.0, None),
            (["Tab"] * 3, "back to the guessing game's box", 1.5, r"Deviner chaque mouvement"),
            (["shift+Left"], "the instruction back, the window open again", 2.0, r"Ligne 9, ")]

# Shift+Right opened the execution window: Alt+D ticks "Deviner les
# appels"; one instruction back
# and on again, the call is asked, never answered; a first tower typed, then
# the second. Back through the step buttons into the tree, which says its
# row at work: the call just guessed. F6 goes to the page, where the focus
# was, and back to the view, which Orca names as the focus comes into it (a
# panel: "tableau de bord"). Escape closes the window and the focus
# comes back to where it was in the main window, the guessing game's box.
# P plays the solution, and P again pauses it.
SESSION += [(["alt+d"], "the call game ticked", 1.5, r"Deviner les appels"),
            (["shift+Left", "shift+Right"], "the call asked", 1.5,
             r"appelle hanoi de 1, inconnu, inconnu, inconnu\. Tapez la source puis le transit"),
            (["2"], "the call's source typed", 1.5, r"Source 2, transit \?"),
            (["1"], "the call's transit typed", 1.5, r"Bien vu : hanoi de 1, 2, 1, 3\."),
            (["shift+Tab"] * 5, "the tree reached from the call game", 1.5, r"hanoi de 1, 2, 1, 3, niveau 4"),
            (["F6"], "F6 from the execution view to the page", 1.5, r"Deviner chaque mouvement"),
            (["F6"], "F6 back to the execution view, heard by its name", 1.5,
             r"Pilorine — exécution de hanoi tableau de bord"),
            (["Escape", focus_main_window], "Escape in the execution window", 2.0, r"Deviner chaque mouvement"),
            (["p"], "the solution played", 2.0, r"Lecture, vitesse normale"),
            (["p"], "the solution paused", 1.5, r"Pause au mouvement \d+ sur 15")]

# The players, the guessing game unticked first: End and Home say where they
# went; at "Normale" the start says that moves are not said, and a step
# back while playing says the pause, then the step; at "Très lente" each
# move is said short; at "Très rapide", played to its end and started again
# twice, each start is heard (a restart rewinds the board).
SESSION += [(["space"], "the guessing game unticked", 1.5, None),
            (["End"], "End on the automatic page", 1.5, r"Fin : mouvement 15 sur 15\."),
            (["Home"], "Home on the automatic page", 1.5, r"Début : aucun mouvement joué sur 15\."),
            (["p"], "played at Normale", 2.0,
             r"Lecture, vitesse normale\. Les mouvements ne sont pas dits pendant la lecture ; P met en pause\."),
            (["Left"], "a step back while playing", 1.5,
             r"Pause au mouvement \d+ sur 15\. Mouvement \d+ sur 15 : disque \d, Tour \d vers Tour \d"),
            (["minus", "minus"], "the slowest speed", 1.5, r"Très lente : 2 secondes par mouvement"),
            (["p"], "played at Très lente", 4.5, r"^\d+ : disque \d, \d vers \d\.$"),
            (["p"], "paused at Très lente", 1.5, r"Pause au mouvement \d+ sur 15\."),
            (["plus"] * 4, "the fastest speed", 1.5, r"Très rapide : 0,1 seconde par mouvement"),
            (["p"], "played at Très rapide to the end", 3.0, r"Fin de la solution : 15 mouvements\."),
            (["p"], "started again at Très rapide", 3.0, r"Lecture, vitesse très rapide\. Les mouvements"),
            (["p"], "started again a second time", 3.0, r"Lecture, vitesse très rapide\. Les mouvements")]

# A focused button that its own press disables: the focus stays in its
# place, and nothing is said of where it went. Alt+A puts the focus on the
# forward step; Ctrl+Right three times plays the calls of moves 1 to 7, 8,
# and 9 to 15, and the forward step becomes "Fin". Alt+M puts it on
# "Tour 1 vers Tour 2", whose move then is no longer legal.
SESSION += [(["alt+a"], "automatic mode again", 2.0, None),
            (["ctrl+Right"] * 3, "the forward step disabled at the end", 2.0, r"Mouvement 15 sur 15"),
            (["alt+m"], "manual mode again", 2.0, None),
            (["space"], "a move button disabled by its move", 2.0,
             r"Disque 1, Tour 1 vers Tour 2\. Coups joués : 1, minimum : 15\.")]

SESSION += [(["ctrl+q"], "quitting", 1.0, None)]


def disc_centre(name):
    """Where a disc is on the screen, as the accessibility layer has it."""
    import pyatspi

    def visit(obj, depth):
        if obj is None or depth > 30:
            return None
        try:
            if obj.name == name and obj.getState().contains(pyatspi.STATE_SHOWING):
                box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                return box.x + box.width // 2, box.y + box.height // 2
            children = list(obj)
        except Exception:
            return None
        for child in children:
            found = visit(child, depth + 1)
            if found:
                return found
        return None

    for app in pyatspi.Registry.getDesktop(0):
        found = visit(app, 0)
        if found:
            return found
    raise RuntimeError(f"no '{name}' showing on the screen")


# The pointer: disc 1, on top of Tour 1, carried a little way (the disc
# leaves its place: it is said picked up), then onto Tour 2, 400 pixels
# further, and let go there.
_carried = {}


def pick_up_disc_1():
    x, y = disc_centre("Disque 1")
    _carried["from"] = (x, y)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "mousedown", "1",
                    "sleep", "0.1", "mousemove", str(x + 10), str(y), "sleep", "0.1",
                    "mousemove", str(x + 40), str(y)], check=True, timeout=10)


def drop_on_tower_2():
    x, y = _carried["from"]
    subprocess.run(["xdotool", "mousemove", str(x + 200), str(y), "sleep", "0.1",
                    "mousemove", str(x + 400), str(y), "sleep", "0.1", "mouseup", "1"],
                   check=True, timeout=10)


# By hand, with the pointer and then the graph of positions: a disc carried
# from Tour 1 to Tour 2; G opens the graph window (the program activates it
# itself) and Orca says the window, then its view, focused; Up reads the
# last of the three neighbours, Down goes round to the first, Enter plays
# it; + zooms (the keypad's is Orca's "read all"), 0 shows it all; Escape
# closes it.
GRAPH_AND_POINTER = [
    (["alt+m"], "manual mode again", 2.0, None),
    ([pick_up_disc_1], "disc 1 picked up with the pointer", 1.5, r"Tour 1 : disque 1 pris\."),
    ([drop_on_tower_2], "disc 1 dropped on Tour 2", 1.5,
     r"Disque 1, Tour 1 vers Tour 2\. Coups joués : 1, minimum : 15\."),
    (["g"], "the graph opened", 2.0, r"^Graphe des positions\."),
    (["Up"], "Up on the graph", 1.5,
     r"Voisin 3 sur 3 : disque 1, Tour 2 vers Tour 3 ; Tour 1 : disques 4, 3, 2\. Tour 2 : vide\. "
     r"Tour 3 : disque 1\. 15 mouvements jusqu'au but, plus loin du but\."),
    (["Down"], "Down on the graph", 1.5,
     r"Voisin 1 sur 3 : disque 2, Tour 1 vers Tour 3 ; Tour 1 : disques 4, 3\. Tour 2 : disque 1\. "
     r"Tour 3 : disque 2\. 13 mouvements jusqu'au but, plus près du but\."),
    (["Return"], "Enter on the graph", 1.5,
     r"Disque 2, Tour 1 vers Tour 3\. Coups joués : 2, minimum : 15\."),
    (["shift+equal"], "+ on the graph", 1.5, r"Zoom 1,3 fois\."),
    (["0"], "0 on the graph", 1.5, r"Vue entière\."),
    (["Escape", focus_main_window], "Escape in the graph window", 2.0, None),
]
SESSION[-1:-1] = GRAPH_AND_POINTER

# The pupil's program: E opens its window, whose editor Orca reads line by
# line; the frame's last line, a letter typed after it, F5 says
# "Exécution…" then the verdict, at its line; F8 takes the cursor there and
# says it (a call is said "hanoi de ..."); Escape closes the window.
PROGRAM = [
    (["e"], "the program window opened", 2.0, r"mon programme"),
    (["ctrl+End", "Up"], "the frame's last line read", 1.5, r"hanoi"),
    (["End", "x"], "a letter typed after it", 1.5, None),
    (["F5"], "the program run", 3.0, r"Exécution… Ligne 13"),
    (["ctrl+Home"], "the cursor at the top", 1.5, None),
    (["F8"], "F8 to the faulty line", 1.5, r"Ligne 13 : hanoi de N, 1, 2, 3x"),
]


def typed(text):
    """Types `text` into the focused control, a character at a time."""
    def type_it():
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=False, timeout=60)
    return type_it


# A correct program of two lines typed over the frame (Orca echoes each
# character, long after it is typed): F5 says it solved the puzzle. Its film in the execution window: Shift+Right opens it on the
# program's first step, then its call; back into the calls in progress and
# the listing, which say their rows at work as they say the procedure's.
PROGRAM += [
    (["ctrl+a", typed("def h(n, s, t, b): n and (h(n - 1, s, b, t), deplace(s, b), h(n - 1, t, s, b))"),
      "Return", typed("h(N, 1, 2, 3)")], "a correct program typed", 8.0, None),
    (["F5"], "the correct program run", 3.0, r"Réussi : les 4 disques sont sur Tour 3 en 15 mouvements"),
    (["Escape", focus_main_window], "the program window closed", 2.0, None),
    (["shift+Right"], "the program's first step", 2.0, r"Ligne 1 : def h\(n, s, t, b\): n and"),
    (["shift+Right"] * 2, "the program's call", 2.0, r"Ligne 1 : appel de h\(n = 4, s = 1, t = 2, b = 3\)\."),
    (["shift+Tab"], "the program's calls in progress reached", 1.5, r"appel 1 sur 1 : h\(n = 4, s = 1, t = 2, b = 3\), ligne 1"),
    (["shift+Tab"], "the program's listing reached", 1.5, r"ligne 1, en cours : def h\(n, s, t, b\)"),
    (["Escape", focus_main_window], "the execution window closed", 2.0, None),
]
SESSION[-1:-1] = PROGRAM

# What Orca must never say: the role of an unnamed layered pane, heard when
# the focus came onto a notebook page.
NEVER_SAID = ["panneau superposé"]
# What Orca must not say after an action: the focus leaving a disabled
# button for the page, "Mode automatique onglet de page", or for anything
# else Orca names.
NOT_SAID_AFTER = {"the forward step disabled at the end": r"onglet|Mode automatique|bouton",
                  "a move button disabled by its move": r"onglet|Mode manuel|bouton"}


def heard_since(transcript, offset):
    """What the speech output module was given since `offset` (in bytes),
    as one line: it may split an utterance into sentences."""
    try:
        with open(transcript, "rb") as source:
            source.seek(offset)
            return normalise(source.read().decode("utf-8", "replace"))
    except OSError:
        return ""


def transcript_size(transcript):
    try:
        with open(transcript, "rb") as source:
            return source.seek(0, 2)
    except OSError:
        return 0


def type_session(presses_file, transcript):
    """Types each action, then leaves Orca its pause, and more, up to 5 s,
    until the expected words reach the speech output module: on a busy
    machine an announcement must not be taken for the next action's."""
    began = []
    for keys, what, pause, expected in SESSION:
        began.append(datetime.datetime.now().isoformat())
        offset = transcript_size(transcript)
        for number, key in enumerate(keys):
            if callable(key):
                key()
            else:
                press(key)
            if number + 1 < len(keys):
                time.sleep(0.4)  # the two keys of one move
        time.sleep(pause)
        if keys and expected and expected != COMBO_VALUE:
            pattern = re.compile(expected)
            deadline = Deadline(5)
            while not pattern.search(heard_since(transcript, offset)) and not deadline.passed():
                time.sleep(0.1)
    with open(presses_file, "w") as out:
        json.dump(began, out)


# A record of Orca's log begins with "HH:MM:SS.ffffff - "; the lines of a
# text with line breaks go on indented by 18 spaces.
_RECORD = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ", re.M)
_SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)?\s*$", re.S)


def utterances(log_text, day):
    """(time, text) of each "SPEECH OUTPUT" record, in order."""
    found = []
    starts = list(_RECORD.finditer(log_text))
    for index, start in enumerate(starts):
        end = starts[index + 1].start() if index + 1 < len(starts) else len(log_text)
        body = log_text[start.end():end]
        # A record's own end: the first line that neither is indented as a
        # continuation nor empty.
        lines = body.split("\n")
        kept = [lines[0]]
        for line in lines[1:]:
            if line.startswith(" " * 18):
                kept.append(line[18:])
            else:
                break
        match = _SPEECH.match("\n".join(kept))
        if not match:
            continue
        hours, minutes, seconds = int(start.group(1)), int(start.group(2)), float(start.group(3))
        when = day + datetime.timedelta(hours=hours, minutes=minutes, seconds=seconds)
        found.append((when, normalise(match.group(1))))
    return found


def said_combo_value(spoken):
    """The drop-down's label and role in one utterance, and its value, 4,
    in that one or one of the two after it."""
    for index, (_, text) in enumerate(spoken):
        if "Nombre de disques" in text and "liste déroulante" in text:
            after = text.split("liste déroulante", 1)[1]
            following = [after] + [t for _, t in spoken[index + 1:index + 3]]
            if any(re.search(r"(^|[^\w])4([^\w]|$)", t) for t in following):
                return True
    return False


def check(log_file, presses_file):
    with open(presses_file) as source:
        began = [datetime.datetime.fromisoformat(t) for t in json.load(source)]
    with open(log_file, encoding="utf-8", errors="replace") as source:
        log_text = source.read()
    day = datetime.datetime.combine(began[0].date(), datetime.time())
    spoken = utterances(log_text, day)
    # A session going over midnight: later times of the small hours.
    spoken = [(when + datetime.timedelta(days=1) if when < began[0] - datetime.timedelta(hours=1)
               else when, text) for when, text in spoken]

    if not spoken:
        print("FAIL: Orca's log has no SPEECH OUTPUT line")
        return 1
    if "SPEECH DISPATCHER: Speaking" not in log_text:
        print("FAIL: Orca logged speech but never sent it to speech-dispatcher")
        return 1

    missing = []
    for number, (keys, what, _, expected) in enumerate(SESSION):
        if expected is None:
            continue
        # What was said from this action on (from the start for what needs
        # no key) until the next action with keys.
        start = began[number] if keys else datetime.datetime.min
        later = [began[n] for n in range(number + 1, len(SESSION)) if SESSION[n][0]]
        end = later[0] if later else None
        said = [(when, text) for when, text in spoken
                if when >= start and (end is None or when < end)]
        if expected == COMBO_VALUE:
            ok = said_combo_value(said)
            shown = f"'{COMBO_VALUE}'"
        else:
            pattern = re.compile(expected, re.S)
            ok = any(pattern.search(text) for _, text in said)
            shown = f"/{expected}/"
        if ok:
            print(f"ok: {what}: Orca said {shown}")
        else:
            missing.append(what)
            print(f"FAIL: {what}: Orca did not say {shown}; it said: "
                  + (" | ".join(text for _, text in said) or "nothing"))
        if what in NOT_SAID_AFTER:
            unwanted = re.compile(NOT_SAID_AFTER[what])
            heard = [text for _, text in said if unwanted.search(text)]
            if heard:
                missing.append(f"{what}: not /{NOT_SAID_AFTER[what]}/")
                print(f"FAIL: {what}: Orca said /{NOT_SAID_AFTER[what]}/: " + " | ".join(heard))
            else:
                print(f"ok: {what}: Orca did not say /{NOT_SAID_AFTER[what]}/")

    for words in NEVER_SAID:
        heard = [text for _, text in spoken if words in text]
        if heard:
            missing.append(f"never '{words}'")
            print(f"FAIL: Orca said '{words}': " + " | ".join(heard))
        else:
            print(f"ok: Orca never said '{words}'")

    print(f"--- all Orca said ({len(spoken)} utterances):")
    for when, text in spoken:
        print(f"  {when.time().isoformat(timespec='milliseconds')}  {text}")
    if missing:
        print(f"{len(missing)} fault(s): " + "; ".join(missing))
        return 1
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "type":
        type_session(argv[2], argv[3])
        return 0
    if len(argv) == 4 and argv[1] == "check":
        return check(argv[2], argv[3])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
