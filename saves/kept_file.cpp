// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 The BrikkaStravok developers
// Reading and saving a kept file by the rules every such file follows.
#include "saves/kept_file.h"

#include <cstdio>

static void ReportSaveFailure(const std::string& path, const std::string& error) {
    fprintf(stderr, "Couldn't save %s: %s\n", path.c_str(), error.c_str());
}

SaveFileState ReadKeptFile(const std::string& path, std::string& contents) {
    if (path.empty()) return SaveFileMissing;
    RemoveStaleTempFiles(path);
    std::string error;
    SaveFileState state = ReadSaveFile(path, contents, error);
    // Left alone for the whole run: the defaults are played with and nothing is written.
    if (state == SaveFileRefused) fprintf(stderr, "Couldn't read %s: %s\n", path.c_str(), error.c_str());
    return state;
}

// Nothing is ever written without the lock: another copy's save could be lost under it. Only
// the last save reports a lock it could not have; the others leave the file owed.
bool SaveKeptFile(const std::string& path, const std::string& folder, bool last, bool& owed,
                  const std::function<std::string(const std::string* now)>& merge) {
    if (path.empty()) return false;
    std::string error;
    const int lock = LockFolder(folder, last ? ExitLockWaitMs : LockWaitMs, error);
    owed = lock < 0;
    if (lock < 0) {
        if (last) ReportSaveFailure(path, error);
        return false;
    }
    std::string contents;
    const SaveFileState state = ReadSaveFile(path, contents, error);
    bool written = false;
    if (state == SaveFileRefused) {
        ReportSaveFailure(path, error);
    } else {
        const std::string text = merge(state == SaveFileRead ? &contents : nullptr);
        written = ReplaceFile(path, text, error, SaveModeFor(path, folder));
        if (!written) ReportSaveFailure(path, error);
    }
    UnlockFolder(lock);
    return written;
}
