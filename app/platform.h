// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The Linux edge of the game: where the save folders are and how a file is read and replaced
// safely. Nothing else in the game knows which system it runs on.
#pragma once

#include <string>

// The folder shared by every user of the computer for the high scores; used only when it exists
// and this user may write in it. A plain variable so that tests can point it elsewhere.
extern const char* SharedScoreFolder;  // "/var/games/brikkastravok/"

// $XDG_CONFIG_HOME/brikkastravok/ (default ~/.config/brikkastravok/), created when missing.
// Empty when there is no such folder to be had.
std::string UserConfigFolder();
// SharedScoreFolder when usable, else $XDG_DATA_HOME/brikkastravok/ (default
// ~/.local/share/brikkastravok/), created when missing. Empty when there is none to be had.
std::string ScoreFolder();

// Reads a regular file without following a symbolic link; false when there is none to read.
bool ReadWholeFile(const std::string& path, std::string& contents);
// Replaces the file at path with contents, or leaves the old one untouched: the new file is
// written beside it under a fresh name (never through a link or a file someone else planted),
// flushed to the disk, then renamed over the old one. False when the save failed.
bool ReplaceFile(const std::string& path, const std::string& contents);
