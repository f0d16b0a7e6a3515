"""What AT-SPI shows a screen reader of the running Pilorine window.

Run by atspi_test.sh, with DISPLAY and the session bus of the program set.
Checks, typing on the keyboard as a pupil would:
  - every focusable object showing on each page (start, manual after Alt+M,
    automatic after Alt+A) has a name, and so has every object Tab takes
    the focus to;
  - the disc-count drop-down is named "Nombre de disques", and so is its
    list, and holds 4, read the way Orca reads a combo box's value;
  - no unnamed layered pane is shown around the mode pages;
  - the keys that change the game, or ask about it, make an object of role
    notification show itself with the expected French sentence as its name;
  - in the execution window, coming into a list says its row at work, and
    no step of the replay moves the focus.
Prints each fault and exits 1 if there is any.
"""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

from a11y_common import ANNOUNCEMENTS, MODE_NAMES, Deadline, normalise, press

APP_NAME = "Pilorine"
WINDOW_TITLE = "Pilorine"

failures = []
context = GLib.MainContext.default()
events = []          # every event heard, in order, as dicts
current_focus = [None]


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def pump(seconds, until=None):
    """Lets AT-SPI deliver its events for up to `seconds`, stopping early
    once `until()` is true; returns whether it is."""
    deadline = Deadline(seconds)
    while True:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        if deadline.passed():
            return False
        time.sleep(0.01)


def safe(read, default=None):
    try:
        return read()
    except Exception:  # an object gone while being read
        return default


def describe(obj):
    """"page tab list > page tab ''" : the object's role and name under its
    parents' roles, enough to find it in the window."""
    parts = []
    node = obj
    while node is not None and len(parts) < 6:
        role = safe(node.getRoleName, "?")
        if role in ("application", "frame"):
            break
        parts.append(role)
        node = safe(lambda: node.parent)
    chain = " > ".join(reversed(parts[1:]))
    name = safe(lambda: obj.name, "?")
    return f"{safe(obj.getRoleName, '?')} {name!r}" + (f" (in {chain})" if chain else "")


def key_of(obj):
    return safe(lambda: obj.path)


def on_event(event):
    source = event.source
    record = {
        "type": event.type,
        "detail1": event.detail1,
        "source": source,
        "role": safe(source.getRole),
        "name": safe(lambda: source.name, ""),
    }
    events.append(record)
    if (event.type.startswith("object:state-changed:focused") and event.detail1) \
            or event.type.startswith("focus:"):
        current_focus[0] = source


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        if safe(lambda: app.name) == APP_NAME:
            return app
        for window in app:
            if window is not None and safe(lambda: window.name) == WINDOW_TITLE:
                return app
    return None


def shown_objects(app):
    """Every object showing on screen: showing itself and under parents
    that all show (Qt marks the items of a closed drop-down list as
    showing)."""
    found = []

    def visit(obj, depth):
        if obj is None or depth > 40 or len(found) > 5000:
            return
        states = safe(obj.getState)
        if states is None or not states.contains(pyatspi.STATE_SHOWING):
            return
        found.append(obj)
        for child in safe(lambda: list(obj), []):
            visit(child, depth + 1)

    for window in safe(lambda: list(app), []):
        visit(window, 0)
    return found


def check_showing_focusables_named(app, page):
    for obj in shown_objects(app):
        states = safe(obj.getState)
        if states is not None and states.contains(pyatspi.STATE_FOCUSABLE) \
                and not normalise(safe(lambda: obj.name, "")):
            fail(f"{page}: a focusable object on screen has no name: {describe(obj)}")


def check_focus_named(page, when, reported):
    focus = current_focus[0]
    if focus is None:
        fail(f"{page}: no object has the focus {when}")
        return
    if not normalise(safe(lambda: focus.name, "")) and key_of(focus) not in reported:
        reported.add(key_of(focus))
        fail(f"{page}: the focus {when} is on an unnamed {describe(focus)}")


def walk_focus_with_tab(page, most=40):
    """Presses Tab until the focus comes back where it started, checking each
    object it lands on."""
    reported = set()
    check_focus_named(page, "on arrival", reported)
    start = key_of(current_focus[0])
    previous = start
    for count in range(1, most + 1):
        heard = len(events)
        press("Tab", hold=0.05)
        pump(1.0, until=lambda: any(
            e["type"].startswith(("object:state-changed:focused", "focus:"))
            for e in events[heard:]))
        pump(0.05)
        now = key_of(current_focus[0])
        check_focus_named(page, f"after {count} Tab", reported)
        if now == start:
            print(f"{page}: Tab visits {count} objects and comes back", flush=True)
            return
        if now == previous:
            print(f"note: {page}: Tab did not move the focus from "
                  f"{describe(current_focus[0])}", flush=True)
            return
        previous = now
    print(f"note: {page}: the focus had not come back after {most} Tab", flush=True)


def combo_value(combo):
    """The value Orca 43 speaks for a combo box (getComboBoxValue): the one
    selected child of the combo box or of its list, else its text."""
    if safe(lambda: combo.childCount, 0):
        for holder in (combo, safe(lambda: combo[0])):
            if holder is None:
                continue
            selection = safe(holder.querySelection)
            if selection is not None and safe(lambda: selection.nSelectedChildren) == 1:
                return safe(lambda: selection.getSelectedChild(0).name)
    text = safe(combo.queryText)
    if text is not None:
        return safe(lambda: text.getText(0, text.characterCount))
    return None


def check_disc_count(app):
    combos = [o for o in shown_objects(app) if safe(o.getRole) == pyatspi.ROLE_COMBO_BOX]
    named = [c for c in combos if normalise(safe(lambda: c.name, "")) == "Nombre de disques"]
    if not named:
        fail("no combo box on screen is named 'Nombre de disques'; combo boxes: "
             + (", ".join(describe(c) for c in combos) or "none"))
        return
    value = combo_value(named[0])
    if normalise(value) != "4":
        fail(f"the combo box 'Nombre de disques' exposes the value {value!r}, not '4' "
             "(Orca reads it from the selected child of the box or of its list, "
             "or from its text)")
    # The list a screen reader announces as it opens.
    popup = safe(lambda: named[0][0])
    if popup is None or normalise(safe(lambda: popup.name, "")) != "Nombre de disques":
        fail("the combo box's list is not named 'Nombre de disques': "
             + (describe(popup) if popup is not None else "no list"))


def check_no_unnamed_layered_pane(app, page):
    """Orca says "panneau superposé" for an unnamed layered pane around the
    focus: the notebook's pages must not sit in one."""
    for obj in shown_objects(app):
        if safe(obj.getRole) == pyatspi.ROLE_LAYERED_PANE and not normalise(safe(lambda: obj.name, "")):
            fail(f"{page}: an unnamed layered pane is shown: {describe(obj)}")


def is_notification_shown(event):
    return event["type"].startswith("object:state-changed:showing") \
        and event["detail1"] == 1 and event["role"] == pyatspi.ROLE_NOTIFICATION


def check_announcement(keys, what, expected):
    heard = len(events)
    for key in keys:
        press(key)
        pump(0.3)
    if expected is None:
        pump(0.5)
        return
    pattern = re.compile(expected, re.S)
    matches = lambda: any(is_notification_shown(e) and pattern.match(normalise(e["name"]))
                          for e in events[heard:])
    if pump(3.0, until=matches):
        pump(0.5)
        return
    shown = [normalise(e["name"]) for e in events[heard:] if is_notification_shown(e)]
    if shown:
        fail(f"{what}: the notifications shown were {shown!r}; expected one beginning "
             f"like /{expected}/")
    else:
        fail(f"{what}: no object of role notification showed itself "
             f"(expected a name beginning like /{expected}/)")


def find_named(root, role, name, depth=0):
    """The first object under `root` with this role and name."""
    if root is None or depth > 30:
        return None
    if safe(root.getRole) == role and normalise(safe(lambda: root.name, "")) == name:
        return root
    for child in safe(lambda: list(root), []):
        found = find_named(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def check_execution_window(app):
    """The execution view, docked in the window, is a panel named by its
    title; its tree shows its header and says of each call whether it is
    done, under way or to come."""
    button = find_named(app, pyatspi.ROLE_PUSH_BUTTON, "Exécution pas à pas")
    if button is None:
        fail("no button 'Exécution pas à pas' on the automatic page")
        return
    safe(lambda: button.queryAction().doAction(0))
    title = "Pilorine — exécution de hanoi"
    window = None
    deadline = Deadline(5)
    while window is None and not deadline.passed():
        pump(0.3)
        window = find_named(app, pyatspi.ROLE_PANEL, title)
    if window is None:
        fail(f"no panel named {title!r} appeared")
        return
    # Its dock (a frame of the toolkit's, named as the view) is in the
    # program's window.
    frame, chain = window, []
    while frame is not None and not (safe(frame.getRole) == pyatspi.ROLE_FRAME
                                     and normalise(safe(lambda: frame.name, "")) == WINDOW_TITLE):
        chain.append(f"{safe(frame.getRoleName, '?')} {normalise(safe(lambda: frame.name, ''))!r}")
        frame = safe(lambda: frame.parent)
    if frame is None:
        fail(f"the execution view is not in the window {WINDOW_TITLE!r}: {chain}")
    # From the replay's start (Home, with the focus on the view's next
    # step), eight moves on: the move of disc 4, hanoi(3, 1, 3, 2) has
    # returned, hanoi(3, 2, 1, 3) is to come. (Nothing is looked up before:
    # a client keeps what it read of a row.)
    press("Home")
    pump(0.2)
    for _ in range(8):
        press("Right")
        pump(0.2)
    pump(1.0)
    # Each row says its call as it is spoken, and its depth.
    expected = {"hanoi de 4, 1, 2, 3, niveau 1": "en cours", "hanoi de 3, 1, 3, 2, niveau 2": "terminé",
                "hanoi de 3, 2, 1, 3, niveau 2": "à venir"}
    for name, state in expected.items():
        cell = find_named(window, pyatspi.ROLE_TREE_ITEM, name) or find_named(window, pyatspi.ROLE_TABLE_CELL, name)
        if cell is None:
            fail(f"no row {name!r} in the tree of calls")
            continue
        said = normalise(safe(lambda: cell.description, ""))
        if said != state:
            fail(f"the row {name!r} says {said!r}, not {state!r}")
    for obj in shown_objects(app):
        if safe(obj.getRole) in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER) \
                and not normalise(safe(lambda: obj.name, "")):
            fail("a column header without a name is shown: " + describe(obj))


def is_focus_move(event):
    return (event["type"].startswith("object:state-changed:focused") and event["detail1"]) \
        or event["type"].startswith("focus:")


def press_and_listen(key, seconds=1.0):
    """The events heard while `key` is pressed and for `seconds` after."""
    heard = len(events)
    press(key)
    pump(seconds)
    return events[heard:]


def last_focus(heard):
    moves = [e for e in heard if is_focus_move(e)]
    return moves[-1] if moves else None


def said_focus(event):
    return f"{safe(event['source'].getRoleName, '?')} {event['name']!r}" if event else "nothing"


def check_rows_said_in_execution_window():
    """In the execution window, coming into the calls in progress or the
    listing, the focus ends on the row at work, which says what it is; and
    no step of the replay moves the focus, wherever it is: neither a step
    with the focus in the calls in progress (which loses rows), nor Enter on
    a row of the tree, nor the instruction player with the focus in the
    tree (its focus events were read instead of the step's announcement)."""
    # The window is open after move 8, the focus on the next instruction.
    # One move back: four calls in progress, the innermost hanoi(1, ...).
    press_and_listen("Left")
    # Back through the step buttons and the tree to the calls in progress.
    coming = None
    for _ in range(4):
        heard = press_and_listen("shift+Tab")
        coming = last_focus(heard)
        if coming and coming["name"] and ("Appels en cours" in coming["name"]
                                          or coming["name"].startswith("appel ")):
            break
    if coming is None or not re.match(r"appel (\d+) sur \1 : hanoi de n = 1\b", normalise(coming["name"])):
        fail("coming into the calls in progress, the focus ends on "
             f"{said_focus(coming)}, not on the innermost call 'appel 4 sur 4 : hanoi de n = 1, ...'")
    # A move back there: the innermost call has returned, its row goes.
    heard = press_and_listen("Left", 1.5)
    moved = [said_focus(e) for e in heard if is_focus_move(e)]
    if moved:
        fail(f"a move back with the focus in the calls in progress moved the focus: {moved}")
    if not any(is_notification_shown(e) and normalise(e["name"]).startswith("Mouvement 6 sur 15") for e in heard):
        fail("a move back with the focus in the calls in progress was not announced")
    coming = last_focus(press_and_listen("shift+Tab"))
    if coming is None or not re.match(r"ligne \d+, (en cours|retour) : ", normalise(coming["name"])):
        fail(f"coming into the listing, the focus ends on {said_focus(coming)}, "
             "not on its line at work ('ligne ..., en cours : ...')")
    # Through the calls in progress, its cursor on the innermost call, into
    # the tree; up to the row of move 4, whose call is one level up.
    press_and_listen("Tab")
    press_and_listen("Tab")
    row = None
    for _ in range(6):
        row = last_focus(press_and_listen("Up", 0.6))
        if row and normalise(row["name"]).startswith("Mouvement 4 :"):
            break
    if row is None or not normalise(row["name"]).startswith("Mouvement 4 :"):
        fail(f"the tree's row of move 4 was not reached with Up: {said_focus(row)}")
        return
    heard = press_and_listen("Return", 1.5)
    moved = [said_focus(e) for e in heard if is_focus_move(e)]
    if moved:
        fail(f"Enter on a move in the tree moved the focus: {moved}")
    if not any(is_notification_shown(e) for e in heard):
        fail("Enter on a move in the tree was not announced")
    # The instruction player, with the focus in the tree, a few steps. At
    # its normal speed, too fast for each line to be said, its start says
    # so; its pause then says where it stopped.
    heard = press_and_listen("p", 2.5)
    heard += press_and_listen("p", 0.5)
    moved = [said_focus(e) for e in heard
             if is_focus_move(e) or e["type"].startswith("object:state-changed:selected")]
    said = [normalise(e["name"]) for e in heard if is_notification_shown(e)]
    if moved:
        fail(f"the instruction player, with the focus in the tree, moved the focus or the selection: {moved}")
    if not any(t.startswith("Lecture des instructions, vitesse normale") for t in said):
        fail(f"the instruction player, with the focus in the tree, did not say its start: {said}")
    if not any(t.startswith("Pause") for t in said):
        fail(f"the instruction player, with the focus in the tree, did not say its pause: {said}")


def main():
    app = None
    deadline = Deadline(20)
    while app is None and not deadline.passed():
        app = find_application()
        if app is None:
            time.sleep(0.2)
    if app is None:
        print(f"FAIL: no application named {APP_NAME!r} on the accessibility bus")
        return 1

    for kind in ("object:state-changed:focused", "focus:",
                 "object:state-changed:showing", "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(on_event, kind)

    # The focus the window starts with, found by its state.
    pump(0.5)
    if current_focus[0] is None:
        for obj in shown_objects(app):
            if safe(lambda: obj.getState().contains(pyatspi.STATE_FOCUSED)) \
                    and safe(obj.getRole) != pyatspi.ROLE_PAGE_TAB:
                current_focus[0] = obj
                break

    check_disc_count(app)
    check_showing_focusables_named(app, "start page")
    walk_focus_with_tab("start page")

    for mode_key, keys, what, expected in ANNOUNCEMENTS:
        if mode_key:
            page = MODE_NAMES[mode_key].replace("mode", "page")
            heard = len(events)
            press(mode_key)
            pump(1.5, until=lambda: any(e["type"].startswith("object:state-changed:focused")
                                        for e in events[heard:]))
            pump(0.3)
            check_showing_focusables_named(app, page)
            check_no_unnamed_layered_pane(app, page)
        check_announcement(keys, what, expected)
    # The Tab walks last, so that the game above starts from where the mode
    # key leaves it.
    for mode_key, mode in MODE_NAMES.items():
        page = mode.replace("mode", "page")
        heard = len(events)
        press(mode_key)
        pump(1.5, until=lambda: any(e["type"].startswith("object:state-changed:focused")
                                    for e in events[heard:]))
        pump(0.3)
        walk_focus_with_tab(page)

    check_execution_window(app)
    check_rows_said_in_execution_window()

    notifications = sum(1 for e in events if is_notification_shown(e))
    print(f"{len(events)} events heard, {notifications} notifications shown", flush=True)
    press("ctrl+q")
    if failures:
        print(f"{len(failures)} fault(s) found")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
