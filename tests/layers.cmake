# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The rooms keep their order: no include runs from a lower room up to a higher one, and no two
# source files of the game call each other round in a circle.
add_test(NAME layers_no_upward_include_no_circle
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/count-layers ${CMAKE_BINARY_DIR} --check)
