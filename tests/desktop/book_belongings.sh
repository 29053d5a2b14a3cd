#!/usr/bin/env bash
# book_belongings.sh CASE close|TERM: the real program keeps what belongs to
# its book, not to the book's bytes, when it ends by its close box (the
# window manager's WM_DELETE_WINDOW) or by the end of the session (SIGTERM).
# One table; each case dresses the book with the real tools before the start
# and says what must hold after the end:
#   owner          owned by nobody:nogroup, mode 0664: owner, group and mode stay
#   acl            an ACL entry for nobody: the ACL stays exactly
#   attributes     user.* extended attributes: they stay
#   hard_link      a second name: both names hold the new list
#   link_to_nothing  the book is a symbolic link to a file that does not exist:
#                  the start says it cannot open it, the end creates the
#                  link's target with the list, the link stays
#   group_member   owned by root:nogroup, mode 0664, in a folder no one but root
#                  may write (0555); the program runs as nobody, a member of
#                  nogroup, on an X server of the test's own: the book is
#                  written in place, owner, group and mode stay
#   failed_load    another program holds the book while the program starts, then
#                  lets it go; the list is not touched: the end replaces nothing
#                  and keeps nothing (the user's close still writes the book,
#                  keeping the one it did not read beside it)
# In every case nothing else is left beside the book.
source "$(dirname "$0")/lib.sh"
case_name=${1:?usage: book_belongings.sh CASE close|TERM}
ending=${2:?usage: book_belongings.sh CASE close|TERM}
require_desktop
for tool in setfacl getfattr setfattr python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (packages acl, attr, python3)"
done
make_workspace
copy_faces

readonly OLD_BOOK='ann@example.org\r\n'
readonly NEW_BOOK='ann@example.org\r\ndora@example.org\r\n'

# What stat and getfattr say of a file, its bytes and times left out: owner,
# group, mode, and every extended attribute with the ACL among them.
belongings() {  # belongings FILE
    stat -L -c '%u:%g %a' "$1"
    getfattr --absolute-names -d -m - "$1" 2>/dev/null | sed 1d
}

HOLDER_PID=""
# Holds the book for writing, as another program that writes it does, until
# release_book. (It waits on a file, not a pipe: the program would inherit a
# pipe's end and keep it open.)
hold_book() {
    python3 -c '
import fcntl, os, sys, time
book = open(sys.argv[1], "r+")
fcntl.lockf(book, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
while not os.path.exists(sys.argv[3]):
    time.sleep(0.05)
' "$BOOK" "$WORK/held" "$WORK/release" &
    HOLDER_PID=$!
    local deadline=$((SECONDS + WAIT_SECONDS))
    until [[ -e "$WORK/held" ]]; do
        ((SECONDS < deadline)) || fail "the other program did not take the book"
        sleep 0.1
    done
}
release_book() {
    touch "$WORK/release"
    wait "$HOLDER_PID"
}

# The start, where the load fails: the error box first, answered.
start_past_the_error_box() {
    launch_program
    wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "no error box for the book that could not be read"
    key Return
    wait_until_window_gone "$ERROR_BOX_NAME"
    await_main_window
}

add_address() {  # add_address TEXT
    snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
    type_into "$1" "${NAME_EDIT[@]}"
    click_control "${ADD_IMAGE[@]}"
    wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
}

end_program() {
    case "$ending" in
        close) request_close ;;
        TERM) kill -s TERM "$PROGRAM_PID" ;;
        *) fail "unknown ending '$ending'" ;;
    esac
    if [[ "$case_name" == failed_load && "$ending" == close ]]; then
        # Says where the book it had not read was kept.
        wait_for_window "$ERROR_BOX_NAME" >/dev/null || fail "the close did not say where it kept the book"
        key Return
    fi
    wait_for_exit
    expect_exit_code 0
}

expect_same() {  # expect_same WHAT BEFORE NOW
    [[ "$2" == "$3" ]] || fail "$1 changed at the end: before
$2
after
$3"
}

write_book "$OLD_BOOK"
chmod 0644 "$BOOK"
expected_beside=$'quenlark\nquenlark.txt'
case "$case_name" in
    owner) chown nobody:nogroup "$BOOK"; chmod 0664 "$BOOK" ;;
    acl) setfacl -m u:nobody:rw "$BOOK" ;;
    attributes) setfattr -n user.origin -v imported "$BOOK"; setfattr -n user.checked -v 2026 "$BOOK" ;;
    hard_link)
        ln "$BOOK" "$BIN/other-name.txt"
        expected_beside=$'other-name.txt\nquenlark\nquenlark.txt'
        ;;
    link_to_nothing)
        rm "$BOOK"
        mkdir "$BIN/elsewhere"
        ln -s elsewhere/book.txt "$BOOK"
        expected_beside=$'elsewhere\nquenlark\nquenlark.txt'
        ;;
    group_member)
        command -v setpriv >/dev/null || skip "setpriv is not installed (package util-linux)"
        [[ $(id -u) == 0 ]] || skip "running the program as another user needs root"
        chown root:nogroup "$BOOK"
        chmod 0664 "$BOOK"
        chmod 0555 "$BIN"
        chmod 0755 "$WORK" "$CWD"
        chown nobody:nogroup "$WORK/runtime"
        # Without -auth the server takes local clients of any user.
        start_own_x_server -screen 0 1280x1024x24
        RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
        ;;
    failed_load) ;;
    *) fail "unknown case '$case_name'" ;;
esac
before="" inode=""
[[ -e "$BOOK" ]] && before=$(belongings "$BOOK") && inode=$(stat -L -c %i "$BOOK")

case "$case_name" in
    link_to_nothing) start_past_the_error_box ;;
    failed_load)
        hold_book
        start_past_the_error_box
        release_book
        ;;
    *) start_program ;;
esac
[[ "$case_name" == failed_load ]] || add_address 'dora@example.org'
end_program

case "$case_name" in
    link_to_nothing)
        [[ -L "$BOOK" && "$(readlink "$BOOK")" == elsewhere/book.txt ]] || fail "the symbolic link did not stay"
        expect_book 'dora@example.org\r\n'
        ;;
    failed_load)
        if [[ "$ending" == TERM ]]; then
            expect_book "$OLD_BOOK"
        else
            # The user's close writes the (empty) list and keeps the book it did not read.
            expect_book ''
            kept=$(find "$BIN" -name 'quenlark.kept-*.txt')
            [[ -n "$kept" ]] || fail "the close kept no copy of the book it had not read"
            # shellcheck disable=SC2059  # the old book's bytes are printf's format
            cmp -s "$kept" <(printf "$OLD_BOOK") || fail "the kept book does not hold the old list"
            expected_beside=$'quenlark\n'"$(basename "$kept")"$'\nquenlark.txt'
        fi
        ;;
    *) expect_book "$NEW_BOOK" ;;
esac
[[ -n "$before" ]] && expect_same "what stat and getfattr say of the book" "$before" "$(belongings "$BOOK")"
if [[ "$case_name" == hard_link || "$case_name" == group_member ]]; then
    [[ $(stat -L -c %i "$BOOK") == "$inode" ]] || fail "the book was replaced, not written in place"
fi
if [[ "$case_name" == hard_link ]]; then
    cmp -s "$BIN/other-name.txt" "$BOOK" || fail "the other name kept the old list"
    [[ $(stat -c %h "$BOOK") == 2 ]] || fail "the book lost its second name"
fi
beside=$(find "$BIN" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort)
[[ "$beside" == "$(LC_ALL=C sort <<<"$expected_beside")" ]] || fail "beside the book: $beside"
note "$case_name, ended by $ending: kept"
