// The text helpers every file reader shares: each reader's own blanks are the only ones trimmed
// or split at, and a whole file comes back byte for byte, or not at all with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Text.h"

using namespace vo;
namespace fs = std::filesystem;

namespace {

TEST(Text, TrimsAndSplitsAtTheBlanksTheReaderNames) {
    struct Case {
        std::string_view text, blanks, trimmed;
        std::vector<std::string_view> words;
    };
    const std::vector<Case> cases = {
        {"  a b\t\r\n", kBlanks, "a b", {"a", "b"}},
        {"\v\f x \v", kBlanks, "x", {"x"}},
        {" \t\r\n", kBlanks, "", {}},
        {"", kBlanks, "", {}},
        // A scenario or dump line: a vertical tab is no blank there, a carriage return is.
        {"\vx y\r", kLineBlanks, "\vx y", {"\vx", "y"}},
        {"3 4 right\r", " \t", "3 4 right\r", {"3", "4", "right\r"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
        EXPECT_EQ(SplitWords(c.text, c.blanks), c.words) << '"' << c.text << '"';
    }
    EXPECT_EQ(RemoveAll("LIMITLIMIT 1/LIMIT30", "LIMIT"), " 1/30");
    EXPECT_EQ(RemoveAll("MODE 2", ""), "MODE 2");
}

TEST(Text, ReadsAWholeFileOrSaysWhyNot) {
    const fs::path dir = fs::temp_directory_path() / ("vo-text-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string bytes("MODE 1\r\n\0\xFF last line", 20);
    std::ofstream(dir / "level.txt", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.txt", std::ios::binary).flush();
    std::string problem;
    EXPECT_EQ(ReadWholeFile(dir / "level.txt", &problem), bytes);
    EXPECT_EQ(ReadWholeFile(dir / "empty.txt"), std::string()) << "empty is not missing";

    struct Case {
        fs::path path;
        std::string problem;
    };
    for (const Case& c :
         {Case{dir / "absent.txt", "cannot read: no such file or directory"},
          Case{dir, std::string(kIsAFolder)}, Case{"/dev/null", "not a regular file"}}) {
        problem.clear();
        EXPECT_EQ(ReadWholeFile(c.path, &problem), std::nullopt) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    fs::remove_all(dir);
}

}  // namespace
