#!/usr/bin/env bash
# A typical run, as a person does it: three addresses at start, one more
# typed and added, Send pressed and released and answered Yes, the window
# closed; the book then holds all four, in order, each ended by CR LF.
# The picture of the window taken just before the close is kept as an
# artefact (the README shows a copy of it).
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program

type_into 'mailhost.lan' "${HOST_EDIT[@]}"
type_into 'dora@example.org' "${NAME_EDIT[@]}"
click_control "${ADD_IMAGE[@]}"
click_control "${SEND_IMAGE[@]}"
wait_for_window "$CONFIRM_NAME" >/dev/null || fail "Send asked no question"
key y
wait_until_window_gone "$CONFIRM_NAME"
# The count line, then the connect and the disconnect line.
wait_for_log_lines 3

screenshot typical_run
request_close
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
