// Runs one of the built programs as a player or a designer would from a shell, and keeps what it
// said and how it ended, so a test can tell a clear refusal from a crash. StartProgram and
// FinishProgram let a test run several side by side; RunProgram is the two in one.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "common/Emulator.h"
#include "platform/Text.h"

namespace vo::test {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit by itself
    int signal = 0;     // the signal that ended it, 0 when it exited
    bool timedOut = false;
    std::string out, err;
};

// A command-line tool's entry run inside the test process as its main() would run it: `args`
// start with the program's name, `tool(argc, argv, out, err)` returns the exit status.
template <class Tool>
ProgramRun RunInProcess(const std::vector<std::string>& args, Tool&& tool) {
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    ProgramRun r;
    r.exitCode = tool(static_cast<int>(argv.size()), argv.data(), out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A program started and not yet waited for.
struct StartedProgram {
    pid_t pid = -1;  // -1 when it could not be started (`run.err` says why)
    bool piped = false;
    int outPipe = -1, errPipe = -1;
    std::string outName, errName;
    ProgramRun run;
};

namespace detail {

// Reads what is waiting in a non-blocking pipe; false once it is closed.
inline bool Drain(int fd, std::string& into) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
            continue;
        }
        return n < 0;  // 0: closed; -1 (EAGAIN): open, nothing more for now
    }
}

}  // namespace detail

// Where a program's standard output goes instead of to the test: a file such as /dev/full, or
// kClosedOutput for a closed descriptor, as `program >&-` leaves it.
inline constexpr const char* kClosedOutput = "closed";

// `args` excludes the program; stdin is /dev/null. `fileBytes` > 0 lets the program's files grow
// to at most that many bytes, as a disk that fills up would (its writes past it fail; what it
// prints still comes through). `stdoutTo`, when given, takes its standard output elsewhere.
inline StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                                   long fileBytes = 0, const char* stdoutTo = nullptr) {
    StartedProgram p;
    // What the program prints goes to files, or, when its files are held to a size, to pipes,
    // which no file-size limit touches.
    p.piped = fileBytes > 0;
    int outFd = -1, errFd = -1, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    if (p.piped) {
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
            p.run.err = "the test could not make its pipes";
            return p;
        }
        outFd = outPipe[1];
        errFd = errPipe[1];
    } else {
        char outName[] = "/tmp/vo-cli-out-XXXXXX";
        char errName[] = "/tmp/vo-cli-err-XXXXXX";
        outFd = mkstemp(outName);
        errFd = mkstemp(errName);
        if (outFd < 0 || errFd < 0) {
            p.run.err = "the test could not make its output files";
            return p;
        }
        p.outName = outName;
        p.errName = errName;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    words = UnderEmulator(std::move(words));
    std::vector<char*> argv;
    for (const std::string& a : words)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    p.pid = fork();
    if (p.pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        if (stdoutTo && std::string_view(stdoutTo) == kClosedOutput) {
            ::close(1);
        } else if (stdoutTo) {
            const int to = ::open(stdoutTo, O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(to, 1);
            ::close(to);
        }
        if (fileBytes > 0) {
            const rlimit limit{static_cast<rlim_t>(fileBytes), static_cast<rlim_t>(fileBytes)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // A write past the limit then fails with an error, as on a full disk, instead of
            // ending the program (an ignored signal stays ignored in the program it runs).
            ::signal(SIGXFSZ, SIG_IGN);
        }
        ::execv(argv[0], argv.data());
        std::fprintf(stderr, "cannot run %s\n", program.c_str());
        ::_exit(127);
    }
    if (p.piped) {
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        ::fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
        p.outPipe = outPipe[0];
        p.errPipe = errPipe[0];
    } else {
        ::close(outFd);
        ::close(errFd);
    }
    return p;
}

// Waits for a started program, killed after `timeoutSeconds`, and gives what it did.
inline ProgramRun FinishProgram(StartedProgram& p, double timeoutSeconds = 60) {
    ProgramRun& run = p.run;
    if (p.pid < 0) return run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    while (::waitpid(p.pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.timedOut = true;
            ::kill(p.pid, SIGKILL);
            ::waitpid(p.pid, &status, 0);
            break;
        }
        if (p.piped) {
            detail::Drain(p.outPipe, run.out);
            detail::Drain(p.errPipe, run.err);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    p.pid = -1;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    if (p.piped) {
        detail::Drain(p.outPipe, run.out);
        detail::Drain(p.errPipe, run.err);
        ::close(p.outPipe);
        ::close(p.errPipe);
        return run;
    }
    run.out = ReadWholeFile(p.outName).value_or("");
    run.err = ReadWholeFile(p.errName).value_or("");
    ::unlink(p.outName.c_str());
    ::unlink(p.errName.c_str());
    return run;
}

// StartProgram and FinishProgram in one.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             double timeoutSeconds = 60, long fileBytes = 0,
                             const char* stdoutTo = nullptr) {
    StartedProgram p = StartProgram(program, args, fileBytes, stdoutTo);
    return FinishProgram(p, timeoutSeconds);
}

}  // namespace vo::test
