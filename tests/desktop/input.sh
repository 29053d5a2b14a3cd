#!/usr/bin/env bash
# input.sh CASE [ARGS...]: every way a person puts input into the window,
# done with real keys and clicks (xdotool) on a real X server, one case a
# run, each on a fresh program. What the window then holds is read back
# through real clients too: the clipboard (xclip), the address book written
# at close, and the pixels on screen. CMakeLists.txt lists the cases with
# their arguments; a case is the function case_CASE below.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"
require_desktop
require_clipboard
make_workspace
trap 'stop_clipboard_owner; cleanup' EXIT
copy_faces

readonly THREE='ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'

# --- shared steps ------------------------------------------------------------

# Runs Send and answers its question with KEY; waits until the log shows
# LINES lines.
send_answered() {  # send_answered KEY LINES
    click_control "${SEND_IMAGE[@]}"
    wait_for_window "$CONFIRM_NAME" >/dev/null || fail "Send asked no question"
    key "$1"
    wait_until_window_gone "$CONFIRM_NAME"
    wait_for_log_lines "$2"
}

# The protocol selector decides the wording of the disconnect line. The
# first Send, with the selector as it starts (SMTP), gives the line that
# begins "Disconnected from host"; run it before anything touches the
# selector, then expect_disconnect_wording after the second Send.
send_with_the_starting_protocol() {
    send_answered y 3
    log_row "$WORK/from-line.ppm" 2
}

expect_disconnect_wording() {  # expect_disconnect_wording from|to
    send_answered y 5
    log_row "$WORK/last-line.ppm" 4
    local same=no
    cmp -s "$WORK/from-line.ppm" "$WORK/last-line.ppm" && same=yes
    case "$1" in
    from) [[ $same == yes ]] || fail "the disconnect line does not read \"Disconnected from host\"" ;;
    to)
        [[ $same == no ]] || fail "the disconnect line reads \"Disconnected from host\", expected \"Disconnected to host\""
        (($(ink_end "$WORK/last-line.ppm") < $(ink_end "$WORK/from-line.ppm"))) ||
            fail "the disconnect line is not the shorter \"Disconnected to host\""
        ;;
    esac
}

expect_selector_text() { expect_text_at "the protocol selector" "${COMBO_TEXT_POINT[@]}" "$@"; }

# The selected address, read as Delete puts it into the e-mail field.
expect_selected_address() {  # expect_selected_address ADDRESS
    click_control "${DELETE_IMAGE[@]}"
    expect_field_text "the e-mail field, after Delete," "${NAME_EDIT[@]}" '%s' "$1"
}

# --- the cases -----------------------------------------------------------------

# Each one-line field takes what is typed into it, Cyrillic included; the
# address typed into the e-mail field reaches the book as Windows-1251 bytes.
# The Cyrillic letters are put on keys of their own, on a server of the
# test's own.
case_typing_fields() {
    start_own_x_server_at_dpi 96
    write_book 'ann@example.org\r\n'
    start_program
    local -A typed=(
        [SUBJECT_EDIT]='Тема: test 1'
        [FROM_EDIT]='Отправитель <me@example.org>'
        [HOST_EDIT]='mail.example.org'
        [LOGIN_EDIT]='Логин_42'
        [PORT_EDIT]='25'
        [NAME_EDIT]='при@мер.рф'
    )
    add_keys_for "${typed[@]}"
    local field
    for field in "${!typed[@]}"; do
        local -n rect=$field
        type_into "${typed[$field]}" "${rect[@]}"
    done
    for field in "${!typed[@]}"; do
        local -n rect=$field
        expect_field_text "$field" "${rect[@]}" '%s' "${typed[$field]}"
    done
    click_control "${ADD_IMAGE[@]}"
    request_close
    wait_for_exit
    expect_exit_code 0
    expect_book 'ann@example.org\r\n\xEF\xF0\xE8@\xEC\xE5\xF0.\xF0\xF4\r\n'
}

# The password field shows one mask character per typed character, whatever
# was typed, and looks like the other fields around it. It lets nothing be
# copied, so it is read by its pixels once the focus has left it for the
# address list (whose focus rectangle tells that the Tab has been handled).
case_password_mask() {
    write_book "$THREE"
    start_program
    snapshot "$WORK/list.ppm" "${LIST_ADDR[@]}"
    snapshot "$WORK/empty.ppm" "${PASSWORD_EDIT[@]}"
    snapshot "$WORK/login.ppm" "${LOGIN_EDIT[@]}"
    cmp -s "$WORK/empty.ppm" "$WORK/login.ppm" || fail "the empty password field looks unlike the empty login field"

    masked() {  # masked TEXT FILE: types TEXT into the field and leaves it
        click_control "${PASSWORD_EDIT[@]}"
        wait_for_same "$WORK/list.ppm" "${LIST_ADDR[@]}"
        key ctrl+a BackSpace
        [[ -z "$1" ]] || xdotool type --delay 20 -- "$1"
        key Tab
        wait_for_change "$WORK/list.ppm" "${LIST_ADDR[@]}"
        snapshot "$2" "${PASSWORD_EDIT[@]}"
    }
    masked 'secret' "$WORK/secret.ppm"
    ! cmp -s "$WORK/secret.ppm" "$WORK/empty.ppm" || fail "the typed password shows nothing"
    masked 'qwerty' "$WORK/qwerty.ppm"
    cmp -s "$WORK/secret.ppm" "$WORK/qwerty.ppm" || fail "two passwords of six characters look different"
    masked 'abc' "$WORK/abc.ppm"
    ! cmp -s "$WORK/secret.ppm" "$WORK/abc.ppm" || fail "three characters look like six"
    masked '' "$WORK/cleared.ppm"
    cmp -s "$WORK/cleared.ppm" "$WORK/empty.ppm" || fail "the cleared password field does not look empty"
}

# combo_completes TYPED TEXT WORDING: the selector's text selected whole and
# TYPED typed over it completes (or not) to TEXT; Send then words its
# disconnect line by the item that the typing selected.
case_combo_completes() {
    local typing=$1 text=$2 wording=$3
    write_book "$THREE"
    start_program
    send_with_the_starting_protocol
    move_to "${COMBO_TEXT_POINT[@]}"
    xdotool click 1
    key ctrl+a
    xdotool type --delay 20 -- "$typing"
    expect_selector_text '%s' "$text"
    expect_disconnect_wording "$wording"
}

# The completed part is selected: copying copies just that part.
case_combo_selects_the_completion() {
    write_book "$THREE"
    start_program
    move_to "${COMBO_TEXT_POINT[@]}"
    xdotool click 1
    key ctrl+a
    xdotool type -- t
    mark_clipboard
    key ctrl+c
    copied_into "$WORK/copied"
    [[ "$(cat "$WORK/copied")" == CP ]] || fail "the selection after typing t is '$(cat "$WORK/copied")', expected 'CP'"
}

# Choosing TCP in the drop-down list with the mouse.
case_combo_list_mouse() {
    write_book "$THREE"
    start_program
    send_with_the_starting_protocol
    move_to "${COMBO_BUTTON_POINT[@]}"
    xdotool click 1
    local popup geometry left top width height
    popup=$(wait_for_popup "the drop-down list")
    geometry=$(xwininfo -id "$popup")
    left=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
    top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
    width=$(awk '/Width:/ { print $NF }' <<<"$geometry")
    height=$(awk '/Height:/ { print $NF }' <<<"$geometry")
    # Two rows, SMTP above TCP: the middle of the lower one.
    xdotool mousemove $((left + width / 2)) $((top + height * 3 / 4))
    xdotool click 1
    wait_until_popup_gone "the drop-down list"
    expect_selector_text 'TCP'
    expect_disconnect_wording to
}

# Choosing TCP in the drop-down list with the keyboard: F4 opens it, Down
# moves to TCP, Enter takes it.
case_combo_list_keys() {
    write_book "$THREE"
    start_program
    send_with_the_starting_protocol
    move_to "${COMBO_TEXT_POINT[@]}"
    xdotool click 1
    key F4
    wait_for_popup "the drop-down list" >/dev/null
    key Down Return
    wait_until_popup_gone "the drop-down list"
    expect_selector_text 'TCP'
    expect_disconnect_wording to
}

# The focus passing through the selector by Tab leaves it showing SMTP as it
# did at start, from its beginning.
case_combo_focus_passes() {
    write_book "$THREE"
    start_program
    snapshot "$WORK/selector.ppm" "${COMBO_BOX[@]}"
    click_control "${PORT_EDIT[@]}"
    key Tab Tab
    xdotool type -- q
    # The q reached the subject field: both Tabs were handled.
    expect_field_text "the subject field" "${SUBJECT_EDIT[@]}" 'q'
    wait_for_same "$WORK/selector.ppm" "${COMBO_BOX[@]}"
}

# Tab walks the fields in their tab order and Shift+Tab back; a one-line
# field entered so selects all its text, so a typed key replaces it.
case_tab_walk() {
    write_book "$THREE"
    start_program
    local field
    for field in SUBJECT_EDIT FROM_EDIT HOST_EDIT LOGIN_EDIT PASSWORD_EDIT NAME_EDIT PORT_EDIT; do
        local -n rect=$field
        type_into 'old' "${rect[@]}"
    done

    click_control "${SUBJECT_EDIT[@]}"
    #        From    Host    Login   Password  list, message, log  e-mail  Port    selector  Subject
    key Tab; xdotool type 1; key Tab; xdotool type 2; key Tab; xdotool type 3; key Tab; xdotool type 4
    key Tab Tab Tab
    key Tab; xdotool type 5; key Tab; xdotool type 6; key Tab; xdotool type t; key Tab; xdotool type 7
    expect_field_text "the sender field" "${FROM_EDIT[@]}" '1'
    expect_field_text "the host field" "${HOST_EDIT[@]}" '2'
    expect_field_text "the login field" "${LOGIN_EDIT[@]}" '3'
    expect_field_text "the e-mail field" "${NAME_EDIT[@]}" '5'
    expect_field_text "the port field" "${PORT_EDIT[@]}" '6'
    expect_selector_text 'TCP'
    expect_field_text "the subject field" "${SUBJECT_EDIT[@]}" '7'

    click_control "${SUBJECT_EDIT[@]}"
    key shift+Tab; xdotool type s; key shift+Tab; xdotool type a; key shift+Tab; xdotool type b
    key shift+Tab shift+Tab shift+Tab
    key shift+Tab; xdotool type c; key shift+Tab; xdotool type d; key shift+Tab; xdotool type e
    key shift+Tab; xdotool type f; key shift+Tab; xdotool type g
    expect_selector_text 'SMTP'
    expect_field_text "the port field" "${PORT_EDIT[@]}" 'a'
    expect_field_text "the e-mail field" "${NAME_EDIT[@]}" 'b'
    expect_field_text "the login field" "${LOGIN_EDIT[@]}" 'd'
    expect_field_text "the host field" "${HOST_EDIT[@]}" 'e'
    expect_field_text "the sender field" "${FROM_EDIT[@]}" 'f'
    expect_field_text "the subject field" "${SUBJECT_EDIT[@]}" 'g'
    # The password field cannot be copied: "c" and "4" both show one mask.
    snapshot "$WORK/one-character.ppm" "${PASSWORD_EDIT[@]}"
    type_into 'x' "${PASSWORD_EDIT[@]}"
    click_control "${SUBJECT_EDIT[@]}"
    wait_for_same "$WORK/one-character.ppm" "${PASSWORD_EDIT[@]}"
}

# In the message text Enter starts a new line and Tab moves the focus on to
# the activity log, inserting nothing; the log shows its focus on its first
# row until the next Tab takes the focus to the e-mail field.
case_message_keys() {
    write_book "$THREE"
    start_program
    snapshot "$WORK/log.ppm" "${LIST_LOG[@]}"
    focus_the_list
    key Tab
    xdotool type -- ab
    key Return
    xdotool type -- cd
    key Tab
    wait_for_change "$WORK/log.ppm" "${LIST_LOG[@]}"
    key Tab
    wait_for_same "$WORK/log.ppm" "${LIST_LOG[@]}"
    xdotool type -- z
    expect_field_text "the e-mail field" "${NAME_EDIT[@]}" 'z'
    # Entered by Tab, the caret stood at the start of the second, empty line.
    expect_field_text "the message text" "${MESSAGE_TEXT[@]}" '\nab\ncd'
}

# list_keys KEYS ADDRESS: with the first of thirty addresses current, the
# list keys KEYS (comma-separated xdotool names) select ADDRESS.
case_list_keys() {
    local keys=$1 address=$2
    write_book "$(printf 'user%02d@example.org\\r\\n' $(seq 1 30))"
    start_program
    focus_the_list
    local -a names
    IFS=, read -r -a names <<<"$keys"
    key "${names[@]}"
    expect_selected_address "$address"
}

# dialog ANSWER LINES ADDRESS: with the third address selected, Send's
# question answered by ANSWER (an xdotool key name, or "close" for the close
# box) leaves LINES lines in the log and ADDRESS selected.
case_dialog() {
    local answer=$1 lines=$2 address=$3
    write_book "$THREE"
    start_program
    move_to $((LIST_ADDR[0] + 20)) $((LIST_ADDR[1] + 2 + ROW_HEIGHT * 2 + ROW_HEIGHT / 2))
    xdotool click 1
    click_control "${SEND_IMAGE[@]}"
    local dialog
    dialog=$(wait_for_window "$CONFIRM_NAME") || fail "Send asked no question"
    if [[ "$answer" == close ]]; then "$REQUEST_CLOSE" "$dialog"; else key "$answer"; fi
    wait_until_window_gone "$CONFIRM_NAME"
    expect_selected_address "$address"
    # Delete and the copy were handled after the answer: all of it is on screen.
    expect_log_lines "$lines"
}

# reactivation HOW: the window or the field losing the focus for a moment and
# getting it back leaves the caret where it was in the field: the next key
# is inserted there and replaces nothing. HOW: "dialog", Send's question
# cancelled (only a window manager makes a window active again, so this runs
# under openbox on a server of its own); "menu", the field's edit menu
# opened with the right button and closed with Escape.
# A quick minimise and restore is not among them: Qt tells the window it is
# no longer active only when the focus has not come back within 400 ms, and
# nothing outside the program can tell when that has happened.
case_reactivation() {
    [[ "$1" != dialog ]] || { start_own_x_server_at_dpi 96; start_window_manager; }
    write_book "$THREE"
    start_program
    type_into 'dora@example.org' "${NAME_EDIT[@]}"
    key Left Left Left Left
    case "$1" in
    dialog)
        click_control "${SEND_IMAGE[@]}"
        wait_for_window "$CONFIRM_NAME" >/dev/null || fail "Send asked no question"
        key Escape
        wait_until_window_gone "$CONFIRM_NAME"
        wait_for_active_window
        ;;
    menu)
        xdotool click 3
        wait_for_popup "the edit menu" >/dev/null
        key Escape
        wait_until_popup_gone "the edit menu"
        ;;
    *) fail "no way of taking the focus away named $1" ;;
    esac
    xdotool type -- X
    expect_field_text "the e-mail field" "${NAME_EDIT[@]}" 'dora@exampleX.org'
}

wait_for_active_window() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ "$(xdotool getactivewindow 2>/dev/null)" == "$WINDOW" ]]; do
        ((SECONDS < deadline)) || fail "the window did not become active again"
        sleep 0.05
    done
}

name=${1:?usage: input.sh CASE [ARGS...]}
shift
declare -F "case_$name" >/dev/null || fail "no case named $name"
"case_$name" "$@"
