// The level file grammar: line kinds, value forms, row numbering, and where a broken file stops.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/headless/HeadlessPlatform.h"
#include "play/LevelManager.h"

namespace vo::test {

namespace {

// A 3 x 2 collect level with every header line.
constexpr const char* kLevel =
    "MODE 1\n"
    "SIZE 3/2\n"
    "LIMIT 0/25\n"
    "COLOR LIMIT 4\n"
    "STARS 500/1500/3000\n"
    "COLLECT COUNT 10/12\n"
    "COLLECT ITEMS 3/5\n"
    "10 20 50\n"
    "00 14 23\n";

// Four accepted cases below share this string, so differently laid out texts must load to the same
// state. The summary writes slashes and single blanks its own way, whatever spacing the level text
// used.
constexpr const char* kLevelSummary =
    "mode 1 size 3x2 limit 0/25 colours 4 stars 500/1500/3000 count 10/12 collect 3/5 ingr 0/0 | "
    "10 20 50 / 00 14 23";

// Everything the loader sets, in one line, so a case compares the whole outcome at once.
std::string Summary(const LevelManager& lm) {
    // The cast lets enums, scoped or not, and plain integers go through the same lambda, so enum
    // fields appear as their numeric values. Renumbering an enum therefore changes the expected
    // summaries.
    auto n = [](auto v) { return std::to_string(static_cast<int>(v)); };
    std::string s =
        "mode " + n(lm.target) + " size " + n(lm.maxCols) + "x" + n(lm.maxRows) + " limit " +
        n(lm.limitType) + "/" + n(lm.Limit) + " colours " + n(lm.colorLimit) + " stars " +
        n(lm.star1) + "/" + n(lm.star2) + "/" + n(lm.star3) + " count " + n(lm.ingrCountTarget[0]) +
        "/" + n(lm.ingrCountTarget[1]) + " collect " + n(lm.collectItems[0]) + "/" +
        n(lm.collectItems[1]) + " ingr " + n(lm.ingrTarget[0]) + "/" + n(lm.ingrTarget[1]) + " |";
    // Cells are stored row by row, so the index is r * maxCols + c. In the 3 x 2 level above, row
    // 1, column 1 is index 1 * 3 + 1 = 4, the cell written "14". Rows are joined by " /", with
    // none before the first.
    for (int r = 0; r < lm.maxRows; ++r) {
        if (r > 0) s += " /";
        for (int c = 0; c < lm.maxCols; ++c) {
            const SquareBlocks& b = lm.levelSquaresFile[static_cast<size_t>(r * lm.maxCols + c)];
            // The two numbers are the loaded enum values, not the digits of the file. They often
            // agree ("14" prints as 14), but "30" loads as jam and prints as 90, and "38" prints
            // as 98.
            s += " " + n(b.block) + n(b.obstacle);
            // The portal end is kept apart from the obstacle, so it needs its own mark. File cell
            // "11" prints as "10<" and "22" as "20>": the second digit has become a portal and the
            // obstacle stays 0.
            if (b.portal != PortalEnd::NONE) s += b.portal == PortalEnd::ENTRY ? "<" : ">";
        }
    }
    return s;
}

// GoogleTest builds a new fixture for each test and each parameter, so every case starts from an
// untouched manager. The expected summaries rely on this: a text without LIMIT or COLOR LIMIT
// shows the starting values 0/30 and 5.
class LoaderTest : public ::testing::Test {
  protected:
    // The manager is a component on an object in the platform's own world, so the resources,
    // preferences and log that the later tests use through hp.world are the ones it sees. hp is a
    // member and is thus fully built before this body runs.
    LoaderTest() { lm = hp.world.CreateObject("LevelManager")->AddComponent<LevelManager>(); }
    HeadlessPlatform hp;
    LevelManager* lm = nullptr;
};

// One text that must load. The name becomes the end of the test's name, so it must be unique
// within the suite and hold only letters, digits and underscores.
struct GoodCase {
    const char* name;
    const char* text;
    const char* summary;
};
// GoogleTest finds this through the argument's namespace and prints the case name in its reports,
// not the raw bytes of the struct. It has to stay in the same namespace as GoodCase.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderAccepts : public LoaderTest, public ::testing::WithParamInterface<GoodCase> {};

TEST_P(LoaderAccepts, ReadsTheWholeText) {
    const GoodCase& c = GetParam();
    // An assertion, not an expectation: after a refused text the fields are only partly set, and
    // comparing them would bury the loader's own message, which is printed here.
    ASSERT_TRUE(lm->ProcessGameDataFromString(c.text))
        << lm->loadErrorLine << ": " << lm->loadError;
    EXPECT_TRUE(lm->levelLoaded);
    EXPECT_TRUE(lm->loadError.empty());
    EXPECT_EQ(Summary(*lm), c.summary);
    // The summary reads only levelSquaresFile, so the second per-cell array is checked here. It
    // must have one entry per cell even when the text gives fewer rows than SIZE announces.
    EXPECT_EQ(lm->squaresArray.size(), static_cast<size_t>(lm->maxCols * lm->maxRows));
}

// Each expected summary lists every field, so a line that wrongly touches another field fails too.
// Some pairs mark a border of the grammar: "10//12" still gives two values because the empty piece
// is dropped, while "0/ /25" among the failures is refused because its middle piece holds a blank.
// In the byte-order mark case the letter S ends the last hex escape, as it is no hex digit; a
// letter from A to F there would be swallowed by it.
INSTANTIATE_TEST_SUITE_P(
    Grammar, LoaderAccepts,
    ::testing::Values(
        GoodCase{"HeadersFirst", kLevel, kLevelSummary},
        GoodCase{
            "HeadersAfterRowsOnceSizeIsRead",
            "SIZE 3/2\n10 20 50\nMODE 1\nLIMIT 0/25\n00 14 23\nCOLOR LIMIT 4\nSTARS 500/1500/3000\n"
            "COLLECT COUNT 10/12\nCOLLECT ITEMS 3/5\n",
            kLevelSummary},
        GoodCase{"CarriageReturnsAndBlankLines",
                 "MODE 1\r\n\r\nSIZE 3/2\r\nLIMIT 0/25\r\n   \r\nCOLOR LIMIT 4\r\nSTARS "
                 "500/1500/3000\r\n\n"
                 "COLLECT COUNT 10/12\r\nCOLLECT ITEMS 3/5\r\n10 20 50\r\n\r\n00 14 23\r\n",
                 kLevelSummary},
        GoodCase{"ValuesWithAndWithoutBlanks",
                 "MODE1\nSIZE 3 / 2\nLIMIT0/25\nCOLOR LIMIT   4  \nSTARS 500 / 1500/ 3000\nCOLLECT "
                 "COUNT 10//12\n"
                 "COLLECT ITEMS +3/5\n10   20\t50\n00 14 23",
                 kLevelSummary},
        // The goal is read when the collect line comes: before MODE 1 it sets nothing.
        GoodCase{
            "CollectItemsBeforeModeSetsNothing", "COLLECT ITEMS 3/5\nMODE 1\nSIZE 1/1\n10\n",
            "mode 1 size 1x1 limit 0/30 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 | 10"},
        GoodCase{
            "IngredientGoalFillsIngredientSlots",
            "MODE 2\nCOLLECT COUNT 2\nCOLLECT ITEMS 1/0\nSIZE 1/1\n10\n",
            "mode 2 size 1x1 limit 0/30 colours 5 stars 0/0/0 count 2/0 collect 0/0 ingr 1/0 | 10"},
        GoodCase{
            "ScoreGoalIgnoresCollectItems", "MODE 0\nCOLLECT ITEMS 3/5\nSIZE 1/1\n10\n",
            "mode 0 size 1x1 limit 0/30 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 | 10"},
        // Missing cells stay plain; only the first two characters of a cell count; odd digits are
        // kept for the board builder to judge (a first digit 6 to 9 is a belt: 4 means nothing).
        GoodCase{"ShortRowsLongTokensOddDigits", "SIZE 4/3\n10 20\n\n04 44 43 57\n105 50x 49\n",
                 "mode 0 size 4x3 limit 0/30 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 "
                 "| 10 20 10 10 / "
                 "04 44 43 57 / 10 50 49 10"},
        // The first digit 3 is jam, its own cover kind (not a cage); the second digit 8 a crate.
        GoodCase{"JamAndCrates", "SIZE 4/1\n30 33 38 28\n",
                 "mode 0 size 4x1 limit 0/30 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 "
                 "| 90 93 98 28"},
        // A portal end (second digit 1 entry, 2 exit) is no obstacle, on any square kind.
        GoodCase{"PortalEnds", "SIZE 4/1\n11 22 51 02\n",
                 "mode 0 size 4x1 limit 0/30 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 "
                 "| 10< 20> 50< 00>"},
        GoodCase{"SignedStarsParse", "LIMIT 1/+5\nSTARS +1/0/+7\nSIZE 1/1\n",
                 "mode 0 size 1x1 limit 1/5 colours 5 stars 1/0/7 count 0/0 collect 0/0 ingr 0/0 "
                 "| 10"},
        // A UTF-8 byte-order mark is no part of the first line.
        GoodCase{"ByteOrderMarkIsSkipped", "\xEF\xBB\xBFSIZE 1/1\nLIMIT 1/60\n",
                 "mode 0 size 1x1 limit 1/60 colours 5 stars 0/0/0 count 0/0 collect 0/0 ingr 0/0 "
                 "| 10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest board has no summary string worth writing out; its size is what matters.
TEST_F(LoaderTest, LargestBoardAllocatesItsCells) {
    // 32 is the upper bound for both sides, and no rows follow, so all 1024 cells come from SIZE
    // alone.
    ASSERT_TRUE(lm->ProcessGameDataFromString("SIZE 32/32\n"));
    EXPECT_EQ(lm->levelSquaresFile.size(), 32u * 32u);
}

struct BadCase {
    const char* name;
    const char* text;
    int line;
    const char* message;  // a part of the message
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderRejects : public LoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoaderRejects, StopsAtTheFaultyLine) {
    const BadCase& c = GetParam();
    EXPECT_FALSE(lm->ProcessGameDataFromString(c.text));
    EXPECT_FALSE(lm->levelLoaded);
    EXPECT_EQ(lm->loadErrorLine, c.line);
    // Only a part of the message is searched for, so its other wording may change freely. On a
    // mismatch the full message is printed.
    EXPECT_NE(lm->loadError.find(c.message), std::string::npos) << lm->loadError;
}

// Several numbers are picked for what careless arithmetic would make of them. 4294967297 is 2^32 +
// 1 and would pass as 1 if cut to 32 bits, and 1073741824 twice adds up to 2147483648, one past
// the largest int. The range for COLLECT ITEMS follows the goal already read: 0 to 6 after MODE 1,
// 0 to 2 after MODE 2. After MODE 0 the values are unused but must still be numbers.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoaderRejects,
    ::testing::Values(
        BadCase{"NumberDoesNotParse", "MODE 0\nSIZE 2/2\nLIMIT 0/2x5\n", 3,
                "\"2x5\" is not a whole number"},
        BadCase{"BlankPieceDoesNotParse", "LIMIT 0/ /25\n", 1, "not a whole number"},
        BadCase{"ModeTakesOneNumber", "MODE 1/2\n", 1, "not a whole number"},
        BadCase{"ModeWithoutNumber", "MODE\n", 1, "MODE needs a number"},
        // What a level can use: the limit arithmetic never nears an int's range.
        BadCase{"NegativeLimit", "LIMIT 1/-5\n", 1, "LIMIT -5 seconds is outside 1 to 3600"},
        BadCase{"LimitOfZeroMoves", "LIMIT 0/0\n", 1, "LIMIT 0 moves is outside 1 to 999"},
        BadCase{"LimitNearlyAnInt", "LIMIT 1/2147483647\n", 1, "outside 1 to 3600"},
        BadCase{"MovesPast999", "LIMIT 0/1000\n", 1, "LIMIT 1000 moves is outside 1 to 999"},
        // Only the byte-order mark of a UTF-16 text: the NUL bytes after it end a C string.
        BadCase{"Utf16LittleEndian", "\xFF\xFEM", 1, "UTF-16 is not supported, save as UTF-8"},
        BadCase{"Utf16BigEndian", "\xFE\xFF", 1, "UTF-16 is not supported"},
        BadCase{"NumberOverflowsInt", "\nSTARS 1/2/99999999999\n", 2, "too large"},
        // Goals and scores a level can use: the two counts add up without overflowing, and a
        // goal near an int's range cannot wrap round to "already met".
        BadCase{"CollectCountNearlyAnInt", "COLLECT COUNT 2147483647/1\n", 1,
                "COLLECT COUNT 2147483647 is outside 0 to 9999"},
        BadCase{"CollectCountPastAnIntsHalf", "COLLECT COUNT 1073741824/1073741824\n", 1,
                "outside 0 to 9999"},
        BadCase{"NegativeCollectCount", "COLLECT COUNT 3/-1\n", 1, "outside 0 to 9999"},
        BadCase{"NegativeStars", "STARS -1/0/7\n", 1, "STARS -1 is outside 0 to 100000000"},
        BadCase{"StarsPastTheMost", "STARS 1/2/100000001\n", 1, "outside 0 to 100000000"},
        BadCase{"SizeTooFewValues", "SIZE 9\n", 1, "SIZE needs columns/rows"},
        BadCase{"LimitTooFewValues", "LIMIT 25\n", 1, "LIMIT needs"},
        BadCase{"StarsTooFewValues", "STARS 100/200\n", 1, "STARS needs three"},
        BadCase{"CollectCountSurplus", "COLLECT COUNT 1/2/3\n", 1, "at most two"},
        BadCase{"CollectItemsSurplus", "MODE 1\nCOLLECT ITEMS 1/2/3\n", 2, "at most two"},
        BadCase{"TokenTooShort", "SIZE 3/1\n10 1 10\n", 2, "cell \"1\" needs two digits"},
        BadCase{"TokenNotDigits", "SIZE 3/1\n10 1x 10\n", 2, "cell \"1x\" is not two digits"},
        BadCase{"MoreRowsThanSize", "SIZE 2/2\n10 10\n10 10\n\n10 10\n", 5, "beyond the 2 rows"},
        BadCase{"RowWiderThanBoard", "SIZE 2/2\n10 10 10\n10 10\n", 2, "more than the 2 cells"},
        BadCase{"RowBeforeSize", "10 10\nSIZE 2/1\n", 1, "before the SIZE line"},
        BadCase{"SecondSize", "SIZE 2/1\n10 10\nSIZE 3/1\n", 3, "a second SIZE"},
        BadCase{"SizeWithoutBlank", "SIZE9/9\n", 1, "SIZE needs a blank"},
        BadCase{"SizeZero", "SIZE 0/9\n", 1, "outside 1 to 32"},
        BadCase{"SizeNegative", "SIZE 5/-3\n", 1, "outside 1 to 32"},
        BadCase{"SizeHuge", "SIZE 100000/100000\n", 1, "outside 1 to 32"},
        BadCase{"SizeOverflow", "SIZE 9/4294967297\n", 1, "too large"},
        BadCase{"UnknownMode", "MODE 4\n", 1, "not a goal"},
        BadCase{"UnknownLimitKind", "LIMIT 2/30\n", 1, "neither 0"},
        BadCase{"NoColours", "COLOR LIMIT 0\n", 1, "outside 1 to 6"},
        BadCase{"MoreColoursThanFruits", "COLOR LIMIT 7\n", 1, "outside 1 to 6"},
        BadCase{"CollectColourOutOfRange", "MODE 1\nCOLLECT ITEMS 7/0\n", 2, "outside 0 to 6"},
        BadCase{"UnknownIngredient", "MODE 2\nCOLLECT ITEMS 3/0\n", 2, "outside 0 to 2"},
        BadCase{"IgnoredLineMustStillParse", "MODE 0\nCOLLECT ITEMS a/b\n", 2,
                "not a whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed load is not rolled back. Code that sees false must not take the fields for those of the
// previous level, nor for a complete new one.
TEST_F(LoaderTest, FieldsReadBeforeTheFaultKeepTheirValues) {
    EXPECT_FALSE(lm->ProcessGameDataFromString("MODE 3\nLIMIT 1/90\nSTARS x\nCOLOR LIMIT 2\n"));
    EXPECT_EQ(lm->target, Target::BLOCKS);
    EXPECT_EQ(lm->limitType, LIMIT::TIME);
    EXPECT_EQ(lm->Limit, 90);
    EXPECT_EQ(lm->colorLimit, 5) << "lines after the fault are not read";
}

// The loader does not reset header fields between texts. A level that depends on a limit or colour
// count has to state it, or it inherits whatever was loaded before.
TEST_F(LoaderTest, UnmentionedFieldsKeepThePreviousLevelsValues) {
    ASSERT_TRUE(lm->ProcessGameDataFromString("COLOR LIMIT 4\nLIMIT 1/60\nSIZE 2/2\n"));
    ASSERT_TRUE(lm->ProcessGameDataFromString("MODE 0\nSIZE 3/3\n"));
    EXPECT_EQ(lm->colorLimit, 4);
    EXPECT_EQ(lm->limitType, LIMIT::TIME);
    EXPECT_EQ(lm->Limit, 60);
    // Shows that the second text was really applied, so the kept values above are not just the
    // result of a load that did nothing.
    EXPECT_EQ(lm->maxCols, 3);
}

TEST_F(LoaderTest, AFailedLoadIsFollowedByACleanOne) {
    EXPECT_FALSE(lm->ProcessGameDataFromString("SIZE 1/1\n1\n"));
    ASSERT_TRUE(lm->ProcessGameDataFromString("SIZE 1/1\n10\n"));
    EXPECT_TRUE(lm->levelLoaded);
    EXPECT_TRUE(lm->loadError.empty());
    EXPECT_EQ(lm->loadErrorLine, 0);
}

TEST_F(LoaderTest, LoadLevelReadsTheOpenLevelPreference) {
    // The two texts differ in goal and width, so the fields show which one was read.
    hp.world.resources.SetText("Levels/1", "MODE 0\nSIZE 1/1\n");
    hp.world.resources.SetText("Levels/7", "MODE 3\nSIZE 2/1\n");
    lm->LoadLevel();  // no preference stored: level 1
    EXPECT_EQ(lm->currentLevel, 1);
    EXPECT_TRUE(lm->levelLoaded);
    EXPECT_EQ(lm->maxCols, 1);

    // The preference is read anew at each LoadLevel call, so the same manager moves from level 1
    // to level 7.
    hp.world.prefs.SetInt("OpenLevel", 7);
    lm->LoadLevel();
    EXPECT_EQ(lm->currentLevel, 7);
    EXPECT_TRUE(lm->levelLoaded);
    EXPECT_EQ(lm->target, Target::BLOCKS);
    EXPECT_EQ(lm->maxCols, 2);
}

TEST_F(LoaderTest, MissingLevelFileIsReported) {
    // Set by hand so that the check below proves the failed load clears the flag; on a new manager
    // it could simply have been false all along.
    lm->levelLoaded = true;
    EXPECT_FALSE(lm->LoadDataFromLocal(404));
    EXPECT_FALSE(lm->levelLoaded);
    // With no text there is no line to blame, so the line stays 0 and the message names the
    // resource path instead.
    EXPECT_EQ(lm->loadErrorLine, 0);
    EXPECT_NE(lm->loadError.find("Levels/404"), std::string::npos);
    EXPECT_TRUE(hp.world.log.Contains("Level 404 not loaded"));
}

TEST_F(LoaderTest, BrokenLevelFileIsLoggedWithItsLine) {
    hp.world.resources.SetText("Levels/5", "MODE 0\nSIZE 2/1\n10 1\n");
    EXPECT_FALSE(lm->LoadDataFromLocal(5));
    // The log entry joins the level number, the line and the loader's message. The cell "1" stands
    // in the first board row, but the line reported is 3, counted from the top of the file with
    // its two header lines.
    EXPECT_TRUE(hp.world.log.Contains("Level 5 not loaded: line 3: cell \"1\" needs two digits"));
}

}  // namespace

}  // namespace vo::test
