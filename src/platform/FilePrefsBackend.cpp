#include "platform/FilePrefsBackend.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/AtomicFile.h"

namespace vo {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Reads a whole regular file of at most `limit` bytes; false with the reason otherwise. The file
// is opened without waiting (a named pipe with no writer would wait forever) and looked at through
// the open descriptor, so what is read is what was checked.
bool ReadSave(const fs::path& path, size_t limit, std::string& out, std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = "it cannot be read: " + ErrnoText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "it is " + KindOf(st.st_mode) + ", not a saved game";
        ::close(fd);
        return false;
    }
    if (static_cast<uintmax_t>(st.st_size) > limit) {
        reason = "it is " + std::to_string(st.st_size) + " bytes, more than a save can be (" +
                 std::to_string(limit) + ")";
        ::close(fd);
        return false;
    }
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            reason = "it cannot be read: " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > limit) {  // grew while being read
            reason = "it is more than " + std::to_string(limit) + " bytes";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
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
    for (int i = 2;
         fs::symlink_status(candidate, ec).type() != fs::file_type::not_found && i < 1000; ++i)
        candidate = base + "-" + std::to_string(i);
    return candidate;
}

}  // namespace

FilePrefsBackend::FilePrefsBackend(fs::path folder, Access access)
    : folder_(std::move(folder)), access_(access) {}

FilePrefsBackend::~FilePrefsBackend() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool FilePrefsBackend::Claim() {
    if (access_ != Access::Writer || lockFd_ >= 0) return access_ == Access::Writer;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // The folder itself is locked: no lock file that could be planted, linked or left behind, and
    // the lock goes with the program, also when it is killed.
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK) return true;  // no locks here (some network folders): as before
        access_ = Access::ReadOnly;
        return false;
    }
    lockFd_ = fd;
    return true;
}

void FilePrefsBackend::RemoveLeftoverTemporaries() const {
    // A save killed half way leaves its temporary file; with the folder held, no other save is
    // under way, so every one of them is a leftover. unlink never follows a link.
    const std::string fresh = std::string(".") + kFileName + ".tmp-";
    const std::string old = std::string(kFileName) + ".tmp";  // the one fixed name of older builds
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(fresh, 0) != 0 && name != old) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            ::unlink(it->path().c_str());
    }
}

PrefMap FilePrefsBackend::Load(std::string& problem) {
    setAside_.clear();
    if (lockFd_ >= 0) RemoveLeftoverTemporaries();
    const fs::path path = file();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT)
        return {};  // first run: defaults, nothing to say

    std::string text, reason;
    PrefMap values;
    bool partly = false;
    if (ReadSave(path, kMaxFileBytes, text, reason)) {
        if (auto decoded = DecodePrefs(text, reason)) {
            if (reason.empty()) return *decoded;
            // Readable but not as the game writes it: what it holds is used, and the file is kept
            // as it is, since the next save would otherwise drop whatever could not be read.
            values = std::move(*decoded);
            partly = true;
        }
    }

    if (access_ == Access::ReadOnly) {
        // Not this program's folder to change: the writer deals with the file.
        problem = "The saved progress in " + path.string() + " could not be used as it is (" +
                  reason + "); " +
                  (partly ? "this game goes on with what could be read of it"
                          : "this game starts from the defaults");
        return values;
    }
    // Keep the file for whoever wants to look at it; the next save must not overwrite it.
    const fs::path aside = AsideName(path);
    problem =
        "The saved progress in " + path.string() + " could not be used as it is (" + reason + ")";
    const std::string then = partly ? " and the game goes on with what could be read of it"
                                    : " and the game starts from the defaults";
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        setAside_ = aside;
        problem += "; it was kept as " + aside.filename().string() + then;
    } else if (std::string why = ErrnoText(errno), copyProblem;
               !text.empty() && WriteFileAtomically(aside, text, copyProblem)) {
        // The folder forbids moving the file but not writing beside it: a copy is as good.
        setAside_ = aside;
        problem += "; a copy was kept as " + aside.filename().string() + then;
    } else {
        problem += "; it could not be moved aside (" + why + ")" + then;
    }
    return values;
}

bool FilePrefsBackend::Store(const PrefMap& values, std::string& problem) {
    if (access_ == Access::ReadOnly) return true;  // kept in memory, as announced at the start
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        problem = "cannot create the folder " + folder_.string() + ": " +
                  (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    AtomicWriteOptions options;
    options.syncFolder = true;
    options.streams = false;
    return WriteFileAtomically(file(), EncodePrefs(values), problem, options);
}

}  // namespace vo
