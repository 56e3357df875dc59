# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The music and sounds as the game's own mixer plays them (SDL_mixer and its module decoder, the
# game's audio settings, SDL's disk audio driver): seamless loops, the staff track's ending,
# even loudness, sounds that survive small speakers, and no clipping at full volumes.
add_test(NAME data_audio_game_render
  COMMAND ${CMAKE_SOURCE_DIR}/tools/render/check_game_audio.sh $<TARGET_FILE:brikka_render> $<TARGET_FILE:brikka_audiostat>
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(data_audio_game_render PROPERTIES TIMEOUT 300)
# The sounds the game starts together, through its own PlaySound, over the two loudest tracks at
# full volumes: no clipped sample, and no peak sum that a worse meeting could clip.
add_test(NAME data_audio_sounds_together
  COMMAND $<TARGET_FILE:brikka_mixplay> --music-volume 128 --sound-volume 128 --around 1
          data/music/In-Game_Music_03.mod data/music/Final_Countdown_Music.mod
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(data_audio_sounds_together PROPERTIES TIMEOUT 300)
