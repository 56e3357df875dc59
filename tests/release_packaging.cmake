# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# What a desktop and a package manager read: the menu entry, the AppStream data, the man page,
# the icons (which must be what the icon maker draws), and the Debian package itself.
# The menu entry as installed (its command is written at install time), from a plain install
# into a folder of its own.
add_test(NAME release_desktop_entry
  COMMAND bash -c "dir=$(mktemp -d) && trap 'rm -rf \"$dir\"' EXIT && cmake --install \"$0\" --prefix \"$dir/usr\" >/dev/null && desktop-file-validate \"$dir/usr/share/applications/org.example.brikkastravok.desktop\" && grep -qx \"Exec=$dir/usr/games/brikkastravok\" \"$dir/usr/share/applications/org.example.brikkastravok.desktop\""
    ${CMAKE_BINARY_DIR})
add_test(NAME release_metainfo
  COMMAND appstreamcli validate --no-net --pedantic
    ${CMAKE_BINARY_DIR}/packaging/org.example.brikkastravok.metainfo.xml)
# Neither groff nor man says anything about a clean page; any warning fails the test.
add_test(NAME release_man_page
  COMMAND bash -c "out=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 packaging/brikkastravok.6 2>&1; LC_ALL=C.UTF-8 man --warnings -l packaging/brikkastravok.6 2>&1 >/dev/null) && test -z \"$out\" || { echo \"$out\"; exit 1; }"
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# Every file of the source tree has its licence and copyright, in the file or in .reuse/dep5.
add_test(NAME release_reuse_lint COMMAND reuse lint WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME release_icons_reproducible
  COMMAND bash -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && tools/icons/make_icons.py \"$out\" && diff -r \"$out\" packaging/icons"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The 32-pixel icon is the window icon, pixel for pixel.
add_test(NAME release_icon_matches_window_icon
  COMMAND /usr/bin/python3 -c "from PIL import Image, ImageChops; a = Image.open('packaging/icons/32x32/brikkastravok.png').convert('RGB'); b = Image.open('data/visuals/icon.bmp').convert('RGB'); raise SystemExit(0 if a.size == b.size and ImageChops.difference(a, b).getbbox() is None else 'the icons differ')"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The scalable icon, drawn by librsvg at 256 pixels, is the 256-pixel icon but for the edges of
# its shapes (a mean difference of at most 2 in 255 per channel).
add_test(NAME release_scalable_icon
  COMMAND bash -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && rsvg-convert -w 256 -h 256 -b '#000000' packaging/icons/scalable/brikkastravok.svg -o \"$out/svg.png\" && \
/usr/bin/python3 -c \"import sys; from PIL import Image, ImageChops, ImageStat; a = Image.open(sys.argv[1]).convert('RGB'); \
b = Image.open('packaging/icons/256x256/brikkastravok.png').convert('RGB'); m = ImageStat.Stat(ImageChops.difference(a, b)).mean; \
print('mean difference', m); raise SystemExit(0 if a.size == b.size and max(m) <= 2 else 'the scalable icon differs')\" \"$out/svg.png\""
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The repository's fonts are the font packages' files byte for byte, so the package, which
# links to those, shows what a checkout shows.
add_test(NAME release_fonts_match_system
  COMMAND bash -c "cmp data/fonts/Game_Font.font \"$(dpkg-query -L fonts-liberation | grep '/LiberationSansNarrow-Bold.ttf$')\" && cmp data/fonts/Rovire_Screen_Font.font \"$(dpkg-query -L fonts-roboto-unhinted | grep '/RobotoCondensed-Bold.ttf$')\""
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(release_desktop_entry release_metainfo release_man_page release_reuse_lint
  release_icons_reproducible release_icon_matches_window_icon release_scalable_icon
  release_fonts_match_system PROPERTIES LABELS release
  ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# The release tarball and the Debian packages built from it (tests/release/): both reproducible,
# the packages clean under lintian. The first package build is kept in package-build/a.
add_test(NAME release_tarball_reproducible
  COMMAND ${CMAKE_SOURCE_DIR}/tests/release/tarball.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/release-tarball)
add_test(NAME release_debian_package
  COMMAND ${CMAKE_SOURCE_DIR}/tests/release/debian_package.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/package-build)
set_tests_properties(release_tarball_reproducible release_debian_package PROPERTIES
  LABELS release SKIP_RETURN_CODE 77)
# Its builds keep several cores busy: not while a player test watches the clock of a real game.
set_tests_properties(release_debian_package PROPERTIES TIMEOUT 1200 FIXTURES_SETUP brikka_deb
  RESOURCE_LOCK brikka_player)

# Takes the package built above, checks its control fields and hardening, installs it on this
# machine with apt-get, starts it, runs its autopkgtest, and removes and purges it again. As it
# changes the machine it runs only when asked for, with BRIKKA_SYSTEM_TESTS=1 (scripts/test sets
# it), and only as root; otherwise it skips. One at a time with the player tests, as it starts
# the installed game the same way.
add_test(NAME release_package_install
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/player/package_install.py ${CMAKE_BINARY_DIR}/package-build/a
    ${CMAKE_BINARY_DIR})
set_tests_properties(release_package_install PROPERTIES
  LABELS "release;player"
  TIMEOUT 600
  RESOURCE_LOCK "brikka_player;dpkg"
  FIXTURES_REQUIRED brikka_deb
  SKIP_RETURN_CODE 77
  ENVIRONMENT "BRIKKA_PLAYER_ARTIFACTS=${CMAKE_BINARY_DIR}/player-screenshots;PYTHONDONTWRITEBYTECODE=1")
