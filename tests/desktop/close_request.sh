#!/usr/bin/env bash
# A close request from the window system (the close box, Alt+F4) saves the
# address book and ends the program with exit code 0. The program is started
# from a working folder other than its own, so the book must be found beside
# the executable; it is read with lone LF line ends and no final break and
# comes back with CR LF after every line, its bytes otherwise untouched
# (the fourth address is Windows-1251 text).
source "$(dirname "$0")/lib.sh"
require_desktop
make_workspace
copy_faces

write_book 'ann@example.org\nbob@example.org\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4'
start_program
request_close
wait_for_exit

expect_exit_code 0
expect_book 'ann@example.org\r\nbob@example.org\r\n\xEF\xF0\xE8\xE2\xE5\xF2@\xEF\xEE\xF7\xF2\xE0.\xF0\xF4\r\n'
