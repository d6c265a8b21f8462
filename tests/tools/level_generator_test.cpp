// velvet-levels generate: a hundred generated levels pass the checker with nothing to say, are
// mirrored left to right, every outline family keeps the promises and shows its shape, keep every
// open square on a line of three, and come out the same for the same seed; the obstacle list and
// the settings refuse what cannot be made; a tuned level still passes the checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelData.h"
#include "common/RunProgram.h"
#include "common/TempFolder.h"
#include "platform/Text.h"
#include "sim/LevelList.h"
#include "tools/LevelCheck.h"
#include "tools/LevelGenerator.h"
#include "tools/LevelTool.h"

namespace vo::test {

using namespace vo::tools;

namespace {

// Callers pass only the arguments: the program name goes in front, as a command line would have
// it. Standard output and standard error are joined into one string, so a test can look for a
// message without knowing which stream carried it. The string is assigned, not appended to, so
// after several calls with the same output it holds the text of the last run only.
int RunTool(std::vector<std::string> args, std::string* output = nullptr) {
    args.insert(args.begin(), "velvet-levels");
    const ProgramRun run = RunInProcess(args, tools::RunLevelTool);
    if (output) *output = run.out + run.err;
    return run.exitCode;
}

// For lists a test expects to be good. A refused list is reported together with the parser's
// message but does not stop the test: the caller goes on with a default mix. Lists meant to be
// refused go to ParseObstacles directly.
ObstacleMix Mix(const std::string& list) {
    std::string error;
    const std::optional<ObstacleMix> m = ParseObstacles(list, error);
    EXPECT_TRUE(m) << list << ": " << error;
    return m.value_or(ObstacleMix{});
}

// The squares an item can stand on, from the loaded cell codes.
struct Grid {
    LevelData d;
    // Coordinates off the board count as not open, which lets callers step past an edge without
    // checking first, and is what ends the loops in Run. Cells are stored row by row, so on a
    // board 9 wide column 2 of row 3 is index 3 * 9 + 2 = 29.
    bool Open(int c, int r) const {
        if (c < 0 || r < 0 || c >= d.maxCols || r >= d.maxRows) return false;
        const SquareBlocks& b = d.levelSquaresFile[static_cast<size_t>(r * d.maxCols + c)];
        // These three obstacles close a square as a hole does. Any other obstacle, a cage for
        // instance, leaves the square open and part of a line.
        return b.block != SquareTypes::NONE && b.obstacle != SquareTypes::SOLIDBLOCK &&
               b.obstacle != SquareTypes::UNDESTROYABLE && b.obstacle != SquareTypes::THRIVING;
    }
    // Length of the straight line of open squares through (c, r), counted both ways along the step
    // (dc, dr). The square itself counts as 1 without being looked at, so callers ask Open first.
    // With columns 2, 3 and 4 open, a call at column 3 with step (1, 0) gives 1 + 1 + 1 = 3. The
    // step must not be (0, 0), or the loops would stay on an open square for ever.
    int Run(int c, int r, int dc, int dr) const {
        int n = 1;
        for (int k = 1; Open(c + k * dc, r + k * dr); ++k)
            ++n;
        for (int k = 1; Open(c - k * dc, r - k * dr); ++k)
            ++n;
        return n;
    }
};

TEST(LevelGenerator, AHundredSeedsPassTheCheckerAndKeepTheirPromises) {
    // Seven kinds, five sizes and three colour counts share no factor, and the picks below step
    // through them at different speeds, so the hundred seeds give a hundred different
    // combinations. Seed 10 takes kind 10 % 7 = 3, size 10 / 7 = 1, which is 7 x 9, and 4 + 10 % 3
    // = 5 colours. Adding or removing an entry changes what each seed covers.
    const std::vector<std::pair<Target, std::string>> kinds = {
        {Target::SCORE, "solid:0.1,layer:0.2"},
        {Target::COLLECT, "cage:0.15,thriving:0.05"},
        {Target::INGREDIENT, "solid:0.1,cage:0.1"},
        {Target::BLOCKS, "layer2:0.3,layer:0.2,undestroyable:0.05,solid:0.05,cage:0.1"},
        {Target::BLOCKS, ""},
        {Target::BLOCKS, "jam:0.15,crate:0.06"},
        {Target::INGREDIENT, "crate:0.05,cage:0.05"},
    };
    const std::vector<std::pair<int, int>> sizes = {{9, 9}, {7, 9}, {8, 8}, {5, 5}, {9, 11}};
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        GeneratorSettings s;
        s.goal = kinds[seed % kinds.size()].first;
        s.obstacles = Mix(kinds[seed % kinds.size()].second);
        std::tie(s.cols, s.rows) = sizes[(seed / kinds.size()) % sizes.size()];
        s.colours = 4 + static_cast<int>(seed % 3);
        const std::optional<GeneratedLevel> level = GenerateLevel(s, seed);
        // Stops the test here, since everything below dereferences the level.
        ASSERT_TRUE(level) << "seed " << seed;
        const CheckResult check = CheckLevelText(level->text);
        EXPECT_TRUE(check.loaded) << level->text;
        for (const Finding& f : check.findings)
            ADD_FAILURE() << "seed " << seed << ": " << FormatFinding("generated", f) << "\n"
                          << level->text;

        Grid g;
        // The checks run on what the loader reads back from the text, not on the generator's own
        // view of the board, so a mistake in writing the level out would show up too.
        ASSERT_TRUE(ReadLevelData(level->text, g.d));
        EXPECT_EQ(g.d.target, s.goal);
        EXPECT_EQ(g.d.maxCols, s.cols);
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c) {
                const size_t at = static_cast<size_t>(r * s.cols + c);
                // Column c faces column cols - 1 - c: on a board 9 wide, column 2 faces 6 and the
                // middle column 4 faces itself. Only holes are compared, so obstacles may differ
                // between the two halves.
                const size_t mirror = static_cast<size_t>(r * s.cols + s.cols - 1 - c);
                EXPECT_EQ(g.d.levelSquaresFile[at].block == SquareTypes::NONE,
                          g.d.levelSquaresFile[mirror].block == SquareTypes::NONE)
                    << "seed " << seed << " row " << r << " column " << c;
                // Closed squares are passed over: Run would count one as 1, and the promise of a
                // line of three is about open squares only. Either direction is enough.
                if (g.Open(c, r)) {
                    EXPECT_TRUE(g.Run(c, r, 1, 0) >= 3 || g.Run(c, r, 0, 1) >= 3)
                        << "seed " << seed << " row " << r << " column " << c << "\n"
                        << level->text;
                }
            }
        // An ingredients board must have its whole last row open, with neither a hole nor a
        // closing obstacle in any column.
        if (s.goal == Target::INGREDIENT) {
            for (int c = 0; c < s.cols; ++c)
                EXPECT_TRUE(g.Open(c, s.rows - 1)) << "seed " << seed << "\n" << level->text;
        }
        // A second call that gives no level turns into a default level's text here, so it is
        // reported as a mismatch instead of being dereferenced.
        EXPECT_EQ(GenerateLevel(s, seed).value_or(GeneratedLevel{}).text, level->text);
        EXPECT_NE(GenerateLevel(s, seed + 1000).value_or(GeneratedLevel{}).text, level->text);
    }
}

// What marks each family's boards, from their holes: a test that a family draws what its name
// says, not how it draws it.
struct Holes {
    int cols = 0, rows = 0;
    // One entry per cell, row by row, true for a hole. At does no range check, so callers keep to
    // 0..cols - 1 and 0..rows - 1.
    std::vector<bool> hole;
    bool At(int c, int r) const { return hole[static_cast<size_t>(r * cols + c)]; }
    bool Mirrored() const {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (At(c, r) != At(cols - 1 - c, r)) return false;
        return true;
    }
    // A hole with squares beyond it on all four sides: a hollow, not a bite out of an edge.
    bool Inner() const {
        // The outermost rows and columns are left out, because a hole there has nothing beyond it
        // on at least one side.
        for (int r = 1; r + 1 < rows; ++r)
            for (int c = 1; c + 1 < cols; ++c) {
                if (!At(c, r)) continue;
                bool left = false, right = false, up = false, down = false;
                // The whole row is searched, not just the neighbours, so a hollow several cells
                // wide still counts. In a row of five with holes at columns 2 and 3, the hole at 2
                // finds a square to its left at 0 and one to its right at 4. The column is
                // searched the same way.
                for (int k = 0; k < cols; ++k) {
                    left = left || (k < c && !At(k, r));
                    right = right || (k > c && !At(k, r));
                }
                for (int k = 0; k < rows; ++k) {
                    up = up || (k < r && !At(c, k));
                    down = down || (k > r && !At(c, k));
                }
                if (left && right && up && down) return true;
            }
        return false;
    }
    // Counts the holes wherever they stand in the row; they need not touch.
    int InRow(int r) const {
        int n = 0;
        for (int c = 0; c < cols; ++c)
            n += At(c, r) ? 1 : 0;
        return n;
    }
    // Longest unbroken stretch of holes from top to bottom. A square sets the count back to 0, so
    // holes in rows 2, 3, 4 and 6 give 3, not 4.
    int LongestInColumn(int c) const {
        int best = 0, run = 0;
        for (int r = 0; r < rows; ++r) {
            run = At(c, r) ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }
};

// The braces fill cols, rows and hole in the order they are declared, so reordering those fields
// would break this. Cells are appended in file order, which is the order At indexes. Only missing
// squares become holes; a solid block is still a square here, unlike in Grid::Open.
Holes HolesOf(const LevelData& d) {
    Holes h{d.maxCols, d.maxRows, {}};
    for (const SquareBlocks& b : d.levelSquaresFile)
        h.hole.push_back(b.block == SquareTypes::NONE);
    return h;
}

TEST(LevelGenerator, EveryOutlineFamilyKeepsThePromisesAndHasItsShape) {
    // Four kinds and five sizes share no factor, so the twenty seeds of each family meet every
    // pairing exactly once. Seed 6, for example, is an ingredients level on a 7 x 10 board.
    const std::vector<std::pair<Target, std::string>> kinds = {
        {Target::SCORE, "solid:0.06"},
        {Target::COLLECT, "cage:0.1,thriving:0.04"},
        {Target::INGREDIENT, "solid:0.05,cage:0.08"},
        {Target::BLOCKS, "layer2:0.2,undestroyable:0.04"},
    };
    const std::vector<std::pair<int, int>> sizes = {{9, 9}, {7, 10}, {8, 8}, {9, 11}, {8, 9}};
    // Starts at 1 because the plain mirrored outline has no shape of its own to look for: its case
    // in the switch leaves shape false, so it could not reach the count asked for after the seeds.
    for (size_t f = 1; f < kOutlineNames.size(); ++f) {
        const OutlineFamily family = static_cast<OutlineFamily>(f);
        // The index into kOutlineNames doubles as the enum value, here and in the belt test, so
        // the table and the enum must stay in the same order. These two lines hold them to it, in
        // both directions.
        ASSERT_EQ(ParseOutline(kOutlineNames[f]), family);
        EXPECT_EQ(OutlineName(family), kOutlineNames[f]);
        int shaped = 0, asymmetric = 0, drawn = 0;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            GeneratorSettings s;
            s.outline = family;
            s.goal = kinds[seed % kinds.size()].first;
            s.obstacles = Mix(kinds[seed % kinds.size()].second);
            std::tie(s.cols, s.rows) = sizes[seed % sizes.size()];
            const std::optional<GeneratedLevel> level = GenerateLevel(s, seed);
            if (!level) continue;  // a family may find no sound board for a seed on a small board
            // Counts only the seeds that gave a board; the limits after the loop are set against
            // this number, so a skipped seed is not held against the family's shape.
            ++drawn;
            const std::string what = std::string(kOutlineNames[f]) + " seed " +
                                     std::to_string(seed) + "\n" + level->text;
            const CheckResult check = CheckLevelText(level->text);
            EXPECT_TRUE(check.loaded) << what;
            for (const Finding& finding : check.findings)
                ADD_FAILURE() << FormatFinding("generated", finding) << "\n" << what;
            EXPECT_NE(level->summary.find(std::string(kOutlineNames[f]) + " outline"),
                      std::string::npos)
                << level->summary;
            Grid g;
            ASSERT_TRUE(ReadLevelData(level->text, g.d));
            for (int r = 0; r < s.rows; ++r)
                for (int c = 0; c < s.cols; ++c)
                    if (g.Open(c, r)) {
                        EXPECT_TRUE(g.Run(c, r, 1, 0) >= 3 || g.Run(c, r, 0, 1) >= 3)
                            << "row " << r << " column " << c << " " << what;
                    }
            if (s.goal == Target::INGREDIENT) {
                for (int c = 0; c < s.cols; ++c)
                    EXPECT_TRUE(g.Open(c, s.rows - 1)) << what;
            }
            const Holes h = HolesOf(g.d);
            // For a family that promises mirroring, every single board must keep it. For the
            // others the asymmetric boards are only counted here and judged together after the
            // loop.
            if (MirroredFamily(family)) {
                EXPECT_TRUE(h.Mirrored()) << what;
            }
            asymmetric += h.Mirrored() ? 0 : 1;
            // Indexes of the last column and the last row, not sizes.
            const int C = h.cols - 1, R = h.rows - 1;
            bool shape = false;
            switch (family) {
                case OutlineFamily::Diagonal: {
                    // Two opposite corners cut, not the other two (above the whole last row of
                    // an ingredients board).
                    const int B = s.goal == Target::INGREDIENT ? R - 1 : R;
                    // Each alternative also requires the other two corners to be present, so a
                    // board with all four corners cut does not pass as a diagonal.
                    shape = (h.At(0, 0) && h.At(C, B) && !h.At(C, 0) && !h.At(0, B)) ||
                            (h.At(C, 0) && h.At(0, B) && !h.At(0, 0) && !h.At(C, B));
                    break;
                }
                case OutlineFamily::Ring:
                    shape = h.Inner();
                    break;
                case OutlineFamily::Islands:  // a row of holes all across but for its bridges
                    // The first and last rows do not count, since a gap there would separate
                    // nothing. At most two squares may remain in the row as bridges: on a board 9
                    // wide, at least 7 holes.
                    for (int r = 1; r < R; ++r)
                        shape = shape || h.InRow(r) >= h.cols - 2;
                    break;
                case OutlineFamily::Stepped:  // the top row cut on one side only
                    // The corners must differ, and the row needs two holes or more, so one missing
                    // corner square is not enough to count as a step.
                    shape = (h.At(0, 0) != h.At(C, 0)) && h.InRow(0) >= 2;
                    break;
                case OutlineFamily::Asymmetric:
                    shape = !h.Mirrored();
                    break;
                case OutlineFamily::Columns:  // a pillar of holes inside the board
                    // The edge columns are left out, as holes there would be a bite from the side.
                    // The division rounds down: a board 8 rows high needs a stretch of 2, while 9,
                    // 10 and 11 rows all need 3.
                    for (int c = 1; c < C; ++c)
                        shape = shape || h.LongestInColumn(c) >= h.rows / 3;
                    break;
                case OutlineFamily::Mirrored:
                    break;
            }
            shaped += shape ? 1 : 0;
            EXPECT_EQ(GenerateLevel(s, seed).value_or(GeneratedLevel{}).text, level->text);
        }
        // Out of twenty seeds at most two may end without a board. With all twenty drawn, at least
        // 18 must then show the family's shape.
        EXPECT_GE(drawn, 18) << kOutlineNames[f];
        // Nearly every board shows its family (a bite may land where it leaves a board mirrored).
        EXPECT_GE(shaped, drawn - 2) << kOutlineNames[f];
        if (!MirroredFamily(family)) {
            EXPECT_GE(asymmetric, drawn - 2) << kOutlineNames[f];
        }
    }
    EXPECT_FALSE(ParseOutline("spiral"));
    // One family from each side of MirroredFamily is pinned down, because the loop above relies on
    // its answer to choose which checks apply.
    EXPECT_FALSE(MirroredFamily(OutlineFamily::Asymmetric));
    EXPECT_TRUE(MirroredFamily(OutlineFamily::Mirrored));
}

// Crates stand where a solid block could, jam lies under fruit; on a layers goal jam alone is
// the goal, and the checker counts it so.
TEST(LevelGenerator, CratesAndJam) {
    GeneratorSettings s;
    s.goal = Target::BLOCKS;
    s.obstacles = Mix("jam:0.12,crate:0.05");
    // A named outline is set so that the new obstacles are tried on a board with a hollow in it.
    s.outline = OutlineFamily::Ring;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const std::optional<GeneratedLevel> level = GenerateLevel(s, seed);
        ASSERT_TRUE(level) << seed;
        const CheckResult check = CheckLevelText(level->text);
        EXPECT_TRUE(check.loaded && check.findings.empty()) << level->text;
        int crates = 0, jam = 0, layers = 0;
        // Reads the text itself rather than the loaded level. Only two-character tokens that begin
        // with a digit are taken as cells: the first character tells jam and layers, the second
        // tells a crate. A token 38 therefore counts once as jam and once as a crate.
        std::istringstream rows(level->text);
        for (std::string cell; rows >> cell;)
            if (cell.size() == 2 && cell[0] >= '0' && cell[0] <= '9') {
                crates += cell[1] == '8' ? 1 : 0;
                jam += cell[0] == '3' ? 1 : 0;
                layers += cell[0] == '2' || cell[0] == '5' ? 1 : 0;
            }
        EXPECT_GE(crates, 2) << level->text;
        EXPECT_GE(jam, 4) << level->text;
        EXPECT_EQ(layers, 0) << "jam is the cover of this layers goal\n" << level->text;
        EXPECT_NE(level->summary.find("jam"), std::string::npos) << level->summary;
    }
    // The settings still hold the jam from above, so changing the goal alone is enough to make
    // them refused.
    s.goal = Target::COLLECT;
    EXPECT_NE(SettingsProblem(s).find("leave jam out of a collect level"), std::string::npos);
    std::string error;
    // Each share is acceptable alone; it is the sum that is refused. Crate and solid come to 0.4
    // together, and jam with layer comes to 1.2, more than a whole board.
    EXPECT_FALSE(ParseObstacles("crate:0.2,solid:0.2", error));
    EXPECT_FALSE(ParseObstacles("jam:0.6,layer:0.6", error));
}

// Belt loops close (right, down, left, up) and portal ends come in pairs, each entry the foot of
// its column and each exit the head of another; the checker, which refuses open tracks, unequal
// pairs and ends in the wrong place, has nothing to say about any of them.
TEST(LevelGenerator, BeltLoopsAndPortalPairs) {
    for (size_t f = 0; f < kOutlineNames.size(); ++f)
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            // The seed sets three things at once: odd seeds are collect levels with two belt
            // loops, even seeds are layers levels with one, and seeds 3 and 6 have two portal
            // pairs instead of one. So seed 3 asks for the most, two loops and two pairs on one
            // board.
            GeneratorSettings s;
            s.goal = seed % 2 ? Target::COLLECT : Target::BLOCKS;
            s.outline = static_cast<OutlineFamily>(f);
            s.obstacles = Mix("cage:0.06");
            s.belts = 1 + static_cast<int>(seed % 2);
            s.portals = 1 + static_cast<int>(seed % 3 == 0);
            const std::optional<GeneratedLevel> level = GenerateLevel(s, seed);
            ASSERT_TRUE(level) << kOutlineNames[f] << " " << seed;
            const CheckResult check = CheckLevelText(level->text);
            EXPECT_TRUE(check.loaded) << level->text;
            for (const Finding& finding : check.findings)
                ADD_FAILURE() << FormatFinding("generated", finding) << "\n" << level->text;
            int belts = 0, entries = 0, exits = 0;
            // Cells after this heading use their digits differently from those of the board, so
            // counting must start here. The heading has to be present, as substr throws when find
            // comes back with npos. The getline then drops the heading line, whose words would
            // otherwise be read as cells.
            std::istringstream rows(level->text.substr(level->text.find("COLLECT ITEMS")));
            std::string skip;
            std::getline(rows, skip);
            for (std::string cell; rows >> cell;) {
                // The first character marks a belt, the second a portal end, 1 for an entry and 2
                // for an exit. A token of a single character is harmless: its cell[1] is the
                // terminating null, which matches neither.
                belts += cell[0] >= '6' && cell[0] <= '9' ? 1 : 0;
                entries += cell[0] != '0' && cell[1] == '1' ? 1 : 0;
                exits += cell[0] != '0' && cell[1] == '2' ? 1 : 0;
            }
            // A loop takes six cells, so two loops must give 12. A cell shared by two loops, or a
            // loop left out, would make the total fall short.
            EXPECT_EQ(belts, 6 * s.belts) << level->text;
            EXPECT_EQ(entries, s.portals) << level->text;
            EXPECT_EQ(exits, s.portals) << level->text;
        }
    GeneratorSettings s;
    s.goal = Target::INGREDIENT;
    s.portals = 1;
    EXPECT_NE(SettingsProblem(s).find("leave portals out"), std::string::npos);
    s.goal = Target::SCORE;
    // Portals go back to 0 and the goal changes so that the belts are the only thing left to
    // complain about.
    s.portals = 0;
    s.belts = 5;
    EXPECT_NE(SettingsProblem(s).find("belt loops"), std::string::npos);
}

TEST(LevelGenerator, ObstacleListsAndSettingsItCannotMake) {
    // A share of 0 is accepted, as layer2 shows, and naming layer beside it is not a repeat.
    const ObstacleMix m = Mix("cage:0.1,layer:0.3,layer2:0,thriving:0.05");
    EXPECT_DOUBLE_EQ(m.cage, 0.1);
    EXPECT_DOUBLE_EQ(m.layer, 0.3);
    EXPECT_DOUBLE_EQ(m.thriving, 0.05);
    // In turn: no share, an empty share, a share that is no number, one above 1, one below 0, an
    // unknown name, a name given twice, two sums that are too large, and a trailing comma.
    for (const char* bad :
         {"cage", "cage:", "cage:x", "cage:1.5", "cage:-0.1", "moss:0.1", "cage:0.1,cage:0.2",
          "solid:0.2,undestroyable:0.2", "layer:0.6,layer2:0.6", "cage:0.1,"}) {
        // Made afresh for each list, so that a message left by the previous one cannot satisfy the
        // check that this one explains itself.
        std::string error;
        EXPECT_FALSE(ParseObstacles(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    GeneratorSettings s;
    s.goal = Target::COLLECT;
    s.obstacles = Mix("layer:0.2");
    EXPECT_NE(SettingsProblem(s).find("leave layer and layer2 out"), std::string::npos);
    s.goal = Target::INGREDIENT;
    s.obstacles = Mix("undestroyable:0.1");
    EXPECT_NE(SettingsProblem(s).find("undestroyable"), std::string::npos);
    // Reset before each case, so that only the setting changed next can be the reason for the
    // refusal.
    s = {};
    s.cols = 10;
    EXPECT_NE(SettingsProblem(s), "");
    s = {};
    s.colours = 3;
    EXPECT_NE(SettingsProblem(s), "");
}

TEST(GenerateCommand, SameSeedSameFilesAndBadInputExitTwo) {
    TempFolder dir;
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    // The two runs differ in nothing but the output folder.
    for (const std::string& out : {a, b})
        ASSERT_EQ(RunTool({"generate", "--goal", "collect", "--obstacles", "cage:0.1", "--seed",
                           "7", "--count", "3", "--no-tune", "--out", out}),
                  0);
    for (int k = 1; k <= 3; ++k) {
        const std::string name = "/collect-7-" + std::to_string(k) + ".txt";
        const std::optional<std::string> first = ReadWholeFile(a + name);
        ASSERT_TRUE(first) << name;
        // Optionals are compared, so a file missing from the second folder differs from the first
        // one's text and is reported.
        EXPECT_EQ(first, ReadWholeFile(b + name)) << name;
    }
    EXPECT_NE(ReadWholeFile(a + "/collect-7-1.txt"), ReadWholeFile(a + "/collect-7-2.txt"));
    std::string out;
    EXPECT_EQ(RunTool({"check", a}, &out), 0);
    EXPECT_NE(out.find("checked 3 files: 0 errors, 0 warnings"), std::string::npos) << out;

    // Every command here is meant to be turned down for its arguments, with exit code 2. The first
    // lacks a goal and the third an output folder; the rest carry a value that is malformed, out
    // of range or does not suit the goal, such as counts on a score level.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"generate", "--out", a},
             {"generate", "--goal", "bonus", "--out", a},
             {"generate", "--goal", "score"},
             {"generate", "--goal", "score", "--size", "9by9", "--out", a},
             {"generate", "--goal", "score", "--size", "12x9", "--out", a},
             {"generate", "--goal", "score", "--colours", "7", "--out", a},
             {"generate", "--goal", "collect", "--obstacles", "layer:0.2", "--out", a},
             {"generate", "--goal", "score", "--obstacles", "moss:0.2", "--out", a},
             {"generate", "--goal", "score", "--seed", "-1", "--out", a},
             {"generate", "--goal", "score", "--count", "0", "--out", a},
             {"generate", "--goal", "score", "--target", "2", "--out", a},
             {"generate", "--goal", "score", "--counts", "20", "--out", a},
             {"generate", "--goal", "collect", "--counts", "20/x", "--out", a},
             {"generate", "--goal", "collect", "--counts", "0/5", "--out", a},
             {"generate", "--goal", "ingredients", "--counts", "11", "--out", a},
             {"generate", "--goal", "score", "--outline", "spiral", "--out", a},
             {"generate", "--goal", "score", "--bot", "random", "--out", a},
             {"generate", "--goal", "score", "--bot", "player", "--skill", "2", "--out", a},
         })
        EXPECT_EQ(RunTool(bad, &out), 2) << bad[1] << " " << bad.back() << "\n" << out;
}

// Collect levels on a plain board with no obstacles have few boards to choose from: the batch
// draws again rather than repeat one, a folder to compare against counts too, and a batch that
// has run out says so. A file replaced is kept as FILE.bak.N.
TEST(GenerateCommand, NoBoardAndGoalTwiceAndNoFileLost) {
    TempFolder dir;
    const std::string a = (dir.path() / "a").string(), b = (dir.path() / "b").string();
    // Ends with --out and no folder: each use appends its own folder last, so nothing may be added
    // after that option. With --against none the batch is not held against levels from elsewhere.
    const std::vector<std::string> batch = {"generate",  "--goal",  "collect", "--seed",
                                            "3",         "--count", "3",       "--no-tune",
                                            "--against", "none",    "--out"};
    std::vector<std::string> args = batch;
    args.push_back(a);
    std::string out;
    ASSERT_EQ(RunTool(args, &out), 0) << out;
    EXPECT_EQ(RunTool({"check", a}, &out), 0);
    EXPECT_NE(out.find("0 warnings"), std::string::npos) << out;

    // Against the first batch, the same seed must find three other boards.
    args = {"generate", "--goal",    "collect",   "--seed", "3",     "--count",
            "3",        "--no-tune", "--against", a,        "--out", b};
    ASSERT_EQ(RunTool(args, &out), 0) << out;
    // All nine pairs are compared, because a new board may not repeat any of the first batch,
    // whatever its number. The board part of the check result is compared rather than the whole
    // text, so levels that differ only elsewhere would still count as repeats.
    for (int k = 1; k <= 3; ++k)
        for (int m = 1; m <= 3; ++m) {
            const std::string mine = "/collect-3-" + std::to_string(k) + ".txt";
            const std::string theirs = "/collect-3-" + std::to_string(m) + ".txt";
            EXPECT_NE(CheckLevelText(ReadWholeFile(b + mine).value_or("")).board,
                      CheckLevelText(ReadWholeFile(a + theirs).value_or("")).board)
                << mine << " repeats " << theirs;
        }

    // The same batch again over the first: every file it replaces is kept, numbered.
    args = batch;
    args.push_back(a);
    ASSERT_EQ(RunTool(args, &out), 0) << out;
    // The folder already holds the first batch, so the run before this one makes .bak.1 and this
    // one .bak.2. The second backup must take a new number instead of replacing the first.
    ASSERT_EQ(RunTool(args, &out), 0) << out;
    EXPECT_TRUE(std::filesystem::exists(a + "/collect-3-1.txt.bak.1"));
    EXPECT_TRUE(std::filesystem::exists(a + "/collect-3-1.txt.bak.2"));
    EXPECT_NE(out.find("(the old one is "), std::string::npos) << out;

    // A 5 x 5 board of one outline runs out of new boards long before a hundred.
    EXPECT_EQ(RunTool({"generate", "--goal", "score", "--size", "5x5", "--count", "100",
                       "--no-tune", "--against", "none", "--out", b},
                      &out),
              1);
    EXPECT_NE(out.find("repeat a level there is"), std::string::npos) << out;
}

TEST(GenerateCommand, TimedLevelsAndGoalCounts) {
    TempFolder dir;
    const std::string a = dir.path().string();
    std::string out;
    ASSERT_EQ(RunTool({"generate", "--goal", "collect", "--timed", "--counts", "30/20", "--seed",
                       "5", "--no-tune", "--against", "none", "--out", a},
                      &out),
              0)
        << out;
    // Same seed and same folder as the collect level; the goal is part of the file name, so both
    // files stay and the check at the end reads them together.
    ASSERT_EQ(RunTool({"generate", "--goal", "ingredients", "--counts", "3", "--seed", "5",
                       "--no-tune", "--against", "none", "--out", a},
                      &out),
              0)
        << out;
    LevelData collect, ingredients;
    // A missing file becomes an empty text, which is expected not to load, so the test stops here
    // before using the level.
    ASSERT_TRUE(ReadLevelData(ReadWholeFile(a + "/collect-5-1.txt").value_or(""), collect));
    ASSERT_TRUE(ReadLevelData(ReadWholeFile(a + "/ingredients-5-1.txt").value_or(""), ingredients));
    EXPECT_EQ(collect.limitType, LIMIT::TIME);
    EXPECT_GE(collect.Limit, 30);
    // Two counts fill both places in order; the single count given for ingredients fills the first
    // and leaves the second at 0.
    EXPECT_EQ(collect.ingrCountTarget, (std::array<int, 2>{30, 20}));
    EXPECT_EQ(ingredients.limitType, LIMIT::MOVES);
    EXPECT_EQ(ingredients.ingrCountTarget, (std::array<int, 2>{3, 0}));
    EXPECT_EQ(RunTool({"check", a}, &out), 0);
    EXPECT_NE(out.find("0 errors, 0 warnings"), std::string::npos) << out;
}

TEST(GenerateCommand, ATunedLevelStillPassesTheChecker) {
    TempFolder dir;
    std::string out;
    // The one test here that generates with tuning on, as --no-tune is absent. The small board, 8
    // runs and 2 threads keep the work down.
    ASSERT_EQ(
        RunTool({"generate", "--goal", "collect", "--size", "5x6", "--colours", "4", "--seed", "3",
                 "--runs", "8", "--threads", "2", "--target", "0.5", "--out", dir.path().string()},
                &out),
        0)
        << out;
    // Shows that the tool reported its tuning runs, so the check that follows is made on a level
    // that went through tuning.
    EXPECT_NE(out.find("runs spent: "), std::string::npos) << out;
    EXPECT_EQ(RunTool({"check", dir.path().string()}, &out), 0);
    EXPECT_NE(out.find("checked 1 file: 0 errors, 0 warnings"), std::string::npos) << out;
}

}  // namespace

}  // namespace vo::test
