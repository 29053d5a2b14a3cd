#!/usr/bin/env bash
# Started in a working folder without the button faces: a press on Add
# reports the missing press face in the error box, titled with the
# application title, and does not add; the window goes on and closes
# normally, saving the unchanged list.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program

type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
# Says: Cannot open file "<working folder>/add_down.jpg". No such file or directory.
wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "no error box for the missing face"
screenshot missing_faces_error root
key Return
wait_until_window_gone "$ERROR_BOX_NAME"

program_is_running || fail "the program ended after the error"
request_close
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
