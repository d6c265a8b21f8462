// Every program, every flag with a wrong value, every file input broken in each way a shell can
// break it: the answer is one clear message and a non-zero exit, never a signal, a hang, a
// sanitizer report or an escaped exception.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Files broken in every way, made once for the whole table.
class BadFiles {
  public:
    // The order inside matters: a file is written first and loses its permissions after, and a
    // folder is made before anything is written into it, because opening an output stream does not
    // create folders.
    BadFiles() {
        // mkdtemp needs a writable path ending in six X characters and overwrites them in place,
        // hence the non-const string and data(). The name is unique for each process, so two test
        // processes running at once never share a folder.
        std::string templ = (fs::temp_directory_path() / "vo-cli-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr) return;
        root = templ;
        Write("empty.txt", "");
        // The length is passed because the bytes contain zeros, at which a plain C string would
        // end. The literal is split after \x7f because E is a hex digit and would otherwise be
        // read as part of that escape. The count is 1 + 3 + 3 + 4 + 4 = 15.
        Write("binary.txt", std::string("\x7f"
                                        "ELF\x02\x01\x01\0\0\0\0\xff\xfe\x00\x9c",
                                        15));
        // Several "play" cases pair this file with a wrong flag and expect the message about the
        // flag, so they also pin that the flags are judged before the scenario is read.
        Write("garbage.txt", "this is not a level at all\n");
        Write("unreadable.txt", "MODE 0\nSIZE 2/2\n");
        fs::permissions(root / "unreadable.txt", fs::perms::none);
        // Must stay empty: "check" on it expects "no level files", while the commands that want a
        // single file expect to be told it is a folder.
        fs::create_directories(root / "folder");
        // A data folder whose levels are broken: 1 empty, 2 binary, 3 a folder, 4 unreadable,
        // 5 garbage, 6 cut short in a row; there is no level 7.
        const fs::path levels = root / "data" / "Levels";
        // One call makes both the Levels folder and, inside it, a folder that carries a level's
        // file name. It has to run before the writes below, which need Levels to exist.
        fs::create_directories(levels / "3.txt");
        Write("data/Levels/1.txt", "");
        Write("data/Levels/2.txt", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
        Write("data/Levels/4.txt", "MODE 0\nSIZE 2/2\n10 10\n10 10\n");
        fs::permissions(levels / "4.txt", fs::perms::none);
        Write("data/Levels/5.txt", "this is not a level at all\n");
        // The broken row is the fourth line of the file and its second cell has one digit only,
        // which is why the game's case expects "6.txt:4: cell "1" needs two digits".
        Write("data/Levels/6.txt", "MODE 0\nSIZE 2/2\nLIMIT 0/5\n10 1\n");
        // Exists but holds nothing, so it separates "has no Levels folder" from the "does not
        // exist" given for @/missing.
        fs::create_directories(root / "nolevels");
        // Text encodings and numbers a level cannot use.
        const std::string level = "MODE 0\nSIZE 2/2\nLIMIT 0/5\nCOLOR LIMIT 4\nSTARS 1/2/3\n";
        // FF FE is the little-endian byte order mark, followed by "MODE 0" and a line end at two
        // bytes a character: 2 + 12 + 2 = 16. The literal is split before the digit 0 because
        // "\00" would be read as one octal escape and lose a byte.
        Write("utf16.txt", std::string("\xff\xfeM\0O\0D\0E\0 \0"
                                       "0\0\n\0",
                                       16));
        // Judging by the expected messages, the first number of LIMIT picks the unit: 1/2147483647
        // is refused as seconds outside 1 to 3600, and the 0/1000 of the next file as moves
        // outside 1 to 999. The second file is just one past its bound.
        Write("limit-overflows.txt", "MODE 0\nSIZE 2/2\nLIMIT 1/2147483647\n10 10\n10 10\n");
        Write("moves-1000.txt", "MODE 0\nSIZE 2/2\nLIMIT 0/1000\n10 10\n10 10\n");
        // 2147483647 is the largest 32-bit int, so adding the 1 beside it would overflow. The case
        // expects the value itself to be refused as outside 0 to 9999.
        Write("collect-overflows.txt", level + "COLLECT COUNT 2147483647/1\n10 10\n10 10\n");
        // Each half fits in an int, but 1073741824 + 1073741824 = 2147483648 is one more than an
        // int can hold. A check made on the sum alone could be fooled by the wrapped value, so the
        // expected message is about the range of a single count.
        Write("collect-wraps.txt", "MODE 1\n" + level + "COLLECT COUNT 1073741824/1073741824\n" +
                                       "COLLECT ITEMS 1/1\n10 10\n10 10\n");
        // Bands files with fields of the wrong type.
        Write("bands-bot.json", R"({"bot": 5, "levels": [{"level": 1, "winRate": [0, 1]}]})");
        Write("bands-null.json", R"({"levels": [{"level": null, "winRate": [0, 1]}]})");
        Write("bands-true.json", R"({"levels": [{"level": true, "winRate": [0, 1]}]})");
        // The level is given as text here, yet the expected complaint is about winRate, whose
        // second bound is a text. A message about the level would fail the case.
        Write("bands-rate.json", R"({"levels": [{"level": "1", "winRate": [0.9, "x"]}]})");
        // Sparse files of gigabytes: they cost no disk, and must cost no memory either.
        fs::create_directories(root / "bigdata" / "Levels");
        // 3ll << 30 is 3 GiB and 100ll << 20 is 100 MiB, well over the limits the cases expect: 4
        // MiB for levels, 32 MiB for reports and 16 MiB for bands. The ll suffix is needed because
        // 3 << 30 does not fit in an int.
        for (const auto& [name, bytes] :
             {std::pair{"sparse.txt", 3ll << 30}, std::pair{"sparse.json", 100ll << 20},
              std::pair{"bigdata/Levels/1.txt", 3ll << 30}}) {
            std::ofstream big(root / name, std::ios::binary);
            // Seeking to the last position and writing one byte gives a file of exactly this
            // length. On file systems with sparse files the gap before it takes no blocks.
            big.seekp(bytes - 1);
            big.put('\n');
        }
        // A cell of control bytes: whoever quotes it must not pass them to the terminal.
        Write("control-bytes.txt", std::string("MODE 0\r\0\x1b[2J7\nSIZE 2/2\n", 23));
        // A cell of two megabytes: the message quotes its beginning only.
        Write("huge-cell.txt", level + "1" + std::string(2 << 20, 'x') + " 10\n10 10\n");
        // Every other line of the replay is plausible, so that the step is what gets refused. A
        // step of 1e-30 seconds would hardly advance the clock, and a replay taking it would
        // practically never end.
        Write("tiny-step.replay",
              "VELVET-REPLAY 1\nLEVEL 1\nSEED 1\nSTEP 1e-30\nTHINK 0.3\nMOVE 0 0 right\n");
        // Folders that stand for a full disk: each output must leave nothing in its own.
        for (const char* name : {"full-shot", "full-json", "full-svg", "full-record",
                                 "full-merge-json", "full-merge-svg", "full-prefs"})
            fs::create_directories(root / name);
        // Asks the system instead of comparing the user id, so it holds for whatever rights the
        // process has. It has to come after the permissions were taken away above.
        unreadableBites = ::access((root / "unreadable.txt").c_str(), R_OK) != 0;  // not as root
    }
    // Runs at process exit, since the one object is a static in Files(). The error_code form is
    // used so that a failed removal does not throw out of a destructor. Files without permissions
    // can still go, because deleting needs rights on the folder and not on the file.
    ~BadFiles() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Binary mode and a string with its own length keep zeros and line ends exactly as given. A
    // folder named in `name` must already exist.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    fs::path root;
    // True when the permission bits really stop this process from reading. While it is false, the
    // cases that depend on an unreadable file are skipped.
    bool unreadableBites = false;
};

// Built on first use and then shared by every test of the process, so a test must not change a
// file another one reads. The case tables are set up before that and hold only "@" names, so
// listing the tests does not create the folder.
const BadFiles& Files() {
    static const BadFiles files;
    return files;
}

// Filled in by position, so a case that only redirects its output must still spell out the two
// fields before it: 0 for fileBytes and nullptr for folder.
struct Case {
    const char* program;
    std::vector<std::string> args;  // "@" stands for the folder of broken files
    // Looked for in standard error and standard output together, so it does not matter which of
    // them carries the message. In a case with a folder it must occur exactly once, so it needs to
    // be specific enough not to match other output.
    const char* says;               // part of the one message the program must give
    // A full disk: the program's files may grow to this many bytes only, and `folder` (under @)
    // must be left empty, not even a temporary file in it.
    long fileBytes = 0;
    // Only the output under test may go here, as one leftover entry fails the case. That is why
    // the picture case sends its prefs to @/prefs-shot, and the save case puts its picture at
    // @/full-prefs.png, beside the folder and not in it.
    const char* folder = nullptr;
    const char* stdoutTo = nullptr;  // standard output to this file or closed (kClosedOutput)
};

// The shard report that merge reads, made by the simulator itself.
const std::string& Shard() {
    // The simulator runs once, when the first case asks for "@shard", and later calls reuse the
    // path. The lambda lets the run happen inside the static's initialisation. One run on one
    // thread keeps it short and gives the report the text "threads": 1, which Expand edits.
    static const std::string path = [] {
        const std::string file = (Files().root / "shard.json").string();
        RunProgram(std::string(VO_BINARY_DIR) + "/velvet-sim",
                   {"run", "1", "--runs", "1", "--threads", "1", "--json", file});
        return file;
    }();
    return path;
}

// The shard report with one piece of its text replaced, as a hostile hand would edit it.
std::string EditedShard(const std::string& name, const std::string& from, const std::string& to) {
    // Works on a copy under another name, so the report from Shard() stays whole for the cases
    // that need a good one. A report that cannot be read counts as empty text.
    std::string text = ReadWholeFile(Shard()).value_or("");
    const size_t at = text.find(from);
    // Only the first match is replaced. If the report no longer contains `from`, for instance
    // because its spacing changed, the text is written as it was and the case then fails for want
    // of its message.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    const fs::path file = Files().root / name;
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

// A result that names level 1 twice, as "run 1 1" writes it.
const std::string& Twice() {
    // Made once, like Shard(), but with level 1 asked for twice. The "compare" case gives this
    // file for both sides and expects to hear that the level is in it more than once.
    static const std::string path = [] {
        const std::string file = (Files().root / "twice.json").string();
        RunProgram(std::string(VO_BINARY_DIR) + "/velvet-sim",
                   {"run", "1", "1", "--runs", "1", "--threads", "1", "--json", file});
        return file;
    }();
    return path;
}

// Lets GoogleTest print a parameter, and the checks below name the failing case, as something
// close to the shell command. Arguments are printed with their "@" still in place, so the text is
// the same on each run although the folder's name changes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    os << c.program;
    for (const auto& a : c.args)
        os << " " << a;
    // Compares the text and not the pointers, since equal literals need not share an address. A
    // closed output is shown as ">&-", the way a shell writes it.
    if (c.stdoutTo) os << " >" << (c.stdoutTo == std::string(kClosedOutput) ? "&-" : c.stdoutTo);
    return os;
}

// Turns an argument of the table into what the program really gets. The special names match as a
// whole, so "@shard" does not catch "@shard-threads", and their files are made only when a case
// asks for them. In anything else "@" becomes the folder: "@/empty.txt" turns into something like
// /tmp/vo-cli-a1B2c3/empty.txt. An argument without "@" passes unchanged.
std::string Expand(const std::string& arg) {
    if (arg == "@shard") return Shard();
    if (arg == "@twice") return Twice();
    // 1e300 is valid JSON and has no fraction, but fits no integer type, so the reader must check
    // the range before it converts. The expected message gives that range as 0 to 1024.
    if (arg == "@shard-threads")
        return EditedShard("threads.json", "\"threads\": 1", "\"threads\": 1e300");
    if (arg == "@shard-count")
        return EditedShard("count.json", "\"shard\": \"0/1\"", "\"shard\": \"0/2147483647\"");
    // The minus sign makes the value negative while the rest of the report stays valid, so the
    // seed is the only thing to refuse.
    if (arg == "@shard-seed") return EditedShard("seed.json", "\"seed\": 1", "\"seed\": -1");
    // This and the two names after it point into the source tree, at files that are meant to be
    // good. The cases using them expect a failure of standard output, so the input must give no
    // reason to stop earlier.
    if (arg == "@shipped") return std::string(VO_SOURCE_DIR) + "/data";
    if (arg == "@level7") return std::string(VO_SOURCE_DIR) + "/data/Levels/7.txt";
    if (arg == "@replay")
        return std::string(VO_SOURCE_DIR) + "/tests/sim/fixtures/level-10-run-0.replay";
    std::string out = arg;
    for (size_t at = out.find('@'); at != std::string::npos; at = out.find('@', at + 1))
        out.replace(at, 1, Files().root.string());
    return out;
}

bool Built(const std::string& program) {
    // The build passes the program names as one text separated by commas. Names are compared whole
    // and not trimmed, so a blank after a comma would make a program count as not built and its
    // tests be skipped.
    const std::string list = VO_CLI_PROGRAMS;
    std::stringstream names(list);
    for (std::string name; std::getline(names, name, ',');)
        if (name == program) return true;
    return false;
}

class BadInputTest : public ::testing::TestWithParam<Case> {};

}  // namespace

// Each case goes through the same steps: skip what this machine cannot show, expand the arguments,
// run the program, then judge how it ended and what it said. The checks are EXPECTs, so one run
// reports everything that is wrong with a case.
TEST_P(BadInputTest, OneClearMessageAndAFailingExit) {
    const Case& c = GetParam();
    // Comes before the arguments are expanded, because expanding "@shard" or "@twice" runs
    // velvet-sim. The cases with those names are all velvet-sim's own, so past this line the
    // simulator is there to run.
    if (!Built(c.program)) GTEST_SKIP() << c.program << " is not built";
    std::vector<std::string> args;
    bool needsUnreadable = false;
    for (const std::string& a : c.args) {
        args.push_back(Expand(a));
        // Looks at the argument as the table writes it. Level 4 is the unreadable one in the data
        // folder but its number does not show that, so its case is written "--level=4" in one
        // piece to be recognised here. Split into "--level", "4" it would no longer be skipped for
        // a user who may read any file.
        needsUnreadable |= a.find("unreadable") != std::string::npos || a == "--level=4";
    }
    // Permission bits do not stop root, as in many containers. The program would then read the
    // file and give another answer, so the case is skipped and not failed.
    if (needsUnreadable && !Files().unreadableBites)
        GTEST_SKIP() << "running with rights that read any file";

    // 60 is the time limit, so a program that waits forever shows up as timedOut and does not
    // block the whole suite. The last two arguments stay at their defaults, 0 and nullptr, except
    // in the cases about full disks and unwritable output.
    const ProgramRun run =
        RunProgram(std::string(VO_BINARY_DIR) + "/" + c.program, args, 60, c.fileBytes, c.stdoutTo);
    const std::string said = run.err + run.out;
    EXPECT_FALSE(run.timedOut) << c << " hung";
    // Checked apart from the exit code, so that a crash is not mistaken for an orderly refusal.
    EXPECT_EQ(run.signal, 0) << c << " was ended by a signal:\n" << said;
    EXPECT_GT(run.exitCode, 0) << c << " reported success:\n" << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c << " should say \"" << c.says << "\":\n"
                                                    << said;
    // A sanitizer can end the program with an ordinary non-zero exit code, which would pass the
    // checks above. Its report, or the runtime's text about an uncaught exception, is what gives
    // it away.
    for (const char* crash : {"Sanitizer", "terminate called", "what():", "Segmentation", "Aborted",
                              "stack-buffer", "#0 0x", "runtime error"})
        EXPECT_EQ(said.find(crash), std::string::npos) << c << " crashed:\n" << said;
    // Bytes of a broken file are quoted escaped, and a quote stays short.
    for (const char raw : {'\0', '\r', '\x1b'})
        EXPECT_EQ(run.err.find(raw), std::string::npos) << c << " printed a raw control byte";
    // Catches a message that quotes a whole broken cell: huge-cell.txt holds one of about two
    // million characters. Only standard error is measured.
    EXPECT_LT(run.err.size(), 2000u) << c << " said too much";
    if (c.folder) {
        // Said once, and nothing left behind.
        size_t lines = 0;
        // Counts occurrences of the text and not lines, so a message repeated within one line
        // counts twice. An error reported both where the write failed and again by its caller
        // would give 2 and fail.
        for (size_t at = said.find(c.says); at != std::string::npos; at = said.find(c.says, at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << c << ":\n" << said;
        const fs::path folder = Expand(c.folder);
        // The folder was made empty with the other files, so any entry is something the program
        // left, be it a cut-off output or a temporary file. Each one is reported by its path.
        for (const auto& entry : fs::directory_iterator(folder))
            ADD_FAILURE() << c << " left " << entry.path() << " behind";
    }
}

// velvet-orchard: the flags are checked before any window opens; level files after.
INSTANTIATE_TEST_SUITE_P(
    Game, BadInputTest,
    ::testing::Values(
        Case{"velvet-orchard", {"--bogus"}, "--bogus"}, Case{"velvet-orchard", {"extra"}, "extra"},
        Case{"velvet-orchard", {"--seed"}, "--seed"},
        Case{"velvet-orchard", {"--seed", "-5"}, "--seed expects a whole number"},
        Case{"velvet-orchard", {"--seed", "abc"}, "--seed expects a whole number"},
        Case{"velvet-orchard", {"--seed", "184467440737095516160"}, "--seed expects"},
        Case{"velvet-orchard", {"--window"}, "--window"},
        Case{"velvet-orchard", {"--window", "10x10"}, "--window expects WIDTHxHEIGHT"},
        Case{"velvet-orchard", {"--window", "-540x960"}, "--window expects WIDTHxHEIGHT"},
        Case{"velvet-orchard", {"--window", "99999999999x960"}, "--window expects WIDTHxHEIGHT"},
        Case{"velvet-orchard", {"--window", "big"}, "--window expects WIDTHxHEIGHT"},
        Case{"velvet-orchard", {"--frames"}, "--frames"},
        Case{"velvet-orchard", {"--frames", "-1"}, "--frames expects"},
        Case{"velvet-orchard", {"--frames", "ten"}, "--frames expects"},
        Case{"velvet-orchard", {"--frames", "1e9"}, "--frames expects"},
        Case{"velvet-orchard", {"--frames", "99999999999999999999999"}, "--frames expects"},
        Case{"velvet-orchard", {"--level"}, "--level"},
        Case{"velvet-orchard", {"--level", "0"}, "--level expects a level number"},
        Case{"velvet-orchard", {"--level", "-3"}, "--level expects a level number"},
        Case{"velvet-orchard", {"--level", "three"}, "three: cannot read"},
        Case{"velvet-orchard", {"--level", "99999999999"}, "--level expects a level number"},
        Case{"velvet-orchard", {"--screen", "credits"}, "--screen expects main or game"},
        Case{"velvet-orchard", {"--screen"}, "--screen"},
        Case{"velvet-orchard", {"--open", "../MenuPlay"}, "there is no window \"../MenuPlay\""},
        Case{"velvet-orchard", {"--open", "Bogus"}, "the windows are MenuPlay, MenuComplete"},
        // The picture on a full disk, and on a device that is always full.
        Case{"velvet-orchard",
             {"--screenshot", "@/full-shot/shot.png", "--frames", "2", "--prefs", "@/prefs-shot"},
             "full-shot/shot.png: File too large",
             64,
             "@/full-shot"},
        Case{"velvet-orchard",
             {"--screenshot", "/dev/full", "--frames", "2", "--prefs", "@/prefs-dev-full"},
             "cannot write /dev/full: No space left on device"},
        // The save the game makes as it closes, on a full disk: said, and the exit is not 0.
        Case{"velvet-orchard",
             {"--screen", "game", "--frames", "2", "--prefs", "@/full-prefs", "--screenshot",
              "@/full-prefs.png", "--save-progress"},
             "could not be saved as the game closed",
             64,
             "@/full-prefs"},
        Case{"velvet-orchard", {"--replay", "@/tiny-step.replay"}, "STEP needs seconds from 0.001"},
        Case{"velvet-orchard", {"--open"}, "--open"},
        Case{"velvet-orchard", {"--replay"}, "--replay"},
        Case{"velvet-orchard", {"--replay", "@/missing.txt"}, "missing.txt"},
        Case{"velvet-orchard", {"--replay", "@/empty.txt"}, "empty.txt"},
        Case{"velvet-orchard", {"--replay", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-orchard", {"--replay", "@/folder"}, "folder"},
        Case{"velvet-orchard", {"--replay", "@/unreadable.txt"}, "unreadable.txt"},
        Case{"velvet-orchard", {"--data"}, "--data"},
        Case{"velvet-orchard", {"--data", "@/missing"}, "does not exist"},
        Case{"velvet-orchard", {"--data", "@/empty.txt"}, "does not exist"},
        Case{"velvet-orchard", {"--data", "@/nolevels"}, "has no Levels folder"},
        Case{"velvet-orchard", {"--prefs", "@/binary.txt"}, "--prefs expects a folder"},
        Case{"velvet-orchard", {"--screenshot", "@/missing/shot.png"}, "does not exist"},
        Case{"velvet-orchard", {"--screenshot", "@/folder"}, "is a folder"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "1", "--screenshot", "@/s.png"},
             "no SIZE line"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "2", "--screenshot", "@/s.png"},
             "level 2 cannot be played"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "3", "--screenshot", "@/s.png"},
             "3.txt: is a folder"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level=4", "--screenshot", "@/s.png"},
             "4.txt: cannot read: permission denied"},
        Case{"velvet-orchard",
             {"--data", "@/bigdata", "--level", "1", "--screenshot", "@/s.png"},
             "1.txt: is 3.0 GiB, over the limit of 4.0 MiB for this kind of file"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "5", "--screenshot", "@/s.png"},
             "5.txt:1:"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "6", "--screenshot", "@/s.png"},
             "6.txt:4: cell \"1\" needs two digits"},
        Case{"velvet-orchard",
             {"--data", "@/data", "--level", "7", "--screenshot", "@/s.png"},
             "there is no level 7"}));

// velvet-levels: subcommands, their flags, and every kind of broken level and scenario file.
INSTANTIATE_TEST_SUITE_P(
    Levels, BadInputTest,
    ::testing::Values(
        Case{"velvet-levels", {}, "A subcommand is required"},
        Case{"velvet-levels", {"frobnicate"}, "unknown command \"frobnicate\""},
        Case{"velvet-levels", {"--bogus"}, "unknown option \"--bogus\""},
        Case{"velvet-levels", {"check"}, "PATH"},
        Case{"velvet-levels", {"check", "@/missing.txt"}, "missing.txt"},
        Case{"velvet-levels", {"check", "@/empty.txt"}, "empty level file"},
        Case{"velvet-levels", {"check", "@/binary.txt"}, "binary.txt:1"},
        Case{"velvet-levels", {"check", "@/garbage.txt"}, "garbage.txt:1"},
        Case{"velvet-levels", {"check", "@/unreadable.txt"}, "cannot read"},
        Case{"velvet-levels", {"check", "@/folder"}, "no level files"},
        Case{"velvet-levels", {"check", "@/data/Levels"}, "1.txt"},
        Case{"velvet-levels", {"check", "@/utf16.txt"}, "UTF-16 is not supported, save as UTF-8"},
        Case{"velvet-levels", {"show", "@/utf16.txt"}, "UTF-16 is not supported, save as UTF-8"},
        Case{"velvet-levels",
             {"check", "@/limit-overflows.txt"},
             "LIMIT 2147483647 seconds is outside 1 to 3600"},
        Case{
            "velvet-levels", {"check", "@/moves-1000.txt"}, "LIMIT 1000 moves is outside 1 to 999"},
        Case{"velvet-levels",
             {"check", "@/control-bytes.txt"},
             "MODE: \"0\\x0d\\x00\\x1b[2J7\" is not a whole number"},
        Case{"velvet-levels", {"check", "@/huge-cell.txt"}, "xxxxxxxx...\" is not two digits"},
        // Numbers at the edge of an int, and files of gigabytes.
        Case{"velvet-levels",
             {"check", "@/collect-overflows.txt"},
             "COLLECT COUNT 2147483647 is outside 0 to 9999"},
        Case{"velvet-levels", {"check", "@/collect-wraps.txt"}, "outside 0 to 9999"},
        Case{"velvet-levels", {"show", "@/collect-wraps.txt"}, "outside 0 to 9999"},
        Case{"velvet-levels",
             {"show", "@/sparse.txt"},
             "is 3.0 GiB, over the limit of 4.0 MiB for this kind of file"},
        Case{"velvet-levels", {"check", "@/sparse.txt"}, "over the limit of 4.0 MiB"},
        // Standard output that cannot be written: on a full device, and closed.
        Case{"velvet-levels",
             {"show", "@level7"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        Case{"velvet-levels",
             {"check", "@level7"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        Case{"velvet-levels",
             {"check", "@level7"},
             "cannot write standard output",
             0,
             nullptr,
             kClosedOutput},
        Case{"velvet-levels",
             {"play", "--replay", "@replay", "--data", "@shipped"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        Case{"velvet-levels", {"show"}, "FILE"},
        Case{"velvet-levels", {"show", "@/missing.txt"}, "missing.txt"},
        Case{"velvet-levels", {"show", "@/empty.txt"}, "empty"},
        Case{"velvet-levels", {"show", "@/binary.txt"}, "binary.txt:1"},
        Case{"velvet-levels", {"show", "@/unreadable.txt"}, "cannot read"},
        Case{"velvet-levels", {"show", "@/folder"}, "is a folder"},
        Case{"velvet-levels", {"show", "a", "b"}, "b"}, Case{"velvet-levels", {"play"}, "scenario"},
        Case{"velvet-levels", {"play", "@/missing.txt"}, "missing.txt: cannot read"},
        Case{"velvet-levels", {"play", "@/empty.txt"}, "no ITEMS line"},
        Case{"velvet-levels", {"play", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-levels", {"play", "@/unreadable.txt"}, "cannot read"},
        Case{"velvet-levels", {"play", "@/folder"}, "is a folder"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--seed"}, "--seed"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--seed", "-1"}, "--seed expects a whole"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--seed", "abc"}, "--seed expects a whole"},
        Case{"velvet-levels",
             {"play", "@/garbage.txt", "--seed", "99999999999999999999999"},
             "--seed expects a whole"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--boost", "Bogus"}, "Bogus"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--boost"}, "--boost"},
        Case{"velvet-levels", {"play", "@/garbage.txt", "--no-refill=maybe"}, "--no-refill"}));

// velvet-sim: its three commands, their numbers, and the level, report and bands files it reads.
INSTANTIATE_TEST_SUITE_P(
    Sim, BadInputTest,
    ::testing::Values(
        Case{"velvet-sim", {}, "A subcommand is required"},
        Case{"velvet-sim", {"frobnicate"}, "unknown command \"frobnicate\""},
        Case{"velvet-sim", {"--bogus"}, "unknown option \"--bogus\""},
        Case{"velvet-sim", {"run"}, "levels"}, Case{"velvet-sim", {"run", "1", "--runs"}, "--runs"},
        Case{"velvet-sim", {"run", "1", "--runs", "0"}, "--runs must be"},
        Case{"velvet-sim", {"run", "1", "--runs", "-5"}, "--runs"},
        Case{"velvet-sim", {"run", "1", "--runs", "many"}, "--runs"},
        Case{"velvet-sim", {"run", "1", "--runs", "99999999999"}, "--runs"},
        Case{"velvet-sim", {"run", "1", "--threads", "-1"}, "--threads"},
        Case{"velvet-sim", {"run", "1", "--threads", "5000"}, "--threads"},
        Case{"velvet-sim", {"run", "1", "--seed", "-1"}, "--seed"},
        Case{"velvet-sim", {"run", "1", "--seed", "abc"}, "--seed"},
        Case{"velvet-sim", {"run", "1", "--seed", "99999999999999999999999"}, "--seed"},
        Case{"velvet-sim", {"run", "1", "--bot", "psychic"}, "unknown bot"},
        Case{"velvet-sim", {"run", "1", "--shard", "3/2"}, "--shard"},
        Case{"velvet-sim", {"run", "1", "--shard", "half"}, "--shard"},
        Case{"velvet-sim", {"run", "0"}, "0"}, Case{"velvet-sim", {"run", "99999"}, "99999"},
        Case{"velvet-sim", {"run", "5-2"}, "5-2"},
        Case{"velvet-sim", {"run", "@/missing.txt"}, "missing.txt"},
        Case{"velvet-sim", {"run", "@/empty.txt"}, "empty.txt"},
        Case{"velvet-sim", {"run", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-sim", {"run", "@/folder"}, "folder"},
        Case{"velvet-sim", {"run", "@/unreadable.txt"}, "unreadable.txt"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--step", "1e-30"},
             "--step must be from 0.001"},
        Case{"velvet-sim", {"run", "1", "--runs", "1", "--step", "0"}, "--step must be from 0.001"},
        Case{"velvet-sim", {"run", "@/utf16.txt"}, "UTF-16 is not supported, save as UTF-8"},
        Case{"velvet-sim", {"run", "@/limit-overflows.txt"}, "outside 1 to 3600"},
        Case{"velvet-sim",
             {"run", "@/control-bytes.txt"},
             "MODE: \"0\\x0d\\x00\\x1b[2J7\" is not a whole number"},
        Case{"velvet-sim", {"run", "@/huge-cell.txt"}, "xxxxxxxx...\" is not two digits"},
        Case{"velvet-sim", {"run", "@/collect-wraps.txt"}, "outside 0 to 9999"},
        Case{"velvet-sim", {"run", "@/sparse.txt"}, "over the limit of 4.0 MiB"},
        Case{"velvet-sim", {"run", "1-2147483647"}, "bad level range"},
        Case{"velvet-sim", {"run", "2147483647"}, "there is no level"},
        Case{"velvet-sim", {"run", "1", "--shard", "0/2147483647"}, "N <= 4096"},
        Case{"velvet-sim", {"merge", "@/sparse.json"}, "over the limit of 32.0 MiB"},
        Case{"velvet-sim", {"merge", "@shard-count"}, "\"shard\" must be I/N"},
        Case{"velvet-sim",
             {"merge", "@shard-threads"},
             "\"timing.threads\" must be a whole number from 0 to 1024"},
        Case{"velvet-sim", {"merge", "@shard-seed"}, "\"seed\" must be a whole number"},
        Case{"velvet-sim", {"compare", "@shard-threads", "@shard"}, "timing.threads"},
        Case{"velvet-sim", {"compare", "@twice", "@twice"}, "level 1 is in it more than once"},
        Case{"velvet-sim", {"compare", "@/sparse.json", "@shard"}, "over the limit of 32.0 MiB"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1"},
             "cannot write standard output",
             0,
             nullptr,
             kClosedOutput},
        Case{"velvet-sim",
             {"merge", "@shard"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        Case{"velvet-sim",
             {"compare", "@shard", "@shard"},
             "cannot write standard output",
             0,
             nullptr,
             "/dev/full"},
        // Every output on a full disk, and on a device that is always full.
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--json", "/dev/full"},
             "cannot write /dev/full: No space left on device"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--svg", "/dev/full"},
             "cannot write /dev/full: No space left on device"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--json", "@/full-json/r.json"},
             "full-json/r.json: File too large",
             64,
             "@/full-json"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--svg", "@/full-svg/r.svg"},
             "full-svg/r.svg: File too large",
             64,
             "@/full-svg"},
        Case{"velvet-sim",
             {"run", "1", "--runs", "1", "--record", "@/full-record"},
             "full-record/level-1-run-",
             64,
             "@/full-record"},
        Case{"velvet-sim",
             {"merge", "@shard", "--json", "/dev/full"},
             "cannot write /dev/full: No space left on device"},
        Case{"velvet-sim",
             {"merge", "@shard", "--json", "@/full-merge-json/m.json"},
             "full-merge-json/m.json: File too large",
             64,
             "@/full-merge-json"},
        Case{"velvet-sim",
             {"merge", "@shard", "--svg", "@/full-merge-svg/m.svg"},
             "full-merge-svg/m.svg: File too large",
             64,
             "@/full-merge-svg"},
        Case{"velvet-sim", {"run", "1", "--data", "@/missing"}, "missing"},
        Case{"velvet-sim", {"run", "1", "--data", "@/nolevels"}, "nolevels"},
        Case{"velvet-sim", {"run", "1", "--runs", "1", "--json", "@/folder"}, "folder"},
        Case{"velvet-sim", {"run", "1", "--runs", "1", "--svg", "@/missing/x.svg"}, "x.svg"},
        Case{"velvet-sim", {"run", "1", "--runs", "1", "--record", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-sim", {"merge"}, "shards"},
        Case{"velvet-sim", {"merge", "@/missing.json"}, "missing.json"},
        Case{"velvet-sim", {"merge", "@/empty.txt"}, "empty.txt"},
        Case{"velvet-sim", {"merge", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-sim", {"merge", "@/folder"}, "folder"},
        Case{"velvet-sim", {"check", "--bands", "@/missing.json"}, "missing.json"},
        Case{"velvet-sim", {"check", "--bands", "@/binary.txt"}, "binary.txt"},
        Case{"velvet-sim",
             {"check", "--bands", "@/bands-bot.json"},
             "bands-bot.json: bot must be the name of a bot, not 5"},
        Case{"velvet-sim",
             {"check", "--bands", "@/bands-null.json"},
             "bands-null.json: levels[0].level must be a level number from 1 to 100000 or a file "
             "name, not null"},
        Case{"velvet-sim", {"check", "--bands", "@/bands-true.json"}, "levels[0].level must be"},
        Case{"velvet-sim", {"check", "--bands", "@/bands-rate.json"}, "levels[0].winRate must be"},
        Case{"velvet-sim", {"check", "--bands", "@/sparse.json"}, "over the limit of 16.0 MiB"}));

// The saved progress in every shape it should not have: the game starts all the same, says so in
// one line, keeps the file aside and goes on with whatever of it could be read. Nothing hangs on a
// pipe or reads a device forever.
namespace {

// The whole save the damaged ones are made from. Replace looks for pieces of this text character
// by character, so its spacing is part of the contract. 205 coins cannot be confused with the 5 of
// a first launch, which is how the test tells a save that was read from one that was not.
const char* const kGoodSave =
    R"({"format": "velvet-orchard-prefs", "version": 1, "int": {"Lauched": 1, "Coins": 205,
        "Lifes": 3, "Level.001.StarsCount": 3, "Level.002.StarsCount": 2},
        "float": {}, "string": {}})";

struct SaveCase {
    // Serves as the name of the test and as part of its folder's name, so it must be unique and
    // made of letters and digits only.
    const char* name;
    // Puts the save in place in the folder; the bytes it wrote, or "" for a special file.
    std::string (*make)(const fs::path& file);
    // A value of 205 also makes the test look for the stars of level 2 in the new save.
    int coins;              // the coins the game goes on with: 205 read, 5 given on a first launch
    bool keptAside = true;  // false: the save is whole, and nothing is said about it
};

// Hands the bytes back so that a case can write the file and return what the kept copy must equal
// in one expression.
std::string WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return bytes;
}

// Replaces the first match only. When `from` is not in the text, replace throws out_of_range, so a
// case that no longer fits kGoodSave fails at once and does not quietly test a whole save.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

class DamagedSaveTest : public ::testing::TestWithParam<SaveCase> {};

}  // namespace

// Unlike the cases above, the program must succeed here. The test puts one save in place, lets the
// game start and close, then looks at three things: what it said, what became of the old file, and
// what the new save holds.
TEST_P(DamagedSaveTest, TheGameStartsWithOneLineAndKeepsTheFile) {
    const SaveCase& c = GetParam();
    if (!Built("velvet-orchard")) GTEST_SKIP() << "velvet-orchard is not built";
    // Each case has its own folder, so the search for the kept file below can only find this
    // case's. It lies under the shared root and is removed with it.
    const fs::path folder = Files().root / ("save-" + std::string(c.name));
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.json";
    const std::string bytes = c.make(file);

    // --save-progress makes the game save as it closes, and without a new prefs.json the last
    // checks would have nothing to read. The two frames let the run end by itself. The picture
    // lands in the same folder, but its name cannot be taken for the kept file.
    const ProgramRun run =
        RunProgram(std::string(VO_BINARY_DIR) + "/velvet-orchard",
                   {"--prefs", folder.string(), "--screenshot", (folder / "shot.png").string(),
                    "--frames", "2", "--screen", "game", "--save-progress"},
                   60);
    EXPECT_FALSE(run.timedOut) << c.name << " hung the start";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A damaged save must be mentioned exactly once and a whole one not at all, so both silence
    // and repetition fail.
    size_t lines = 0;
    for (size_t at = run.err.find("could not be used"); at != std::string::npos;
         at = run.err.find("could not be used", at + 1))
        ++lines;
    EXPECT_EQ(lines, c.keptAside ? 1u : 0u) << run.err;
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    // The bell is in the list because the exit-time case stores one along with escape and carriage
    // return. All three must come out escaped if the text is quoted.
    for (const char raw : {'\r', '\x1b', '\a'})
        EXPECT_EQ(run.err.find(raw), std::string::npos) << "a stored text reached the terminal raw";

    // The old file is kept beside the new save, byte for byte when it was a file.
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.json.unreadable-", 0) == 0)
            aside = entry.path();
    EXPECT_EQ(aside.empty(), !c.keptAside) << run.err;
    if (c.keptAside) {
        // An ASSERT, because the comparison below has no file to read without a path.
        ASSERT_FALSE(aside.empty()) << run.err;
        // Empty bytes mark a pipe or a link to a device. Those are not opened: reading a pipe
        // without a writer would block the test, and /dev/zero never ends.
        if (!bytes.empty()) {
            EXPECT_EQ(vo::ReadWholeFile(aside).value_or(""), bytes);
        }
    }
    // The new save is a plain file with what could be read.
    const std::string saved = vo::ReadWholeFile(file).value_or("");
    // symlink_status looks at the entry itself and does not follow it. A check that followed links
    // would accept a prefs.json that had become a link to elsewhere.txt, which is what the case
    // with a link at the temporary name is there to catch.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << saved;
    // The digits follow the key directly, so looking for "Coins": 5 is not satisfied by "Coins":
    // 205.
    EXPECT_NE(saved.find("\"Coins\": " + std::to_string(c.coins)), std::string::npos) << saved;
    // When the coins came through, the other numbers must have come with them. The stars of level
    // 2 stand for those, and would be lost by a game that rescued the coins alone.
    if (c.coins == 205) {
        EXPECT_NE(saved.find("\"Level.002.StarsCount\": 2"), std::string::npos) << saved;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    ::testing::Values(
        // A section of the wrong type: the other sections are still read.
        SaveCase{"IntSectionIsAList",
                 [](const fs::path& f) {
                     // The 205 in the list has no key, so it cannot be taken for the coins and the
                     // game goes on with the 5 of a first launch.
                     return WriteBytes(f, R"({"format": "velvet-orchard-prefs", "version": 1,
                         "int": [205, 3], "float": {}, "string": {"DateOfExit": ""}})");
                 },
                 5},
        SaveCase{"FloatSectionIsAText",
                 [](const fs::path& f) {
                     // The damage is in the float section only, so the int section must still give
                     // its 205 coins. The file is kept aside and mentioned all the same.
                     return WriteBytes(f, Replace(kGoodSave, R"("float": {})", R"("float": "x")"));
                 },
                 205},
        SaveCase{"CoinsAreAText",
                 [](const fs::path& f) {
                     // The value turned into text is Lifes, while Coins keeps its number. One bad
                     // value must not cost the rest of its section, so 205 is still expected.
                     return WriteBytes(f, Replace(kGoodSave, R"("Lifes": 3)", R"("Lifes": "3")"));
                 },
                 205},
        SaveCase{"UnknownFormatVersion",
                 [](const fs::path& f) {
                     // The content is otherwise whole, so what can be understood is used, and the
                     // original is kept because the new save will replace it.
                     return WriteBytes(f, Replace(kGoodSave, R"("version": 1)", R"("version": 2)"));
                 },
                 205},
        SaveCase{"LargerThanASave",
                 [](const fs::path& f) {
                     // The added text is 2 << 20 = 2097152 characters and the JSON remains well
                     // formed. Only the size can be the reason to refuse it, and then nothing is
                     // taken from it: 5 coins, although 205 stands in the file.
                     return WriteBytes(
                         f, Replace(kGoodSave, R"("string": {})",
                                    R"("string": {"x": ")" + std::string(2 << 20, 'x') + "\"}"));
                 },
                 5},
        SaveCase{"NamedPipe",
                 [](const fs::path& f) {
                     ::mkfifo(f.c_str(), 0600);
                     // Opening a pipe for reading blocks until somebody opens it for writing, and
                     // here nobody does. A game that simply opened its save would hang and run
                     // into the time limit. The empty text tells the test not to compare bytes.
                     return std::string();
                 },
                 5},
        SaveCase{"LinkToDevZero",
                 [](const fs::path& f) {
                     // The device never reports an end, so reading until the end of the file would
                     // go on while memory lasts. What is kept aside is the link, so the test only
                     // checks that it is there.
                     fs::create_symlink("/dev/zero", f);
                     return std::string();
                 },
                 5},
        SaveCase{"LinkToDevUrandom",
                 [](const fs::path& f) {
                     // Endless like /dev/zero, but with changing bytes, so a reader that gives up
                     // on zeros alone would not get past this one.
                     fs::create_symlink("/dev/urandom", f);
                     return std::string();
                 },
                 5},
        // A whole save with terminal controls for an exit time: the game says it is not a date,
        // with the bytes escaped.
        SaveCase{"ControlBytesInTheExitTime",
                 [](const fs::path& f) {
                     return WriteBytes(
                         f,
                         Replace(kGoodSave, R"("string": {})",
                                 R"("string": {"DateOfExit": "\u001b]0;owned\u0007\u001b[2J\r"})"));
                 },
                 205, false},
        // Whatever is found where older builds put their temporary file: the save is never
        // written through a link (prefs.json would become one) nor stopped by a pipe.
        SaveCase{"LinkAtTheTemporaryName",
                 [](const fs::path& f) {
                     // Gives the link a real target. Written through, the link would accept the
                     // save and then be renamed to prefs.json, which the check for a plain file
                     // refuses.
                     std::ofstream(f.parent_path() / "elsewhere.txt") << "not a save";
                     fs::create_symlink(f.parent_path() / "elsewhere.txt",
                                        f.parent_path() / "prefs.json.tmp");
                     // The save itself is whole, so nothing may be said or kept aside. Only the
                     // way the new one is written is put to the test.
                     return WriteBytes(f, kGoodSave);
                 },
                 205, false},
        SaveCase{"PipeAtTheTemporaryName",
                 [](const fs::path& f) {
                     ::mkfifo((f.parent_path() / "prefs.json.tmp").c_str(), 0600);
                     // The pipe has no reader, so opening it for writing would block as the game
                     // closes and show up as a timeout.
                     return WriteBytes(f, kGoodSave);
                 },
                 205, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vo::test
