#include "platform/StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace vo {

int FinishStandardOutput(std::string_view program, int code) {
    errno = 0;
    std::cout.flush();
    // The stream's bad bit stands for a write that failed before, whose errno is long gone.
    bool failed = !std::cout.good();
    int why = errno;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        failed = true;
        if (errno != 0) why = errno;
    }
    // Closing is the last chance a file system has to report a write it could not keep.
    errno = 0;
    if (std::fclose(stdout) != 0 && !failed) {
        failed = true;
        why = errno;
    }
    if (!failed) return code;
    const std::string line = std::string(program) + ": cannot write standard output: " +
                             (why != 0 ? std::strerror(why) : "write error") + "\n";
    std::fputs(line.c_str(), stderr);
    return code == 0 ? 1 : code;
}

}  // namespace vo
