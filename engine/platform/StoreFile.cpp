/*
 * Replaces a file as a whole by writing a fresh file beside it, flushing that and renaming it into
 * place, so that a reader finds the old bytes or the new ones, not a mixture. Both replace and
 * folderWritable make their file through createFresh, which first clears a leftover at that path.
 * Failures come back as false with a text in `error`.
 */
#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    if (S_ISLNK(info.st_mode)) return "a symbolic link";
    return "not a regular file";
}

// write may take fewer bytes than it was given, so the loop goes on from `written`: when 4 of 10
// bytes are taken, the next call offers 6 from offset 4. Empty input succeeds without a write.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            // A signal arrived before a byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A bare name such as "prefs.json" has an empty parent path, which open would refuse; "." stands
// in for it.
fs::path folderOf(const fs::path& file) { return file.parent_path().empty() ? fs::path(".") : file.parent_path(); }

// The rename changes the folder, not the file's data, so the folder needs its own fsync for the
// new name to last through a power cut. Failure here is not reported, as the file is already in
// place.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A new file of our own: never through a link, never over something already there.
int createFresh(const fs::path& temporary, std::string& error) {
    if (!StoreFile::clearTemporary(temporary, error)) return -1;
    // O_EXCL makes the call fail if something has appeared at the path since it was cleared. Mode
    // 0600 stays with the file through the rename.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) error = temporary.string() + ": " + std::strerror(errno);
    return fd;
}

}  // namespace

fs::path StoreFile::temporaryFor(const fs::path& file) { return file.string() + ".tmp"; }

std::string StoreFile::problemWith(const fs::path& file) {
    struct stat info {};
    // lstat describes the link itself, so even a link to a regular file is reported.
    if (::lstat(file.c_str(), &info) != 0) return {};
    if (S_ISREG(info.st_mode)) return {};
    return file.string() + " is " + kindOf(info);
}

bool StoreFile::clearTemporary(const fs::path& temporary, std::string& error) {
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) != 0) return true;
    if (!S_ISREG(info.st_mode)) {
        error = "will not replace " + temporary.string() + ": it is " + kindOf(info);
        return false;
    }
    ::unlink(temporary.c_str());
    return true;
}

bool StoreFile::replace(const fs::path& file, const std::string& bytes, std::string& error) {
    if (const std::string problem = problemWith(file); !problem.empty()) {
        error = "will not replace " + problem;
        return false;
    }
    std::error_code ec;
    // The result in `ec` is not looked at: if the folder is still missing, createFresh fails and
    // gives the reason.
    fs::create_directories(folderOf(file), ec);
    const fs::path temporary = temporaryFor(file);
    const int fd = createFresh(temporary, error);
    if (fd < 0) return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) error = temporary.string() + ": " + std::strerror(errno);
    ::close(fd);
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        error = file.string() + ": " + std::strerror(errno);
    } else if (written) {
        syncFolder(folderOf(file));
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool StoreFile::folderWritable(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::create_directories(folderOf(file), ec);
    const fs::path probe = file.string() + ".probe";
    const int fd = createFresh(probe, error);
    if (fd < 0) {
        // A refusal from clearTemporary starts with "will not replace" and is kept, since it says
        // more than the general message.
        if (error.empty() || error.starts_with(probe.string())) {
            error = "cannot make a file in " + folderOf(file).string() + ": " + std::strerror(errno);
        }
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

}  // namespace engine
