#include "platform/FilePrefsBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace vo {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Reads a whole file; false with errno set when it could not be read.
bool ReadAll(const fs::path& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            errno = err;
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// A name beside `file` that is not taken yet: "prefs.json.unreadable-<stamp>", then "-2", "-3"...
fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".unreadable-" + Stamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int i = 2; fs::exists(candidate, ec) && i < 1000; ++i)
        candidate = base + "-" + std::to_string(i);
    return candidate;
}

}  // namespace

FilePrefsBackend::FilePrefsBackend(fs::path folder) : folder_(std::move(folder)) {}

PrefMap FilePrefsBackend::Load(std::string& problem) {
    setAside_.clear();
    const fs::path path = file();
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) return {};  // first run: defaults, nothing to say

    std::string text, reason;
    if (!ReadAll(path, text)) {
        reason = "it cannot be read: " + ErrnoText(errno);
    } else if (auto values = DecodePrefs(text, reason)) {
        return *values;
    }

    // Keep the bad file for whoever wants to look at it; the next save must not overwrite it.
    const fs::path aside = AsideName(path);
    problem = "The saved progress in " + path.string() + " could not be used (" + reason + ")";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        setAside_ = aside;
        problem += "; it was kept as " + aside.filename().string() +
                   " and the game starts from the defaults";
    } else {
        problem += "; it could not be moved aside (" + ErrnoText(errno) +
                   ") and the game starts from the defaults";
    }
    return {};
}

bool FilePrefsBackend::Store(const PrefMap& values, std::string& problem) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        problem = "cannot create the folder " + folder_.string() + ": " +
                  (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }

    const fs::path path = file();
    const fs::path temp = path.string() + ".tmp";
    const std::string text = EncodePrefs(values);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot write in " + folder_.string() + ": " + ErrnoText(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {  // some file systems only report a full disk here
        ok = false;
        err = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        problem = "cannot write " + path.string() + ": " + ErrnoText(err);
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file, so it is not an error.
    if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace vo
