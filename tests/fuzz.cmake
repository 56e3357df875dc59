# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# libFuzzer targets for the two save-file readers, built with clang (libFuzzer is clang's) from
# the few sources the readers need, and a short run of each over its seed corpus as a test. A
# crash, a hang or a field off its range fails the test; bench/fuzz-10m runs them for longer.
find_program(BRIKKA_CLANGXX NAMES clang++ clang++-14)
set(BRIKKA_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
set(BRIKKA_FUZZ_SOURCES
  ${CMAKE_SOURCE_DIR}/saves/save_files.cpp ${CMAKE_SOURCE_DIR}/platform/platform_files.cpp
  ${CMAKE_SOURCE_DIR}/platform/platform_folders.cpp ${CMAKE_SOURCE_DIR}/platform/platform_lock.cpp
  ${CMAKE_SOURCE_DIR}/app/globals.cpp
  ${CMAKE_SOURCE_DIR}/engine/engine_defaults.cpp ${CMAKE_SOURCE_DIR}/engine/high_score_tables.cpp
  ${CMAKE_SOURCE_DIR}/engine/settings_table.cpp
  ${CMAKE_SOURCE_DIR}/engine/game_mode_table.cpp ${CMAKE_SOURCE_DIR}/audio/audio.cpp
  ${CMAKE_SOURCE_DIR}/audio/audio_defaults.cpp ${CMAKE_SOURCE_DIR}/audio/headroom.cpp)
# Seconds per target in the suite; the short run still covers the seed corpus and a few hundred
# thousand mutations of it.
set(BRIKKA_FUZZ_SECONDS 20 CACHE STRING "seconds each fuzz target runs in the test suite")

if(NOT BRIKKA_CLANGXX)
  add_test(NAME fuzz_toolchain COMMAND sh -c "echo 'clang++ not found: apt-get install clang'; exit 1")
  return()
endif()

pkg_get_variable(BRIKKA_SDL_INCLUDE sdl includedir)
foreach(target settings highscores)
  set(binary ${BRIKKA_FUZZ_DIR}/${target}_fuzz)
  add_custom_command(OUTPUT ${binary}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BRIKKA_FUZZ_DIR}
    COMMAND ${BRIKKA_CLANGXX} -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -Wall -Wextra
            -I${CMAKE_SOURCE_DIR} -I${BRIKKA_SDL_INCLUDE}/SDL -D_GNU_SOURCE=1 -D_REENTRANT
            ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp ${BRIKKA_FUZZ_SOURCES}
            -o ${binary} ${SDL_MIXER_LIB} ${SDL_LINK_LIBRARIES}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_checks.h
            ${BRIKKA_FUZZ_SOURCES}
    COMMENT "Building the ${target} fuzz target with clang")
  add_custom_target(${target}_fuzz ALL DEPENDS ${binary})
  # New inputs go to a corpus in the build folder; the seeds in the tree are only read.
  add_test(NAME fuzz_${target}
    COMMAND sh -c "mkdir -p '${BRIKKA_FUZZ_DIR}/${target}_corpus' && exec '${binary}' -max_total_time=${BRIKKA_FUZZ_SECONDS} -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 '${BRIKKA_FUZZ_DIR}/${target}_corpus' '${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target}'")
  set_tests_properties(fuzz_${target} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
