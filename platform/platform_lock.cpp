// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Copies of the game save one after another: each holds an advisory lock on the save folder
// while it reads, merges and replaces its file. The folder itself is locked, so there is no
// lock file anybody could plant, remove or keep from being opened.
#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

enum { LockRetryMs = 10 };

static long MillisecondsSince(const timespec& start) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000L + (now.tv_nsec - start.tv_nsec) / 1000000L;
}

int LockFolder(const std::string& folder, std::string& error) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = strerror(errno);
        return -1;
    }
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    // Never a blocking wait: a copy that hangs while holding the lock must not hang this one.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || MillisecondsSince(start) >= LockWaitMs) {
            error = strerror(errno);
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
