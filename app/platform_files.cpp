// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Reading and replacing the save files so that a crash, a full disk or a planted link can never
// cost the old file.
#include "app/platform.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

enum { MaxSaveFileBytes = 1 << 20 };  // far above any file the game writes
enum { TempNameAttempts = 100 };

bool ReadWholeFile(const std::string& path, std::string& contents) {
    // Non-blocking, so a FIFO planted at the path cannot hang the start-up.
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    contents.clear();
    char chunk[4096];
    while (ok) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        if (contents.size() + (size_t)got > MaxSaveFileBytes) ok = false;
        else contents.append(chunk, (size_t)got);
    }
    close(fd);
    return ok;
}

static bool WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t put = write(fd, contents.data() + done, contents.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += (size_t)put;
    }
    return true;
}

// Opens a new file beside path that nobody else can have prepared: O_EXCL refuses an existing
// name and O_NOFOLLOW a link, and a fresh name per attempt gets past names someone took first.
static int CreateTempBeside(const std::string& path, std::string& tempPath) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
        char suffix[48];
        snprintf(suffix, sizeof suffix, ".%ld.%u.tmp", (long)getpid(), counter++);
        tempPath = path + suffix;
        int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

static void SyncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool ReplaceFile(const std::string& path, const std::string& contents) {
    std::string tempPath;
    int fd = CreateTempBeside(path, tempPath);
    if (fd < 0) return false;
    // Readable by every user whatever the umask: the shared score file is read by all of them.
    bool ok = fchmod(fd, 0644) == 0 && WriteAll(fd, contents) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    // rename replaces a link at path itself, never the file it points to.
    ok = ok && rename(tempPath.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(tempPath.c_str());
        return false;
    }
    SyncFolderOf(path);  // the rename itself reaches the disk
    return true;
}
