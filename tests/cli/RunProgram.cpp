#include "RunProgram.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "common/Emulator.h"

namespace vo::test {

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads what is waiting in a non-blocking pipe; false once it is closed.
bool Drain(int fd, std::string& into) {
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

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      double timeoutSeconds, long fileBytes) {
    ProgramRun run;
    // What the program prints goes to files, or, when its files are held to a size, to pipes,
    // which no file-size limit touches.
    const bool piped = fileBytes > 0;
    char outName[] = "/tmp/vo-cli-out-XXXXXX";
    char errName[] = "/tmp/vo-cli-err-XXXXXX";
    int outFd = -1, errFd = -1, outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    if (piped) {
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
            run.err = "the test could not make its pipes";
            return run;
        }
        outFd = outPipe[1];
        errFd = errPipe[1];
    } else {
        outFd = mkstemp(outName);
        errFd = mkstemp(errName);
        if (outFd < 0 || errFd < 0) {
            run.err = "the test could not make its output files";
            return run;
        }
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    words = UnderEmulator(std::move(words));
    std::vector<char*> argv;
    for (const std::string& a : words)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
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
    if (piped) {
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        ::fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
        ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            run.timedOut = true;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        if (piped) {
            Drain(outPipe[0], run.out);
            Drain(errPipe[0], run.err);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    if (piped) {
        Drain(outPipe[0], run.out);
        Drain(errPipe[0], run.err);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return run;
    }
    ::close(outFd);
    ::close(errFd);
    run.out = Slurp(outName);
    run.err = Slurp(errName);
    ::unlink(outName);
    ::unlink(errName);
    return run;
}

}  // namespace vo::test
