#!/usr/bin/env bash
# The frame under a real window manager (Debian's openbox, stock settings):
#   place      the frame's outer top-left corner stands at (389, 84); the
#              Motif hints offer moving and closing only, with a border, a
#              title and a window menu; neither the window manager's resize
#              request nor a drag on the frame's corner changes the 718 x 431
#              client area;
#   alt_f4     Alt+F4 pressed with the window active,
#   close_box  a click on the close box of openbox's title bar:
# each ends with the close path: the book saved (LF lines come back with
# CR LF) and exit code 0.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
make_workspace
copy_faces
write_book 'ann@example.org\nbob@example.org'

start_own_x_server -screen 0 1280x1024x24
start_window_manager
start_program

# Motif hints: flags (functions, decorations), functions (move, close),
# decorations (border, title, menu).
readonly DIALOG_FRAME_HINTS='0x3, 0x24, 0x1a, 0x0, 0x0'

expect_fixed_client_area() {  # expect_fixed_client_area WHAT
    local size
    size=$(client_size)
    [[ "$size" == "718 x 431" ]] || fail "after $1 the client area is $size"
}

close_box_centre() {  # the rightmost button of the title bar, square, as high as the bar
    local extents left right top
    extents=$(window_property "$WINDOW" _NET_FRAME_EXTENTS)
    IFS=', ' read -r left right top _ <<<"$extents"
    echo "$((ORIGIN_X + 718 + right - 1 - top / 2)) $((ORIGIN_Y - top / 2))"
}

case "${1:?which case}" in
place)
    [[ "$(frame_origin)" == "389,84" ]] ||
        fail "the frame's top-left corner stands at $(frame_origin), not 389,84"
    hints=$(window_property "$WINDOW" _MOTIF_WM_HINTS)
    [[ "$hints" == "$DIALOG_FRAME_HINTS" ]] ||
        fail "the Motif hints are $hints, not $DIALOG_FRAME_HINTS (move and close; border, title, menu)"
    xdotool windowsize "$WINDOW" 900 600
    sleep 0.5  # nothing to poll for: the size must stay as it is
    expect_fixed_client_area "a resize request"
    # The bottom-right corner of the frame, dragged outwards.
    corner_x=$((ORIGIN_X + 718)) corner_y=$((ORIGIN_Y + 431))
    xdotool mousemove "$corner_x" "$corner_y" mousedown 1 \
        mousemove $((corner_x + 40)) $((corner_y + 30)) mousemove $((corner_x + 80)) $((corner_y + 60)) \
        mouseup 1
    sleep 0.5
    expect_fixed_client_area "a drag on the frame's corner"
    [[ "$(frame_origin)" == "389,84" ]] || fail "the drag moved the frame to $(frame_origin)"
    request_close
    ;;
alt_f4)
    xdotool windowactivate --sync "$WINDOW"
    key alt+F4
    ;;
close_box)
    # shellcheck disable=SC2046  # x and y
    xdotool mousemove $(close_box_centre) click 1
    ;;
*) fail "unknown case $1" ;;
esac

wait_for_exit
expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\n'
