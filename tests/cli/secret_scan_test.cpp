// The ad account's app signature is a secret: it may sit in the settings file, but no log line,
// saved file, picture, replay, report or error message of any program may ever carry it, not
// even when the settings around it are broken.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/RunProgram.h"
#include "platform/Text.h"

namespace vo::test {

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    return vo::ReadWholeFile(p).value_or("");
}

// The value of "key": "value" in a JSON text (the settings file is flat enough for this).
std::string ValueOf(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\"");
    if (at == std::string::npos) return {};
    const size_t open = json.find('"', json.find(':', at) + 1);
    const size_t close = json.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) return {};
    return json.substr(open + 1, close - open - 1);
}

class TempDir {
  public:
    TempDir() {
        std::string templ = (fs::temp_directory_path() / "vo-secret-XXXXXX").string();
        if (mkdtemp(templ.data()) != nullptr) path = templ;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

bool Built(const std::string& program) {
    const std::string list = std::string(",") + VO_CLI_PROGRAMS + ",";
    return list.find("," + program + ",") != std::string::npos;
}

}  // namespace

TEST(SecretScan, TheAppSignatureReachesNoOutputOfAnyProgram) {
    const fs::path data = fs::path(VO_SOURCE_DIR) / "data";
    const std::string settings = Slurp(data / "settings" / "ads.json");
    const std::string signature = ValueOf(settings, "AppSignature");
    if (signature.size() < 8) GTEST_SKIP() << "no ad app signature in data/settings/ads.json";
    for (const char* program : {"velvet-orchard", "velvet-sim"})
        if (!Built(program)) GTEST_SKIP() << program << " is not built";

    TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    // A copy of the data whose signature is broken (one character too many): the message about it
    // must name the setting, never the value.
    const fs::path broken = tmp.path / "broken-data";
    fs::copy(data, broken, fs::copy_options::recursive);
    std::string badSettings = settings;
    const std::string badSignature = signature + "f";
    badSettings.replace(badSettings.find(signature), signature.size(), badSignature);
    std::ofstream(broken / "settings" / "ads.json", std::ios::binary) << badSettings;

    const std::string bin = std::string(VO_BINARY_DIR) + "/";
    const std::string out = (tmp.path / "out").string();
    fs::create_directories(out);
    std::vector<std::string> said;
    auto run = [&](const std::string& program, const std::vector<std::string>& args) {
        const ProgramRun r = RunProgram(bin + program, args, 120);
        EXPECT_EQ(r.signal, 0) << program << " crashed:\n" << r.err;
        said.push_back(program + " (stdout)\n" + r.out);
        said.push_back(program + " (stderr)\n" + r.err);
    };
    // A level played by the move search, with its log on stderr, its save and a picture.
    run("velvet-orchard", {"--data", data.string(), "--prefs", out + "/prefs", "--level", "1",
                           "--autoplay", "--frames", "400", "--screenshot", out + "/level.png"});
    run("velvet-orchard", {"--data", broken.string(), "--prefs", out + "/prefs2", "--frames", "30",
                           "--screenshot", out + "/broken.png"});
    // Error paths: a level that is not there, a bad flag.
    run("velvet-orchard",
        {"--data", broken.string(), "--level", "9999", "--screenshot", out + "/none.png"});
    run("velvet-orchard", {"--seed", "x"});
    // The simulator's replays, report and chart.
    run("velvet-sim",
        {"run", "1-2", "--runs", "2", "--threads", "1", "--bot", "greedy", "--data", data.string(),
         "--record", out + "/replays", "--json", out + "/sim.json", "--svg", out + "/sim.svg"});
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file())
            said.push_back(entry.path().string() + "\n" + Slurp(entry.path()));
    ASSERT_GT(said.size(), 10u) << "the programs should have written their files";

    for (const std::string& text : said) {
        const std::string where = text.substr(0, text.find('\n'));
        EXPECT_EQ(text.find(signature), std::string::npos) << where << " holds the signature";
        EXPECT_EQ(text.find(badSignature), std::string::npos)
            << where << " holds the broken signature";
    }
}

}  // namespace vo::test
