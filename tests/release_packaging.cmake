# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
# What a desktop and a package manager read: the menu entry, the AppStream data, the man page,
# the icons (which must be what the icon maker draws), and the Debian package itself.
add_test(NAME release_desktop_entry
  COMMAND desktop-file-validate ${CMAKE_SOURCE_DIR}/packaging/org.example.brikkastravok.desktop)
add_test(NAME release_metainfo
  COMMAND appstreamcli validate --no-net --pedantic
    ${CMAKE_SOURCE_DIR}/packaging/org.example.brikkastravok.metainfo.xml)
# groff says nothing about a clean page; any warning fails the test.
add_test(NAME release_man_page
  COMMAND bash -c "out=$(LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 packaging/brikkastravok.6 2>&1) && test -z \"$out\" || { echo \"$out\"; exit 1; }"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME release_icons_reproducible
  COMMAND bash -c "out=$(mktemp -d) && trap 'rm -rf \"$out\"' EXIT && tools/icons/make_icons.py \"$out\" && diff -r \"$out\" packaging/icons"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The 32-pixel icon is the window icon, pixel for pixel.
add_test(NAME release_icon_matches_window_icon
  COMMAND /usr/bin/python3 -c "from PIL import Image, ImageChops; a = Image.open('packaging/icons/32x32/brikkastravok.png').convert('RGB'); b = Image.open('data/visuals/icon.bmp').convert('RGB'); raise SystemExit(0 if a.size == b.size and ImageChops.difference(a, b).getbbox() is None else 'the icons differ')"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(release_desktop_entry release_metainfo release_man_page
  release_icons_reproducible release_icon_matches_window_icon PROPERTIES LABELS release
  ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# Installs the package on this machine with apt-get and removes it again: root only (skipped
# otherwise), and one at a time with the player tests, as it starts the installed game the same way.
add_test(NAME release_package_install
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tests/player/package_install.py ${CMAKE_BINARY_DIR})
set_tests_properties(release_package_install PROPERTIES
  LABELS "release;player"
  TIMEOUT 600
  RESOURCE_LOCK "brikka_player;dpkg"
  SKIP_RETURN_CODE 77
  ENVIRONMENT "BRIKKA_PLAYER_ARTIFACTS=${CMAKE_BINARY_DIR}/player-screenshots;PYTHONDONTWRITEBYTECODE=1")
