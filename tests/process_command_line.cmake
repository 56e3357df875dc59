# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program's --help, --version and a wrong option: their output and exit status.
add_test(NAME process_command_line
  COMMAND ${CMAKE_SOURCE_DIR}/tests/process/command_line.sh $<TARGET_FILE:brikkastravok>)
