#!/usr/bin/env bash
# Which mouse presses and releases reach the picture buttons, done with the
# real pointer:
#  - a left press on Send dragged off the button and released elsewhere still
#    runs Send (the question comes; Escape cancels it and nothing is logged);
#  - a right press on Send released over the skin does not run Send;
#  - a double click on Add appends the text of the name field twice;
#  - a right press on the skin released over Send runs Send.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program

note "left press on Send, released over the skin"
move_to_control "${SEND_IMAGE[@]}"
xdotool mousedown 1
move_to "${SKIN_POINT[@]}"
xdotool mouseup 1
wait_for_window "$CONFIRM_NAME" >/dev/null || fail "a left release off the button did not run Send"
key Escape
wait_until_window_gone "$CONFIRM_NAME"

note "right press on Send, released over the skin"
move_to_control "${SEND_IMAGE[@]}"
xdotool mousedown 3
move_to "${SKIN_POINT[@]}"
xdotool mouseup 3

note "double click on Add"
snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
type_into 'dora@example.org' "${NAME_EDIT[@]}"
move_to_control "${ADD_IMAGE[@]}"
xdotool click --repeat 2 --delay 80 1
# Had the right release run Send, its question would hold the window and
# the list would never change.
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
! window_is_shown "$CONFIRM_NAME" || fail "a right release over the skin ran Send"
# Everything the two Send attempts did is on screen by now: the log still
# holds only the count line.
expect_log_lines 1

note "right press on the skin, released over Send"
move_to "${SKIN_POINT[@]}"
xdotool mousedown 3
move_to_control "${SEND_IMAGE[@]}"
xdotool mouseup 3
wait_for_window "$CONFIRM_NAME" >/dev/null || fail "a right release over Send did not run Send"
key y
wait_until_window_gone "$CONFIRM_NAME"
wait_for_log_lines 3

request_close
wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\ndora@example.org\r\n'
