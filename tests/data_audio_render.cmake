# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The music and sounds as the game's own mixer plays them (SDL_mixer and its module decoder, the
# game's audio settings, SDL's disk audio driver): seamless loops, the staff track's ending,
# even loudness, sounds that survive small speakers, and no clipping at full volumes.
add_test(NAME data_audio_game_render
  COMMAND ${CMAKE_SOURCE_DIR}/tools/render/check_game_audio.sh $<TARGET_FILE:brikka_render> $<TARGET_FILE:brikka_audiostat>
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(data_audio_game_render PROPERTIES TIMEOUT 300)
