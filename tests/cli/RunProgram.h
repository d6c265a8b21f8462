// Runs one of the built programs as a player or a designer would from a shell, and keeps what it
// said and how it ended, so a test can tell a clear refusal from a crash.
#pragma once

#include <string>
#include <vector>

namespace vo::test {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program did not exit by itself
    int signal = 0;     // the signal that ended it, 0 when it exited
    bool timedOut = false;
    std::string out, err;
};

// `args` excludes the program; stdin is /dev/null; killed after `timeoutSeconds`.
// `fileBytes` > 0 lets the program's files grow to at most that many bytes, as a disk that fills
// up would (its writes past it fail; what it prints still comes through).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      double timeoutSeconds = 60, long fileBytes = 0);

}  // namespace vo::test
