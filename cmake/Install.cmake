# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Where an installed game puts its parts (the games layout Debian uses), the desktop files, and
# the Debian package. Relative to the prefix (/usr in the package):
#
#   games/brikkastravok                      launcher: changes into the data folder's parent, execs
#   libexec/brikkastravok/brikkastravok      the game itself (run only through the launcher)
#   share/games/brikkastravok/data/          pictures, fonts, music, sounds
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6
#   share/doc/brikkastravok/                 README, copyright, changelog.gz
#
# The launcher finds the other two relative to its own place, so an installed tree can be moved
# (or unpacked under DESTDIR) as a whole. Nothing is installed set-user-id or set-group-id: the
# shared high scores rely on a folder an administrator opens to a group (see the man page).
#
# Install components: "game" is everything but the two fonts; "font_copies" installs the
# repository's copies of them (a plain `cmake --install`); "debian" is what only the Debian
# package asks for: the fonts as links to the font packages' files, and lintian's overrides.

include(GNUInstallDirs)

# The program is no command of its own (it needs the data folder as its working folder), so it
# goes where programs run only by other programs go: libexec, which lintian asks for over lib.
set(BRIKKA_INSTALL_GAMESDIR games CACHE STRING "Launcher folder, relative to the prefix")
set(BRIKKA_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/brikkastravok CACHE STRING "Program folder, relative to the prefix")
set(BRIKKA_INSTALL_GAMEDATADIR share/games/brikkastravok CACHE STRING "Folder of data/, relative to the prefix")
set(BRIKKA_APP_ID org.example.brikkastravok)
set(BRIKKA_PACKAGING_PREFIX /usr)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

# Each font the game opens, the Debian package that has the same file, and its name there.
set(BRIKKA_SYSTEM_FONTS
  # file in data/fonts      Debian package          file in that package
  "Game_Font.font           fonts-liberation        LiberationSansNarrow-Bold.ttf"
  "Rovire_Screen_Font.font  fonts-roboto-unhinted   RobotoCondensed-Bold.ttf")

install(TARGETS brikkastravok RUNTIME DESTINATION ${BRIKKA_INSTALL_PROGRAMDIR})
# Stripping keeps the compiler's .comment note; a stripped install drops it as well.
find_program(BRIKKA_OBJCOPY NAMES ${CMAKE_OBJCOPY} objcopy)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    get_filename_component(_brikka_program \"${BRIKKA_INSTALL_PROGRAMDIR}/brikkastravok\"
      ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    execute_process(COMMAND \"${BRIKKA_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${_brikka_program}\"
      RESULT_VARIABLE _brikka_objcopy)
    if(NOT _brikka_objcopy EQUAL 0)
      message(FATAL_ERROR \"objcopy could not remove .comment\")
    endif()
  endif()")

# The fonts' licences are in the copyright file, not among the data.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${BRIKKA_INSTALL_GAMEDATADIR}/data
  PATTERN "LICENSE-*" EXCLUDE
  PATTERN "*.font" EXCLUDE)
foreach(row ${BRIKKA_SYSTEM_FONTS})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 font)
  list(GET row 1 package)
  list(GET row 2 file)
  install(FILES ${CMAKE_SOURCE_DIR}/data/fonts/${font}
    DESTINATION ${BRIKKA_INSTALL_GAMEDATADIR}/data/fonts COMPONENT font_copies)
  # Where the font package keeps the file, asked of dpkg so that no folder is assumed here.
  execute_process(COMMAND dpkg-query -L ${package}
    OUTPUT_VARIABLE _brikka_listed ERROR_QUIET RESULT_VARIABLE _brikka_dpkg)
  string(REGEX MATCH "[^\n]*/${file}" _brikka_target "${_brikka_listed}")
  if(NOT _brikka_dpkg EQUAL 0 OR NOT _brikka_target)
    install(CODE "message(FATAL_ERROR \"${package} is not installed: ${font} cannot link to ${file}\")"
      COMPONENT debian EXCLUDE_FROM_ALL)
    continue()
  endif()
  # The link is relative, from the folder the font lands in to the package's file, both as
  # installed; under DESTDIR it points where the installed system will have the file.
  install(CODE "
    get_filename_component(_brikka_folder \"${BRIKKA_INSTALL_GAMEDATADIR}/data/fonts\"
      ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    file(RELATIVE_PATH _brikka_link \"\${_brikka_folder}\" \"${_brikka_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_brikka_folder}\")
    message(STATUS \"Linking: \$ENV{DESTDIR}\${_brikka_folder}/${font} -> \${_brikka_link}\")
    file(CREATE_LINK \"\${_brikka_link}\" \"\$ENV{DESTDIR}\${_brikka_folder}/${font}\" SYMBOLIC)"
    COMPONENT debian EXCLUDE_FROM_ALL)
endforeach()

# Paths from the launcher's folder, worked out on absolute paths so that absolute install
# folders given on the command line work as well as the relative defaults (which give the same
# relative paths under any prefix, so a later --prefix or CPack's /usr changes nothing).
get_filename_component(_brikka_bin ${BRIKKA_INSTALL_GAMESDIR} ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
get_filename_component(_brikka_game ${BRIKKA_INSTALL_GAMEDATADIR} ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
get_filename_component(_brikka_exe ${BRIKKA_INSTALL_PROGRAMDIR}/brikkastravok ABSOLUTE BASE_DIR ${CMAKE_INSTALL_PREFIX})
file(RELATIVE_PATH BRIKKA_BIN_TO_GAME_DIR ${_brikka_bin} ${_brikka_game})
file(RELATIVE_PATH BRIKKA_BIN_TO_EXECUTABLE ${_brikka_bin} ${_brikka_exe})
configure_file(${CMAKE_SOURCE_DIR}/packaging/brikkastravok.in
  ${CMAKE_BINARY_DIR}/packaging/brikkastravok @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/brikkastravok DESTINATION ${BRIKKA_INSTALL_GAMESDIR})

# Desktop integration. The menu entry names the launcher by its full installed path (the games
# folder is not on every PATH, root's for one), so it is written at install time, into a file
# of its own for each install folder, as installs to several folders may run at once.
install(CODE "
  get_filename_component(_brikka_launcher \"${BRIKKA_INSTALL_GAMESDIR}/brikkastravok\"
    ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
  # A path with blanks is quoted, as the desktop entry's rules ask.
  if(_brikka_launcher MATCHES \"[ \t]\")
    set(BRIKKA_LAUNCHER \"\\\"\${_brikka_launcher}\\\"\")
  else()
    set(BRIKKA_LAUNCHER \"\${_brikka_launcher}\")
  endif()
  string(MD5 _brikka_key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(_brikka_entry \"${CMAKE_BINARY_DIR}/packaging/desktop-\${_brikka_key}/${BRIKKA_APP_ID}.desktop\")
  configure_file(\"${CMAKE_SOURCE_DIR}/packaging/${BRIKKA_APP_ID}.desktop.in\" \"\${_brikka_entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
    TYPE FILE FILES \"\${_brikka_entry}\")")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BRIKKA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/brikkastravok.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/scalable/brikkastravok.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The man page and the changelog, compressed as Debian keeps them; -n leaves the time out, so
# the bytes repeat.
find_program(BRIKKA_GZIP gzip REQUIRED)
foreach(page brikkastravok.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    COMMAND ${BRIKKA_GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/${page}
      > ${CMAKE_BINARY_DIR}/packaging/${page}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${page} VERBATIM)
endforeach()
add_custom_target(brikka_compressed_docs ALL DEPENDS
  ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: scripts/package builds it with Debian's compiler flags; cpack -G DEB in
# any build folder makes one too.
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
# No Homepage: the game has no address of its own yet.
set(CPACK_PACKAGING_INSTALL_PREFIX ${BRIKKA_PACKAGING_PREFIX})
set(CPACK_STRIP_FILES ON)
# The package takes the fonts from the font packages instead of carrying copies.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};brikkastravok;game;/"
  "${CMAKE_BINARY_DIR};brikkastravok;debian;/")
set(_brikka_font_packages "")
foreach(row ${BRIKKA_SYSTEM_FONTS})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 1 package)
  list(APPEND _brikka_font_packages ${package})
endforeach()
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${_brikka_font_packages}")
# dpkg-shlibdeps adds the runtime packages of the libraries the game links, with the versions
# their symbols need: the four SDL 1.2 libraries (libsdl1.2debian, libsdl-image1.2,
# libsdl-mixer1.2, libsdl-ttf2.0-0) and the C and C++ runtimes. A test checks the list.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian's own lintian overrides, for the texts the game must keep as they are.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brikkastravok
  COMPONENT debian EXCLUDE_FROM_ALL)
include(CPack)
