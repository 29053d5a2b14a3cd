# shellcheck shell=bash
# Shared steps of the desktop tests: the real program under a real X server,
# driven with xdotool the way a person drives it.
#
# Each test gets its own temporary folder:
#   bin/quenlark      a copy of the executable, so the address book beside it
#   bin/quenlark.txt  (named after it) belongs to this test alone;
#   cwd/              the working folder the program starts in, where it
#                     looks for its button faces.
# Nothing here measures time: every wait polls for a condition and gives up
# after a generous bound only so that a broken program cannot hang the run.
#
# Set by the test registration: QUENLARK_EXE, REQUEST_CLOSE, FACES_DIR,
# ARTEFACT_DIR.

# The constants below are used by the scripts that source this file.
# shellcheck disable=SC2034
set -euo pipefail

readonly WAIT_SECONDS=30

# Client rectangles of the controls, where the window description places
# them: left top width height.
readonly HOST_EDIT=(69 75 121 19)
readonly PORT_EDIT=(69 97 36 19)
readonly COMBO_BOX=(141 97 50 19)
readonly LOGIN_EDIT=(69 121 121 19)
readonly PASSWORD_EDIT=(69 145 121 19)
readonly FROM_EDIT=(68 217 121 19)
readonly SUBJECT_EDIT=(68 240 121 19)
readonly MESSAGE_TEXT=(27 307 363 105)
readonly NAME_EDIT=(273 72 145 19)
readonly LIST_ADDR=(228 103 185 160)
readonly LIST_LOG=(486 80 219 305)
readonly ADD_IMAGE=(426 72 34 17)
readonly DELETE_IMAGE=(426 240 34 17)
readonly SEND_IMAGE=(405 344 38 38)
# The selector's text part and its drop-down button: points inside each.
readonly COMBO_TEXT_POINT=(155 106)
readonly COMBO_BUTTON_POINT=(183 106)
# A point on the skin picture with no control on it or near it.
readonly SKIN_POINT=(300 30)
# The height of a row in both lists.
readonly ROW_HEIGHT=11

readonly MAIN_WINDOW_NAME='^  Quenlark \('
readonly ERROR_BOX_NAME='^quenlark$'   # the application title
readonly CONFIRM_NAME='^Confirm$'
readonly FACE_FILES=(add_down.jpg add_normal.jpg find_down.jpg find_normal.jpg
                     delete_down.jpg delete_normal.jpg send_down.jpg send_normal.jpg)

skip() { echo "SKIP: $*"; exit 77; }
fail() {
    echo "FAIL: $*" >&2
    if [[ -s "${WORK:-}/stderr" ]]; then
        echo "the program's standard error:" >&2
        cat "$WORK/stderr" >&2
    fi
    exit 1
}
note() { echo "-- $*"; }

# Skips (exit 77) when this machine cannot run a desktop test at all.
require_desktop() {
    [[ -n "${DISPLAY:-}" ]] || skip "DISPLAY is not set; run under an X server (scripts/test starts Xvfb)"
    local tool
    for tool in xdotool xwininfo import; do
        command -v "$tool" >/dev/null ||
            skip "$tool is not installed (packages xdotool, x11-utils, imagemagick)"
    done
    [[ -n "${REQUEST_CLOSE:-}" && -x "${REQUEST_CLOSE}" ]] ||
        skip "the request_close helper was not built (package libx11-dev)"
    [[ -x "${QUENLARK_EXE:-}" ]] || fail "no program at QUENLARK_EXE='${QUENLARK_EXE:-}'"
    xwininfo -root >/dev/null 2>&1 || fail "cannot connect to the X server at DISPLAY=$DISPLAY"
}

require_clipboard() {
    command -v xclip >/dev/null || skip "xclip is not installed (package xclip)"
}

# --- the test's folder ------------------------------------------------------

# Client coordinates are those of the window description; a test that runs
# the program under a whole-window scale sets SCALE to it (whole numbers).
SCALE=1
WORK="" BIN="" CWD="" BOOK="" PROGRAM="" PROGRAM_PID="" WINDOW="" ORIGIN_X=0 ORIGIN_Y=0 EXIT_CODE=""
# A command the program is started through (setpriv, to run it as another user).
RUN_AS=()
# Helpers a test started (an X server, a window manager, a bus, a selection
# owner), ended last-started first by stop_helpers.
HELPER_PIDS=()
# The window manager among them, and the display it manages.
WINDOW_MANAGER_PID="" WINDOW_MANAGER_DISPLAY=""

make_workspace() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/quenlark-desktop.XXXXXX")
    trap cleanup EXIT
    BIN=$WORK/bin
    CWD=$WORK/cwd
    mkdir -p "$BIN" "$CWD" "$WORK/runtime"
    chmod 700 "$WORK/runtime"
    cp "$QUENLARK_EXE" "$BIN/quenlark"
    PROGRAM=$BIN/quenlark
    BOOK=$BIN/quenlark.txt
}

cleanup() {
    if [[ -n "$PROGRAM_PID" ]] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill -KILL "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    stop_helpers
    # A test that stopped halfway may leave the book immutable.
    chattr -R -i "$WORK" 2>/dev/null || true
    rm -rf "$WORK"
}

# The eight button faces the project ships, copied into the working folder.
copy_faces() {
    local face
    for face in "${FACE_FILES[@]}"; do
        [[ -f "$FACES_DIR/$face" ]] || fail "face file $FACES_DIR/$face is missing"
        cp "$FACES_DIR/$face" "$CWD/"
    done
}

# write_book FORMAT [ARGS...]: the address book's exact bytes, printf-style.
write_book() {
    # shellcheck disable=SC2059  # the format is the point
    printf "$@" >"$BOOK"
}

# Makes the book immutable: not even root can write it then. Skips (exit
# 77) where the file system or the user cannot do that.
make_book_immutable() {
    chattr +i "$BOOK" 2>/dev/null ||
        skip "chattr +i does not work here (needs root and a file system that keeps the flag)"
}

# expect_book FORMAT [ARGS...]: the book holds exactly these bytes.
expect_book() {
    local expected=$WORK/expected-book
    # shellcheck disable=SC2059
    printf "$@" >"$expected"
    if ! cmp -s "$expected" "$BOOK"; then
        echo "expected bytes:" >&2; od -c "$expected" >&2
        echo "address book bytes:" >&2; od -c "$BOOK" >&2 || true
        fail "the address book does not hold what was expected"
    fi
}

# --- an X server and a window manager of the test's own -----------------------

# Starts an X server for this test alone (a screen of another size or
# resolution, a window manager) and points DISPLAY at it. Xvfb picks a free
# display number itself and writes it once it accepts clients.
start_own_x_server() {  # start_own_x_server XVFB_OPTIONS...
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    local number_file=$WORK/display-number log=$WORK/xvfb.log deadline=$((SECONDS + WAIT_SECONDS))
    # A server started earlier in the test wrote its number here.
    rm -f "$number_file"
    Xvfb -displayfd 3 -noreset "$@" 3>"$number_file" >"$log" 2>&1 &
    HELPER_PIDS+=($!)
    until [[ -s "$number_file" ]]; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "Xvfb $* did not start: $(cat "$log")"
        ((SECONDS < deadline)) || fail "Xvfb $* did not start within ${WAIT_SECONDS}s"
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$number_file")"
    export DISPLAY
    xwininfo -root >/dev/null 2>&1 || fail "cannot connect to the test's own X server at $DISPLAY"
}

# The same on a 1280 x 1024 screen of DPI dots per inch, the server's and
# Xft.dpi alike, as a desktop set to that resolution has them.
start_own_x_server_at_dpi() {  # start_own_x_server_at_dpi DPI
    command -v xrdb >/dev/null || skip "xrdb is not installed (package x11-xserver-utils)"
    start_own_x_server -screen 0 1280x1024x24 -dpi "$1"
    echo "Xft.dpi: $1" | xrdb -merge
}

# Starts a window manager with its stock settings (none of the user's) on
# the current display and waits until it manages the screen: only under a
# window manager does a window become active, lose its activation and get
# it back. Debian's openbox unless named: icewm and fluxbox resize a window
# against its size hints when asked, and fluxbox maximises it too.
start_window_manager() {  # start_window_manager [openbox|icewm|fluxbox]
    local manager=${1:-openbox}
    command -v "$manager" >/dev/null || skip "$manager is not installed (package $manager)"
    command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
    mkdir -p "$WORK/config" "$WORK/cache" "$WORK/home"
    local options=()
    [[ $manager == openbox ]] && options=(--sm-disable)
    HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache \
        "$manager" "${options[@]}" >"$WORK/$manager.log" 2>&1 &
    HELPER_PIDS+=($!)
    WINDOW_MANAGER_PID=$! WINDOW_MANAGER_DISPLAY=$DISPLAY
    local deadline=$((SECONDS + WAIT_SECONDS))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$WINDOW_MANAGER_PID" 2>/dev/null || fail "$manager ended: $(cat "$WORK/$manager.log")"
        ((SECONDS < deadline)) || fail "$manager did not take the screen within ${WAIT_SECONDS}s"
        sleep 0.1
    done
}

# Ends the helpers, last-started first: whatever runs on a server of the
# test's own ends before the server.
stop_helpers() {
    local i pid
    for ((i = ${#HELPER_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${HELPER_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        # fluxbox can hang in its own handler of the signal.
        local deadline=$((SECONDS + 5))
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        if [[ "$pid" == "$WINDOW_MANAGER_PID" ]]; then
            # What says that a window manager runs stays behind it; on the
            # shared display the next test must find none.
            DISPLAY=$WINDOW_MANAGER_DISPLAY xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
            WINDOW_MANAGER_PID="" WINDOW_MANAGER_DISPLAY=""
        fi
    done
    HELPER_PIDS=()
}

# --- the accessibility bus ---------------------------------------------------

readonly BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
readonly READER_PYTHON=/usr/bin/python3   # the system's, where python3-pyatspi lives
SESSION_BUS_PID=""

# A session bus of the test's own, then the accessibility bus that the
# program and a reader find through it, with Qt's accessibility on. Skips
# (exit 77) where a piece is missing. dbus-launch's daemon is not a child of
# this shell: a test that calls this ends it with stop_session_bus.
start_accessibility_bus() {
    command -v dbus-launch >/dev/null || skip "dbus-launch is not installed (package dbus-x11)"
    [[ -x "$BUS_LAUNCHER" ]] || skip "$BUS_LAUNCHER is missing (package at-spi2-core)"
    "$READER_PYTHON" -c 'import pyatspi' 2>/dev/null ||
        skip "the pyatspi library is missing (package python3-pyatspi)"
    export XDG_RUNTIME_DIR=$WORK/runtime
    eval "$(dbus-launch --sh-syntax)"
    SESSION_BUS_PID=$DBUS_SESSION_BUS_PID
    "$BUS_LAUNCHER" --launch-immediately >"$WORK/bus-launcher.log" 2>&1 &
    HELPER_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

stop_session_bus() {
    if [[ -n "$SESSION_BUS_PID" ]]; then kill "$SESSION_BUS_PID" 2>/dev/null || true; fi
}

# --- the program --------------------------------------------------------------

# Starts the program ($PROGRAM, the copy in bin/ unless a test names another)
# in the working folder, with the given command line. Sets PROGRAM_PID.
launch_program() {  # launch_program [ARGUMENTS...]
    (
        cd "$CWD"
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/runtime" \
            exec "${RUN_AS[@]}" "$PROGRAM" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
    ) &
    PROGRAM_PID=$!
}

# Starts the program and waits until its window is mapped and painted. Sets
# PROGRAM_PID, WINDOW, ORIGIN_X and ORIGIN_Y.
start_program() {  # start_program [ARGUMENTS...]
    launch_program "$@"
    await_main_window
    # The count line is the first thing the log shows; once it is on screen
    # the whole window has been painted.
    wait_for_log_lines 1
}

# Waits until the main window is mapped. Sets WINDOW, ORIGIN_X and ORIGIN_Y.
await_main_window() {
    WINDOW=$(wait_for_window "$MAIN_WINDOW_NAME") || fail "the main window did not appear"
    local geometry
    geometry=$(xwininfo -id "$WINDOW")
    ORIGIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
    ORIGIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
}

# Ids of the program's visible windows whose name matches, one a line.
windows_named() {
    xdotool search --all --onlyvisible --pid "$PROGRAM_PID" --name "$1" 2>/dev/null
}

window_is_shown() { windows_named "$1" >/dev/null; }

# Ids of all the program's visible windows, whatever their names (even empty).
program_windows() {
    xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null
}

# The value of a window's text or number property, as xprop prints it after
# the equals sign (texts in quotes).
window_property() {  # window_property WINDOW PROPERTY
    xprop -notype -id "$1" "$2" | sed -n "s/^$2 = //p"
}

# The outer top-left corner of the main window's frame, as "x,y": the client
# area's corner less the frame's left and top extents (none without a window
# manager).
frame_origin() {
    local extents left=0 top=0
    extents=$(window_property "$WINDOW" _NET_FRAME_EXTENTS)
    if [[ -n "$extents" ]]; then
        IFS=', ' read -r left _ top _ <<<"$extents"
    fi
    echo "$((ORIGIN_X - left)),$((ORIGIN_Y - top))"
}

client_size() {  # client_size [WINDOW]: "width x height"
    local geometry
    geometry=$(xwininfo -id "${1:-$WINDOW}")
    echo "$(awk '/Width:/ { print $NF }' <<<"$geometry") x $(awk '/Height:/ { print $NF }' <<<"$geometry")"
}

# Names of all the program's visible windows, for failure messages.
shown_windows() {
    local id names=()
    for id in $(windows_named '.*'); do names+=("'$(xdotool getwindowname "$id")'"); done
    echo "windows shown: ${names[*]:-none}"
}

# Prints the id of the program's visible window whose name matches, once
# there is one.
wait_for_window() {
    local ids deadline=$((SECONDS + WAIT_SECONDS))
    until ids=$(windows_named "$1"); do
        program_is_running || { echo "the program ended before a window named /$1/ showed" >&2; return 1; }
        ((SECONDS < deadline)) || { echo "no window named /$1/ within ${WAIT_SECONDS}s" >&2; return 1; }
        sleep 0.1
    done
    head -n 1 <<<"$ids"
}

wait_until_window_gone() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while window_is_shown "$1"; do
        ((SECONDS < deadline)) || fail "the window named /$1/ did not go away"
        sleep 0.1
    done
}

program_is_running() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Waits for the program to end; sets EXIT_CODE.
wait_for_exit() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while program_is_running; do
        ((SECONDS < deadline)) || fail "the program did not end"
        sleep 0.1
    done
    EXIT_CODE=0
    wait "$PROGRAM_PID" || EXIT_CODE=$?
    PROGRAM_PID=""
}

expect_exit_code() {
    [[ "$EXIT_CODE" == "$1" ]] || fail "the program ended with exit code $EXIT_CODE, expected $1"
}

# The close a window manager sends for the close box or Alt+F4.
request_close() { "$REQUEST_CLOSE" "$WINDOW"; }

# Records what happens to the main window (xev: its structure and property
# events) into $WORK/events, from the moment this returns: xev is seen to
# have noted a mark the test puts on the window.
watch_main_window() {
    xev -id "$WINDOW" -event structure -event property >"$WORK/events" 2>&1 &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -q '(_TEST_WATCH_MARK)' "$WORK/events"; do
        xprop -id "$WINDOW" -f _TEST_WATCH_MARK 8s -set _TEST_WATCH_MARK 1
        ((SECONDS < deadline)) || fail "xev does not watch the window: $(cat "$WORK/events")"
        sleep 0.05
    done
}

wait_for_event() {  # wait_for_event WHAT PATTERN: a line of $WORK/events matches
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -qE "$2" "$WORK/events"; do
        ((SECONDS < deadline)) || fail "$1 did not happen"
        sleep 0.05
    done
}

# --- mouse and keyboard, at client coordinates of the main window ------------

# No --sync: this xdotool then waits for a motion that never comes when the
# pointer is already there. Each xdotool call has finished talking to the
# server before the next one starts, so the events stay in order anyway.
move_to() { xdotool mousemove $((ORIGIN_X + $1 * SCALE)) $((ORIGIN_Y + $2 * SCALE)); }

# Centre of a control given as left top width height.
centre_x() { echo $(($1 + $3 / 2)); }
centre_y() { echo $(($2 + $4 / 2)); }
move_to_control() { move_to "$(centre_x "$@")" "$(centre_y "$@")"; }

click_control() { move_to_control "$@"; xdotool click 1; }

# Replaces the text of a one-line field: click into it, select all, type.
type_into() {  # type_into TEXT LEFT TOP WIDTH HEIGHT
    local text=$1
    shift
    click_control "$@"
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$text"
}

key() { xdotool key "$@"; }

# --- what the window shows --------------------------------------------------

# Saves a rectangle of the main window (client coordinates) as a PPM file.
snapshot() {  # snapshot FILE LEFT TOP WIDTH HEIGHT
    import -window "$WINDOW" -crop "$(($4 * SCALE))x$(($5 * SCALE))+$(($2 * SCALE))+$(($3 * SCALE))" \
        +repage "ppm:$1"
}

# The colour of one pixel of the main window's client area, as #RRGGBB.
client_pixel() {  # client_pixel X Y
    import -window root -crop "1x1+$((ORIGIN_X + $1 * SCALE))+$((ORIGIN_Y + $2 * SCALE))" -depth 8 txt:- |
        awk 'NR == 2 { print $3 }'
}

wait_for_change() {  # wait_for_change BEFORE_FILE LEFT TOP WIDTH HEIGHT
    local before=$1 now=$WORK/now.ppm deadline=$((SECONDS + WAIT_SECONDS))
    shift
    while :; do
        snapshot "$now" "$@" || fail "cannot take a picture of the window"
        cmp -s "$before" "$now" || return 0
        ((SECONDS < deadline)) || fail "the window did not change at $*; $(shown_windows)"
        sleep 0.1
    done
}

# The right end of each text line that the activity log shows, one a line,
# in log coordinates: how long each line is drawn.
log_line_ends() {
    local left=$(((LIST_LOG[0] + 2) * SCALE)) top=$(((LIST_LOG[1] + 2) * SCALE))
    local width=$(((LIST_LOG[2] - 4) * SCALE)) height=$(((LIST_LOG[3] - 4) * SCALE))
    import -window "$WINDOW" -crop "${width}x${height}+${left}+${top}" +repage \
        -colorspace Gray txt:- |
        awk -F'[,:( ]+' -v height="$height" '
            NR > 1 && $3 < 26000 { if (!($2 in end) || $1 > end[$2]) end[$2] = $1 }
            END {
                previous = 0
                for (y = 0; y <= height; y++) {
                    if (y in end) { line = (line > end[y]) ? line : end[y] }
                    else if (previous) { print line; line = 0 }
                    previous = (y in end)
                }
            }'
}

# Number of text lines the activity log shows: bands of dark rows inside its
# frame. The log never has a selection, so all its text is dark on light.
log_lines() {
    local ends
    ends=$(log_line_ends) || return 1
    if [[ -z "$ends" ]]; then echo 0; else wc -l <<<"$ends"; fi
}

wait_for_log_lines() {
    local deadline=$((SECONDS + WAIT_SECONDS)) shown
    while :; do
        shown=$(log_lines) || fail "cannot take a picture of the log"
        [[ "$shown" == "$1" ]] && return 0
        ((SECONDS < deadline)) || fail "the log shows $shown lines, expected $1; $(shown_windows)"
        sleep 0.1
    done
}

expect_log_lines() {
    local shown
    shown=$(log_lines) || fail "cannot take a picture of the log"
    [[ "$shown" == "$1" ]] || fail "the log shows $shown lines, expected $1"
}

# Keeps a picture among the test's artefacts: of the main window, or with
# "root" of the whole screen (a dialog is a window of its own).
screenshot() {  # screenshot NAME [root]
    mkdir -p "$ARTEFACT_DIR"
    import -window "${2:-$WINDOW}" "$ARTEFACT_DIR/$1.png"
    note "screenshot: $ARTEFACT_DIR/$1.png"
}
