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
// $XDG_STATE_HOME/brikkastravok/ (default ~/.local/state/brikkastravok/): what the game keeps
// of how it last ran, which is no setting. Created only when create is set (a save); empty
// when there is no such folder to be had.
std::string UserStateFolder(bool create);
// $HOME when it is an absolute path, else the one the password database names; empty when
// neither is known.
std::string HomeFolder();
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

// In the player's own folder a link is the player's choice (a dotfile manager makes them): when
// path is a link of this user's to a regular file of this user's that lies inside the home
// folder once every link on the way is resolved, the file it leads to; else path itself, which
// a save then replaces. For root every file is its own, so the home folder is what keeps a link
// planted at a save path from reaching the system's files.
std::string OwnLinkTarget(const std::string& path);
// The mode a save gives the file at path in folder: a file of the player's own at the end of a
// link keeps its mode; the game's own files are readable by everyone, as the shared score file
// must be.
mode_t SaveModeFor(const std::string& path, const std::string& folder);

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

// An advisory lock on folder, so that copies of the game save one after another. Only those who
// may save there can take it: a folder only this player can read is locked itself; in any other
// the lock is on the lock file, made by the first save: in a folder its group may write in (the
// shared score folder) the group's, mode 0660, else the player's alone, 0600. Waits at most waitMs (LockWaitMs at a save point,
// ExitLockWaitMs at the end of the game); -1 with the reason in error when the lock could not
// be had.
enum { LockWaitMs = 2000, ExitLockWaitMs = 5000 };
extern const char* const LockFileName;  // "brikkastravok.lock"
int LockFolder(const std::string& folder, int waitMs, std::string& error);
void UnlockFolder(int lock);

// Standard error caught between the two calls (which come in pairs, on the main thread), for a
// library's own lines when it starts up; Release gives back what was written meanwhile.
struct CaughtErrors {
    int Saved = -1;  // standard error as it was
    int Pipe = -1;   // what was written meanwhile
};
void CatchStandardError(CaughtErrors& caught);
std::string ReleaseStandardError(CaughtErrors& caught);

// Whether the X display DISPLAY names lets the game connect; else the reason, in one line.
bool DisplayAnswers(std::string& reason);
// The largest window side the X server takes, at most largest: one line of the picture must fit
// one request to it. largest itself when the display is no X display.
int DisplaySideLimit(int largest);
// The size the window manager has given the game's window now, when the display can tell.
bool ManagedWindowSize(int& width, int& height);
