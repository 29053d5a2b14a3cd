#!/usr/bin/python3
"""The typical run through the accessibility interface alone, as a screen
reader drives it: every control is found by its role and name on the AT-SPI
bus, read with its interfaces and worked with its actions; no key and no
click reaches the program.

Started by accessibility.sh with the program running on a private session bus
and accessibility bus. WINDOW and REQUEST_CLOSE name the main window and the
window manager's close request, the one step no accessible action offers.
Each step is a row of STEPS: what it proves, and the function that does it.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 30

CAPTION = "  Quenlark (Лабораторная работа №1. Kelvask)"
ADDRESSES_NAME = "Список контактов"
LOG_NAME = "ListLog"
ENTRY_NAME = "e-mail"
HOST_NAME = "Хост"
# The book's third address is Windows-1251 text; the row reads it converted.
BOOK = ["ann@example.org", "bob@example.org", "привет@почта.рф"]
NEW_ADDRESS = "dora@example.org"
HOST = "mailhost.lan"
QUESTION = "Начать отправку элемента 3 (dora@example.org)?\n(Не начинать с 0)"
CONNECTED = "Connected to host" + HOST
DISCONNECTED = "Disconnected from host" + HOST


class Failure(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


# --- the bus -------------------------------------------------------------------

events = []


def name_of(accessible):
    try:
        return accessible.name
    except Exception:  # gone from the bus since
        return None


def on_event(event):
    data = event.any_data
    if not isinstance(data, (str, int)):
        data = name_of(data)
    events.append((event.type, name_of(event.source), event.detail1, data))


def heard(kind, source=None, detail1=None, data=None):
    """Whether an event of this kind (and source name, detail, data) came."""
    return any(t.startswith(kind) and source in (None, s) and detail1 in (None, d) and data in (None, a)
               for t, s, d, a in events)


def last_focus():
    """The name of what the reader heard last that it has the focus."""
    focused = [source for kind, source, _, _ in events if kind.startswith("focus:")]
    return focused[-1] if focused else None


def pump():
    """Delivers the events the bus has sent meanwhile."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(what, probe):
    """Polls `probe` until it gives something true, and returns that."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        pump()
        try:
            found = probe()
        except Exception:  # an object may vanish while it is read
            found = None
        if found:
            return found
        expect(time.monotonic() < deadline, f"no {what} within {WAIT_SECONDS} s")
        time.sleep(0.05)


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "quenlark":
            return application
    return None


def windows(role, name):
    application = program()
    if application is None:
        return []
    return [w for w in application if w is not None and w.getRole() == role and w.name == name]


def still_open(window):
    try:
        return showing(window)
    except Exception:  # the dialog has gone from the bus
        return False


def main_window():
    return wait_until("main window", lambda: next(iter(windows(pyatspi.ROLE_FRAME, CAPTION)), None))


def control(role, name):
    """The main window's control with this role and name; all are its children."""
    matches = [c for c in main_window() if c.getRole() == role and c.name == name]
    expect(len(matches) == 1, f"{len(matches)} controls with role {pyatspi.Role(role)} named {name!r}")
    return matches[0]


def descendant(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRole() == role and (name is None or a.name == name))


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def action_names(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(accessible, name):
    action = accessible.queryAction()
    names = action_names(accessible)
    expect(name in names, f"{accessible.name!r} has no action {name!r}, only {names}")
    expect(action.doAction(names.index(name)), f"{accessible.name!r} refused {name!r}")


def press(button_name):
    do_action(control(pyatspi.ROLE_PUSH_BUTTON, button_name), "Press")


def rows(list_name):
    lst = control(pyatspi.ROLE_LIST, list_name)
    return [lst.getChildAtIndex(i) for i in range(lst.childCount)]


def row_names(list_name):
    return [row.name for row in rows(list_name)]


def selected_rows(list_name):
    return [i for i, row in enumerate(rows(list_name)) if row.getState().contains(pyatspi.STATE_SELECTED)]


def expect_rows(list_name, names, selected):
    wait_until(f"rows {names} in {list_name}", lambda: row_names(list_name) == names)
    expect(selected_rows(list_name) == selected,
           f"{list_name} has rows {selected_rows(list_name)} selected, expected {selected}")
    lst = control(pyatspi.ROLE_LIST, list_name)
    table = lst.queryTable()
    expect(table.nRows == len(names), f"{list_name}'s table counts {table.nRows} rows")
    expect(list(table.getSelectedRows()) == selected,
           f"{list_name}'s table says rows {list(table.getSelectedRows())} are selected")
    for index, row in enumerate(rows(list_name)):
        expect(row.getRole() == pyatspi.ROLE_LIST_ITEM, f"row {index} of {list_name} is a {row.getRoleName()}")
        expect(row.getIndexInParent() == index, f"row {index} of {list_name} says it is {row.getIndexInParent()}")
        text = row.queryText()
        expect(text.getText(0, -1) == names[index], f"row {index} reads {text.getText(0, -1)!r} as text")


def field_text(name):
    return control(pyatspi.ROLE_TEXT, name).queryText().getText(0, -1)


def set_field(name, text):
    field = control(pyatspi.ROLE_TEXT, name)
    expect(field.queryEditableText().setTextContents(text), f"the field {name!r} refused its text")
    wait_until(f"{text!r} in the field {name!r}", lambda: field_text(name) == text)


def dialog_named(title):
    """A dialog of the program: an alert or a dialog window, with its text."""
    def found():
        for role in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
            for window in windows(role, title):
                if showing(window):
                    return window
        return None
    return wait_until(f"window named {title!r}", found)


def dialog_text(window):
    labels = pyatspi.findAllDescendants(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL)
    return [label.name for label in labels if label.name]


def answer(window, button_name):
    button = descendant(window, pyatspi.ROLE_PUSH_BUTTON, button_name)
    expect(button is not None, f"{window.name!r} has no button {button_name!r}")
    do_action(button, "Press")
    title = window.name
    wait_until(f"{title!r} to close", lambda: not still_open(window))


# --- the steps ----------------------------------------------------------------

def main_window_is_a_frame_named_by_its_caption():
    window = main_window()
    expect(window.getRole() == pyatspi.ROLE_FRAME, f"the main window is a {window.getRoleName()}")
    expect(window.name == CAPTION, f"the main window is named {window.name!r}")


PICTURE_BUTTONS = ["Add", "Find", "Delete", "Send"]


def picture_buttons_are_push_buttons_with_a_press_action():
    for name in PICTURE_BUTTONS:
        button = control(pyatspi.ROLE_PUSH_BUTTON, name)
        expect(action_names(button) == ["Press"], f"{name} offers {action_names(button)}")
        expect(showing(button), f"{name} is not showing")
        # They never take the keyboard focus.
        expect(not button.getState().contains(pyatspi.STATE_FOCUSABLE), f"{name} is focusable")


#   caption   showing
LABELS = [
    ("Label1", False),  # wholly under the message field: never seen
    ("*", True),
]


def only_the_labels_a_person_sees_are_showing():
    for caption, seen in LABELS:
        expect(showing(control(pyatspi.ROLE_LABEL, caption)) == seen,
               f"the label {caption!r} is {'not ' if seen else ''}showing")


def the_lists_read_their_rows():
    expect_rows(ADDRESSES_NAME, BOOK, selected=[0])
    expect_rows(LOG_NAME, ["Addresses: 3"], selected=[])


def a_row_is_selected_through_the_table_and_announced():
    lst = control(pyatspi.ROLE_LIST, ADDRESSES_NAME)
    # The reader's user is in the list, as after a Tab to it.
    del events[:]
    expect(lst.queryComponent().grabFocus(), "the address list did not take the focus")
    wait_until("the focus in the address list", lambda: lst.getState().contains(pyatspi.STATE_FOCUSED))
    # Then on its selected row, the last word the reader hears.
    wait_until("the focus on the selected row", lambda: last_focus() == BOOK[0])
    del events[:]
    expect(lst.queryTable().addRowSelection(2), "the list refused to select row 2")
    expect_rows(ADDRESSES_NAME, BOOK, selected=[2])
    for kind, source, detail1 in [("object:state-changed:selected", BOOK[0], 0),
                                  ("object:state-changed:selected", BOOK[2], 1),
                                  ("focus:", BOOK[2], None)]:
        wait_until(f"{kind} {detail1} from {source!r}", lambda: heard(kind, source, detail1))
    expect(last_focus() == BOOK[2], f"the reader's focus is on {last_focus()!r}")


def a_row_is_selected_through_its_action():
    do_action(rows(ADDRESSES_NAME)[1], "Toggle")
    wait_until("row 1 selected", lambda: selected_rows(ADDRESSES_NAME) == [1])


def the_fields_found_by_name_take_text():
    set_field(HOST_NAME, HOST)
    set_field(ENTRY_NAME, NEW_ADDRESS)


def add_appends_the_entry_as_the_selected_row():
    press("Add")
    expect_rows(ADDRESSES_NAME, BOOK + [NEW_ADDRESS], selected=[3])


def send_asks_its_question_and_yes_answers_it():
    del events[:]
    press("Send")
    question = dialog_named("Confirm")
    expect(QUESTION in dialog_text(question), f"the question reads {dialog_text(question)}")
    buttons = [b.name for b in pyatspi.findAllDescendants(question, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)]
    expect(buttons == ["Yes", "No", "Cancel"], f"the question offers {buttons}")
    answer(question, "Yes")


def the_log_announces_and_reads_both_lines():
    expect_rows(LOG_NAME, ["Addresses: 3", CONNECTED, DISCONNECTED], selected=[])
    expect_rows(ADDRESSES_NAME, BOOK + [NEW_ADDRESS], selected=[3])

    for line in (CONNECTED, DISCONNECTED):
        # A new child of the log, holding new text.
        wait_until(f"the log's new child {line!r}",
                   lambda: heard("object:children-changed:add", LOG_NAME, data=line))
        wait_until(f"the new text {line!r}", lambda: heard("object:text-changed:insert", line, data=line))


def delete_returns_the_selected_row_to_the_entry():
    set_field(ENTRY_NAME, "")
    press("Delete")
    wait_until("the deleted address in the e-mail field", lambda: field_text(ENTRY_NAME) == NEW_ADDRESS)
    expect_rows(ADDRESSES_NAME, BOOK, selected=[])


def delete_with_nothing_selected_shows_the_error_box():
    press("Delete")
    box = dialog_named("quenlark")
    expect("List index out of bounds (-1)" in dialog_text(box), f"the error box reads {dialog_text(box)}")
    answer(box, "OK")
    expect_rows(ADDRESSES_NAME, BOOK, selected=[])


def add_puts_the_address_back():
    press("Add")
    expect_rows(ADDRESSES_NAME, BOOK + [NEW_ADDRESS], selected=[3])


def the_window_closes():
    subprocess.run([os.environ["REQUEST_CLOSE"], os.environ["WINDOW"]], check=True)
    wait_until("the program to leave the bus", lambda: program() is None)


STEPS = [
    ("the main window is a frame named by its caption", main_window_is_a_frame_named_by_its_caption),
    ("the picture buttons are push buttons named by their words, with a press action",
     picture_buttons_are_push_buttons_with_a_press_action),
    ("Label1 is not showing, Label2's asterisk is", only_the_labels_a_person_sees_are_showing),
    ("both lists read their rows", the_lists_read_their_rows),
    ("a row is selected through the Table interface, announced and followed",
     a_row_is_selected_through_the_table_and_announced),
    ("a row is selected through its own action", a_row_is_selected_through_its_action),
    ("the host and e-mail fields, found by name, take text", the_fields_found_by_name_take_text),
    ("Add appends the entry as the selected row", add_appends_the_entry_as_the_selected_row),
    ("Send asks its question, read and answered Yes", send_asks_its_question_and_yes_answers_it),
    ("the log announces and reads the connect and disconnect lines", the_log_announces_and_reads_both_lines),
    ("Delete returns the selected row to the e-mail field", delete_returns_the_selected_row_to_the_entry),
    ("Delete with nothing selected shows the error box, read and closed", delete_with_nothing_selected_shows_the_error_box),
    ("Add puts the address back", add_puts_the_address_back),
    ("the window closes on the window manager's request", the_window_closes),
]


def main():
    pyatspi.Registry.registerEventListener(
        on_event, "object:children-changed", "object:text-changed", "object:state-changed", "focus:")
    for what, step in STEPS:
        print(f"-- {what}", flush=True)
        try:
            step()
        except Failure as failure:
            print(f"FAIL: {what}: {failure}", file=sys.stderr)
            return 1
        except Exception as error:  # the bus's own errors: a call timed out, an object went
            print(f"FAIL: {what}: {type(error).__name__}: {error}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
