// velvet-levels show --png: the game draws the level's board into a PNG offscreen, with no
// display, at the size asked for; a level the loader refuses gets no picture and its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/RunProgram.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

TEST(BoardPicture, TheGameDrawsTheBoardIntoAPng) {
    const std::string programs = std::string(",") + VO_CLI_PROGRAMS + ",";
    if (programs.find(",velvet-orchard,") == std::string::npos)
        GTEST_SKIP() << "a build without the game cannot draw pictures";
    std::random_device rd;
    const fs::path dir =
        fs::temp_directory_path() / ("velvet-picture-test-" + std::to_string(rd()));
    fs::create_directories(dir);
    const std::string levels = std::string(VO_BINARY_DIR) + "/velvet-levels";
    const std::string png = (dir / "board.png").string();
    const ProgramRun run = RunProgram(levels,
                                      {"show", std::string(VO_SOURCE_DIR) + "/data/Levels/134.txt",
                                       "--png", png, "--window", "360x640"},
                                      300);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("wrote " + png), std::string::npos) << run.out;
    // The PNG's header: the signature, then the IHDR chunk with the width and height.
    const std::string bytes = ReadWholeFile(png).value_or("");
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    const auto big = [&](size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(big(16), 360u);
    EXPECT_EQ(big(20), 640u);

    const std::string broken = (dir / "broken.txt").string();
    ASSERT_TRUE(std::ofstream(broken) << "MODE 0\nSIZE 6/6\nLIMIT 0/1x\n");
    const ProgramRun refused =
        RunProgram(levels, {"show", broken, "--png", (dir / "none.png").string()}, 60);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE((refused.out + refused.err).find("broken.txt:3: "), std::string::npos)
        << refused.out << refused.err;
    EXPECT_FALSE(fs::exists(dir / "none.png"));
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

}  // namespace vo::test
