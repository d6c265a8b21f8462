// The text helpers every file reader shares: each reader's own blanks are the only ones trimmed
// or split at, and a whole file comes back byte for byte, or not at all with the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/Text.h"

using namespace vo;
namespace fs = std::filesystem;

namespace {

// Runs the shared text helpers over tables of inputs, each row holding a text, the settings to
// read it with and the exact result expected. Trimming, splitting and number reading take the
// caller's own blanks, signs and bounds, so the rows pair similar texts with different settings.
// Failing rows name the problem as well as the failure, because readers turn it into a message.
// The last test writes real files into a folder of its own and removes it at the end.
TEST(Text, TrimsAndSplitsAtTheBlanksTheReaderNames) {
    struct Case {
        std::string_view text, blanks, trimmed;
        // A text of blanks alone gives no words at all, not one empty word.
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
    // All three copies go, also the two that touch, while the blank after them stays.
    EXPECT_EQ(RemoveAll("LIMITLIMIT 1/LIMIT30", "LIMIT"), " 1/30");
    // An empty pattern matches at every position, so it has to leave the text as it was instead of
    // being searched for again and again.
    EXPECT_EQ(RemoveAll("MODE 2", ""), "MODE 2");
}

TEST(Text, SplitsLinesAtEveryLineFeedAndKeepsTheRest) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> lines;
    };
    // The pieces number one more than the line feeds: "MODE 1\n" has one and gives "MODE 1" and an
    // empty line, and an empty text gives one empty line. The row with a zero byte passes its
    // length, as a plain literal would end at that byte.
    const std::vector<Case> cases = {
        {"", {""}},
        {"\n", {"", ""}},
        {"MODE 1", {"MODE 1"}},
        {"MODE 1\n", {"MODE 1", ""}},
        // Empty lines count, so the numbers a reader reports stay those of the file.
        {"a\n\nb", {"a", "", "b"}},
        // A carriage return and other blanks are the reader's to judge.
        {"a\r\n \t\r\nb\r", {"a\r", " \t\r", "b\r"}},
        {std::string_view("a\0b\nc", 5), {std::string_view("a\0b", 3), "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << '"' << c.text << '"';
}

// Only a text longer than the limit is broken. "one two three four" has 18 characters and blanks
// at 3, 7 and 13; 7 is nearest to the middle at 9, so that blank becomes the line feed. A text
// with no blank, or with a line feed already in it, stays whole.
TEST(Text, BreaksALongSentenceAtTheBlankNearestItsMiddle) {
    EXPECT_EQ(InTwoLines("short", 10), "short");
    EXPECT_EQ(InTwoLines("one two three four", 10), "one two\nthree four");
    EXPECT_EQ(InTwoLines("nobreakinthisword", 5), "nobreakinthisword");
    EXPECT_EQ(InTwoLines("already\ntwo lines here", 5), "already\ntwo lines here");
}

TEST(Text, ReadsAWholeNumberWithinItsBoundsOrSaysWhatIsWrong) {
    using P = NumberProblem;
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // plain takes a minus but neither a plus nor blanks around the number, level trims blanks and
    // takes either sign, and digits refuses even the minus.
    const NumberForm plain, level{kBlanks, true, true}, digits{{}, false, false};
    struct Case {
        std::string_view text;
        int lo, hi;
        NumberForm form;
        P problem;
        int value;
    };
    // Both bounds belong to the range, as 0 within 0 to 0 shows. Digits too many for an int still
    // count as TooLarge, not as NotANumber, so the player of a bad file is told about the range.
    const std::vector<Case> cases = {
        {"42", 0, 100, plain, P::None, 42},
        {"-7", kMin, kMax, plain, P::None, -7},
        {"0", 0, 0, plain, P::None, 0},
        {"", 0, 100, plain, P::Empty, 0},
        {" 42", 0, 100, plain, P::NotANumber, 0},
        {" 42\r", 0, 100, level, P::None, 42},
        {"\t", 0, 100, level, P::Empty, 0},
        {"+42", 0, 100, plain, P::NotANumber, 0},
        {"+42", 0, 100, level, P::None, 42},
        {"+-42", kMin, kMax, level, P::NotANumber, 0},
        {"-42", kMin, kMax, digits, P::NotANumber, 0},
        {"12abc", 0, 100, plain, P::NotANumber, 0},
        {"3.5", 0, 100, plain, P::NotANumber, 0},
        {"1e300", kMin, kMax, plain, P::NotANumber, 0},
        {"0x10", 0, 100, plain, P::NotANumber, 0},
        {"101", 0, 100, plain, P::TooLarge, 0},
        {"-1", 0, 100, plain, P::TooSmall, 0},
        {"2147483647", kMin, kMax, plain, P::None, kMax},
        {"-2147483648", kMin, kMax, plain, P::None, kMin},
        {"2147483648", kMin, kMax, plain, P::TooLarge, 0},
        {"-2147483649", kMin, kMax, plain, P::TooSmall, 0},
        {"99999999999999999999999", 0, 100, plain, P::TooLarge, 0},
    };
    for (const Case& c : cases) {
        const NumberResult<int> r = ReadNumber(c.text, c.lo, c.hi, c.form);
        EXPECT_EQ(r.problem, c.problem) << '"' << c.text << '"';
        // The value counts only on success; the 0 in failing rows is a filler.
        if (r) {
            EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
        }
    }
    // The other types keep the same rules: a seed uses all 64 bits, a share is finite.
    EXPECT_EQ(ReadNumber<uint64_t>("18446744073709551615", 0, UINT64_MAX).value, UINT64_MAX);
    // One more than the largest 64-bit value must be reported, not wrapped round to 0.
    EXPECT_EQ(ReadNumber<uint64_t>("18446744073709551616", 0, UINT64_MAX).problem, P::TooLarge);
    // An unsigned type has no minus sign, so this is no number at all, not one below the range.
    EXPECT_EQ(ReadNumber<uint64_t>("-1", 0, UINT64_MAX).problem, P::NotANumber);
    EXPECT_DOUBLE_EQ(ReadNumber("0.25", 0.0, 1.0).value, 0.25);
    for (std::string_view bad : {"inf", "nan", "-inf", "1e400", "0.5x", ""})
        EXPECT_FALSE(ReadNumber(bad, -1e9, 1e9)) << bad;
    // Unlike 1e400 above, 1e300 fits a double, so it is read and then judged against the bounds.
    EXPECT_EQ(ReadNumber("1e300", 0.0, 1.0).problem, P::TooLarge);

    struct PairCase {
        std::string_view text, separators;
        P problem;
        // part is 1 or 2 for the side at fault and 0 when there is none or the text as a whole is
        // wrong. "1/2/3" splits at the first slash, which leaves "2/3" as a bad second side.
        int part, first, second;
    };
    for (const PairCase& c : std::vector<PairCase>{
             {"3/10", "/", P::None, 0, 3, 10},
             {"540x960", "xX", P::None, 0, 540, 960},
             {"540X960", "xX", P::None, 0, 540, 960},
             {"540", "xX", P::NotANumber, 0, 0, 0},
             {"", "/", P::Empty, 0, 0, 0},
             {"/4", "/", P::Empty, 1, 0, 0},
             {"1/", "/", P::Empty, 2, 0, 0},
             {"1/2/3", "/", P::NotANumber, 2, 0, 0},
             {"0/2147483648", "/", P::TooLarge, 2, 0, 0},
             {"-1/4", "/", P::TooSmall, 1, 0, 0},
         }) {
        const PairResult<int> r = ReadPair(c.text, c.separators, 0, kMax);
        EXPECT_EQ(r.problem, c.problem) << '"' << c.text << '"';
        EXPECT_EQ(r.part, c.part) << '"' << c.text << '"';
        if (r) {
            EXPECT_EQ(std::pair(r.first, r.second), std::pair(c.first, c.second)) << c.text;
        }
    }
    EXPECT_EQ(NumberWhy(P::TooLarge, 0, 9999), "is outside 0 to 9999");
    EXPECT_EQ(NumberWhy(P::NotANumber, 0, 9999), "is not a whole number");
}

TEST(Text, ReadsAWholeFileOrSaysWhyNot) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vo-text-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The length is given because the text holds a zero byte: 8 bytes up to the line feed, the
    // zero, the 0xFF and 10 more make 20.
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
        // Cleared for each row, so a reason left by the row before cannot pass for this one.
        problem.clear();
        EXPECT_EQ(ReadWholeFile(c.path, &problem), std::nullopt) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
    // A file over its limit is not read, however little memory the disk gives it (a sparse file).
    {
        std::ofstream big(dir / "sparse.txt", std::ios::binary);
        // One byte written at 3 GiB minus 1 makes the size exactly 3 GiB; the ll keeps the shift
        // from overflowing an int. The block closes the stream before the file is read.
        big.seekp((3ll << 30) - 1);
        big.put('\n');
    }
    problem.clear();
    EXPECT_EQ(ReadWholeFile(dir / "sparse.txt", &problem, 1 << 20), std::nullopt);
    EXPECT_EQ(problem, "is 3.0 GiB, over the limit of 1.0 MiB for this kind of file");
    problem.clear();
    EXPECT_EQ(ReadWholeFile(dir / "level.txt", &problem, 19), std::nullopt);
    EXPECT_EQ(problem, "is 20 bytes, over the limit of 19 bytes for this kind of file");
    EXPECT_EQ(ReadWholeFile(dir / "level.txt", nullptr, 20), bytes)
        << "the limit itself is allowed";
    // The checks above are all EXPECTs, so a failed one still reaches this removal.
    fs::remove_all(dir);
}

}  // namespace
