// A cross build's programs run under an emulator (qemu-user for the ARM64 build): the kernel cannot
// start a foreign binary by itself, so a test that starts one of the built programs names the
// emulator in front of it. In a native build the command line is left as it is.
#pragma once

#include <string>
#include <vector>

namespace vo::test {

// `argv[0]` is the program to start; the result is what to hand to exec.
inline std::vector<std::string> UnderEmulator(std::vector<std::string> argv) {
#ifdef VO_TEST_EMULATOR
    // The build joins the emulator's command line with '|' (a ';' would split the definition).
    std::vector<std::string> front;
    std::string word;
    for (const char c : std::string(VO_TEST_EMULATOR)) {
        if (c == '|') {
            front.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    front.push_back(word);
    argv.insert(argv.begin(), front.begin(), front.end());
#endif
    return argv;
}

}  // namespace vo::test
