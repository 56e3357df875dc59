# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Where an installed game puts its parts (the games layout Debian uses) and the desktop files
# (packaging/debian/ builds the Debian package from the same install). Relative to the prefix (/usr in the package):
#
#   games/brikkastravok                      launcher: changes into the data folder's parent, execs
#   libexec/brikkastravok/brikkastravok      the game itself (run only through the launcher)
#   share/games/brikkastravok/data/          pictures, fonts, music, sounds
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6
#   share/doc/brikkastravok/                 README, copyright, changelog.gz (NEWS.md)
#
# The launcher finds the other two relative to its own place, so an installed tree can be moved
# (or unpacked under DESTDIR) as a whole. Nothing is installed set-user-id or set-group-id: the
# shared high scores rely on a folder an administrator opens to a group (see the man page).
#
# The two fonts are the repository's copies, or, with -DBRIKKA_SYSTEM_FONTS=ON (as the Debian
# package builds), links to the same files of the font packages, which must then be installed.

include(GNUInstallDirs)
option(BRIKKA_SYSTEM_FONTS "Install the fonts as links to the font packages' files instead of copies" OFF)

# The program is no command of its own (it needs the data folder as its working folder), so it
# goes where programs run only by other programs go: libexec, which lintian asks for over lib.
set(BRIKKA_INSTALL_GAMESDIR games CACHE STRING "Launcher folder, relative to the prefix")
set(BRIKKA_INSTALL_PROGRAMDIR ${CMAKE_INSTALL_LIBEXECDIR}/brikkastravok CACHE STRING "Program folder, relative to the prefix")
set(BRIKKA_INSTALL_GAMEDATADIR share/games/brikkastravok CACHE STRING "Folder of data/, relative to the prefix")
set(BRIKKA_APP_ID org.example.brikkastravok)

# Each font the game opens, the Debian package that has the same file, and its name there.
set(BRIKKA_FONT_PACKAGES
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
foreach(row ${BRIKKA_FONT_PACKAGES})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 font)
  list(GET row 1 package)
  list(GET row 2 file)
  if(NOT BRIKKA_SYSTEM_FONTS)
    install(FILES ${CMAKE_SOURCE_DIR}/data/fonts/${font} DESTINATION ${BRIKKA_INSTALL_GAMEDATADIR}/data/fonts)
    continue()
  endif()
  # Where the font package keeps the file, asked of dpkg so that no folder is assumed here.
  execute_process(COMMAND dpkg-query -L ${package}
    OUTPUT_VARIABLE _brikka_listed ERROR_QUIET RESULT_VARIABLE _brikka_dpkg)
  string(REGEX MATCH "[^\n]*/${file}" _brikka_target "${_brikka_listed}")
  if(NOT _brikka_dpkg EQUAL 0 OR NOT _brikka_target)
    message(FATAL_ERROR "BRIKKA_SYSTEM_FONTS: ${package} is not installed, so ${font} cannot link to its ${file}")
  endif()
  # The link is relative, from the folder the font lands in to the package's file, both as
  # installed; under DESTDIR it points where the installed system will have the file.
  install(CODE "
    get_filename_component(_brikka_folder \"${BRIKKA_INSTALL_GAMEDATADIR}/data/fonts\"
      ABSOLUTE BASE_DIR \"\${CMAKE_INSTALL_PREFIX}\")
    file(RELATIVE_PATH _brikka_link \"\${_brikka_folder}\" \"${_brikka_target}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${_brikka_folder}\")
    message(STATUS \"Linking: \$ENV{DESTDIR}\${_brikka_folder}/${font} -> \${_brikka_link}\")
    file(CREATE_LINK \"\${_brikka_link}\" \"\$ENV{DESTDIR}\${_brikka_folder}/${font}\" SYMBOLIC)")
endforeach()

# Paths from the launcher's folder, worked out on absolute paths so that absolute install
# folders given on the command line work as well as the relative defaults (which give the same
# relative paths under any prefix, so a later --prefix changes nothing).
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
foreach(size 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/brikkastravok.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/scalable/brikkastravok.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the AppStream data carry the version and the release date
# (cmake/Version.cmake); the manual page and the upstream change log are compressed as Debian
# keeps them, -n leaving the time out so that the bytes repeat.
configure_file(${CMAKE_SOURCE_DIR}/packaging/brikkastravok.6.in ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/${BRIKKA_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/packaging/${BRIKKA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${BRIKKA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
find_program(BRIKKA_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz
  COMMAND ${BRIKKA_GZIP} -9nc ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6 > ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6 VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${BRIKKA_GZIP} -9nc ${CMAKE_SOURCE_DIR}/NEWS.md > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/NEWS.md VERBATIM)
add_custom_target(brikka_compressed_docs ALL DEPENDS
  ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/brikkastravok.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright file is the Debian package's, which covers the whole installed tree.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
