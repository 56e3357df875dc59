# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
# The version is project(VERSION) alone; the release date is the newest heading of NEWS.md. The
# program's --version, the launcher, the manual page and the AppStream data are made from these
# two. The Debian change log has to name the version itself (dpkg reads it from there), so a
# copy that differs stops the configuration here, as does a NEWS.md that does not begin with
# this version; tests/release_version.cmake checks what the build made of them.

set(BRIKKA_VERSION ${PROJECT_VERSION})

file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS.md _brikka_news REGEX "^## " LIMIT_COUNT 1)
if(NOT _brikka_news MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
  message(FATAL_ERROR "NEWS.md: the newest heading must read '## VERSION (YYYY-MM-DD)', not '${_brikka_news}'")
endif()
set(_brikka_news_version ${CMAKE_MATCH_1})
set(BRIKKA_RELEASE_YEAR ${CMAKE_MATCH_2})
set(_brikka_month ${CMAKE_MATCH_3})
set(BRIKKA_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
if(NOT _brikka_news_version STREQUAL BRIKKA_VERSION)
  message(FATAL_ERROR "NEWS.md's newest release is ${_brikka_news_version}, the project's version ${BRIKKA_VERSION}")
endif()
set(_brikka_months January February March April May June July August September October November December)
math(EXPR _brikka_month_index "${_brikka_month} - 1")
if(_brikka_month_index LESS 0 OR _brikka_month_index GREATER 11)
  message(FATAL_ERROR "NEWS.md: no month ${_brikka_month} in ${BRIKKA_RELEASE_DATE}")
endif()
list(GET _brikka_months ${_brikka_month_index} _brikka_month_name)
set(BRIKKA_MAN_DATE "${_brikka_month_name} ${BRIKKA_RELEASE_YEAR}")

# The first line of a Debian change log: "brikkastravok (UPSTREAM-REVISION) DISTRIBUTION; ...".
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog _brikka_debian LIMIT_COUNT 1)
if(NOT _brikka_debian MATCHES "^brikkastravok \\(([^)-]+)-[^)]+\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: no version in '${_brikka_debian}'")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL BRIKKA_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog is for ${CMAKE_MATCH_1}, the project's version ${BRIKKA_VERSION}")
endif()
