# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# One version: every copy of it names project(VERSION).
add_test(NAME release_version_copies
  COMMAND ${CMAKE_SOURCE_DIR}/tests/release/version_copies.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${BRIKKA_VERSION})
set_tests_properties(release_version_copies PROPERTIES LABELS release)
