#!/usr/bin/env bash
# The end of the session (SIGTERM) when the book cannot be written: the
# program says so on standard error, with the same text the error box would
# show, and ends with a non-zero exit code of its own (not death by the
# signal); the book keeps its old text.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
make_book_immutable
start_program

snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"

kill -s TERM "$PROGRAM_PID"
wait_for_exit

expect_exit_code 1  # the program's own code for a save that failed at the end of the session
grep -Fxq "quenlark: Cannot create file \"$BOOK\". Operation not permitted." "$WORK/stderr" ||
    fail "standard error does not report the failed save"
chattr -i "$BOOK"
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
