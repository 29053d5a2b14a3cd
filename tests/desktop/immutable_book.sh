#!/usr/bin/env bash
# A close that cannot save (the book is immutable) shows the error box and
# leaves the window open with the list intact; once the book can be written
# again, the next close saves it and ends the program, leaving no stray file.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
make_book_immutable
start_program

type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
request_close
# Says: Cannot create file "<book>". Operation not permitted.
wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "no error box for the failed save"
screenshot immutable_book_error root
key Return
wait_until_window_gone "$ERROR_BOX_NAME"
program_is_running || fail "the program ended although the save failed"
window_is_shown "$MAIN_WINDOW_NAME" || fail "the window closed although the save failed"
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'

# The window goes on working with the list it had.
type_into 'eve@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
chattr -i "$BOOK"
request_close
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\neve@example.org\r\n'
leftovers=$(ls -A "$BIN")
[[ "$leftovers" == $'quenlark\nquenlark.txt' ]] || fail "stray files beside the book: $leftovers"
