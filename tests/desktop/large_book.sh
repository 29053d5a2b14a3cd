#!/usr/bin/env bash
# A book of 200,000 addresses (about 5 MB, so its text lies on 2 MB pages
# where the kernel grants them), started as a person starts the program, and
# again with huge pages refused to it, as the system setting "never" refuses
# them: either way the window opens with the whole list, takes one more
# address, and the close writes back every address, in order.
#
#   large_book.sh offered|refused
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

case ${1:-} in
    offered) expected_thp=1 ;;
    refused)
        RUN_AS=(python3 "$(dirname "$0")/without_huge_pages.py")
        expected_thp=0
        ;;
    *) fail "usage: large_book.sh offered|refused" ;;
esac

addresses() { awk 'BEGIN { for (n = 0; n < 200000; n++) printf "reader%d@example.org\r\n", n }'; }
addresses >"$BOOK"
start_program

# The kernel's own word on the process: whether it may have huge pages at all.
thp=$(awk '/^THP_enabled:/ { print $2 }' "/proc/$PROGRAM_PID/status")
if [[ -n "$thp" ]]; then
    [[ "$thp" == "$expected_thp" ]] || fail "THP_enabled is $thp in the program, expected $expected_thp"
else
    note "this kernel does not say whether the process may have huge pages"
fi
if [[ $expected_thp == 0 ]]; then
    huge=$(awk '/^AnonHugePages:/ { print $2 }' "/proc/$PROGRAM_PID/smaps_rollup")
    [[ "${huge:-0}" == 0 ]] || fail "the program holds $huge kB of huge pages that were refused to it"
fi

type_into 'added@example.org' "${NAME_EDIT[@]}"
snapshot "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
click_control "${ADD_IMAGE[@]}"
wait_for_change "$WORK/list-before.ppm" "${LIST_ADDR[@]}"
request_close
wait_for_exit
expect_exit_code 0
{ addresses; printf 'added@example.org\r\n'; } >"$WORK/expected"
cmp -s "$WORK/expected" "$BOOK" || fail "the book does not hold the 200,000 addresses and the added one, in order"
