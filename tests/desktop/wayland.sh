#!/usr/bin/env bash
# The program on Wayland. Natively, under sway headless: its dialogs stay
# above its window, its window names the installed desktop entry, and every
# control is painted as soon as the window shows, whoever draws the frame.
# Under mutter headless: the program runs natively. On X11 under weston's
# Xwayland: the window asks for its fixed size.
#
#   wayland.sh dialog_above send_question|error_box keyboard|no_keyboard
#   wayland.sh app_id EXECUTABLE_NAME
#   wayland.sh first_frame client|compositor
#   wayland.sh xwayland_hints
#   wayland.sh mutter_missing_book
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib.sh
source "$here/lib.sh"
# shellcheck source=wayland_lib.sh
source "$here/wayland_lib.sh"

readonly THREE='ann@example.org\r\nbob@example.org\r\ncid@example.org\r\n'
# The output's background: a colour the window never shows, so any pixel of
# it inside the window is a hole.
readonly DESKTOP_COLOUR=ff00ff
readonly BACKGROUND="output HEADLESS-1 bg #$DESKTOP_COLOUR solid_color"

# KEYBOARD: "keyboard", or "no_keyboard" for a seat with a mouse alone.
start_wayland_program() {  # start_wayland_program KEYBOARD [SWAY_CONFIG_LINE...]
    local keyboard=$1
    shift
    require_sway
    start_sway "$@"
    start_input_devices "$keyboard"
    launch_wayland_program
    await_wayland_window
}

# dialog_above WHICH KEYBOARD: with the dialog open, a click on the main
# window beside it leaves the dialog on top, unchanged, with the focus; with
# a keyboard, the dialog then takes its answer. WHICH: "send_question",
# Send's question; "error_box", the error box of a button face that is
# missing. KEYBOARD: "keyboard", or "no_keyboard" (no window of the program
# is ever active, so the dialog has no window to belong to but the one the
# program gives it).
case_dialog_above() {
    local name answer
    write_book "$THREE"
    case "$1" in
    send_question) copy_faces; name=$CONFIRM_NAME answer=y ;;
    error_box) name=$ERROR_BOX_NAME answer=Return ;;
    *) fail "no dialog named $1" ;;
    esac
    start_wayland_program "$2"
    wait_for_wayland_log_lines 1
    case "$1" in
    send_question) wayland_click_control "${SEND_IMAGE[@]}" ;;
    error_box) wayland_click_control "${ADD_IMAGE[@]}" ;;
    esac
    local dialog before=$WORK/dialog-before.ppm after=$WORK/dialog-after.ppm
    dialog=$(wait_for_view "$name") || fail "no dialog showed"
    # shellcheck disable=SC2046  # x y width height
    output_snapshot "$before" $(content_rect "$dialog")
    click_main_window_beside "$dialog"
    expect_dialog_on_top "$name"
    dialog=$(wait_for_view "$name") || fail "the dialog went away"
    # shellcheck disable=SC2046
    output_snapshot "$after" $(content_rect "$dialog")
    wayland_screenshot "wayland-dialog-above-$1-$2"
    cmp -s "$before" "$after" || fail "the dialog does not show as it did before the click"
    [[ "$2" == keyboard ]] || return 0
    wayland_keys "$answer"
    wait_until_view_gone "$name"
    [[ "$1" != send_question ]] || wait_for_wayland_log_lines 3
    program_is_running || fail "the program ended"
}

# A click on the skin, at the first of these points of the main window that
# the dialog does not cover.
click_main_window_beside() {  # click_main_window_beside DIALOG_VIEW
    local x y width height point
    read -r x y width height <<<"$(content_rect "$1")"
    for point in "${SKIN_POINT[*]}" "10 420" "700 420" "10 40"; do
        read -r px py <<<"$point"
        local ox=$((WAYLAND_ORIGIN_X + px)) oy=$((WAYLAND_ORIGIN_Y + py))
        if ((ox < x || ox >= x + width || oy < y || oy >= y + height)); then
            wayland_click "$px" "$py"
            return
        fi
    done
    fail "the dialog covers every point of the window the test would click"
}

# The dialog stands above the main window and has the focus, once the
# compositor has settled (a program may show its dialog anew).
expect_dialog_on_top() {  # expect_dialog_on_top NAME
    local order deadline=$((SECONDS + WAIT_SECONDS))
    while :; do
        order=$(program_views | jq -r --arg name "$1" \
            'if (.name | test($name)) then "dialog\(if .focused then "*" else "" end)" else "window" end' |
            tr '\n' ' ')
        [[ "$order" == "window dialog* " ]] && return 0
        ((SECONDS < deadline)) || fail "stacking, bottom to top (* has the focus): $order"
        sleep 0.1
    done
}

# app_id NAME: the program copied as NAME names the desktop entry the
# install writes all the same.
case_app_id() {
    local expected view
    expected=$(basename "$DESKTOP_ENTRY_TEMPLATE" .desktop.in)
    [[ "$1" == quenlark ]] || mv "$PROGRAM" "$BIN/$1"
    # shellcheck disable=SC2034  # lib.sh's book steps read BOOK
    PROGRAM=$BIN/$1 BOOK=$BIN/$1.txt
    write_book "$THREE"
    start_wayland_program keyboard
    view=$(wait_for_view "$MAIN_WINDOW_NAME")
    [[ "$(jq -r .app_id <<<"$view")" == "$expected" ]] ||
        fail "the window's app_id is '$(jq -r .app_id <<<"$view")', the desktop entry is $expected.desktop"
}

# first_frame WHO: as soon as the window shows its skin, the address list,
# the message field and the activity log are painted too: none shows the
# desktop behind it. WHO draws the frame: "client", Qt (as under GNOME,
# which leaves every frame to the program; sway is told so per window), or
# "compositor".
case_first_frame() {
    local config=("$BACKGROUND")
    [[ "$1" != client ]] || config+=('for_window [title=".*"] border csd')
    write_book "$THREE"
    start_wayland_program keyboard "${config[@]}"
    wait_until_skin_shows
    local control rect holes=()
    for control in LIST_ADDR MESSAGE_TEXT LIST_LOG; do
        local -n rect=$control
        wayland_snapshot "$WORK/$control.ppm" "${rect[@]}"
        [[ "$(desktop_pixels "$WORK/$control.ppm")" == 0 ]] || holes+=("$control")
    done
    wayland_screenshot "wayland-first-frame-$1"
    ((${#holes[@]} == 0)) || fail "the desktop shows through ${holes[*]}"
}

wait_until_skin_shows() {
    local point=$WORK/skin.ppm deadline=$((SECONDS + WAIT_SECONDS))
    while :; do
        wayland_snapshot "$point" "${SKIN_POINT[@]}" 1 1
        [[ "$(desktop_pixels "$point")" == 0 ]] && return 0
        ((SECONDS < deadline)) || fail "the window never showed its skin"
        sleep 0.05
    done
}

desktop_pixels() {  # desktop_pixels PICTURE: how many pixels show the desktop
    convert "$1" -depth 8 txt:- | grep -ci "#$DESKTOP_COLOUR" || true
}

# xwayland_hints: under weston's Xwayland the window asks for its fixed size,
# its frame and its place as on X11, and opens at that size. Weston's window
# manager ignores the hints (it grants a resize and picks the place), so the
# window holds its size itself: resized, it asks for 718 x 431 back.
case_xwayland_hints() {
    start_weston_xwayland
    write_book "$THREE"
    start_program
    [[ "$(client_size)" == "718 x 431" ]] || fail "the window is $(client_size), not 718 x 431"
    local hints
    hints=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
    if ! grep -q 'minimum size: 718 by 431' <<<"$hints" || ! grep -q 'maximum size: 718 by 431' <<<"$hints"; then
        fail "the window does not ask for a fixed size: $hints"
    fi
    grep -q 'user specified location: 389, 84' <<<"$hints" || fail "the window does not ask for its place: $hints"
    # Move and close only; border, title and window menu.
    [[ "$(window_property "$WINDOW" _MOTIF_WM_HINTS)" == "0x3, 0x24, 0x1a, 0x0, 0x0" ]] ||
        fail "the frame hints are $(window_property "$WINDOW" _MOTIF_WM_HINTS)"
    watch_main_window
    xdotool windowsize "$WINDOW" 900 600
    wait_for_event "the resize to 900 x 600" 'width 900, height 600'
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ "$(client_size)" == "718 x 431" ]]; do
        ((SECONDS < deadline)) || fail "after a resize to 900 x 600 the window stays $(client_size)"
        sleep 0.05
    done
}

# mutter_missing_book: natively under mutter headless, GNOME's compositor,
# which leaves the frame to the program. The error box of a missing book
# shows before the window and takes Return from mutter's own keyboard; then
# the window shows, and the session's end saves the (empty) book. mutter
# offers no window list and no screenshot without a desktop shell, so what
# shows is read from the program's own Wayland requests.
case_mutter_missing_book() {
    start_mutter
    launch_wayland_program WAYLAND_DEBUG=client
    wait_for_request 'set_title("quenlark")' "the error box"
    wait_for_request 'ack_configure' "the error box's first frame"
    ! grep -q 'set_title("  Quenlark' "$WORK/stderr" || fail "the window showed before the error box was answered"
    mutter_key ff0d
    wait_for_request 'set_title("  Quenlark (' "the main window"
    wait_for_request 'set_app_id("quenlark")' "the desktop entry's name"
    kill -TERM "$PROGRAM_PID"
    wait_for_exit
    expect_exit_code 0
    expect_book ''
}

# Waits until the program has made a Wayland request whose text holds this.
wait_for_request() {  # wait_for_request TEXT WHAT
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -qF -- "-> " "$WORK/stderr" && grep -F -- "-> " "$WORK/stderr" | grep -qF -- "$1"; do
        program_is_running || fail "the program ended before $2 showed"
        ((SECONDS < deadline)) || fail "no $2 within ${WAIT_SECONDS}s: no request $1"
        sleep 0.1
    done
}

name=${1:?usage: wayland.sh CASE [ARGS...]}
shift
[[ -x "${QUENLARK_EXE:-}" ]] || fail "no program at QUENLARK_EXE='${QUENLARK_EXE:-}'"
make_workspace
"case_$name" "$@"
note "passed"
