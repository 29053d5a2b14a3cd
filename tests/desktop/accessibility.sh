#!/usr/bin/env bash
# A screen reader can do everything a sighted user does: the typical run
# done through the accessibility interface alone (accessibility.py, with the
# screen readers' own library), on a private session bus and accessibility
# bus on this display. The book then holds what the run left in it.
source "$(dirname "$0")/lib.sh"
require_desktop

readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
readonly READER_PYTHON=/usr/bin/python3   # the system's, where python3-pyatspi lives
command -v dbus-launch >/dev/null || skip "dbus-launch is not installed (package dbus-x11)"
[[ -x "$BUS_LAUNCHER" ]] || skip "$BUS_LAUNCHER is missing (package at-spi2-core)"
"$READER_PYTHON" -c 'import pyatspi' 2>/dev/null ||
    skip "the pyatspi library is missing (package python3-pyatspi)"

make_workspace
copy_faces

# The window manager and the bus launcher end with the test's other helpers,
# before the next test's window appears, which no manager must take;
# dbus-launch's daemon is not a child of this shell.
SESSION_BUS_PID=""
stop_session_bus() {
    if [[ -n "$SESSION_BUS_PID" ]]; then kill "$SESSION_BUS_PID" 2>/dev/null || true; fi
}
trap 'cleanup; stop_session_bus' EXIT

# A window manager, so that the window becomes active and a control that a
# reader focuses really has the keyboard focus, as on any desktop.
start_window_manager

# The session bus, then the accessibility bus that the program and the
# reader find through it.
export XDG_RUNTIME_DIR=$WORK/runtime
eval "$(dbus-launch --sh-syntax)"
SESSION_BUS_PID=$DBUS_SESSION_BUS_PID
"$BUS_LAUNCHER" --launch-immediately >"$WORK/bus-launcher.log" 2>&1 &
HELPER_PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The third address is Windows-1251 text.
write_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\n'
start_program

WINDOW=$WINDOW "$READER_PYTHON" "$(dirname "$0")/accessibility.py" ||
    fail "the run through the accessibility interface failed; $(shown_windows)"
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\ndora@example.org\r\n'
