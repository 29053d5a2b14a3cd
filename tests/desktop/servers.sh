# X servers of a test's own, for what the shared display must not be given:
# another screen resolution, or a window manager. Sourced after lib.sh; call
# make_workspace first, then let the test's exit trap run
# stop_private_servers after cleanup, so that the servers, and whatever runs
# on them, end with the test.

PRIVATE_SERVER_PIDS=()

# Starts an Xvfb at DPI dots per inch (the server's and Xft.dpi alike) on a
# display number the server picks itself, and points DISPLAY at it.
start_private_server() {  # start_private_server DPI
    command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
    command -v xrdb >/dev/null || skip "xrdb is not installed (package x11-xserver-utils)"
    local number_file=$WORK/display.$RANDOM fd
    exec {fd}>"$number_file"
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -dpi "$1" -noreset >/dev/null 2>&1 &
    PRIVATE_SERVER_PIDS+=($!)
    exec {fd}>&-
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ -s "$number_file" ]]; do
        ((SECONDS < deadline)) || fail "the private X server did not start"
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$number_file")"
    echo "Xft.dpi: $1" | xrdb -merge
}

stop_private_servers() {
    local pid
    for pid in "${PRIVATE_SERVER_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    PRIVATE_SERVER_PIDS=()
}

# Runs openbox on the current (private) display and waits until it manages
# windows: only under a window manager does a window become active, lose
# its activation and get it back.
start_window_manager() {
    command -v openbox >/dev/null || skip "openbox is not installed (package openbox)"
    command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
    openbox --sm-disable >/dev/null 2>&1 &
    PRIVATE_SERVER_PIDS=("$!" "${PRIVATE_SERVER_PIDS[@]}")
    local deadline=$((SECONDS + WAIT_SECONDS))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        ((SECONDS < deadline)) || fail "openbox did not start"
        sleep 0.1
    done
}
