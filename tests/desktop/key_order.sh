#!/usr/bin/env bash
# Keys typed before a click are handled before it. Cycle after cycle, under a
# CPU load of the test's own, an address is typed into the e-mail field and
# Add is clicked at once; the book must then hold every address as typed, in
# order. With a client listening to the keyboard as a screen reader does
# ("reader"), Qt sends every key to the accessibility registry first, so the
# click could overtake the keys; with accessibility off ("no_reader") nothing
# takes that detour, and the same run is the control.
#
# key_order.sh reader|no_reader; QUENLARK_KEY_ORDER_CYCLES sets the number of
# cycles (400 by default).
source "$(dirname "$0")/lib.sh"
require_desktop

readonly MODE=$1
readonly CYCLES=${QUENLARK_KEY_ORDER_CYCLES:-400}

make_workspace
copy_faces

trap 'cleanup; stop_session_bus' EXIT

start_listening_reader() {
    start_accessibility_bus
    "$READER_PYTHON" "$(dirname "$0")/key_listener.py" >"$WORK/listener.out" 2>"$WORK/listener.err" &
    HELPER_PIDS+=($!)
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -qs listening "$WORK/listener.out"; do
        kill -0 "${HELPER_PIDS[-1]}" 2>/dev/null || fail "the key listener ended: $(cat "$WORK/listener.err")"
        ((SECONDS < deadline)) || fail "the key listener did not start"
        sleep 0.1
    done
}

# Two busy loops, one a core: the program shares the machine as on a busy
# desktop.
start_load() {
    local i
    for i in 1 2; do
        (while :; do :; done) &
        HELPER_PIDS+=($!)
    done
}

case $MODE in
    reader) start_window_manager; start_listening_reader ;;
    no_reader) start_window_manager; export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0 NO_AT_BRIDGE=1 ;;
    *) fail "unknown mode '$MODE' (reader or no_reader)" ;;
esac

write_book 'first@t.ru\r\n'
start_program
start_load

expected='first@t.ru\r\n'
for ((cycle = 1; cycle <= CYCLES; cycle++)); do
    address=$(printf 'k%04d@t.ru' "$cycle")
    click_control "${NAME_EDIT[@]}"
    xdotool key ctrl+a
    xdotool type --delay 5 -- "$address"
    click_control "${ADD_IMAGE[@]}"
    expected+="$address\\r\\n"
done
# The close request comes after the last click, and is handled after it.
request_close
wait_for_exit
expect_exit_code 0
# shellcheck disable=SC2059  # the expected bytes are printf's format
printf "$expected" | tr -d '\r' >"$WORK/typed"
tr -d '\r' <"$BOOK" >"$WORK/stored"
wrong=$(diff "$WORK/typed" "$WORK/stored" | grep -c '^>' || true)
((wrong == 0)) || note "$wrong stored lines differ from what was typed"
expect_book "$expected"
note "$CYCLES addresses typed and added, every one stored as typed"
