# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Where an installed game puts its parts (GNU layout), the desktop files, and the Debian package.
#
#   bin/brikkastravok                    launcher: changes into the data folder's parent, execs
#   libexec/brikkastravok/brikkastravok  the game itself
#   share/brikkastravok/data/            pictures, fonts, music, sounds
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6
#
# The launcher finds the other two relative to its own place, so an installed tree can be moved
# (or unpacked under DESTDIR) as a whole. Nothing is installed set-user-id or set-group-id: the
# shared high scores rely on a folder an administrator opens to a group (see the man page).

include(GNUInstallDirs)

set(BRIKKA_GAME_DIR ${CMAKE_INSTALL_DATADIR}/brikkastravok)
set(BRIKKA_EXECUTABLE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/brikkastravok)
set(BRIKKA_APP_ID org.example.brikkastravok)

install(TARGETS brikkastravok RUNTIME DESTINATION ${BRIKKA_EXECUTABLE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${BRIKKA_GAME_DIR}/data)

# Paths from the launcher's folder, worked out on absolute paths so that absolute install
# folders given on the command line work as well as the relative defaults.
get_filename_component(_brikka_bin ${CMAKE_INSTALL_BINDIR} ABSOLUTE BASE_DIR /prefix)
get_filename_component(_brikka_game ${BRIKKA_GAME_DIR} ABSOLUTE BASE_DIR /prefix)
get_filename_component(_brikka_exe ${BRIKKA_EXECUTABLE_DIR}/brikkastravok ABSOLUTE BASE_DIR /prefix)
file(RELATIVE_PATH BRIKKA_BIN_TO_GAME_DIR ${_brikka_bin} ${_brikka_game})
file(RELATIVE_PATH BRIKKA_BIN_TO_EXECUTABLE ${_brikka_bin} ${_brikka_exe})
configure_file(${CMAKE_SOURCE_DIR}/packaging/brikkastravok.in
  ${CMAKE_BINARY_DIR}/packaging/brikkastravok @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/brikkastravok DESTINATION ${CMAKE_INSTALL_BINDIR})

# Desktop integration.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BRIKKA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BRIKKA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/brikkastravok.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The man page, compressed as Debian keeps them; -n leaves the time out, so the bytes repeat.
find_program(BRIKKA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz
  COMMAND ${BRIKKA_GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/brikkastravok.6
    > ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/brikkastravok.6 VERBATIM)
add_custom_target(brikka_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brikkastravok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "BrikkaStravok developers")
set(CPACK_PACKAGE_CONTACT "BrikkaStravok developers <games@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game with seven game modes")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"BrikkaStravok 100% is a single-player falling-block puzzle game. Pieces of
four blocks fall into a well ten cells wide; complete lines to clear them for
points, and the level and the speed rise every ten lines.

Seven game modes (a 25-line challenge, three time attacks, a garbage mode and
a fast panic mode among them), high-score tables per mode, ten music tracks,
keyboard, mouse and joystick control.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvelle.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the runtime packages of the libraries the game links, with the versions
# their symbols need: the four SDL 1.2 libraries (libsdl1.2debian, libsdl-image1.2,
# libsdl-mixer1.2, libsdl-ttf2.0-0) and the C and C++ runtimes. A test checks the list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
