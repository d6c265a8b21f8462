// Previewing a level file: --level takes a number or a file, --watch only with a file; a save
// starts the level again on the new board, and a save the loader refuses says FILE:LINE: why (on
// a notice in the window too) and leaves the level on screen as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelFileWatch.h"
#include "common/LevelWorld.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"

namespace vo::test {

namespace {

int Parse(std::vector<std::string> args, app::CommandLine& cl) {
    args.insert(args.begin(), "velvet-orchard");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl);
}

TEST(LevelPreview, ANumberIsALevelAnythingElseAFile) {
    struct Case {
        std::vector<std::string> args;
        int code, level;
        std::string file;
    };
    for (const Case& c : std::vector<Case>{
             {{"--level", "7"}, -1, 7, ""},
             {{"--level", "drafts/7.txt"}, -1, 0, "drafts/7.txt"},
             {{"--level", "draft.txt", "--watch"}, -1, 0, "draft.txt"},
             {{"--level", "0"}, 2, 0, ""},
             {{"--level", "7", "--watch"}, 2, 7, ""},
             {{"--watch"}, 2, 0, ""},
         }) {
        app::CommandLine cl;
        EXPECT_EQ(Parse(c.args, cl), c.code) << c.args[0] << " " << c.args.back();
        if (c.code >= 0) continue;
        EXPECT_EQ(cl.level, c.level);
        EXPECT_EQ(cl.levelFile, c.file);
    }
}

class ScratchFile {
  public:
    ScratchFile() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("velvet-preview-" + std::to_string(rd()) + ".txt");
    }
    ~ScratchFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    // Each save a second later than the last, as an editor's would be: the watch goes by the
    // modification time and the size.
    void Save(const std::string& text) {
        std::ofstream(path_, std::ios::binary) << text;
        std::filesystem::last_write_time(path_, when_ += std::chrono::seconds(1));
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::filesystem::file_time_type when_ = std::filesystem::file_time_type::clock::now();
};

TEST(LevelPreview, ASaveRestartsTheLevelABrokenSaveKeepsTheLastGoodBoard) {
    ScratchFile file;
    file.Save(SmallLevel("LIMIT 0/10"));
    std::string problem;
    ASSERT_TRUE(app::ReadPlayableLevel(file.path(), problem)) << problem;

    HeadlessPlatform hp(3);
    PrepareGame(hp);
    app::OpenLevelText(hp.world, 1, *app::ReadPlayableLevel(file.path(), problem));
    hp.world.LoadScreenNow("game");
    GameObject* obj = hp.world.CreateObject("LevelFileWatch");
    hp.world.DontDestroyOnLoad(obj);
    auto* watch = obj->AddComponent<app::LevelFileWatch>();
    watch->file = file.path();
    const auto playing = [] {
        return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing;
    };
    ASSERT_TRUE(hp.RunUntil(playing, 10));
    EXPECT_EQ(LevelManager::THIS->Limit, 10);
    EXPECT_FALSE(watch->Look()) << "nothing saved yet";

    file.Save(SmallLevel("LIMIT 0/17"));
    ASSERT_TRUE(watch->Look());
    EXPECT_EQ(watch->restarts, 1);
    hp.Step();
    ASSERT_TRUE(hp.RunUntil(playing, 10));
    EXPECT_EQ(LevelManager::THIS->Limit, 17);

    // A half-typed LIMIT line: the message names the file and the line, and the board stays.
    file.Save("MODE 0\nSIZE 6/6\nLIMIT 0/1x\n");
    EXPECT_FALSE(watch->Look());
    EXPECT_EQ(watch->problem.rfind(file.path().string() + ":3: ", 0), 0u) << watch->problem;
    GameObject* notice = hp.world.Find("PreviewNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeSelf()) << "the window says it too";
    hp.Advance(0.5);
    EXPECT_EQ(LevelManager::THIS->gameStatus(), GameState::Playing);
    EXPECT_EQ(LevelManager::THIS->Limit, 17);

    // The file missing for a moment, as an editor that saves by renaming leaves it, is waited out.
    std::filesystem::remove(file.path());
    EXPECT_FALSE(watch->Look());
    file.Save(SmallLevel("LIMIT 0/12"));
    ASSERT_TRUE(watch->Look());
    EXPECT_TRUE(watch->problem.empty());
    EXPECT_FALSE(notice->activeSelf());
    hp.Step();
    ASSERT_TRUE(hp.RunUntil(playing, 10));
    EXPECT_EQ(LevelManager::THIS->Limit, 12);
}

}  // namespace

}  // namespace vo::test
