#!/usr/bin/env bash
# The program takes no arguments, and none changes it: started with each of
# Qt's own command-line options, it shows the same window as without any,
# the same caption, place, size, window class and pixels, on this X server.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
make_workspace
copy_faces
write_book 'ann@example.org\r\nbob@example.org\r\n'
printf 'QWidget { background: red; color: blue; font-size: 30px }\n' >"$WORK/red.qss"

# Each line: the arguments of one start, as the shell splits them.
readonly OPTIONS=(
    "-qwindowtitle Other"
    "-stylesheet $WORK/red.qss"
    "-stylesheet=$WORK/red.qss"
    "-reverse"
    "-platform offscreen"
    "-qwindowgeometry 300x200+10+20"
    "-geometry 300x200+10+20"
    "-name other"
    "-style Fusion"
    "-display :4242"
    "-session 1234"
)

# What a start shows: caption, client place and size, window class, and the
# picture of the whole client area.
describe_window() {  # describe_window PICTURE_FILE
    snapshot "$1" 0 0 718 431
    echo "caption '$(xdotool getwindowname "$WINDOW")'; at $ORIGIN_X,$ORIGIN_Y; $(client_size);" \
        "class $(window_property "$WINDOW" WM_CLASS)"
}

run_once() {  # run_once PICTURE_FILE [ARGUMENTS...]: prints the description
    local picture=$1
    shift
    start_program "$@"
    describe_window "$picture"
    request_close
    wait_for_exit
    expect_exit_code 0
}

reference=$(run_once "$WORK/reference.ppm")
note "without arguments: $reference"
failures=()
for options in "${OPTIONS[@]}"; do
    # shellcheck disable=SC2086  # each line is split into its arguments
    seen=$(run_once "$WORK/seen.ppm" $options) || failures+=("$options: the program did not show its window")
    [[ "$seen" == "$reference" ]] || failures+=("$options: $seen")
    cmp -s "$WORK/reference.ppm" "$WORK/seen.ppm" || failures+=("$options: the window looks different")
done
((${#failures[@]} == 0)) || fail "options changed the program:$(printf '\n  %s' "${failures[@]}")"
