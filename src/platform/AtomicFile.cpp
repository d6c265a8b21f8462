#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vo {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string Failed(const fs::path& file, int err) {
    return "cannot write " + file.string() + ": " + std::strerror(err);
}

// Names under /dev and the process's own descriptors stand for streams, even when they are links
// to a regular file (/dev/stdout redirected to a file): replacing that file would cut it off from
// the descriptor that is still writing to it.
bool NamesAStream(const fs::path& target) {
    const std::string text = target.string();
    return text.rfind("/dev/", 0) == 0 || text.rfind("/proc/self/fd/", 0) == 0;
}

bool WriteStraight(const fs::path& target, std::string_view data, std::string& problem) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = Failed(target, errno);
        return false;
    }
    bool ok = WriteAll(fd, data);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) problem = Failed(target, err);
    return ok;
}

fs::path FreshTempName(const fs::path& file, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    std::string name = ".";
    name.append(file.filename().string())
        .append(".tmp-")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(counter.fetch_add(1)));
    if (attempt > 0) name.append("-").append(std::to_string(attempt));
    return file.parent_path() / name;
}

// Creates a temporary file of a fresh name beside `file`: O_EXCL and O_NOFOLLOW, so whatever is
// found at a name (a link, a pipe, a file) is never opened, only passed over.
int CreateTemp(const fs::path& file, fs::path& temp) {
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0;; ++attempt) {
        temp = FreshTempName(file, attempt);
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST || attempt + 1 >= kAttempts) return fd;
    }
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::string_view data, std::string& problem,
                         const AtomicWriteOptions& options) {
    if (target.empty()) {
        problem = "cannot write a file without a name";
        return false;
    }
    fs::path file = target;
    struct stat st {};
    if (options.streams && NamesAStream(target)) return WriteStraight(target, data, problem);
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            problem = "cannot write " + target.string() + ": it is a folder";
            return false;
        }
        if (!S_ISREG(st.st_mode) && options.streams) return WriteStraight(target, data, problem);
        std::error_code ec;
        if (S_ISREG(st.st_mode) && fs::is_symlink(target, ec)) {
            const fs::path real = fs::canonical(target, ec);
            if (!ec) file = real;
        }
    }

    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::path temp;
    const int fd = CreateTemp(file, temp);
    if (fd < 0) {
        const int err = errno;
        problem =
            Failed(file, err) + " (no temporary file could be made in " + folder.string() + ")";
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {  // some file systems only report a full disk here
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        problem = Failed(file, err);
        return false;
    }
    if (options.syncFolder) {
        // A failure here leaves a complete file, so it is not an error.
        if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

}  // namespace vo
