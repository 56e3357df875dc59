# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program, driven from outside as a player would (needs xdotool and an X server).
find_program(XDOTOOL xdotool)
if(XDOTOOL)
  add_test(NAME process_escape_saves_and_ends_with_status_zero
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/process/escape_ends_the_game.sh $<TARGET_FILE:brikkastravok>
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(process_escape_saves_and_ends_with_status_zero PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;BRIKKA_TABLE_COUNTS=$<TARGET_FILE:brikka_table_counts>" TIMEOUT 120
    RUN_SERIAL TRUE)
endif()
