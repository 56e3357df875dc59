# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# The real program, started from a folder without data/: start-up fails at the first font, the
# process ends with status 255 (the -1 of a failed start-up), and no save file is written.
add_test(NAME process_exit_status_after_failed_start_up
  COMMAND bash -c "dir=$(mktemp -d) && trap 'rm -rf \"$dir\"' EXIT && cd \"$dir\" && \
XDG_CONFIG_HOME=\"$dir/cfg\" XDG_DATA_HOME=\"$dir/dat\" \"$0\" 2>err >out; status=$?; \
test $status -eq 255 && grep -q '^TTF_OpenFont: ' err && test -z \"$(find \"$dir/cfg\" \"$dir/dat\" -type f)\" \
|| { echo \"status $status\"; cat out err; exit 1; }" $<TARGET_FILE:brikkastravok>)
