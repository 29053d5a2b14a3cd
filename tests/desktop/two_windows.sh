#!/usr/bin/env bash
# two_windows.sh close|TERM: two copies of the program in the same folder,
# as a person who starts it twice has them (the second window opens exactly
# over the first, so it is moved aside), an address added in each with real
# keys and clicks. The first closes: the book holds its list. The second then
# ends, by its close box (close) or by the end of the session (TERM): the
# book holds the second's list, the first's book is kept beside it, and the
# program says where, in a box titled like its other messages or, at the
# end of the session, on standard error. Both end with exit code 0; no
# address is lost.
source "$(dirname "$0")/lib.sh"
ending=${1:?usage: two_windows.sh close|TERM}
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'

# Each copy writes its standard output and error into a folder of its own.
TOP=$WORK
declare -A PID WIN
trap 'kill -KILL "${PID[first]:-}" "${PID[second]:-}" 2>/dev/null || true; WORK=$TOP; cleanup' EXIT

start_copy() {  # start_copy NAME
    WORK=$TOP/$1
    mkdir -p "$WORK/runtime"
    chmod 700 "$WORK/runtime"
    start_program
    PID[$1]=$PROGRAM_PID
    WIN[$1]=$WINDOW
}

# Points the shared steps (clicks, keys, waits) at one copy's window.
use_copy() {  # use_copy NAME
    WORK=$TOP/$1
    PROGRAM_PID=${PID[$1]}
    WINDOW=${WIN[$1]}
    local geometry
    geometry=$(xwininfo -id "$WINDOW")
    ORIGIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
    ORIGIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
}

add_address() {  # add_address TEXT
    snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
    type_into "$1" "${NAME_EDIT[@]}"
    click_control "${ADD_IMAGE[@]}"
    wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
}

start_copy first
start_copy second
xdotool windowmove "${WIN[second]}" 0 500
use_copy second
((ORIGIN_Y >= 431)) || fail "the second window did not move aside (its top is at $ORIGIN_Y)"

use_copy first
add_address 'dora@example.org'
use_copy second
add_address 'eve@example.org'

use_copy first
request_close
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
PID[first]=""

use_copy second
case $ending in
close)
    request_close
    # Says where the first copy's book was kept.
    wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "the close said nothing of the book it kept"
    screenshot two_windows_kept_book root
    key Return
    ;;
TERM)
    kill -s TERM "$PROGRAM_PID"
    ;;
*) fail "unknown ending '$ending'" ;;
esac
wait_for_exit
expect_exit_code 0
PID[second]=""

expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\neve@example.org\r\n'
mapfile -t kept < <(find "$BIN" -mindepth 1 -maxdepth 1 ! -name quenlark ! -name quenlark.txt -printf '%f\n')
[[ ${#kept[@]} == 1 && ${kept[0]} =~ ^quenlark\.kept-[0-9]{8}-[0-9]{6}\.txt$ ]] ||
    fail "expected one kept book beside the book, found: ${kept[*]:-nothing}"
cmp -s "$BIN/${kept[0]}" <(printf 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n') ||
    fail "the kept book does not hold the first window's list: $(od -c "$BIN/${kept[0]}")"
warning="quenlark: The address book \"$BOOK\" held addresses this window had not read. They were kept in \"$BIN/${kept[0]}\", and the book now holds the window's list."
if [[ $ending == TERM ]]; then
    grep -Fxq "$warning" "$WORK/stderr" || fail "standard error does not say where the book was kept"
else
    [[ ! -s "$WORK/stderr" ]] || fail "the close box path wrote to standard error"
fi
