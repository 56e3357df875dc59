// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BrikkaStravok developers
// Reading and replacing the save files so that a crash, a full disk, a planted link or a file
// the game may not read can never cost the old file.
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

enum { TempNameAttempts = 100 };
enum { StaleTempSeconds = 60 };
enum { TempRandomChars = 12 };  // hex digits between the file's name and ".tmp"

static const char* const TempEnding = ".tmp";

SaveFileState ReadSaveFile(const std::string& path, std::string& contents, std::string& error) {
    contents.clear();
    // Non-blocking, so a FIFO planted at the path cannot hang the start-up.
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A link is not ours to follow: it is replaced by the next save, as if nothing were there.
        if (errno == ENOENT || errno == ELOOP) return SaveFileMissing;
        error = strerror(errno);
        return SaveFileRefused;
    }
    struct stat st;
    SaveFileState state = SaveFileRead;
    if (fstat(fd, &st) != 0) {
        error = strerror(errno);
        state = SaveFileRefused;
    } else if (S_ISDIR(st.st_mode)) {
        error = strerror(EISDIR);
        state = SaveFileRefused;
    } else if (!S_ISREG(st.st_mode)) {
        error = "Not a regular file";
        state = SaveFileRefused;
    } else if (st.st_nlink != 1) {
        error = strerror(EMLINK);
        state = SaveFileRefused;
    }
    char chunk[4096];
    while (state == SaveFileRead && contents.size() < MaxSaveFileBytes) {
        size_t want = sizeof chunk;
        if (want > MaxSaveFileBytes - contents.size()) want = MaxSaveFileBytes - contents.size();
        ssize_t got = read(fd, chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = strerror(errno);
            state = SaveFileRefused;
        }
        if (got <= 0) break;
        contents.append(chunk, static_cast<size_t>(got));
    }
    close(fd);
    if (state != SaveFileRead) contents.clear();
    return state;
}

// The home folder with every link in it resolved, ending in '/'; empty when there is none, or
// when it is the root folder, which would hold every file of the system.
static std::string ResolvedHome() {
    const std::string home = HomeFolder();
    if (home.empty()) return "";
    char* resolved = realpath(home.c_str(), nullptr);
    if (!resolved) return "";
    std::string result = resolved;
    free(resolved);
    if (result == "/") return "";
    return result + "/";
}

std::string OwnLinkTarget(const std::string& path) {
    struct stat link, target;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid != geteuid()) return path;
    const std::string home = ResolvedHome();
    if (home.empty()) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string result = resolved;
    free(resolved);
    if (result.compare(0, home.size(), home) != 0) return path;
    // realpath took every link on the way, so the result itself is no link.
    if (lstat(result.c_str(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_uid != geteuid()) return path;
    return result;
}

mode_t SaveModeFor(const std::string& path, const std::string& folder) {
    struct stat st;
    if (path.compare(0, folder.size(), folder) != 0 && stat(path.c_str(), &st) == 0) return st.st_mode & 0777;
    return 0644;
}

static bool WriteAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        ssize_t put = write(fd, contents.data() + done, contents.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// Hex digits nobody can guess from outside (a PID is plain to see in ps).
static std::string RandomHex() {
    unsigned char bytes[TempRandomChars / 2];
    static unsigned fallback = 0;
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // Still unique enough to retry with; O_EXCL keeps it safe.
        unsigned long mix = static_cast<unsigned long>(time(nullptr)) * 2654435761UL ^
                            static_cast<unsigned long>(getpid()) << 16 ^ ++fallback;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005UL + 1442695040888963407UL;
        }
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// Opens a new file beside path that nobody else can have prepared: O_EXCL refuses an existing
// name and O_NOFOLLOW a link, and a fresh name per attempt gets past names someone took first.
static int CreateTempBeside(const std::string& path, std::string& tempPath) {
    for (int attempt = 0; attempt < TempNameAttempts; ++attempt) {
        tempPath = path + "." + RandomHex() + TempEnding;
        int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

static std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

static void SyncFolderOf(const std::string& path) {
    int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool ReplaceFile(const std::string& path, const std::string& contents, std::string& error, mode_t mode) {
    std::string tempPath;
    int fd = CreateTempBeside(path, tempPath);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    // The mode is set whatever the umask: the shared score file is read by every user.
    bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, contents) && fsync(fd) == 0;
    int reason = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    // rename replaces a link at path itself, never the file it points to.
    if (ok && rename(tempPath.c_str(), path.c_str()) != 0) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        unlink(tempPath.c_str());
        error = strerror(reason);
        return false;
    }
    SyncFolderOf(path);  // the rename itself reaches the disk
    return true;
}

// name is "<file>.<hex>.tmp" as CreateTempBeside makes them, or "<file>.<pid>.<n>.tmp" as the
// game named them before.
static bool IsTempNameOf(const std::string& name, const std::string& file) {
    const size_t ending = strlen(TempEnding);
    if (name.size() <= file.size() + 1 + ending || name.compare(0, file.size(), file) != 0 ||
        name[file.size()] != '.' || name.compare(name.size() - ending, ending, TempEnding) != 0)
        return false;
    std::string middle = name.substr(file.size() + 1, name.size() - file.size() - 1 - ending);
    if (middle.size() == TempRandomChars && middle.find_first_not_of("0123456789abcdef") == std::string::npos)
        return true;
    size_t dot = middle.find('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < middle.size() &&
           middle.find_first_not_of("0123456789.") == std::string::npos &&
           middle.find('.', dot + 1) == std::string::npos;
}

void RemoveStaleTempFiles(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string file = path.substr(folder.size());
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    const time_t now = time(nullptr);
    while (const dirent* entry = readdir(dir)) {
        if (!IsTempNameOf(entry->d_name, file)) continue;
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || now - st.st_mtime <= StaleTempSeconds) continue;
        unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}
