// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The Linux edge of the game: where the save folders are and how a file is read and replaced
// safely. Nothing else in the game knows which system it runs on.
#pragma once

#include <string>
#include <sys/types.h>

// The folder shared by every user of the computer for the high scores; used only when it exists
// and this user may write in it. A plain variable so that tests can point it elsewhere.
extern const char* SharedScoreFolder;  // "/var/games/brikkastravok/"

// $XDG_CONFIG_HOME/brikkastravok/ (default ~/.config/brikkastravok/), created when missing.
// Empty when there is no such folder to be had.
std::string UserConfigFolder();
// SharedScoreFolder when usable, else $XDG_DATA_HOME/brikkastravok/ (default
// ~/.local/share/brikkastravok/), created when missing. Empty when there is none to be had.
std::string ScoreFolder();

enum { MaxSaveFileBytes = 1 << 20 };  // far above any file the game writes; the rest is ignored

enum SaveFileState {
    SaveFileRead,     // contents hold the file (at most its first MaxSaveFileBytes)
    SaveFileMissing,  // nothing there, or a link that is not followed: a save may create it
    SaveFileRefused,  // something is there that must be neither read nor replaced; see error
};

// Reads a regular file without following a symbolic link. Refused: not a regular file, not
// readable for this user, or a file with more than one name (a hard link could be another
// player's private file).
SaveFileState ReadSaveFile(const std::string& path, std::string& contents, std::string& error);

// In the player's own folder a link is the player's choice: when path is a link of this user's
// to a regular file of this user's, the file it leads to; else path itself.
std::string OwnLinkTarget(const std::string& path);

// Replaces the file at path with contents, or leaves the old one untouched: the new file is
// written beside it under a fresh unpredictable name (never through a link or a file someone
// else planted), flushed to the disk, then renamed over the old one. False with the reason in
// error when the save failed.
bool ReplaceFile(const std::string& path, const std::string& contents, std::string& error, mode_t mode = 0644);
inline bool ReplaceFile(const std::string& path, const std::string& contents) {
    std::string error;
    return ReplaceFile(path, contents, error);
}

// Removes what a save killed half-way left beside path: files of ReplaceFile's naming, this
// user's, older than a minute (a younger one may be another copy's save in progress).
void RemoveStaleTempFiles(const std::string& path);

// An advisory lock on a folder, so that copies of the game save one after another. Waits at most
// LockWaitMs; -1 with the reason in error when the lock could not be had.
enum { LockWaitMs = 2000 };
int LockFolder(const std::string& folder, std::string& error);
void UnlockFolder(int lock);
