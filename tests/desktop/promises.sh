#!/usr/bin/env bash
# promises.sh CASE [ARGS...]: what a person pastes and clicks does what the
# controls promise, each case done by the client that really delivers it:
# real keys and clicks (xdotool), pastes offered by a selection owner of the
# test's own (offer_selection), real window managers (openbox; icewm and
# fluxbox, which resize a window against its size hints, and fluxbox
# maximises it). Each case asserts on the book's
# bytes, the window's geometry, the clipboard or standard error.
# CMakeLists.txt lists the cases with their arguments; a case is the
# function case_CASE below.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"
require_desktop
require_clipboard
make_workspace
trap 'stop_clipboard_owner; cleanup' EXIT
copy_faces

readonly THREE='ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'

# --- shared steps ------------------------------------------------------------

# Offers the bytes (printf format) in SELECTION (CLIPBOARD or PRIMARY)
# through a selection owner of the test's own, which holds them until the
# test ends or another client takes the selection.
offer_bytes() {  # offer_bytes SELECTION FORMAT [ARGS...]
    local selection=$1
    shift
    [[ -n "${OFFER_SELECTION:-}" && -x "$OFFER_SELECTION" ]] ||
        skip "the offer_selection helper was not built (package libx11-dev)"
    # shellcheck disable=SC2059  # the format is the point
    printf "$@" >"$WORK/offered"
    "$OFFER_SELECTION" "$selection" <"$WORK/offered" >"$WORK/offer.out" 2>&1 &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -q '^ready$' "$WORK/offer.out"; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "offer_selection ended: $(cat "$WORK/offer.out")"
        ((SECONDS < deadline)) || fail "offer_selection did not take $selection"
        sleep 0.05
    done
}

close_and_expect_book() {  # close_and_expect_book FORMAT [ARGS...]
    request_close
    wait_for_exit
    expect_exit_code 0
    expect_book "$@"
}

# The byte sequences that end a line of pasted text, by name.
declare -rA BREAK=([LF]='\n' [CR]='\r' [CRLF]='\r\n' [NUL]='\0')

# What a window manager has made of the main window: its state and the
# frame's place and the client area's size.
window_state() { window_property "$WINDOW" _NET_WM_STATE; }
window_place() {
    await_main_window
    echo "$(frame_origin) $(client_size)"
}

# --- the cases -------------------------------------------------------------------

# paste HOW BREAK: "ann@x", a line break or a zero byte, "bob@x" pasted into
# the e-mail field (HOW: the keys, "menu" for the field's context menu, or
# "middle" for the primary selection), then Add: the book gains "ann@x"
# alone.
case_paste() {
    local how=$1 break=${BREAK[$2]}
    write_book "$THREE"
    start_program
    click_control "${NAME_EDIT[@]}"
    case $how in
    middle)
        offer_bytes PRIMARY "ann@x${break}bob@x"
        move_to_control "${NAME_EDIT[@]}"
        xdotool click 2
        ;;
    menu)
        offer_bytes CLIPBOARD "ann@x${break}bob@x"
        move_to_control "${NAME_EDIT[@]}"
        xdotool click 3
        wait_for_popup "the field's context menu" >/dev/null
        key p  # &Paste
        wait_until_popup_gone "the field's context menu"
        ;;
    *)
        offer_bytes CLIPBOARD "ann@x${break}bob@x"
        key "$how"
        ;;
    esac
    click_control "${ADD_IMAGE[@]}"
    close_and_expect_book "${THREE}ann@x\\r\\n"
}

# A paste after typing keeps the field's text and adds the first line; it
# is a step of its own that Ctrl+Z takes back.
case_paste_then_undo() {
    write_book "$THREE"
    start_program
    type_into 'keep' "${NAME_EDIT[@]}"
    offer_bytes CLIPBOARD 'more\nlost'
    key ctrl+v
    expect_field_text "the e-mail field after the paste" "${NAME_EDIT[@]}" 'keepmore'
    key ctrl+z
    expect_field_text "the e-mail field after Ctrl+Z" "${NAME_EDIT[@]}" 'keep'
    click_control "${ADD_IMAGE[@]}"
    close_and_expect_book "${THREE}keep\\r\\n"
}

# The mouse's side buttons (8 and 9) press no picture button: only the one
# left click on Add adds.
case_side_buttons() {
    write_book "$THREE"
    start_program
    type_into 'dora@example.org' "${NAME_EDIT[@]}"
    local button
    for button in ADD_IMAGE DELETE_IMAGE SEND_IMAGE; do
        local -n rect=$button
        move_to_control "${rect[@]}"
        xdotool click 8 click 9
    done
    click_control "${ADD_IMAGE[@]}"
    ! window_is_shown "$CONFIRM_NAME" || fail "a side button ran Send"
    close_and_expect_book "${THREE}dora@example.org\\r\\n"
}

# held_then_left BUTTON: BUTTON (right 3, middle 2) held down on Add, a left
# click on Delete, BUTTON released over the skin. Add runs once (appending
# and selecting the typed address), Delete then takes that address out.
# Had Add not run, Delete would take the first address; had Add run twice,
# one copy would stay.
case_held_then_left() {
    local held=$1
    write_book "$THREE"
    start_program
    type_into 'dora@example.org' "${NAME_EDIT[@]}"
    move_to_control "${ADD_IMAGE[@]}"
    xdotool mousedown "$held"
    move_to_control "${DELETE_IMAGE[@]}"
    xdotool click 1
    move_to "${SKIN_POINT[@]}"
    xdotool mouseup "$held"
    close_and_expect_book "$THREE"
}

# window_state MANAGER STATE...: a pager asks the window manager for
# fullscreen or maximising; the window stays in its normal state, where it
# was, at 718 x 431.
case_window_state() {
    local manager=$1
    shift
    [[ -n "${REQUEST_STATE:-}" && -x "$REQUEST_STATE" ]] ||
        skip "the request_state helper was not built (package libx11-dev)"
    start_own_x_server -screen 0 1280x1024x24
    start_window_manager "$manager"
    write_book "$THREE"
    start_program
    local before
    before=$(window_place)
    watch_main_window
    "$REQUEST_STATE" "$WINDOW" "$@"
    wait_for_event "$manager's change of the window's state" '\(_NET_WM_STATE\)'
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ "$(window_state)" != *FULLSCREEN* && "$(window_state)" != *MAXIMIZED* &&
             "$(window_place)" == "$before" ]]; do
        ((SECONDS < deadline)) ||
            fail "under $manager the window has the state '$(window_state)' and went from $before" \
                "to $(window_place) (frame corner, client area)"
        sleep 0.1
    done
    close_and_expect_book "$THREE"
}

# resize MANAGER: a resize request that the window manager grants against
# the size hints; the window asks for its own size back.
case_resize() {
    local manager=$1
    start_own_x_server -screen 0 1280x1024x24
    start_window_manager "$manager"
    write_book "$THREE"
    start_program
    watch_main_window
    xdotool windowsize "$WINDOW" 900 600
    wait_for_event "$manager's resize" 'width 900, height 600'
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ "$(client_size)" == "718 x 431" ]]; do
        ((SECONDS < deadline)) || fail "under $manager the client area stays $(client_size)"
        sleep 0.1
    done
    close_and_expect_book "$THREE"
}

# Ctrl+X and Shift+Delete in the password field neither copy nor cut: the
# clipboard keeps what it had and the field still shows six mask characters.
case_password_cut() {
    write_book "$THREE"
    start_program
    snapshot "$WORK/list.ppm" "${LIST_ADDR[@]}"
    # Keys into the password field, then Tab to the address list; a picture
    # of the field once the list shows the focus.
    password_keys() {  # password_keys FILE KEYS...
        local file=$1
        shift
        click_control "${PASSWORD_EDIT[@]}"
        wait_for_same "$WORK/list.ppm" "${LIST_ADDR[@]}"
        "$@"
        key Tab
        wait_for_change "$WORK/list.ppm" "${LIST_ADDR[@]}"
        snapshot "$file" "${PASSWORD_EDIT[@]}"
    }
    password_keys "$WORK/typed.ppm" xdotool type --delay 20 -- secret
    mark_clipboard
    password_keys "$WORK/cut.ppm" key ctrl+a ctrl+x
    password_keys "$WORK/shift-delete.ppm" key ctrl+a shift+Delete
    [[ "$(xclip -o -selection clipboard)" == "$NOTHING_COPIED" ]] ||
        fail "the password field put '$(xclip -o -selection clipboard)' into the clipboard"
    cmp -s "$WORK/typed.ppm" "$WORK/cut.ppm" || fail "Ctrl+X changed the password field"
    cmp -s "$WORK/typed.ppm" "$WORK/shift-delete.ppm" || fail "Shift+Delete changed the password field"
}

# A letter typed in the address list selects the next address that starts
# with it, whatever its case, going round past the end: from ann, B gives
# bob, b bert, b bob again; Delete then takes bob out.
case_list_type_ahead() {
    write_book 'ann@x\r\nbob@x\r\ncid@x\r\nbert@x\r\n'
    start_program
    focus_the_list
    xdotool type --delay 50 -- Bbb
    click_control "${DELETE_IMAGE[@]}"
    close_and_expect_book 'ann@x\r\ncid@x\r\nbert@x\r\n'
}

# The six mask characters of "secret" are drawn alike, pixel for pixel.
case_mask_identical() {
    write_book "$THREE"
    start_program
    snapshot "$WORK/list.ppm" "${LIST_ADDR[@]}"
    click_control "${PASSWORD_EDIT[@]}"
    xdotool type --delay 20 -- secret
    key Tab
    wait_for_change "$WORK/list.ppm" "${LIST_ADDR[@]}"
    # The field inside its sunken border.
    snapshot "$WORK/mask.ppm" $((PASSWORD_EDIT[0] + 2)) $((PASSWORD_EDIT[1] + 2)) \
        $((PASSWORD_EDIT[2] - 4)) $((PASSWORD_EDIT[3] - 4))
    # Each column's pixels top to bottom; a column unlike the rightmost
    # (empty) one holds ink. The six characters touch, so alike they repeat
    # the same columns at one whole step: the run of ink columns is six
    # steps long, the last less its trailing blank, and each column equals
    # the one a step further on.
    local step
    step=$(convert "$WORK/mask.ppm" -depth 8 txt:- | awk -F'[,: ]+' '
        NR > 1 { column[$1] = column[$1] " " $NF; if ($1 > last) last = $1 }
        END {
            first = -1
            for (x = 0; x < last; x++) if (column[x] != column[last]) { if (first < 0) first = x; end = x }
            width = end - first + 1
            for (step = 1; step <= width; step++) {
                if (5 * step >= width || 6 * step < width) continue
                alike = 1
                for (x = first; x + step <= end && alike; x++) alike = column[x] == column[x + step]
                if (alike) { print step; exit }
            }
            print 0
        }')
    ((step > 0)) || fail "the six mask characters are not drawn alike at one whole-pixel step"
}

# An 8-bit X screen: a clear message on standard error and exit code 1.
case_eight_bit_screen() {
    start_own_x_server -screen 0 1280x1024x8
    write_book "$THREE"
    launch_program
    wait_for_exit
    expect_exit_code 1
    grep -q '8-bit colour' "$WORK/stderr" || fail "standard error says: '$(cat "$WORK/stderr")'"
}

# The working folder deleted while the program runs: a press on Add names
# the full path of the face it tried; Ctrl+C in the error box copies its text.
case_deleted_working_folder() {
    write_book "$THREE"
    start_program
    local folder
    folder=$(realpath "$CWD")
    type_into 'dora@example.org' "${NAME_EDIT[@]}"
    rm -rf "$CWD"
    click_control "${ADD_IMAGE[@]}"
    wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "no error box for the missing face"
    mark_clipboard
    key ctrl+c
    copied_into "$WORK/error-text"
    grep -qF "Cannot open file \"$folder/add_down.jpg\". No such file or directory" "$WORK/error-text" ||
        fail "the error box says: $(cat "$WORK/error-text")"
    key Return
    wait_until_window_gone "$ERROR_BOX_NAME"
    close_and_expect_book "$THREE"
}

name=${1:?usage: promises.sh CASE [ARGS...]}
shift
declare -F "case_$name" >/dev/null || fail "no case named $name"
"case_$name" "$@"
