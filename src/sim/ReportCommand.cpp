#include "sim/ReportCommand.h"

#include <ostream>

#include "platform/AtomicFile.h"
#include "platform/PrintableText.h"
#include "platform/Text.h"
#include "sim/DifficultySvg.h"
#include "sim/LevelReport.h"
#include "sim/ReportPage.h"

namespace vo::sim {

namespace fs = std::filesystem;

namespace {

bool IsNumber(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

int WriteLevelReports(const BatchInfo& info, const std::vector<LevelStats>& stats,
                      const fs::path& dataDir, const std::optional<BandSet>& bands,
                      const ReportOutputs& outputs, std::ostream& out, std::ostream& err) {
    std::vector<LevelReport> reports;
    for (const LevelStats& s : stats) {
        const fs::path file =
            IsNumber(s.label) ? dataDir / "Levels" / (s.label + ".txt") : fs::path(s.label);
        const std::optional<std::string> text = ReadWholeFile(file);
        const LevelFacts facts = text ? FactsOfLevel(*text) : LevelFacts{};
        if (!facts.known)
            err << "velvet-sim: " << Printable(file.string())
                << (text ? " does not load" : " cannot be read")
                << ": its limit and stars are left out of the report\n";
        const Band* band = bands ? bands->Find(s.label) : nullptr;
        reports.push_back(BuildLevelReport(s, facts, band));
    }
    const std::string title = "Level report: " + info.bot + " bot, " + std::to_string(info.runs) +
                              " runs per level, seed " + std::to_string(info.seed);
    const std::string text = ReportText(reports);
    out << text;
    int code = 0;
    std::string problem;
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
