# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The save files against what players on one machine do to them: the real program against files
# it must not read or cannot replace (two players, a private /var/games), and kill -9 during saves.
add_test(NAME process_save_faults_leave_the_old_file_and_say_so
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/process/save_faults.sh $<TARGET_FILE:brikkastravok>
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(process_save_faults_leave_the_old_file_and_say_so PROPERTIES
  TIMEOUT 180 SKIP_RETURN_CODE 77 ENVIRONMENT "BRIKKA_TABLE_COUNTS=$<TARGET_FILE:brikka_table_counts>")
add_test(NAME process_kill_during_saves_damages_nothing
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/process/kill_during_saves.sh $<TARGET_FILE:brikka_save_loop> 300)
set_tests_properties(process_kill_during_saves_damages_nothing PROPERTIES
  TIMEOUT 180 ENVIRONMENT "BRIKKA_TABLE_COUNTS=$<TARGET_FILE:brikka_table_counts>")
