# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# libFuzzer targets for the two save-file readers, built with clang (libFuzzer is clang's) and
# linked with the game library, and a short run of each over its seed corpus as a test. A crash,
# a hang or a field off its range fails the test; bench/fuzz-10m runs them for longer.
find_program(BRIKKA_CLANGXX NAMES clang++ clang++-14)
set(BRIKKA_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
# Seconds per target in the suite; the short run still covers the seed corpus and a few hundred
# thousand mutations of it.
set(BRIKKA_FUZZ_SECONDS 20 CACHE STRING "seconds each fuzz target runs in the test suite")

if(NOT BRIKKA_CLANGXX)
  add_test(NAME fuzz_toolchain COMMAND sh -c "echo 'clang++ not found: apt-get install clang'; exit 1")
  return()
endif()

# The game library once more, from the same sources and CMake rules, compiled by clang with the
# fuzzer's coverage and the sanitizers, so that whatever the readers reach is instrumented too.
include(ExternalProject)
set(BRIKKA_FUZZ_LIBRARY ${BRIKKA_FUZZ_DIR}/library/libbrikka.a)
set(BRIKKA_FUZZ_FLAGS -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
list(JOIN BRIKKA_FUZZ_FLAGS " " BRIKKA_FUZZ_FLAG_LINE)
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(BRIKKA_FUZZ_BUILD $(MAKE) brikka)  # shares the outer build's jobs
else()
  set(BRIKKA_FUZZ_BUILD ${CMAKE_COMMAND} --build <BINARY_DIR> --target brikka)
endif()
ExternalProject_Add(brikka_fuzz_library
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  PREFIX ${BRIKKA_FUZZ_DIR}/library-steps
  BINARY_DIR ${BRIKKA_FUZZ_DIR}/library
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${BRIKKA_CLANGXX} -DCMAKE_BUILD_TYPE=None
             -DCMAKE_CXX_FLAGS=${BRIKKA_FUZZ_FLAG_LINE} -DBRIKKA_TESTS=OFF -DBRIKKA_BENCH=OFF
  BUILD_COMMAND ${BRIKKA_FUZZ_BUILD}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON  # the library's own rules decide what is out of date
  BUILD_BYPRODUCTS ${BRIKKA_FUZZ_LIBRARY})

pkg_get_variable(BRIKKA_SDL_INCLUDE sdl includedir)
foreach(target settings highscores controls)
  set(binary ${BRIKKA_FUZZ_DIR}/${target}_fuzz)
  add_custom_command(OUTPUT ${binary}
    COMMAND ${BRIKKA_CLANGXX} -std=c++17 ${BRIKKA_FUZZ_FLAGS} -fsanitize=fuzzer -Wall -Wextra
            -I${CMAKE_SOURCE_DIR} -I${BRIKKA_SDL_INCLUDE}/SDL -D_GNU_SOURCE=1 -D_REENTRANT
            ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp ${BRIKKA_FUZZ_LIBRARY}
            -o ${binary} ${SDL_IMAGE_LIB} ${SDL_MIXER_LIB} ${SDL_TTF_LIB} ${SDL_LINK_LIBRARIES} ${X11_LINK_LIBRARIES}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${target}_fuzz.cpp ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_checks.h
            ${BRIKKA_FUZZ_LIBRARY} brikka_fuzz_library
    COMMENT "Building the ${target} fuzz target with clang")
  add_custom_target(${target}_fuzz ALL DEPENDS ${binary})
  # New inputs go to a corpus in the build folder; the seeds in the tree are only read.
  add_test(NAME fuzz_${target}
    COMMAND sh -c "mkdir -p '${BRIKKA_FUZZ_DIR}/${target}_corpus' && exec '${binary}' -max_total_time=${BRIKKA_FUZZ_SECONDS} -timeout=5 -rss_limit_mb=1024 -print_final_stats=1 '${BRIKKA_FUZZ_DIR}/${target}_corpus' '${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${target}'")
  set_tests_properties(fuzz_${target} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
