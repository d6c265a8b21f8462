// velvet-levels check: load errors, warnings, file handling, exit codes and the shipped levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/RunProgram.h"
#include "common/TempFolder.h"
#include "tools/LevelCheck.h"
#include "tools/LevelFiles.h"
#include "tools/LevelTool.h"

namespace vo::test {

using namespace vo::tools;

namespace {

// A small, clean score level; cases replace its lines.
const std::string kHeaders =
    "MODE 0\n"
    "SIZE 4/3\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "COLLECT COUNT 0/0\n"
    "COLLECT ITEMS 0/0\n";
const std::string kRows =
    "10 10 10 10\n"
    "10 10 10 10\n"
    "10 10 10 10\n";

// Changes the first occurrence only, so `from` must be long enough to pick the right line: "LIMIT
// 5" finds the colour limit, because the other limit line reads "LIMIT 0/20". A piece that is not
// there is reported as a failure and the text comes back unchanged, so a case cannot quietly run
// on the wrong level.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One cell before the loop and 9,999 in it make 10,000 cells, matching the SIZE 10000/2 of the
// case that uses it.
std::string WideRow() {
    std::string row = "10";
    for (int i = 1; i < 10000; ++i)
        row += " 10";
    return row + "\n";
}

// Runs the command inside the test process. The program name goes in front, as in a real argument
// list, so callers start at the subcommand. The output text is standard output followed by
// standard error: it can be searched, but does not show the order in which the two were written.
int RunTool(std::vector<std::string> args, std::string* output = nullptr) {
    args.insert(args.begin(), "velvet-levels");
    const ProgramRun run = RunInProcess(args, tools::RunLevelTool);
    if (output) *output = run.out + run.err;
    return run.exitCode;
}

// Line and text must match in the same finding, and errors do not count. Other findings beside it
// are ignored, so a case need not list everything its level sets off.
bool HasWarning(const CheckResult& r, int line, const std::string& part) {
    for (const Finding& f : r.findings)
        if (f.warning && f.line == line && f.message.find(part) != std::string::npos) return true;
    return false;
}

std::string Dump(const CheckResult& r) {
    std::string s;
    for (const Finding& f : r.findings)
        s += FormatFinding("level", f) + "\n";
    return s;
}

TEST(LevelCheck, CleanLevelHasNothingToSay) {
    const CheckResult r = CheckLevelText(kHeaders + kRows);
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.findings.empty()) << Dump(r);
}

// Some editors start a UTF-8 file with a byte-order mark: it is no part of the first line.
TEST(LevelCheck, ByteOrderMarkIsSkipped) {
    // The three bytes of the mark sit directly before MODE, so an empty report also shows that the
    // first header line was still recognised.
    const CheckResult r = CheckLevelText("\xEF\xBB\xBF" + kHeaders + kRows);
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.findings.empty()) << Dump(r);
}

// Either ingredient slot may name either ingredient: the game drops the one the slot names.
TEST(LevelCheck, SecondIngredientInTheFirstSlotIsFine) {
    // Gives MODE 2, COUNT 2/0 and ITEMS 2/0: two of ingredient 2 wanted by the first slot, with
    // the second slot left unused. The bottom row of kRows has squares, so the missing exit
    // warning does not come into play.
    const std::string kIngredient2First =
        Replace(Replace(Replace(kHeaders, "MODE 0", "MODE 2"), "COUNT 0/0", "COUNT 2/0"),
                "ITEMS 0/0", "ITEMS 2/0");
    const CheckResult r = CheckLevelText(kIngredient2First + kRows);
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(r.findings.empty()) << Dump(r);
}

// A file made by a broken generator: a cell of a megabyte and a line repeated a hundred thousand
// times give a report of a few short lines.
TEST(LevelCheck, HugeCellsAreQuotedShortAndRepeatsCollapse) {
    TempFolder dir;
    std::string repeated;
    for (int i = 0; i < 100000; ++i)
        repeated += "LIMIT 0/30\n";
    const std::string path =
        dir.Write("generated.txt", kHeaders + "10" + std::string(1 << 20, '0') + " 10 10 10\n" +
                                       repeated + kRows.substr(12));
    std::string out;
    // Warnings alone leave the exit code at 0, even a hundred thousand of them.
    EXPECT_EQ(RunTool({"check", path}, &out), 0);
    EXPECT_LT(out.size(), 2000u) << out.substr(0, 2000);
    EXPECT_NE(out.find(":8: warning: cell 1 \"1000000000000000000000000000000000000000...\": only "
                       "the first two characters count"),
              std::string::npos)
        << out.substr(0, 2000);
    EXPECT_NE(out.find(":11: warning: LIMIT again: it replaces line 3\n"), std::string::npos)
        << out.substr(0, 2000);
    EXPECT_NE(out.find(":11: warning: and 99,997 more like this\n"), std::string::npos)
        << out.substr(0, 2000);
    EXPECT_EQ(out.find(":12: warning: LIMIT again"), std::string::npos) << out.substr(0, 2000);
    // Folding shortens the report but not the count: 100,000 repeated limits and the one oversized
    // cell give 100,001 warnings.
    EXPECT_NE(out.find("checked 1 file: 0 errors, 100001 warnings"), std::string::npos)
        << out.substr(0, 2000);
}

struct BadInput {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique there and hold nothing but letters, digits and underscores.
    const char* name;
    std::string text;
    int line;  // the line the error is reported on; 0 for the file as a whole, -1 for any
};

class LevelCheckBadInput : public testing::TestWithParam<BadInput> {};

// Each text is judged twice, first by CheckLevelText and then as a file through the command, so
// that the finding and what the user sees of it are held together. The error has to be the first
// finding.
TEST_P(LevelCheckBadInput, ReportsTheErrorAndFails) {
    const BadInput& c = GetParam();
    const CheckResult r = CheckLevelText(c.text);
    EXPECT_FALSE(r.loaded);
    ASSERT_FALSE(r.findings.empty());
    const Finding& f = r.findings.front();
    EXPECT_FALSE(f.warning);
    EXPECT_FALSE(f.message.empty());
    // A case with line -1 asks only for an error, wherever it is reported.
    if (c.line >= 0) {
        EXPECT_EQ(f.line, c.line) << f.message;
    }

    // The same through the command: the message as FILE:LINE: message, and exit 1.
    TempFolder dir;
    const std::string path = dir.Write("bad.txt", c.text);
    std::string out;
    EXPECT_EQ(RunTool({"check", path}, &out), 1);
    const std::string where = f.line > 0 ? path + ":" + std::to_string(f.line) + ": " : path + ": ";
    EXPECT_NE(out.find(where), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LevelCheckBadInput,
    testing::Values(
        BadInput{"Empty", "", 0}, BadInput{"OnlyBlankLines", "\n \n\r\n\t\n", 0},
        BadInput{"BinaryGarbage", std::string("\x01\xff\x00\x7f\x1b[2J\n\x02\x03", 11), -1},
        BadInput{"NumberDoesNotParse", "MODE zero\n", 1},
        BadInput{"HugeNumber", "MODE 0\nLIMIT 0/99999999999999999999\n", 2},
        BadInput{"HugeSize", "SIZE 99999999999/9\n", 1},
        BadInput{"HugeBoard", "MODE 0\nSIZE 100000/100000\n", 2},
        BadInput{"NegativeSize", "SIZE -3/9\n10 10 10\n", 1},
        BadInput{"TenThousandColumns", "MODE 0\nSIZE 10000/2\n" + WideRow() + WideRow(), 2},
        BadInput{"MissingSize", Replace(kHeaders, "SIZE 4/3\n", "") + kRows, 7},
        BadInput{"HeaderTooShort", "MODE 0\nSIZE 4/3\nLIMIT 0\n", 3},
        BadInput{"TokenOfOneCharacter", kHeaders + "10 1 10 10\n", 8},
        BadInput{"MoreCellsThanTheBoard", kHeaders + kRows + "10\n", 11},
        BadInput{"SurplusCollectValues", "MODE 1\nCOLLECT COUNT 1/2/3\n", 2},
        // Limits a level cannot use; past an int's range the bonus arithmetic would overflow.
        BadInput{"LimitOfZero", Replace(kHeaders, "LIMIT 0/20", "LIMIT 1/0") + kRows, 3},
        BadInput{"LimitPastAnHour", Replace(kHeaders, "LIMIT 0/20", "LIMIT 1/3601") + kRows, 3},
        BadInput{"LimitNearlyAnInt", Replace(kHeaders, "LIMIT 0/20", "LIMIT 1/2147483647") + kRows,
                 3},
        BadInput{"MovesPast999", Replace(kHeaders, "LIMIT 0/20", "LIMIT 0/1000") + kRows, 3},
        BadInput{"Utf16", std::string("\xff\xfeM\0O\0D\0E\0", 10), 1}),
    [](const testing::TestParamInfo<BadInput>& i) { return std::string(i.param.name); });

// A level that loads but must draw a certain warning, on the given line and containing the given
// text.
struct WarningCase {
    const char* name;
    std::string text;
    int line;
    const char* part;  // a piece of the expected warning
};

class LevelCheckWarning : public testing::TestWithParam<WarningCase> {};

// Loading is checked as well as the warning, which keeps these cases apart from the bad inputs
// above, where the level is refused.
TEST_P(LevelCheckWarning, LoadsButWarns) {
    const WarningCase& c = GetParam();
    const CheckResult r = CheckLevelText(c.text);
    EXPECT_TRUE(r.loaded) << Dump(r);
    EXPECT_TRUE(HasWarning(r, c.line, c.part)) << Dump(r);
}

const std::string kCollect = Replace(kHeaders, "MODE 0", "MODE 1");
const std::string kIngredient = Replace(kHeaders, "MODE 0", "MODE 2");
const std::string kBlocks = Replace(kHeaders, "MODE 0", "MODE 3");

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckWarning,
    testing::Values(
        WarningCase{"CollectNothing", kCollect + kRows, 6, "nothing to collect"},
        WarningCase{
            "CollectZeroCount",
            Replace(Replace(kCollect, "COUNT 0/0", "COUNT 10/0"), "ITEMS 0/0", "ITEMS 2/3") + kRows,
            6, "second collect slot names fruit 3 but its count is 0"},
        WarningCase{
            "CollectColourBeyondLimit",
            Replace(Replace(kCollect, "COUNT 0/0", "COUNT 10/0"), "ITEMS 0/0", "ITEMS 6/0") + kRows,
            7, "beyond the colour limit 5"},
        WarningCase{"CollectNoColour", Replace(kCollect, "COUNT 0/0", "COUNT 10/0") + kRows, 7,
                    "items of no colour"},
        WarningCase{"CollectItemsBeforeMode",
                    "COLLECT ITEMS 2/0\n" + Replace(kCollect, "COLLECT ITEMS 0/0\n", "") + kRows, 1,
                    "put MODE first"},
        WarningCase{
            "IngredientWithoutExit",
            Replace(Replace(kIngredient, "COUNT 0/0", "COUNT 1/0"), "ITEMS 0/0", "ITEMS 1/0") +
                "10 10 10 10\n10 10 10 10\n00 00 00 00\n",
            2, "last row"},
        WarningCase{"StarsNotRising", Replace(kHeaders, "100/200/300", "100/300/300") + kRows, 5,
                    "do not rise"},
        WarningCase{"StarsBunched", Replace(kHeaders, "100/200/300", "2220/2320/2450") + kRows, 5,
                    "closer than 18% of the score bar apart"},
        WarningCase{"StarsBunchedAtTheTop",
                    Replace(kHeaders, "100/200/300", "300/1150/1300") + kRows, 5,
                    "try 300/1060/1300"},
        WarningCase{"StarAtZero", Replace(kHeaders, "100/200/300", "0/200/300") + kRows, 5,
                    "above 0"},
        WarningCase{"ColourLimitTooLow", Replace(kHeaders, "LIMIT 5", "LIMIT 1") + kRows, 4,
                    "outside 2..6"},
        WarningCase{"BoardWiderThanTheScreen", Replace(kHeaders, "SIZE 4/3", "SIZE 10/3") + kRows,
                    2, "bigger than the screen"},
        WarningCase{"BoardTallerThanTheScreen", Replace(kHeaders, "SIZE 4/3", "SIZE 4/12") + kRows,
                    2, "bigger than the screen"},
        WarningCase{"NoPlayableSquare", kHeaders + "00 14 16 17\n00 00 00 00\n14 14 14 14\n", 2,
                    "no square an item can rest on"},
        WarningCase{"BlocksWithoutLayers", kBlocks + kRows, 1, "without cover layers"},
        WarningCase{"BlocksUnderUndestroyable", kBlocks + "20 20 26 10\n" + kRows.substr(12), 1,
                    "can never be met"},
        WarningCase{"MissingSize", Replace(kHeaders, "SIZE 4/3\n", ""), 1, "no SIZE line"},
        WarningCase{"MissingStars", Replace(kHeaders, "STARS 100/200/300\n", "") + kRows, 1,
                    "no STARS line"},
        WarningCase{"LimitTwice", kHeaders + "LIMIT 0/30\n" + kRows, 8,
                    "LIMIT again: it replaces line 3"},
        WarningCase{"ShortRow", kHeaders + "10 10 10\n" + kRows.substr(12), 8,
                    "3 cells for 4 columns"},
        WarningCase{"MissingRows", kHeaders + kRows.substr(12), 9,
                    "2 square rows for a board of 3"},
        WarningCase{"OddCellCodes", kHeaders + "43 04 10 19\n" + kRows.substr(12), 8,
                    "4 is no square kind"},
        WarningCase{"HoleWithObstacle", kHeaders + "43 04 10 19\n" + kRows.substr(12), 8,
                    "a hole carries no"},
        WarningCase{"JamOffTheCoverGoal", kHeaders + "30 30 10 10\n" + kRows.substr(12), 1,
                    "2 jam squares on a level without the cover-layer goal"},
        WarningCase{"CountsOnAScoreLevel", Replace(kHeaders, "COUNT 0/0", "COUNT 5/0") + kRows, 6,
                    "nothing lowers"}),
    [](const testing::TestParamInfo<WarningCase>& i) { return std::string(i.param.name); });

// Crates and jam on a cover-layer level are clean; jam under a stone can never be cleared: the
// level loads, but the check fails it.
TEST(LevelCheck, JamUnderAStoneFailsTheCheck) {
    // The counterpart without a stone: the same goal and the same cover digit on other squares
    // must give no findings at all, so the error below comes from the 36 cell.
    EXPECT_TRUE(CheckLevelText(kBlocks + "30 33 34 28\n" + kRows.substr(12)).findings.empty());
    const CheckResult r = CheckLevelText(kBlocks + "30 36 10 10\n" + kRows.substr(12));
    // Loading and passing are separate answers: this level loads, yet carries a finding that is an
    // error and not a warning.
    EXPECT_TRUE(r.loaded);
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_FALSE(r.findings[0].warning);
    EXPECT_EQ(r.findings[0].line, 8);
    // Cells are counted from 1 and quoted with their code, so the second cell of the row is "cell
    // 2 (36)".
    EXPECT_NE(r.findings[0].message.find("cell 2 (36)"), std::string::npos);
    TempFolder dir;
    std::ostringstream out;
    // RunCheck is called directly here, without the command's argument handling, and returns the
    // exit code itself.
    EXPECT_EQ(RunCheck({dir.Write("stone.txt", kBlocks + "30 36 10 10\n" + kRows.substr(12))}, out),
              1);
    EXPECT_NE(out.str().find("1 error"), std::string::npos) << out.str();
}

TEST(LevelCheck, ControlCharactersOfTheFileAreEscaped) {
    // The message is split into two literals because a hex escape takes in as many hex digits as
    // follow it: "\x1b0" in one piece would be read as a single escape. The file name needs no
    // split, as "[" is no hex digit. Both name and message must come out escaped.
    const std::string line = FormatFinding("a\x1b[31m.txt", {3, true,
                                                             "cell 1 (\x1b"
                                                             "0)"});
    EXPECT_EQ(line, "a\\x1b[31m.txt:3: warning: cell 1 (\\x1b0)");
}

// Numbers are compared by value, so 2.txt comes before 10.txt, which plain text order would
// reverse. Names without a number come after them, and readme.md is left out for its extension.
TEST(LevelCheck, FolderMeansItsLevelsInNumberOrder) {
    TempFolder dir;
    for (const char* name : {"10.txt", "2.txt", "1.txt", "notes.txt", "readme.md"})
        dir.Write(name, kHeaders + kRows);
    // A folder whose name ends in .txt must not be taken for a level.
    std::filesystem::create_directory(dir.path() / "sub.txt");
    std::vector<std::string> names;
    for (const LevelPath& p : ExpandLevelPaths({dir.path().string()})) {
        EXPECT_TRUE(p.problem.empty()) << p.problem;
        names.push_back(std::filesystem::path(p.path).filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1.txt", "2.txt", "10.txt", "notes.txt"}));
}

// Each bad path is checked together with a good file. The count of 2 files with 1 error shows that
// the bad path is counted as one file and does not keep the good one from being checked.
TEST(LevelCheck, PathsThatAreNoLevelFile) {
    TempFolder dir;
    std::filesystem::create_directory(dir.path() / "empty");
    const std::string missing = (dir.path() / "missing.txt").string();
    const std::string empty = (dir.path() / "empty").string();
    const std::string good = dir.Write("1.txt", kHeaders + kRows);
    struct Case {
        std::string path;
        const char* message;
    };
    // The three cases are a path that does not exist, a folder without levels and something that
    // exists but is neither file nor folder. The last relies on /dev/null, so it needs a Unix-like
    // system.
    for (const Case& c : {Case{missing, "cannot read: no such file or directory"},
                          Case{empty, "no level files (*.txt) in this folder"},
                          Case{"/dev/null", "not a regular file"}}) {
        std::string out;
        EXPECT_EQ(RunTool({"check", good, c.path}, &out), 1) << c.path;
        EXPECT_NE(out.find(c.path + ": " + c.message), std::string::npos) << out;
        EXPECT_NE(out.find("checked 2 files: 1 error, 0 warnings"), std::string::npos) << out;
    }
}

// The codes are 0 when there is no error, 1 when a level has one, and 2 when the command line
// itself is wrong: no subcommand, an unknown one, an unknown option or no file given.
TEST(LevelTool, ExitCodes) {
    TempFolder dir;
    const std::string good = dir.Write("1.txt", kHeaders + kRows);
    // Falling stars give a warning only, so checking this file beside a good one still ends with
    // 0.
    const std::string warned =
        dir.Write("2.txt", Replace(kHeaders, "100/200/300", "300/200/100") + kRows);
    const std::string broken = dir.Write("3.txt", "SIZE -1/-1\n");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // The first case has no arguments at all; RunTool still adds the program name in front.
    for (const Case& c : {Case{{}, 2}, Case{{"check"}, 2}, Case{{"check", "--bogus", good}, 2},
                          Case{{"frobnicate"}, 2}, Case{{"--help"}, 0}, Case{{"check", good}, 0},
                          Case{{"check", good, warned}, 0}, Case{{"check", good, broken}, 1},
                          Case{{"show"}, 2}, Case{{"show", good}, 0}, Case{{"show", broken}, 1}}) {
        std::string out;
        std::string joined;
        for (const std::string& a : c.args)
            joined += a + " ";
        EXPECT_EQ(RunTool(c.args, &out), c.code) << joined << "\n" << out;
    }
}

// Stricter than the exit code, which warnings leave at 0: the shipped levels may have no warnings
// either. As the whole folder is checked, that includes the warning about two levels with the same
// board and goal.
TEST(LevelTool, ShippedLevelsAreClean) {
    std::string out;
    EXPECT_EQ(RunTool({"check", VO_SOURCE_DIR "/data/Levels"}, &out), 0) << out;
    // The leading space matters: without it "10 errors, 0 warnings" would match too.
    EXPECT_NE(out.find(" 0 errors, 0 warnings"), std::string::npos) << out;
}

// Levels 2, 3 and 4 each differ from level 1 in one respect: the limit, the goal and the board.
// Only the changed limit still counts as the same level, so one warning is expected in total, and
// it names the earlier file.
TEST(LevelCheck, AFolderPointsOutASecondLevelOfTheSameBoardAndGoal) {
    TempFolder dir;
    dir.Write("1.txt", kHeaders + kRows);
    dir.Write("2.txt", Replace(kHeaders, "LIMIT 0/20", "LIMIT 1/60") + kRows);  // only the limit
    dir.Write("3.txt",
              Replace(Replace(Replace(kHeaders, "MODE 0", "MODE 1"), "COUNT 0/0", "COUNT 5/0"),
                      "ITEMS 0/0", "ITEMS 2/0") +
                  kRows);  // another goal
    // Replace stops at the first match, so the new squares go into the top row and the other two
    // equal rows stay as they are.
    dir.Write("4.txt", kHeaders + Replace(kRows, "10 10 10 10\n", "10 13 13 10\n"));  // cages
    std::string out;
    EXPECT_EQ(RunTool({"check", dir.path().string()}, &out), 0) << out;
    EXPECT_NE(
        out.find("2.txt: warning: the same board and goal as " + (dir.path() / "1.txt").string()),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("checked 4 files: 0 errors, 1 warning\n"), std::string::npos) << out;
}

// The levels after the first sixty were drawn so that each has an outline of its own for its
// goal: a player who meets the same shape again should be meeting another goal on it.
TEST(LevelTool, LevelsAfterTheSixtiethEachHaveAnOutlineOfTheirOwn) {
    // Maps each outline to the number of the first level that has it, so that a failure can name
    // both levels.
    std::map<std::string, int> seen;
    int levels = 0;
    // Relies on the number order of ExpandLevelPaths: the first sixty are entered before any later
    // level is tested. In another order, a later level could come first and its twin among the
    // first sixty would go unnoticed.
    for (const LevelPath& p : ExpandLevelPaths({VO_SOURCE_DIR "/data/Levels"})) {
        const CheckResult r = CheckLevelText(ReadLevelFile(p.path).text);
        ASSERT_TRUE(r.loaded) << p.path;
        // The file name must begin with a number; std::stoi throws on a name such as notes.txt,
        // and the test fails.
        const int n = std::stoi(std::filesystem::path(p.path).stem().string());
        ++levels;
        // emplace keeps an existing entry: `fresh` is then false and `first` points to the earlier
        // level. Levels up to 60 are entered but not judged, so they may repeat each other, while
        // a later level may repeat none of them.
        const auto [first, fresh] = seen.emplace(r.outline, n);
        if (n > 60) {
            EXPECT_TRUE(fresh) << "level " << n << " has the outline and goal of level "
                               << first->second;
        }
    }
    // Without a minimum count, an empty or wrong folder would pass, since the loop would have
    // nothing to compare.
    EXPECT_GE(levels, 200);
}

}  // namespace

// Portal pairs: the checker refuses boards on which a pair cannot work and warns about one that
// feeds a single square. Rows start at line 8 of kHeaders.
struct PortalCase {
    const char* name;
    std::string rows;
    int line;
    bool error;
    const char* part;  // empty: nothing to say
};

class LevelCheckPortals : public testing::TestWithParam<PortalCase> {};

// Portal errors do not stop a level from loading, hence the ASSERT before the findings are looked
// at. A case without an expected text demands an empty report; the others need one finding that
// matches in line, severity and text together.
TEST_P(LevelCheckPortals, JudgesThePairs) {
    const PortalCase& c = GetParam();
    const CheckResult r = CheckLevelText(kHeaders + c.rows);
    ASSERT_TRUE(r.loaded) << Dump(r);
    if (std::string(c.part).empty()) {
        EXPECT_TRUE(r.findings.empty()) << Dump(r);
        return;
    }
    bool found = false;
    for (const Finding& f : r.findings)
        found = found || (f.line == c.line && f.warning == !c.error &&
                          f.message.find(c.part) != std::string::npos);
    EXPECT_TRUE(found) << Dump(r);
}

// In these rows 11 is an entry and 12 an exit. Lowest and highest are meant among the squares of a
// column, so holes under an entry do no harm. In ChainThatLoops both outer columns have an exit on
// top and an entry at the foot, so following the portals comes back to the start however the ends
// are paired. SingleSquareExit is the one case that expects a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckPortals,
    testing::Values(PortalCase{"OnePairIsClean", "10 10 00 12\n10 10 00 10\n10 11 00 10\n", 0,
                               false, ""},
                    PortalCase{"ExitWithoutEntry", "10 10 00 12\n10 10 00 10\n10 10 00 10\n", 8,
                               true, "0 portal entries for 1 exits"},
                    PortalCase{"EntryNotAtTheFoot", "10 10 00 12\n10 11 00 10\n10 10 00 10\n", 9,
                               true, "an entry must be the lowest square"},
                    PortalCase{"HolesBelowAnEntryAreFine",
                               "10 10 00 12\n10 11 00 10\n10 00 00 10\n", 0, false, ""},
                    PortalCase{"ExitNotAtTheHead", "10 10 00 10\n10 10 00 12\n10 11 00 10\n", 9,
                               true, "an exit must be the highest square"},
                    PortalCase{"ChainThatLoops", "12 10 00 12\n10 10 00 10\n11 10 00 11\n", 10,
                               true, "leads back to itself"},
                    PortalCase{"SingleSquareExit", "10 10 00 12\n10 10 00 00\n10 11 00 00\n", 8,
                               false, "only square of its column"}),
    [](const testing::TestParamInfo<PortalCase>& i) { return std::string(i.param.name); });

// The table above tests the findings; this shows that such an error also turns the command's exit
// code to 1, although the level loads.
TEST(LevelCheck, APortalErrorFailsTheCheck) {
    TempFolder dir;
    const std::string file =
        dir.Write("1.txt", kHeaders + "10 10 00 12\n10 10 00 10\n10 10 00 10\n");
    std::string out;
    EXPECT_EQ(RunTool({"check", file}, &out), 1) << out;
    EXPECT_NE(out.find("1 error"), std::string::npos) << out;
}

}  // namespace vo::test
