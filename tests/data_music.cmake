# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# Every module loads in an independent player (openmpt123) as a 4-channel module with a length,
# and the opening track passes ogginfo.
add_test(NAME data_music_openmpt COMMAND ${CMAKE_SOURCE_DIR}/tools/music/check_modules.sh WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
