#!/usr/bin/env bash
# On a screen set to 120 dots per inch (the X server's and Xft.dpi alike) the
# window keeps the pixel sizes it was laid out in: a 718 x 431 client area at
# (389, 84), and the skin drawn unscaled, so its corner colours sit at the
# same client pixels as at 96 dpi.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
command -v xrdb >/dev/null || skip "xrdb is not installed (package x11-xserver-utils)"
make_workspace
copy_faces
write_book 'ann@example.org\r\n'

# A server of this test's own, on the first free display number.
display=90
while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -dpi 120 -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; cleanup' EXIT
export DISPLAY=":$display"
for _ in $(seq 1 300); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || fail "the 120 dpi X server did not start"
echo "Xft.dpi: 120" | xrdb -merge

start_program
geometry=$(xwininfo -id "$WINDOW")
width=$(awk '/Width:/ { print $NF }' <<<"$geometry")
height=$(awk '/Height:/ { print $NF }' <<<"$geometry")
[[ "$width x $height" == "718 x 431" ]] || fail "the client area is $width x $height at 120 dpi"
[[ "$ORIGIN_X,$ORIGIN_Y" == "389,84" ]] || fail "the window stands at $ORIGIN_X,$ORIGIN_Y"

# The skin's top-right corner is white and its bottom-left dark teal, at the
# client area's corners: nothing was scaled.
pixel() {
    import -window root -crop "1x1+$((ORIGIN_X + $1))+$((ORIGIN_Y + $2))" -depth 8 txt:- |
        awk 'NR == 2 { print $3 }'
}
[[ "$(pixel 717 2)" == "#FFFFFF" ]] || fail "the top-right corner is $(pixel 717 2), not white"
bottom_left=$(pixel 2 430)
red=$((16#${bottom_left:1:2}))
(( red < 40 )) || fail "the bottom-left corner is $bottom_left, not the dark teal of the skin"

request_close
wait_for_exit
expect_exit_code 0
