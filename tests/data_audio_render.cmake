# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The music and sounds as the game's own mixer plays them (SDL_mixer and its module decoder, the
# game's audio settings, SDL's disk audio driver): seamless loops, the staff track's ending,
# even loudness, sounds that survive small speakers, and no clipping at full volumes.
add_test(NAME data_audio_game_render
  COMMAND ${CMAKE_SOURCE_DIR}/tools/render/check_game_audio.sh $<TARGET_FILE:brikka_render> $<TARGET_FILE:brikka_audiostat>
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(data_audio_game_render PROPERTIES TIMEOUT 300)
# The crowd table: the sounds the game starts together, through its own PlaySound, over the two
# loudest tracks. At 96/96 no sound may be lowered at all; at 128/128 none by more than 4 dB. Each
# prints the lowest gain of any sound and the clipped samples over the table; at 96/96 none may
# clip, at 128/128 a few may (a cue that cannot be heard is the greater harm).
foreach(volume 96 128)
  if(volume EQUAL 96)
    set(clip_limit 0)
  else()
    set(clip_limit 100)
  endif()
  add_test(NAME data_audio_crowd_table_${volume}
    COMMAND $<TARGET_FILE:brikka_mixplay> --music-volume ${volume} --sound-volume ${volume} --around 1
            --clip-limit ${clip_limit} data/music/In-Game_Music_03.mod data/music/Final_Countdown_Music.mod
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(data_audio_crowd_table_${volume} PROPERTIES TIMEOUT 300)
endforeach()
