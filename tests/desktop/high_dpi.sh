#!/usr/bin/env bash
# On a screen set to 120 dots per inch (the X server's and Xft.dpi alike) the
# window keeps the pixel sizes it was laid out in: a 718 x 431 client area at
# (389, 84), and every pixel of it the same as on a 96 dpi screen, the skin,
# the fields' frames, the protocol selector's button and arrow and the list's
# scroll bar included.
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces
# Enough addresses for the list's scroll bar to show.
write_book "$(printf 'user%02d@example.org\\r\\n' $(seq 1 20))"

# Runs the program on a server of DPI and keeps a picture of its whole client
# area, with the focus in the address list (so that no caret blinks) and the
# pointer over the skin.
window_at() {  # window_at DPI FILE
    start_own_x_server_at_dpi "$1"
    start_program
    snapshot "$WORK/list.ppm" "${LIST_ADDR[@]}"
    click_control "${LIST_ADDR[@]}"
    move_to "${SKIN_POINT[@]}"
    wait_for_change "$WORK/list.ppm" "${LIST_ADDR[@]}"
    import -window "$WINDOW" "png:$2"
    if [[ "$1" == 120 ]]; then expect_unscaled_at_120; fi
    request_close
    wait_for_exit
    expect_exit_code 0
    stop_helpers
}

expect_unscaled_at_120() {
    local geometry width height
    geometry=$(xwininfo -id "$WINDOW")
    width=$(awk '/Width:/ { print $NF }' <<<"$geometry")
    height=$(awk '/Height:/ { print $NF }' <<<"$geometry")
    [[ "$width x $height" == "718 x 431" ]] || fail "the client area is $width x $height at 120 dpi"
    [[ "$ORIGIN_X,$ORIGIN_Y" == "389,84" ]] || fail "the window stands at $ORIGIN_X,$ORIGIN_Y"
}

window_at 96 "$WORK/at96.png"
window_at 120 "$WORK/at120.png"

differing=$(compare -metric AE "$WORK/at96.png" "$WORK/at120.png" "$WORK/difference.png" 2>&1) || true
if [[ "$differing" != 0 ]]; then
    mkdir -p "$ARTEFACT_DIR"
    cp "$WORK/at96.png" "$ARTEFACT_DIR/high_dpi_at96.png"
    cp "$WORK/at120.png" "$ARTEFACT_DIR/high_dpi_at120.png"
    cp "$WORK/difference.png" "$ARTEFACT_DIR/high_dpi_difference.png"
    fail "$differing pixels of the window differ between 96 and 120 dpi (pictures in $ARTEFACT_DIR)"
fi
