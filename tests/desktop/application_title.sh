#!/usr/bin/env bash
# The application title, taken from the executable's name (cut at the first
# dot, all but the first character lowered), titles the error box and is the
# window class that a taskbar groups by, down to the empty title of a name
# that starts with a dot. Started without its address book, each copy shows
# the error box first.
source "$(dirname "$0")/lib.sh"
require_desktop
command -v xprop >/dev/null || skip "xprop is not installed (package x11-utils)"
make_workspace
copy_faces

# Each line: the executable's name, then the title it gives.
readonly NAMES=(
    "quenlark quenlark"
    "my.mailer my"
    "MAILER.EXE Mailer"
    ".hidden "
)

failures=()
for line in "${NAMES[@]}"; do
    read -r name title <<<"$line"
    PROGRAM=$BIN/$name
    cp "$QUENLARK_EXE" "$PROGRAM"
    launch_program
    deadline=$((SECONDS + WAIT_SECONDS))
    until box=$(program_windows); do
        program_is_running || fail "$name ended before its error box showed"
        ((SECONDS < deadline)) || fail "$name showed no error box"
        sleep 0.1
    done
    expected="\"$title\""
    for property in _NET_WM_NAME WM_NAME; do
        seen=$(window_property "$box" "$property")
        # xprop prints an empty text without its quotes.
        [[ "$seen" == "$expected" || ( -z "$title" && -z "$seen" ) ]] ||
            failures+=("$name: the error box's $property is $seen, not $expected")
    done
    class=$(window_property "$box" WM_CLASS)
    [[ "$class" == *", $expected" ]] || failures+=("$name: the window class is $class, not $expected")
    key Return
    WINDOW=$(wait_for_window "$MAIN_WINDOW_NAME") || fail "$name: the main window did not appear"
    request_close
    wait_for_exit
    expect_exit_code 0
done
((${#failures[@]} == 0)) || fail "titles that do not follow the rule:$(printf '\n  %s' "${failures[@]}")"
