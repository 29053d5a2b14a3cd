#!/usr/bin/env bash
# signal_saves.sh SIGNAL [DIALOG]: the end of the session (SIGTERM, SIGHUP) or
# an interrupt (SIGINT, Ctrl+C in a terminal) saves the address book, with
# what the user added, and ends the program with code 0. With DIALOG the
# signal comes while a modal dialog is open: the Send question
# (send_question), which the end answers with Cancel, or the standard error
# box (error_box); the dialog ends with the program.
source "$(dirname "$0")/lib.sh"
signal=${1:?usage: signal_saves.sh TERM|HUP|INT [send_question|error_box]}
dialog=${2:-}
require_desktop
make_workspace
copy_faces

# Presses a picture button and waits until the list shows what it did.
press_for_list() {  # press_for_list LEFT TOP WIDTH HEIGHT
    snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
    click_control "$@"
    wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
}

write_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
start_program

# The signal does not queue behind the clicks, so wait until the list shows
# the new address before sending it.
type_into 'dora@example.org' "${NAME_EDIT[@]}"
press_for_list "${ADD_IMAGE[@]}"

case "$dialog" in
    "") ;;
    send_question)
        click_control "${SEND_IMAGE[@]}"
        wait_for_window "$CONFIRM_NAME" >/dev/null || fail "Send asked no question"
        ;;
    error_box)
        # dora added twice and the second taken out again leaves nothing
        # selected; Delete then has nothing to take.
        press_for_list "${ADD_IMAGE[@]}"
        press_for_list "${DELETE_IMAGE[@]}"
        click_control "${DELETE_IMAGE[@]}"
        wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "Delete with nothing selected showed no error box"
        ;;
    *) fail "unknown dialog '$dialog'" ;;
esac

kill -s "$signal" "$PROGRAM_PID"
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\ncid@example.org\r\ndora@example.org\r\n'
