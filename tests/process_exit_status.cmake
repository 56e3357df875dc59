# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program where it cannot start (no data/, no display, one refusing it, a font
# missing): one line on standard error, status 1, nothing saved, the terminal left alone.
add_test(NAME process_start_up_failures_say_so_in_one_line
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/process/start_up_failures.sh $<TARGET_FILE:brikkastravok> ${CMAKE_SOURCE_DIR})
set_tests_properties(process_start_up_failures_say_so_in_one_line PROPERTIES TIMEOUT 120)
