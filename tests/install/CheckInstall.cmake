# Installs into a fresh prefix and checks what a desktop menu needs; installs
# again over a person's list; uninstalls, keeping the list, and uninstalls
# with the list.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")

function(install_once)
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                  RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
  endif()
endfunction()

install_once()
file(GLOB_RECURSE desktop_files "${PREFIX}/share/applications/*.desktop")
list(LENGTH desktop_files count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one desktop entry, found: ${desktop_files}")
endif()
file(STRINGS "${desktop_files}" entry)
string(REGEX MATCH "Path=([^;]*)" _ "${entry}")
set(folder "${CMAKE_MATCH_1}")
string(REGEX MATCH "Exec=([^;]*)" _ "${entry}")
set(exec "${CMAKE_MATCH_1}")
if(NOT exec STREQUAL "${folder}/quenlark")
  message(FATAL_ERROR "Exec (${exec}) is not the program in the Path folder (${folder})")
endif()
foreach(file quenlark quenlark.txt add_down.jpg add_normal.jpg find_down.jpg find_normal.jpg
             delete_down.jpg delete_normal.jpg send_down.jpg send_normal.jpg)
  if(NOT EXISTS "${folder}/${file}")
    message(FATAL_ERROR "${folder}/${file} is missing")
  endif()
endforeach()
foreach(size 16 24 32 48 64 72 96 128)
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/quenlark.png")
    message(FATAL_ERROR "icon ${size}x${size} is missing")
  endif()
endforeach()

find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND ${validate} "${desktop_files}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate rejects the entry")
  endif()
endif()

# CMake's manifest names the desktop entry, and never the person's list.
file(STRINGS "${BUILD_DIR}/install_manifest.txt" manifest)
if(NOT "${desktop_files}" IN_LIST manifest)
  message(FATAL_ERROR "the install manifest misses the desktop entry: ${manifest}")
endif()
if("${folder}/quenlark.txt" IN_LIST manifest)
  message(FATAL_ERROR "the install manifest names the address book")
endif()

# A person's list survives a reinstall.
file(WRITE "${folder}/quenlark.txt" "mine@example.org\r\n")
install_once()
file(READ "${folder}/quenlark.txt" kept HEX)
if(NOT kept STREQUAL "6d696e65406578616d706c652e6f72670d0a")
  message(FATAL_ERROR "the reinstall replaced the address book")
endif()


# Everything under the prefix, relative to it.
function(files_left out)
  file(GLOB_RECURSE left LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
  set(${out} "${left}" PARENT_SCOPE)
endfunction()

# The same with the folders, sorted.
function(entries_left out)
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${PREFIX}" "${PREFIX}/*")
  list(SORT left)
  set(${out} "${left}" PARENT_SCOPE)
endfunction()

function(uninstall said)
  execute_process(COMMAND "${folder}/uninstall" ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "uninstall ${ARGN} failed: ${result}")
  endif()
  string(FIND "${output}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "uninstall ${ARGN} did not say \"${said}\": ${output}")
  endif()
endfunction()

# Uninstalling takes out all that the install wrote, the desktop entry and the
# icons included, and keeps the person's list where it was.
uninstall("Your address book stays in ${folder}/quenlark.txt")
files_left(left)
file(RELATIVE_PATH book "${PREFIX}" "${folder}/quenlark.txt")
if(NOT left STREQUAL book)
  message(FATAL_ERROR "uninstall left ${left}; only the address book should stay")
endif()
# Of the folders the install created, only those on the way to the book stay.
set(book_and_folders "")
set(entry "${book}")
while(NOT entry STREQUAL "")
  list(APPEND book_and_folders "${entry}")
  get_filename_component(entry "${entry}" DIRECTORY)
endwhile()
list(SORT book_and_folders)
entries_left(left)
if(NOT left STREQUAL book_and_folders)
  message(FATAL_ERROR "uninstall left ${left}; only ${book_and_folders} should stay")
endif()
file(READ "${folder}/quenlark.txt" kept HEX)
if(NOT kept STREQUAL "6d696e65406578616d706c652e6f72670d0a")
  message(FATAL_ERROR "uninstall changed the address book")
endif()

# Asked to, it takes the list too, and with it every folder the install
# created: the prefix is as empty as before the first install.
install_once()
uninstall("uninstalled" --remove-book)
entries_left(left)
if(left OR EXISTS "${folder}")
  message(FATAL_ERROR "uninstall --remove-book left ${left} ${folder}")
endif()

# A folder that was there before the install stays, empty or not.
file(MAKE_DIRECTORY "${PREFIX}/share/applications")
install_once()
uninstall("uninstalled" --remove-book)
entries_left(left)
if(NOT left STREQUAL "share;share/applications")
  message(FATAL_ERROR "uninstall took folders it had not created, or left some it had: ${left}")
endif()
message(STATUS "install layout is complete and uninstalls: ${folder}")
