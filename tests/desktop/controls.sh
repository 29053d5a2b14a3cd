# shellcheck shell=bash
# Ways to put input into the controls and to read back what the window
# holds through real clients: letters on keys of their own, the clipboard
# (xclip) for the fields' texts, the pop-up windows, and pictures of the
# lists' rows. Sourced after lib.sh, which places the controls.

# --- the keyboard ----------------------------------------------------------------

# Puts the letters of TEXTS that the keyboard lacks on spare keys, lower and
# upper case on one key as a Russian keyboard has them, so that xdotool types
# each with a plain key press. Otherwise xdotool lends itself a key for every
# such letter and gives it back at once, and under load the program reads
# the key after it was given back and loses the letter. Only for a server of
# the test's own: the keys stay when the test ends.
add_keys_for() {  # add_keys_for TEXT...
    command -v xmodmap >/dev/null || skip "xmodmap is not installed (package x11-xserver-utils)"
    local LC_ALL=C.UTF-8 letter
    local -a spare letters
    local -A seen=()
    mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 { print $2 }')
    while IFS= read -r letter; do
        seen[${letter,,}]=1
    done < <(printf '%s' "$*" | LC_ALL=C.UTF-8 grep -o '[^ -~]')
    letters=("${!seen[@]}")
    ((${#letters[@]} <= ${#spare[@]})) || fail "the keyboard has too few spare keys for ${letters[*]}"
    local i
    for i in "${!letters[@]}"; do
        letter=${letters[$i]}
        xmodmap -e "keycode ${spare[$i]} = $(printf 'U%04X U%04X' "'$letter" "'${letter^^}")"
    done
}

# The address list gets the focus with its first row current: a click on the
# first row.
focus_the_list() {
    move_to $((LIST_ADDR[0] + 20)) $((LIST_ADDR[1] + 2 + ROW_HEIGHT / 2))
    xdotool click 1
}

# --- the clipboard -------------------------------------------------------------

readonly NOTHING_COPIED='-- nothing copied yet --'
CLIPBOARD_OWNER_PID=""

# Puts TEXT into the clipboard, held by an xclip of this test's own until the
# program copies something and so takes the clipboard over.
put_into_clipboard() {  # put_into_clipboard TEXT
    stop_clipboard_owner
    printf '%s' "$1" | xclip -quiet -i -selection clipboard >/dev/null 2>&1 &
    CLIPBOARD_OWNER_PID=$!
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ "$(xclip -o -selection clipboard 2>/dev/null; echo .)" == "$1." ]]; do
        ((SECONDS < deadline)) || fail "cannot put a text into the clipboard"
        sleep 0.05
    done
}

# A marker that tells when the program has copied something.
mark_clipboard() { put_into_clipboard "$NOTHING_COPIED"; }

stop_clipboard_owner() {
    if [[ -n "$CLIPBOARD_OWNER_PID" ]]; then
        kill "$CLIPBOARD_OWNER_PID" 2>/dev/null || true
        wait "$CLIPBOARD_OWNER_PID" 2>/dev/null || true
        CLIPBOARD_OWNER_PID=""
    fi
}

# Writes what the program copied into FILE, once it has copied something.
copied_into() {  # copied_into FILE
    local deadline=$((SECONDS + WAIT_SECONDS))
    while :; do
        xclip -o -selection clipboard >"$1" 2>/dev/null || true
        [[ "$(cat "$1")" != "$NOTHING_COPIED" ]] && break
        ((SECONDS < deadline)) || fail "the program copied nothing into the clipboard; $(shown_windows)"
        sleep 0.05
    done
    stop_clipboard_owner
}

# Copies all the text of the control under the point with the keys a person
# uses (a click into it, Ctrl+A, Ctrl+C) and compares it with TEXT, given in
# printf format like expect_book; the clipboard holds UTF-8.
expect_text_at() {  # expect_text_at WHAT X Y FORMAT [ARGS...]
    local what=$1 x=$2 y=$3 copied=$WORK/copied expected=$WORK/expected-text
    shift 3
    mark_clipboard
    move_to "$x" "$y"
    xdotool click 1
    key ctrl+a ctrl+c
    copied_into "$copied"
    # shellcheck disable=SC2059  # the format is the point
    printf "$@" >"$expected"
    if ! cmp -s "$expected" "$copied"; then
        fail "$what holds '$(cat "$copied")', expected '$(cat "$expected")'"
    fi
}

expect_field_text() {  # expect_field_text WHAT "${RECT[@]}" FORMAT [ARGS...]
    local what=$1
    expect_text_at "$what" "$(centre_x "$2" "$3" "$4" "$5")" "$(centre_y "$2" "$3" "$4" "$5")" "${@:6}"
}

# --- pop-up windows ---------------------------------------------------------

# The selector's drop-down list and a field's edit menu are windows of their
# own with no name: the program's one visible window besides the main window
# while no dialog is up.
popup_window() {
    windows_named '.*' | grep -vx "$WINDOW" | head -n 1
}

wait_for_popup() {  # wait_for_popup WHAT
    local id deadline=$((SECONDS + WAIT_SECONDS))
    until id=$(popup_window) && [[ -n "$id" ]]; do
        ((SECONDS < deadline)) || fail "$1 did not open; $(shown_windows)"
        sleep 0.05
    done
    echo "$id"
}

wait_until_popup_gone() {  # wait_until_popup_gone WHAT
    local deadline=$((SECONDS + WAIT_SECONDS))
    while [[ -n "$(popup_window)" ]]; do
        ((SECONDS < deadline)) || fail "$1 did not close"
        sleep 0.05
    done
}

# --- pictures ------------------------------------------------------------------

# Waits until a rectangle of the window shows exactly the picture in FILE.
wait_for_same() {  # wait_for_same FILE LEFT TOP WIDTH HEIGHT
    local expected=$1 now=$WORK/now.ppm deadline=$((SECONDS + WAIT_SECONDS))
    shift
    while :; do
        snapshot "$now" "$@" || fail "cannot take a picture of the window"
        cmp -s "$expected" "$now" && return 0
        ((SECONDS < deadline)) || fail "the window does not show the expected picture at $*"
        sleep 0.05
    done
}

# A picture of one row of the activity log, counted from 0.
log_row() {  # log_row FILE ROW
    snapshot "$1" "${LIST_LOG[0]}" $((LIST_LOG[1] + $2 * ROW_HEIGHT)) "${LIST_LOG[2]}" "$ROW_HEIGHT"
}

# One past the right-most column of a picture that holds anything but its
# background (the colour of its corners).
ink_end() {  # ink_end FILE
    convert "$1" -fuzz 10% -trim -format '%[fx:page.x+w]' info:
}
