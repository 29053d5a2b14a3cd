#!/usr/bin/env bash
# A screen reader can do everything a sighted user does: the typical run
# done through the accessibility interface alone (accessibility.py, with the
# screen readers' own library), on a private session bus and accessibility
# bus on this display. The book then holds what the run left in it.
source "$(dirname "$0")/lib.sh"
require_desktop

make_workspace
copy_faces

# The window manager and the bus launcher end with the test's other helpers,
# before the next test's window appears, which no manager must take.
trap 'cleanup; stop_session_bus' EXIT

# A window manager, so that the window becomes active and a control that a
# reader focuses really has the keyboard focus, as on any desktop.
start_window_manager

start_accessibility_bus

# The third address is Windows-1251 text.
write_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\n'
start_program

WINDOW=$WINDOW "$READER_PYTHON" "$(dirname "$0")/accessibility.py" ||
    fail "the run through the accessibility interface failed; $(shown_windows)"
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\ndora@example.org\r\n'
