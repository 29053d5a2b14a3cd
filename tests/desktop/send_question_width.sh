#!/usr/bin/env bash
# The Send question wraps its words at half the width of the screen it
# shows on: on a screen of the given width (an X server of the test's own),
# a question far too long for one line is drawn in lines that reach close to
# half that width and never beyond it.
source "$(dirname "$0")/lib.sh"
require_desktop
readonly SCREEN=${1:?screen size, e.g. 1920x1080}
make_workspace
copy_faces
# One address of sixty short words: a question several lines long.
address=$(printf 'abcdefgh %.0s' $(seq 60))
write_book '%s\r\n' "${address% }"

start_own_x_server -screen 0 "${SCREEN}x24"
start_program
click_control "${SEND_IMAGE[@]}"
dialog=$(wait_for_window "$CONFIRM_NAME") || fail "Send asked no question"
screenshot "send_question_$SCREEN" root

# The text: the dark ink right of the icon and above the buttons, whose row
# is the lowest band of ink.
size=$(client_size "$dialog")
dialog_width=${size%% x*} dialog_height=${size##*x }
read -r left right lines < <(
    import -window "$dialog" -colorspace Gray txt:- |
        awk -F'[,:( ]+' -v width="$dialog_width" -v height="$dialog_height" '
            NR > 1 && $3 < 20000 && $1 >= 50 { ink[$2] = 1; if (!($2 in lo) || $1 < lo[$2]) lo[$2] = $1
                                               if ($1 > hi[$2]) hi[$2] = $1 }
            END {
                for (y = 0; y < height; y++) if (y in ink) { if (!(n in first)) first[n] = y
                                                             last[n] = y; was = 1 }
                                             else if (was) { n++; was = 0 }
                left = width; right = 0
                for (b = 0; b < n - 1; b++)  # every band but the buttons
                    for (y = first[b]; y <= last[b]; y++) if (y in ink) {
                        if (lo[y] < left) left = lo[y]
                        if (hi[y] > right) right = hi[y]
                    }
                print left, right, n - 1
            }')
text_width=$((right - left + 1))
limit=$((${SCREEN%%x*} / 2))
note "on $SCREEN the question is $text_width pixels wide in $lines lines (limit $limit); the dialog is $size"
((text_width <= limit)) || fail "the question is $text_width pixels wide, beyond half the screen ($limit)"
((text_width > limit * 3 / 4)) || fail "the question wraps at $text_width pixels, well short of half the screen ($limit)"
((lines >= 3)) || fail "the question takes $lines lines; it should wrap"

key Escape
wait_until_window_gone "$CONFIRM_NAME"
request_close
wait_for_exit
expect_exit_code 0
