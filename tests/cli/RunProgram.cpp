#include "RunProgram.h"

#include <fcntl.h>
#include <signal.h>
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

namespace vo::testing {

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      double timeoutSeconds) {
    char outName[] = "/tmp/vo-cli-out-XXXXXX";
    char errName[] = "/tmp/vo-cli-err-XXXXXX";
    const int outFd = mkstemp(outName);
    const int errFd = mkstemp(errName);
    ProgramRun run;
    if (outFd < 0 || errFd < 0) {
        run.err = "the test could not make its output files";
        return run;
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
        ::execv(argv[0], argv.data());
        std::fprintf(stderr, "cannot run %s\n", program.c_str());
        ::_exit(127);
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
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    ::close(outFd);
    ::close(errFd);
    run.out = Slurp(outName);
    run.err = Slurp(errName);
    ::unlink(outName);
    ::unlink(errName);
    return run;
}

}  // namespace vo::testing
