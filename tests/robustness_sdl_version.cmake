# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Which SDL 1.2 library a run of the suite loads (the classic one, or the compatibility layer on
# SDL 2 when scripts/test-extra puts its folder first in LD_LIBRARY_PATH). Its line is in the
# test log, and scripts/test-extra prints it before each run.
add_executable(sdl_linked_version ${CMAKE_CURRENT_LIST_DIR}/robustness_sdl_version.c)
target_link_libraries(sdl_linked_version PRIVATE PkgConfig::SDL ${CMAKE_DL_LIBS})
add_test(NAME sdl_linked_version COMMAND sdl_linked_version)
