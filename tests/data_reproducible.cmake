# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The committed data/ must be exactly what the tools make, so data and tools cannot drift apart.
add_test(NAME data_reproducible
  COMMAND bash -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && tools/make-data \"$out\" >/dev/null && diff -r \"$out\" data"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
