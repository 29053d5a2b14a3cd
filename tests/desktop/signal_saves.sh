#!/usr/bin/env bash
# signal_saves.sh SIGNAL: the end of the session (SIGTERM, SIGHUP) or an
# interrupt (SIGINT, Ctrl+C in a terminal) saves the address book, with what
# the user added, and ends the program with code 0.
source "$(dirname "$0")/lib.sh"
signal=${1:?usage: signal_saves.sh TERM|HUP|INT}
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program

# The signal does not queue behind the clicks, so wait until the list shows
# the new address before sending it.
snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"

kill -s "$signal" "$PROGRAM_PID"
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
