// Which runs of the game show the first-meeting hints: a player's, and no run whose frames or
// moves are fixed in advance (a picture, a replay, autoplay, a window opened with --open), so a
// replay's moves come on the frames they were recorded on and a picture shows what it was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace vo::test {

TEST(FirstMeetingRuns, OnlyAPlayersRunShowsThem) {
    struct Case {
        std::vector<std::string> args;
        bool shows;
    };
    const Case cases[] = {
        {{}, true},
        {{"--level", "4"}, true},
        {{"--level", "4", "--dev"}, true},
        {{"--level", "4", "--screenshot", "a.png"}, false},
        {{"--level", "4", "--autoplay"}, false},
        {{"--replay", "run.replay"}, false},
        {{"--open", "MenuPause"}, false},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args)
            line += " " + a;
        SCOPED_TRACE("velvet-orchard" + line);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "velvet-orchard");
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        app::CommandLine cl;
        ASSERT_EQ(app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), cl), -1);
        EXPECT_EQ(app::ShowsFirstMeetings(cl), c.shows);
    }
}

}  // namespace vo::test
