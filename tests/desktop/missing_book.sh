#!/usr/bin/env bash
# Started without its address book (the program reads the book on a second
# thread while it builds its window): the error box comes first, while no
# main window is shown; after OK the window opens with an empty list and an
# empty log, and the close creates the book with what was added meanwhile.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

launch_program
# Says: Cannot open file "<book>". No such file or directory.
wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "no error box for the missing book"
window_is_shown "$MAIN_WINDOW_NAME" && fail "the main window showed before the error box was answered"
screenshot missing_book_error root
key Return
wait_until_window_gone "$ERROR_BOX_NAME"
await_main_window

type_into 'ann@example.org' "${NAME_EDIT[@]}"
snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
click_control "${ADD_IMAGE[@]}"
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
# By now the window has painted all it had: no count line.
expect_log_lines 0
request_close
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\n'
