#!/usr/bin/env bash
# Orca, the screen reader itself, from start to close, as a blind user runs
# the program: keys only, Orca's flat review and click keys included. Orca
# runs on an X server, a window manager, a session bus and an accessibility
# bus of the test's own, with a private HOME; what it says is read from its
# debug log (orca_ear.py: a line at a time, no voice). Another client of the
# registry hears every key, as any could. The book's bytes are checked last.
#
# Orca runs one copy per user and its replace option ends the others: this
# test never uses it, and skips while another Orca runs for this user.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v orca >/dev/null || skip "Orca is not installed (package orca)"
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    skip "another Orca runs for this user; Orca runs one copy per user, and this test leaves it alone"
fi

make_workspace
copy_faces
trap 'cleanup; stop_session_bus' EXIT

# Orca listens to the keys of the whole display: the test's own.
start_own_x_server -screen 0 1280x1024x24
start_window_manager
start_accessibility_bus
# Orca itself tells the program that a screen reader runs.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

readonly HEARD=$WORK/orca.log KEYS_HEARD=$WORK/keys.log

start_orca() {
    mkdir -p "$WORK/home"
    HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
        XDG_CACHE_HOME=$WORK/home/.cache LANG=C.UTF-8 \
        "$READER_PYTHON" "$(dirname "$0")/orca_ear.py" "$HEARD" >"$WORK/orca.out" 2>&1 &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -aq "SPEECH OUTPUT: 'Screen reader on" "$HEARD" 2>/dev/null; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "Orca ended: $(cat "$WORK/orca.out")"
        ((SECONDS < deadline)) || fail "Orca did not start within ${WAIT_SECONDS}s: $(cat "$WORK/orca.out")"
        sleep 0.1
    done
}

start_key_listener() {
    KEY_LISTENER_LOG=$KEYS_HEARD "$READER_PYTHON" "$(dirname "$0")/key_listener.py" >"$WORK/listener.out" 2>&1 &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -qs '^listening$' "$WORK/listener.out"; do
        ((SECONDS < deadline)) || fail "the key listener did not start: $(cat "$WORK/listener.out")"
        sleep 0.1
    done
}

# --- what Orca says -------------------------------------------------------------

MARK=0
mark() { MARK=$(wc -l <"$HEARD"); }

# Orca's utterances since the mark, one a line (the first line of each).
said() {
    tail -n +$((MARK + 1)) "$HEARD" | grep -a "SPEECH OUTPUT: '" |
        sed -E "s/^.*SPEECH OUTPUT: '//; s/'[ []*(\{.*)?\$//"
}

hear() {  # hear WHAT PATTERN: Orca says something matching PATTERN (ERE) after the mark
    local deadline=$((SECONDS + WAIT_SECONDS))
    until said | grep -qE -- "$2"; do
        ((SECONDS < deadline)) || fail "Orca did not say $1 (/$2/); it said: $(said | tail -n 15 | paste -sd '|')"
        sleep 0.1
    done
}

# Presses the keys, after a mark: what Orca then says is the answer to them.
press() { mark; xdotool key --delay 80 "$@"; }

# The first thing Orca says after the mark, within SECONDS; fails quietly.
first_said() {  # first_said SECONDS
    local deadline=$((SECONDS + $1)) line
    while ((SECONDS < deadline)); do
        line=$(said | head -n 1)
        if [[ -n "$line" ]]; then
            echo "$line"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Types TEXT into the focused field and waits for Orca's echo of its last
# character (ECHO, when the field echoes something else).
type_text() {  # type_text TEXT [ECHO]
    local echo=${2:-${1: -1}}
    mark
    xdotool type --delay 80 "$1"
    hear "the echo of the last character typed" "^$(sed 's/[][\\.*^$+?(){}|/]/\\&/g' <<<"$echo") ?\$"
}

# Flat review onto WORD: to the top line (Orca's modifier, Insert, with
# KP_Home), down line by line to the line that holds it, then word by word.
review_to() {  # review_to WORD
    local word=$1 line i lines=()
    press KP_Up
    first_said 5 >/dev/null || fail "flat review did not start"
    press Insert+KP_Home
    for ((i = 0; i < 30; i++)); do
        line=$(first_said 5) || fail "flat review found no line holding '$word' in: ${lines[*]}"
        lines+=("[$line]")
        [[ " $line " == *" $word "* ]] && break
        press KP_Page_Up
    done
    for ((i = 0; i < 10; i++)); do
        [[ "$(first_said 5)" == "$word" ]] && return 0
        press KP_Right
    done
    fail "flat review did not reach the word '$word'"
}

# The click key on the reviewed item: one press of a picture button.
click_reviewed() { press KP_Divide; }

# --- the run --------------------------------------------------------------------

start_orca
start_key_listener
write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
mark
start_program
note "the window and the first field"
hear "the first field" "^Тема text\\.\$"

note "a password: only its mask leaves the program"
press Tab Tab Tab Tab
hear "the password field" "^Пароль password text\\.\$"
: >"$KEYS_HEARD"
type_text 's3cR!t' '*'
said | grep -vE '^(\*|left shift) ?$' && fail "Orca said more than the mask while the password was typed"
grep -a "object:text-changed:insert for \\[password text" "$HEARD" | grep -avE '\(([0-9]+), 1, \*\)$' &&
    fail "a text event of the password field carried a character"
grep -E "text='[s3cR!t]'| symbol=(115|51|99|82|33|116) " "$KEYS_HEARD" &&
    fail "the registry heard a key of the password: $(cat "$KEYS_HEARD")"

note "the selected address, the message field's hint, the count line, the entry field's hint"
press Tab
hear "the selected address" "^ann@example\\.org\\.\$"
press Tab
hear "where Send is" "^Button Send is right of this field"
press Tab
hear "the count line" "^Addresses: 3\\.\$"
press Tab
hear "where Add, Find and Delete are" "^Buttons Add, Find and Delete are right of this field"

note "the protocol selector by its name"
press Tab Tab
hear "the protocol selector" "^Протокол editable combo box\\.\$"
press shift+Tab shift+Tab
hear "the entry field" "^e-mail text\\.\$"

note "Add: one new row, heard"
type_text dora@example.org
review_to Add
click_reviewed
hear "the added address" "^notification dora@example\\.org\\.\$"

note "Send, Yes: both log lines heard"
review_to Send
click_reviewed
hear "the question" "^Confirm dialog Начать отправку элемента 3 \\(dora@example\\.org\\)\\?"
press Return
hear "both log lines, and the row sending starts at" \
    "^notification Connected to host\\. dora@example\\.org\\. Disconnected from host\\.\$"

note "Find: the found address heard"
press ctrl+a
type_text bob
review_to Find
click_reviewed
hear "the found address" "^notification bob@example\\.org\\.\$"

note "Delete from the address list: the removed address heard, the reader on a live row"
press shift+Tab shift+Tab shift+Tab
hear "the address list on the found address" "^bob@example\\.org\\.\$"
review_to Delete
click_reviewed
hear "the removed address" "^notification bob@example\\.org\\.\$"
press KP_Enter
hear "where am I: the row the reader is on" "^ann@example\\.org\\.\$"

note "close, with the window manager's key"
press alt+F4
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
