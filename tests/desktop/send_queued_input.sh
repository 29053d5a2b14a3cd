#!/usr/bin/env bash
# Input that arrives right behind the answer to the Send question reaches
# the main window only once the question has closed, never before the
# connect line is built: the connect line carries the host text as it stood
# when the question was asked. To put the answer and the input in one batch
# for the program, the program is stopped while they are sent and then let
# go: Enter answers Yes, and a middle click on the host field pastes a long
# text from the primary selection.
source "$(dirname "$0")/lib.sh"
require_desktop
require_clipboard
make_workspace
copy_faces
write_book 'ann@example.org\r\n'
start_program

readonly PASTE=WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
printf '%s' "$PASTE" | xclip -quiet -selection primary >/dev/null 2>&1 &
HELPER_PIDS+=($!)
# The connect line without a host ends well inside the log; with the paste
# it reaches its right edge.
readonly SHORT_LINE_END=140

click_control "${SEND_IMAGE[@]}"
wait_for_window "$CONFIRM_NAME" >/dev/null || fail "Send asked no question"
kill -STOP "$PROGRAM_PID"
key Return
move_to_control "${HOST_EDIT[@]}"
xdotool click 2
kill -CONT "$PROGRAM_PID"
wait_until_window_gone "$CONFIRM_NAME"
wait_for_log_lines 3

mapfile -t ends < <(log_line_ends)
note "the log's lines end at ${ends[*]}"
screenshot send_queued_input
((ends[1] < SHORT_LINE_END)) ||
    fail "the connect line ends at ${ends[1]}: input queued behind the answer reached the host field before it was built"
request_close
wait_for_exit
expect_exit_code 0
