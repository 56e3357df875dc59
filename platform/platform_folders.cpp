// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// The save folders on Linux, after the XDG base-directory rules.
#include "platform/platform.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

const char* SharedScoreFolder = "/var/games/brikkastravok/";

static const char* const GameFolderName = "brikkastravok/";

static bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates every missing folder of path (which ends in '/'), private to this user as the XDG
// rules ask. True when the whole path is a folder afterwards.
static bool MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return IsDirectory(path);
}

std::string HomeFolder() {
    const char* home = getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
    return "";
}

// $variable when it holds an absolute path (the rules say a relative one is to be ignored), else
// the home folder plus fallback. Empty when neither is known.
static std::string BaseFolder(const char* variable, const char* fallback) {
    const char* value = getenv(variable);
    if (value && value[0] == '/') return std::string(value) + "/";
    std::string home = HomeFolder();
    if (home.empty()) return "";
    return home + "/" + fallback;
}

static std::string GameFolderIn(const std::string& base, bool create = true) {
    if (base.empty()) return "";
    std::string folder = base + GameFolderName;
    if (!create) return folder;
    return MakeFolders(folder) ? folder : "";
}

std::string UserConfigFolder() { return GameFolderIn(BaseFolder("XDG_CONFIG_HOME", ".config/")); }

std::string UserStateFolder(bool create) { return GameFolderIn(BaseFolder("XDG_STATE_HOME", ".local/state/"), create); }

std::string ScoreFolder() {
    // The shared folder is used when this player may write in it, for example as a member of the
    // group the administrator gave it (checked with the effective ids, as the kernel will).
    if (IsDirectory(SharedScoreFolder) && faccessat(AT_FDCWD, SharedScoreFolder, W_OK | X_OK, AT_EACCESS) == 0)
        return SharedScoreFolder;
    return GameFolderIn(BaseFolder("XDG_DATA_HOME", ".local/share/"));
}
