# shellcheck shell=bash
# Shared steps of the Wayland desktop tests: the real program, natively on
# Wayland, under a real compositor of the test's own (sway without a screen
# or input devices), driven by a virtual pointer and a virtual keyboard.
# Sourced after lib.sh, whose workspace, book and face steps it reuses.
#
# sway refuses to run as root, so under root it runs as user nobody in a
# runtime folder of its own; the program and the tools run as the test's
# user (root, which may use that folder).
#
# Set by the test registration besides lib.sh's: WAYLAND_POINTER (the
# virtual-pointer helper).

WAYLAND_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly WAYLAND_LIB_DIR

# The one output the compositor gets.
readonly OUTPUT_WIDTH=1280 OUTPUT_HEIGHT=1024

# The main window's client area: its size, and its corner on the output
# (set by await_wayland_window).
readonly CLIENT_WIDTH=718 CLIENT_HEIGHT=431
WAYLAND_ORIGIN_X=0 WAYLAND_ORIGIN_Y=0

require_sway() {
    local tool
    for tool in sway swaymsg grim wtype jq convert setpriv; do
        command -v "$tool" >/dev/null ||
            skip "$tool is not installed (packages sway, grim, wtype, jq, imagemagick, util-linux)"
    done
    [[ $(id -u) != 0 ]] || id nobody >/dev/null 2>&1 || skip "there is no user nobody to run sway as (it refuses root)"
    [[ -n "${WAYLAND_POINTER:-}" && -x "$WAYLAND_POINTER" ]] ||
        skip "the wayland_pointer helper was not built (package libwayland-dev)"
    qt_has_wayland_plugin || skip "Qt's Wayland platform plugin is not installed (package qt6-wayland)"
    [[ -x "${QUENLARK_EXE:-}" ]] || fail "no program at QUENLARK_EXE='${QUENLARK_EXE:-}'"
}

qt_has_wayland_plugin() {
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null
}

# Starts sway headless with the given lines of configuration added to the
# test's own (no user configuration is read), and waits until it takes
# clients. Exports what the program and the tools need to reach it.
start_sway() {  # start_sway [CONFIG_LINE...]
    local runtime=$WORK/wayland config=$WORK/sway.config log=$WORK/sway.log as_user=()
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    chmod 755 "$WORK"
    if [[ $(id -u) == 0 ]]; then
        chown nobody "$runtime"
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
    {
        echo "output HEADLESS-1 resolution ${OUTPUT_WIDTH}x${OUTPUT_HEIGHT} position 0 0"
        echo "xwayland disable"
        printf '%s\n' "$@"
    } >"$config"
    chmod 644 "$config"
    "${as_user[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway --config "$config" >"$log" 2>&1 &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS)) socket="" display=""
    until socket=$(compgen -G "$runtime/sway-ipc.*.sock") && display=$(compgen -G "$runtime/wayland-[0-9]") &&
        [[ -S "$display" ]]; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "sway did not start: $(tail -n 5 "$log")"
        ((SECONDS < deadline)) || fail "sway did not start within ${WAIT_SECONDS}s"
        sleep 0.1
    done
    export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=${display##*/} SWAYSOCK=$socket
    export WIDTH=$OUTPUT_WIDTH HEIGHT=$OUTPUT_HEIGHT
    unset DISPLAY
    swaymsg -t get_version >/dev/null || fail "sway takes no commands: $(tail -n 5 "$log")"
}

# Starts weston headless with its Xwayland and points DISPLAY at that X
# server, for the program on X11 under a Wayland compositor.
start_weston_xwayland() {
    local tool
    for tool in weston Xwayland xdotool xwininfo xprop; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (packages weston, xwayland, xdotool, x11-utils)"
    done
    local runtime=$WORK/weston log=$WORK/weston.log display="" deadline=$((SECONDS + WAIT_SECONDS))
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --xwayland --idle-time=0 \
        --width="$OUTPUT_WIDTH" --height="$OUTPUT_HEIGHT" --socket=weston-quenlark >"$log" 2>&1 &
    HELPER_PIDS+=($!)
    until display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log") && [[ -n "$display" ]]; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "weston did not start: $(tail -n 5 "$log")"
        ((SECONDS < deadline)) || fail "weston's Xwayland did not listen within ${WAIT_SECONDS}s"
        sleep 0.1
    done
    export DISPLAY=$display
    xwininfo -root >/dev/null 2>&1 || fail "cannot connect to weston's Xwayland at $DISPLAY"
}

# Starts mutter headless (GNOME's compositor) on a session bus of its own,
# and in it a keyboard of mutter's own (mutter_keyboard.py). Exports what the
# program needs to reach it.
start_mutter() {
    local tool
    for tool in mutter dbus-daemon; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (packages mutter, dbus-daemon)"
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Gio", "2.0")' 2>/dev/null ||
        skip "the system's python3 has no GObject introspection (package python3-gi)"
    local runtime=$WORK/mutter log=$WORK/mutter.log bus
    local deadline=$((SECONDS + WAIT_SECONDS))
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    # A session bus of the test's own: its address, then its process.
    mapfile -t bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    [[ ${#bus[@]} == 2 ]] ||
        fail "no session bus could be started"
    HELPER_PIDS+=("${bus[1]}")
    export XDG_RUNTIME_DIR=$runtime DBUS_SESSION_BUS_ADDRESS=${bus[0]}
    mutter --headless --wayland --no-x11 --virtual-monitor "${OUTPUT_WIDTH}x${OUTPUT_HEIGHT}" \
        --wayland-display=quenlark-mutter >"$log" 2>&1 &
    HELPER_PIDS+=($!)
    until [[ -S "$runtime/quenlark-mutter" ]]; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "mutter did not start: $(tail -n 5 "$log")"
        ((SECONDS < deadline)) || fail "mutter did not start within ${WAIT_SECONDS}s"
        sleep 0.1
    done
    export WAYLAND_DISPLAY=quenlark-mutter
    unset DISPLAY
    coproc MUTTER_KEYBOARD { exec /usr/bin/python3 "$WAYLAND_LIB_DIR/mutter_keyboard.py" 2>"$WORK/keyboard.log"; }
    HELPER_PIDS+=("$MUTTER_KEYBOARD_PID")
    mutter_keyboard_answer
}

mutter_keyboard_answer() {
    local reply=""
    read -r -t "$WAIT_SECONDS" reply <&"${MUTTER_KEYBOARD[0]}" || true
    [[ "$reply" == ok ]] || fail "mutter's keyboard did not answer: $(cat "$WORK/keyboard.log")"
}

mutter_key() {  # mutter_key KEYSYM_IN_HEX
    echo "$1" >&"${MUTTER_KEYBOARD[1]}"
    mutter_keyboard_answer
}

# Starts the program natively on Wayland. Sets PROGRAM_PID.
launch_wayland_program() {  # launch_wayland_program [VARIABLE=VALUE...]
    (
        cd "$CWD" || exit 1
        exec env QT_QPA_PLATFORM=wayland "$@" "$PROGRAM" >"$WORK/stdout" 2>"$WORK/stderr"
    ) &
    PROGRAM_PID=$!
}

# --- the compositor's window tree -------------------------------------------

# The program's windows, as sway lists them: one JSON object a line, in
# stacking order for floating windows (the last one is on top).
program_views() {
    swaymsg -t get_tree | jq -c --argjson pid "$PROGRAM_PID" \
        '[recurse(.nodes[]?, .floating_nodes[]?) | select(.pid == $pid)] | .[]'
}

# The view whose title matches, once there is one.
wait_for_view() {  # wait_for_view TITLE_REGEX
    local view deadline=$((SECONDS + WAIT_SECONDS))
    until view=$(program_views | jq -c --arg name "$1" 'select(.name | test($name))' | head -n 1) &&
        [[ -n "$view" ]]; do
        program_is_running || { echo "the program ended before a window named /$1/ showed" >&2; return 1; }
        ((SECONDS < deadline)) || { echo "no window named /$1/ within ${WAIT_SECONDS}s" >&2; return 1; }
        sleep 0.1
    done
    echo "$view"
}

view_is_shown() { [[ -n "$(program_views | jq -c --arg name "$1" 'select(.name | test($name))')" ]]; }

wait_until_view_gone() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    while view_is_shown "$1"; do
        ((SECONDS < deadline)) || fail "the window named /$1/ did not go away"
        sleep 0.1
    done
}

# The content area of a view on the output: "x y width height".
content_rect() {  # content_rect VIEW_JSON
    jq -r '"\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"' <<<"$1"
}

# Waits for the main window and sets WAYLAND_ORIGIN_X and WAYLAND_ORIGIN_Y,
# the corner of the window's client area. Where the program draws its own
# frame, the view's content holds that frame too: as wide on the left, the
# right and the bottom, with the title bar above.
await_wayland_window() {
    local view x y width height side
    view=$(wait_for_view "$MAIN_WINDOW_NAME") || fail "the main window did not appear"
    read -r x y width height <<<"$(content_rect "$view")"
    side=$(((width - CLIENT_WIDTH) / 2))
    WAYLAND_ORIGIN_X=$((x + side))
    WAYLAND_ORIGIN_Y=$((y + height - CLIENT_HEIGHT - side))
}

# --- input ------------------------------------------------------------------

# A mouse and a keyboard for the seat, as a person's desktop has them, from
# before the program starts: a client binds a device when it appears, and
# an event sent before the client has bound it is lost. The keyboard is a
# wtype that waits (an hour) before it would press a Shift; each later wtype
# adds a keyboard of its own, which the seat's bound keyboard then reports.
# With "no_keyboard", a mouse alone: no window of the program is ever told
# that it has the keyboard.
start_input_devices() {  # start_input_devices [no_keyboard]
    coproc POINTER { exec "$WAYLAND_POINTER" 2>"$WORK/pointer.log"; }
    HELPER_PIDS+=("$POINTER_PID")
    pointer_answer
    [[ "${1:-}" != no_keyboard ]] || return 0
    wtype -s 3600000 -k Shift_L &
    HELPER_PIDS+=($!)
}

pointer_answer() {
    local reply=""
    read -r -t "$WAIT_SECONDS" reply <&"${POINTER[0]}" || true
    [[ "$reply" == ok ]] || fail "the virtual pointer did not answer: $(cat "$WORK/pointer.log")"
}

# A left click at a point of the output.
output_click() {  # output_click X Y
    echo "click $1 $2" >&"${POINTER[1]}"
    pointer_answer
}

# A left click at a point of the main window's content area.
wayland_click() {  # wayland_click X Y
    output_click $((WAYLAND_ORIGIN_X + $1)) $((WAYLAND_ORIGIN_Y + $2))
}

wayland_click_control() { wayland_click "$(centre_x "$@")" "$(centre_y "$@")"; }

# Keys, by their names, to whichever window has the keyboard focus.
wayland_keys() {  # wayland_keys KEY...
    local name arguments=()
    for name in "$@"; do arguments+=(-k "$name"); done
    wtype "${arguments[@]}" || fail "wtype could not send $*"
}

# --- what the output shows --------------------------------------------------

# Saves a rectangle of the output as a PPM file.
output_snapshot() {  # output_snapshot FILE X Y WIDTH HEIGHT
    grim -g "$2,$3 $4x$5" -t ppm "$1" || fail "grim cannot take a picture of the output"
}

# The same for a rectangle of the main window's content area.
wayland_snapshot() {  # wayland_snapshot FILE LEFT TOP WIDTH HEIGHT
    output_snapshot "$1" $((WAYLAND_ORIGIN_X + $2)) $((WAYLAND_ORIGIN_Y + $3)) "$4" "$5"
}

# Number of text lines the activity log shows (dark bands inside its frame).
wayland_log_lines() {
    local picture=$WORK/log.ppm
    wayland_snapshot "$picture" $((LIST_LOG[0] + 2)) $((LIST_LOG[1] + 2)) $((LIST_LOG[2] - 4)) $((LIST_LOG[3] - 4))
    convert "$picture" -colorspace Gray -depth 16 txt:- |
        awk -F'[,:( ]+' 'NR > 1 && $3 < 26000 { dark[$2] = 1 }
            END { bands = 0; for (y = 0; y < 400; y++) if ((y in dark) && !((y - 1) in dark)) bands++; print bands }'
}

wait_for_wayland_log_lines() {
    local deadline=$((SECONDS + WAIT_SECONDS)) shown
    while :; do
        shown=$(wayland_log_lines)
        [[ "$shown" == "$1" ]] && return 0
        ((SECONDS < deadline)) || fail "the log shows $shown lines, expected $1"
        sleep 0.1
    done
}

wayland_screenshot() {  # wayland_screenshot NAME
    mkdir -p "$ARTEFACT_DIR"
    grim "$ARTEFACT_DIR/$1.png" && note "screenshot: $ARTEFACT_DIR/$1.png"
}
