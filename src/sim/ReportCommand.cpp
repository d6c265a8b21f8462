/*
 * Turns the statistics of a batch into its report. For each level it reads the level file again
 * for the facts, looks up the band and builds one LevelReport, with statistics, facts and reports
 * all matched by index. The timed levels of a bot's batch are first played by the player model as
 * well, so that their reports can carry a win rate at a person's pace. The reports then go to the
 * terminal as text and, where asked, to a text file and an HTML page. Trouble with a level file or
 * with the extra runs only leaves figures out; a failed write is what makes the exit code 1.
 */
#include "sim/ReportCommand.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <thread>

#include "platform/AtomicFile.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "sim/DifficultySvg.h"
#include "sim/LevelList.h"
#include "sim/LevelReport.h"
#include "sim/PlayerBot.h"
#include "sim/ReportPage.h"
#include "sim/SimRunner.h"

namespace vo::sim {

namespace fs = std::filesystem;

namespace {

// Digits only, and at least one: "12" is the number of a level in the data folder, while "12.txt"
// or "" is taken as a path.
bool IsNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// Runs of the player model a timed level gets beside a bot's batch: enough to tell a level a
// person wins from one only a bot's pace wins, few enough that the report stays quick.
constexpr int kHumanPaceRuns = 40;

// The player model's win rate on each timed level of the batch, by label; none for a batch the
// player model played itself, or when the levels cannot be read again.
std::map<std::string, double> HumanPacedWinRates(const BatchInfo& info,
                                                 const std::vector<LevelStats>& stats,
                                                 const std::vector<LevelFacts>& facts,
                                                 const fs::path& dataDir, std::ostream& out) {
    std::map<std::string, double> rates;
    if (info.bot == BotName(BotKind::Player)) return rates;
    std::vector<std::string> timed;
    for (size_t i = 0; i < stats.size(); ++i)
        if (facts[i].known && facts[i].timed) timed.push_back(stats[i].label);
    if (timed.empty()) return rates;
    std::vector<LevelSource> levels;
    std::string error;
    if (!ResolveLevels(timed, dataDir, levels, error)) return rates;
    RunSettings s;
    s.bot = BotKind::Player;
    s.skill = kDefaultSkill;
    s.runs = kHumanPaceRuns;
    s.seed = info.seed;
    // hardware_concurrency may answer 0 when it cannot tell, and a batch needs at least one
    // worker.
    s.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<LevelStats> human;
    // A failure here costs only the extra figures: the error text is dropped and the main report
    // goes on with an empty map.
    if (!RunLevels(levels, s, human, error)) return rates;
    for (const LevelStats& h : human)
        rates[h.label] = h.WinRate();
    out << "The " << timed.size() << " timed levels were played " << kHumanPaceRuns
        << " times by the player model too (skill " << kDefaultSkill << ", a person's pace).\n";
    return rates;
}

}  // namespace

int WriteLevelReports(const BatchInfo& info, const std::vector<LevelStats>& stats,
                      const fs::path& dataDir, const std::optional<BandSet>& bands,
                      const ReportOutputs& outputs, std::ostream& out, std::ostream& err) {
    std::vector<LevelFacts> facts;
    for (const LevelStats& s : stats) {
        const fs::path file =
            IsNumber(s.label) ? dataDir / "Levels" / (s.label + ".txt") : fs::path(s.label);
        const std::optional<std::string> text = ReadWholeFile(file);
        // An entry is added even for a file that cannot be read, so facts[i] keeps belonging to
        // stats[i].
        facts.push_back(text ? FactsOfLevel(*text) : LevelFacts{});
        if (!facts.back().known)
            err << "velvet-sim: " << Printable(file.string())
                << (text ? " does not load" : " cannot be read")
                << ": its limit and stars are left out of the report\n";
    }
    const std::map<std::string, double> human =
        HumanPacedWinRates(info, stats, facts, dataDir, out);
    std::vector<LevelReport> reports;
    for (size_t i = 0; i < stats.size(); ++i) {
        const Band* band = bands ? bands->Find(stats[i].label) : nullptr;
        // A level without an entry gets nullopt rather than 0, which would read as a level the
        // player model never wins.
        const auto h = human.find(stats[i].label);
        reports.push_back(
            BuildLevelReport(stats[i], facts[i], band, {},
                             h == human.end() ? std::nullopt : std::optional<double>(h->second)));
    }
    const std::string title = "Level report: " + info.bot + " bot, " + std::to_string(info.runs) +
                              " runs per level, seed " + std::to_string(info.seed);
    const std::string text = ReportText(reports);
    out << text;
    int code = 0;
    std::string problem;
    // A failed text file sets the code but does not return, so the page is still tried.
    if (!outputs.text.empty() && !WriteFileAtomically(outputs.text, text, problem)) {
        err << "velvet-sim: " << Printable(problem) << "\n";
        code = 1;
    }
    if (!outputs.html.empty()) {
        const std::string curve = DifficultySvg(stats, "Difficulty curve: " + info.bot + " bot",
                                                bands ? &*bands : nullptr);
        if (!WriteFileAtomically(outputs.html, ReportHtml(reports, title, curve), problem)) {
            err << "velvet-sim: " << Printable(problem) << "\n";
            code = 1;
        }
    }
    return code;
}

}  // namespace vo::sim
