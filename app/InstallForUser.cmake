# Run by cmake --install: writes the desktop entry for the prefix given now,
# a sample address book only where the user has none yet, and the uninstaller.
set(QUENLARK_INSTALL_FULL_DIR "${CMAKE_INSTALL_PREFIX}/${QUENLARK_INSTALL_DIR}")
set(root "$ENV{DESTDIR}")

set(desktop_entry "${root}${CMAKE_INSTALL_PREFIX}/${QUENLARK_DATA_DIR}/applications/quenlark.desktop")
configure_file("${QUENLARK_DESKTOP_TEMPLATE}" "${desktop_entry}" @ONLY)
message(STATUS "Installing: ${desktop_entry}")

set(book "${QUENLARK_INSTALL_FULL_DIR}/quenlark.txt")
if(NOT EXISTS "${root}${book}")
  file(WRITE "${root}${book}" "anna@example.org\r\nboris@example.org\r\nvera@example.org\r\n")
  message(STATUS "Installing: ${root}${book}")
endif()

# The uninstaller removes what the install wrote and nothing of the user's:
# the book is the user's from the moment it exists, so it is in neither the
# uninstaller's list nor CMake's install manifest.
set(uninstaller "${root}${QUENLARK_INSTALL_FULL_DIR}/uninstall")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${desktop_entry}" "${uninstaller}")

function(shell_quoted out text)  # 'text', with every ' written as '\''
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

set(QUENLARK_FILES "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  if(root)
    string(LENGTH "${root}" length)
    string(SUBSTRING "${file}" ${length} -1 file)
  endif()
  string(APPEND QUENLARK_FILES "${file}\n")
endforeach()
string(STRIP "${QUENLARK_FILES}" QUENLARK_FILES)
# Deepest first, so that a folder is empty by the time its parent's turn comes.
list(SORT QUENLARK_CREATED_FOLDERS ORDER DESCENDING)
list(JOIN QUENLARK_CREATED_FOLDERS "\n" QUENLARK_CREATED_FOLDERS)
shell_quoted(QUENLARK_FOLDER "${QUENLARK_INSTALL_FULL_DIR}")
shell_quoted(QUENLARK_BOOK "${book}")
set(QUENLARK_PREFIX "${CMAKE_INSTALL_PREFIX}")
configure_file("${QUENLARK_UNINSTALL_TEMPLATE}" "${uninstaller}" @ONLY)
file(CHMOD "${uninstaller}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
message(STATUS "Installing: ${uninstaller}")
