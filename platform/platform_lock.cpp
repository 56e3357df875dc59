// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Copies of the game save one after another: each holds an advisory lock while it reads, merges
// and replaces its file. Anybody who can open a file or folder can hold a lock on it, so what is
// locked is something only those who may save there can open: a folder only its owner can read
// (the player's own, as the game makes them) is locked itself and gains no file; any other
// folder (the shared one is readable by everybody) gets a lock file inside it.
#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const LockFileName = "brikkastravok.lock";

enum { LockRetryMs = 10 };

static long MillisecondsSince(const timespec& start) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
}

// Opens what is locked: the folder when only its owner, this player, can read it; else the lock
// file, made when it is not there yet, the group's in a folder the group may write in, else this
// player's alone. Never through a link, never a FIFO or a folder somebody put at the lock file's
// name (O_NONBLOCK: opening a FIFO must not hang the save).
static int OpenLock(const std::string& folder, std::string& error) {
    struct stat dir;
    if (stat(folder.c_str(), &dir) != 0) {
        error = strerror(errno);
        return -1;
    }
    if (!S_ISDIR(dir.st_mode)) {
        error = strerror(ENOTDIR);
        return -1;
    }
    if (dir.st_uid == geteuid() && !(dir.st_mode & (S_IRGRP | S_IROTH))) {
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) error = strerror(errno);
        return fd;
    }
    const bool shared = dir.st_mode & S_IWGRP;
    const mode_t mode = shared ? 0660 : 0600;
    const std::string path = folder + LockFileName;
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = open(path.c_str(), flags | O_CREAT | O_EXCL, mode);
    if (fd >= 0) {
        // Whatever the umask and whether or not the folder hands down its group.
        if ((shared && fchown(fd, static_cast<uid_t>(-1), dir.st_gid) != 0) || fchmod(fd, mode) != 0) {
            error = strerror(errno);
            close(fd);
            unlink(path.c_str());
            return -1;
        }
    } else if (errno == EEXIST) {
        fd = open(path.c_str(), flags);
    }
    if (fd < 0) {
        error = strerror(errno == ELOOP ? EPERM : errno);
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "Not a regular file";
        close(fd);
        return -1;
    }
    return fd;
}

int LockFolder(const std::string& folder, int waitMs, std::string& error) {
    int fd = OpenLock(folder, error);
    if (fd < 0) return -1;
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    // Never a blocking wait: a copy that hangs while holding the lock must not hang this one.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error = strerror(errno);
            close(fd);
            return -1;
        }
        if (MillisecondsSince(start) >= waitMs) {
            error = "Locked by another copy of the game";
            close(fd);
            return -1;
        }
        const timespec pause = {0, LockRetryMs * 1000000L};
        nanosleep(&pause, nullptr);
    }
    return fd;
}

void UnlockFolder(int lock) {
    if (lock >= 0) close(lock);  // closing the only descriptor drops the lock
}
