# Run by cmake --install: writes the desktop entry for the prefix given now,
# and a sample address book only where the user has none yet.
set(QUENLARK_INSTALL_FULL_DIR "${CMAKE_INSTALL_PREFIX}/${QUENLARK_INSTALL_DIR}")
set(root "$ENV{DESTDIR}")

configure_file("${QUENLARK_DESKTOP_TEMPLATE}"
               "${root}${CMAKE_INSTALL_PREFIX}/${QUENLARK_DATA_DIR}/applications/quenlark.desktop" @ONLY)
message(STATUS "Installing: ${root}${CMAKE_INSTALL_PREFIX}/${QUENLARK_DATA_DIR}/applications/quenlark.desktop")

set(book "${root}${QUENLARK_INSTALL_FULL_DIR}/quenlark.txt")
if(NOT EXISTS "${book}")
  file(WRITE "${book}" "anna@example.org\r\nboris@example.org\r\nvera@example.org\r\n")
  message(STATUS "Installing: ${book}")
endif()
