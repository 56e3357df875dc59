# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real game driven as a player drives it: under a private Xvfb with a small window manager,
# real key presses and mouse clicks (xdotool), screenshots (ImageMagick) checked pixel by pixel.
# They run one after another (they watch the clock of a real game) and keep their screenshots
# in the build folder: title, options, a game and the tables, for the README's gallery.
set(BRIKKA_PLAYER_TESTS
  # test                 script                   time limit (s)  argument
  "launch_and_options    launch_and_options.py    120"
  "time_attack           time_attack.py           420"
  "window_close          window_close.py          120"
  "pause                 pause.py                 120"
  "no_sound              no_sound.py              120"
  "two_copies_home       two_copies.py            240             home"
  "two_copies_shared     two_copies.py            240             shared")
foreach(row ${BRIKKA_PLAYER_TESTS})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 script)
  list(GET row 2 limit)
  set(argument "")
  list(LENGTH row columns)
  if(columns GREATER 3)
    list(GET row 3 argument)
  endif()
  add_test(NAME player_${name}
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/player/${script} ${CMAKE_BINARY_DIR} ${argument})
  set_tests_properties(player_${name} PROPERTIES
    LABELS player
    TIMEOUT ${limit}
    RESOURCE_LOCK brikka_player
    SKIP_RETURN_CODE 77
    ENVIRONMENT "BRIKKA_PLAYER_ARTIFACTS=${CMAKE_BINARY_DIR}/player-screenshots;PYTHONDONTWRITEBYTECODE=1")
endforeach()
# The window at other sizes, among other windows and at its edges, on classic SDL 1.2 and again on SDL 1.2's
# compatibility layer on SDL 2 (the extra suite run on that layer leaves the player tests out).
set(BRIKKA_SDL_COMPAT_LIBS /usr/lib/x86_64-linux-gnu/sdl12-compat)
foreach(name window_sizes window_focus window_edges)
  foreach(library classic compat)
    set(test player_${name})
    set(environment "BRIKKA_PLAYER_ARTIFACTS=${CMAKE_BINARY_DIR}/player-screenshots;PYTHONDONTWRITEBYTECODE=1")
    if(library STREQUAL compat)
      set(test player_${name}_compat)
      list(APPEND environment "LD_LIBRARY_PATH=${BRIKKA_SDL_COMPAT_LIBS}")
    endif()
    add_test(NAME ${test}
      COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/player/${name}.py ${CMAKE_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES
      LABELS player TIMEOUT 120 RESOURCE_LOCK brikka_player SKIP_RETURN_CODE 77
      ENVIRONMENT "${environment}")
  endforeach()
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/player-screenshots)
# Where the tools they need are missing (no X server, window manager, xdotool, xprop or
# ImageMagick, as in a package build), the player tests skip and say which are missing.
add_test(NAME player_skips_without_its_tools
  COMMAND bash -c "out=$(env PATH=/nonexistent /usr/bin/python3 tests/player/pause.py \"$0\" 2>&1); status=$?; echo \"$out\"; \
test $status -eq 77 && grep -q 'skipped: not installed: Xvfb (xvfb), openbox (openbox), xdotool (xdotool), xprop (x11-utils), import (imagemagick)' <<<\"$out\""
    ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(player_skips_without_its_tools PROPERTIES ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
