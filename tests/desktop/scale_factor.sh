#!/usr/bin/env bash
# scale_factor.sh 2: QT_SCALE_FACTOR=2, set on purpose, scales the whole
# window: a 1436 x 862 client area where the 718 x 431 one stood, at twice
# the place (778, 168); the skin's sample colours and the controls at twice
# their coordinates; text drawn at the larger size rather than blown up, and
# the skin interpolated rather than drawn in blocks: in either, a picture
# blown up from the unscaled one would be made of 2 x 2 blocks of one colour
# each.
# scale_factor.sh 0: a value that is no usable scale leaves the window
# unscaled (Qt itself would show no window at all for 0) and says so on
# standard error.
source "$(dirname "$0")/lib.sh"
require_desktop
readonly FACTOR=${1:?the value of QT_SCALE_FACTOR}
make_workspace
copy_faces
write_book 'ann@example.org\r\n'

start_own_x_server -screen 0 2560x1440x24
export QT_SCALE_FACTOR=$FACTOR
launch_program
await_main_window
size=$(client_size)

if [[ "$FACTOR" == 0 ]]; then
    [[ "$size" == "718 x 431" ]] || fail "the client area is $size at QT_SCALE_FACTOR=0"
    [[ "$ORIGIN_X,$ORIGIN_Y" == "389,84" ]] || fail "the window stands at $ORIGIN_X,$ORIGIN_Y"
    grep -qF "QT_SCALE_FACTOR=0 is not a scale" "$WORK/stderr" || fail "nothing said why the window is not scaled"
    request_close
    wait_for_exit
    expect_exit_code 0
    exit 0
fi

SCALE=$FACTOR
[[ "$size" == "$((718 * SCALE)) x $((431 * SCALE))" ]] || fail "the client area is $size at QT_SCALE_FACTOR=$FACTOR"
[[ "$ORIGIN_X,$ORIGIN_Y" == "$((389 * SCALE)),$((84 * SCALE))" ]] ||
    fail "the window stands at $ORIGIN_X,$ORIGIN_Y, not $((389 * SCALE)),$((84 * SCALE))"
wait_for_log_lines 1

# expect_colour X Y #RRGGBB WHAT: within a few levels (the skin is a JPEG,
# interpolated), at client coordinates of the window description.
expect_colour() {
    local seen
    seen=$(client_pixel "$1" "$2")
    local channel
    for channel in 1 3 5; do
        local a=$((16#${seen:channel:2})) b=$((16#${3:channel:2}))
        ((a - b <= 8 && b - a <= 8)) || fail "$4 at ($1, $2) is $seen, not $3"
    done
}
expect_colour 717 2 '#FFFFFF' "the skin's top-right corner"
expect_colour 2 430 '#124C60' "the skin's bottom-left corner"
expect_colour 300 290 '#84A2AC' "the skin's background"
expect_colour 150 84 '#EDFBD7' "the host field"
expect_colour 600 300 '#E4FC9E' "the activity log"
expect_colour 380 84 '#EDFBD7' "the address entry field"

# The number of SCALE x SCALE blocks (aligned as the scale aligns them) that hold
# more than one colour, in a rectangle given in client coordinates.
mixed_blocks() {  # mixed_blocks LEFT TOP WIDTH HEIGHT
    import -window "$WINDOW" -crop "$(($3 * SCALE))x$(($4 * SCALE))+$(($1 * SCALE))+$(($2 * SCALE))" \
        +repage txt:- |
        awk -F'[,: ]+' -v scale="$SCALE" 'NR > 1 {
            block = int($1 / scale) "," int($2 / scale)
            if (!(block in colour)) colour[block] = $NF
            else if (colour[block] != $NF) mixed[block] = 1
        } END { print length(mixed) }'
}
text=$(mixed_blocks 488 82 80 12)         # the count line of the activity log
skin=$(mixed_blocks 73 10 90 20)          # the painted title "Quenlark"
note "mixed blocks: $text in the log's first line, $skin in the skin's title"
((text >= 20)) || fail "the log's text is blown up from the unscaled text ($text blocks of two colours)"
((skin >= 100)) || fail "the skin is blown up in blocks ($skin blocks of two colours)"

screenshot scale_factor
request_close
wait_for_exit
expect_exit_code 0
