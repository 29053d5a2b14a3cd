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
command -v openbox >/dev/null || skip "openbox is not installed (package openbox)"

make_workspace
copy_faces

SESSION_BUS_PID="" LAUNCHER_PID="" WM_PID=""
stop_helpers() {
    local pid
    # Gone before the next test's window appears, which no manager must take.
    for pid in "$WM_PID" "$LAUNCHER_PID"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    # What says that a window manager runs; the next test finds none.
    if [[ -n "$WM_PID" ]]; then xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true; fi
    # dbus-launch's daemon is not a child of this shell.
    if [[ -n "$SESSION_BUS_PID" ]]; then kill "$SESSION_BUS_PID" 2>/dev/null || true; fi
}
trap 'stop_helpers; cleanup' EXIT

# A window manager, so that the window becomes active and a control that a
# reader focuses really has the keyboard focus, as on any desktop.
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
deadline=$((SECONDS + WAIT_SECONDS))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "openbox did not start: $(cat "$WORK/openbox.log")"
    sleep 0.1
done

# The session bus, then the accessibility bus that the program and the
# reader find through it.
export XDG_RUNTIME_DIR=$WORK/runtime
eval "$(dbus-launch --sh-syntax)"
SESSION_BUS_PID=$DBUS_SESSION_BUS_PID
"$BUS_LAUNCHER" --launch-immediately >"$WORK/bus-launcher.log" 2>&1 &
LAUNCHER_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The third address is Windows-1251 text.
write_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\n'
start_program

WINDOW=$WINDOW "$READER_PYTHON" "$(dirname "$0")/accessibility.py" ||
    fail "the run through the accessibility interface failed; $(shown_windows)"
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\ndora@example.org\r\n'
