# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# The tests see every call of the game library into SDL and its companions: each one is reached
# by a stand-in of the test support or listed as safe to run for real (tests/library_calls.txt).
add_test(NAME library_calls_all_seen_by_tests
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/library-calls ${CMAKE_BINARY_DIR} --check)
