#!/usr/bin/env bash
# On a screen set to 120 dots per inch (the X server's and Xft.dpi alike) the
# window keeps the pixel sizes it was laid out in: a 718 x 431 client area at
# (389, 84), and the skin drawn unscaled, so its corner colours sit at the
# same client pixels as at 96 dpi.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v xrdb >/dev/null || skip "xrdb is not installed (package x11-xserver-utils)"
make_workspace
copy_faces
write_book 'ann@example.org\r\n'

start_own_x_server -screen 0 1280x1024x24 -dpi 120
echo "Xft.dpi: 120" | xrdb -merge

start_program
size=$(client_size)
[[ "$size" == "718 x 431" ]] || fail "the client area is $size at 120 dpi"
[[ "$ORIGIN_X,$ORIGIN_Y" == "389,84" ]] || fail "the window stands at $ORIGIN_X,$ORIGIN_Y"

# The skin's top-right corner is white and its bottom-left dark teal, at the
# client area's corners: nothing was scaled.
[[ "$(client_pixel 717 2)" == "#FFFFFF" ]] || fail "the top-right corner is $(client_pixel 717 2), not white"
bottom_left=$(client_pixel 2 430)
red=$((16#${bottom_left:1:2}))
(( red < 40 )) || fail "the bottom-left corner is $bottom_left, not the dark teal of the skin"

request_close
wait_for_exit
expect_exit_code 0
