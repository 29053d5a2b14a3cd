#!/usr/bin/env bash
# The program in a folder whose name is not valid UTF-8 (Latin-1 "Café", as
# old archives and USB sticks have), started from another working folder:
# the book beside it is read at start (no error box, three addresses) and
# written at close, and nothing is written into the working folder.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

odd=$WORK/$'Caf\xe9'
mkdir "$odd"
mv "$BIN/quenlark" "$odd/"
BIN=$odd
PROGRAM=$BIN/quenlark
BOOK=$BIN/quenlark.txt

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program
! window_is_shown "$ERROR_BOX_NAME" || fail "an error box showed at start; $(shown_windows)"

snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
request_close
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
written=$(find "$CWD" -mindepth 1 -maxdepth 1 ! -name '*.jpg' -printf '%f\n')
[[ -z "$written" ]] || fail "the program wrote into its working folder: $written"
