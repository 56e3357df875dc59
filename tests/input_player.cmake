# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Input as a player gives it, through the real game under Xvfb with a window manager (the
# harness of tests/player): short taps and clicks, typed names with Shift, a mouse flooding the
# window while Escape or the window's close is sent, and the time from a key to the picture.
# The flip probe is loaded into the game with LD_PRELOAD and only writes down times.
add_library(brikka_flip_probe MODULE ${CMAKE_SOURCE_DIR}/tests/player/flip_probe.c)
target_include_directories(brikka_flip_probe PRIVATE ${SDL_INCLUDE_DIRS})
target_link_libraries(brikka_flip_probe PRIVATE ${CMAKE_DL_LIBS})
set_target_properties(brikka_flip_probe PROPERTIES PREFIX "" OUTPUT_NAME flip_probe
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The queue and the focus behave differently on SDL 1.2's compatibility layer on SDL 2, so those
# two tests run on both libraries.
set(BRIKKA_INPUT_PLAYER_TESTS
  # test               script               libraries        time limit (s)
  "presses             presses.py           classic          120"
  "name_capitals       name_capitals.py     classic          150"
  "quit_flood          quit_flood.py        classic,compat   150"
  "focus_keys          focus_keys.py        classic,compat   120"
  "layouts             layouts.py           classic,compat   300"
  "controls            controls.py          classic          200")
foreach(row ${BRIKKA_INPUT_PLAYER_TESTS})
  string(REGEX REPLACE " +" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 1 script)
  list(GET row 2 libraries)
  list(GET row 3 limit)
  string(REPLACE "," ";" libraries "${libraries}")
  foreach(library ${libraries})
    set(test player_${name})
    set(environment "BRIKKA_PLAYER_ARTIFACTS=${CMAKE_BINARY_DIR}/player-screenshots;PYTHONDONTWRITEBYTECODE=1")
    if(library STREQUAL compat)
      set(test player_${name}_compat)
      list(APPEND environment "LD_LIBRARY_PATH=/usr/lib/x86_64-linux-gnu/sdl12-compat")
    endif()
    add_test(NAME ${test}
      COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/player/${script} ${CMAKE_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES
      LABELS player
      TIMEOUT ${limit}
      RESOURCE_LOCK brikka_player
      SKIP_RETURN_CODE 77
      ENVIRONMENT "${environment}")
  endforeach()
endforeach()
