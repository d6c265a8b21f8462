/*
 * Formats finished level reports twice, as a fixed-width text table and as a self-contained HTML
 * page. Small helpers turn one figure each into the words of a cell, and both formats call them,
 * so the terminal and the page show the same text for limits, stars, tries and near misses. The
 * helpers also decide what stands in for a figure that is unknown or has no runs behind it.
 * Nothing is measured here and no state is kept between calls; the page is put together from top
 * to bottom in one stream.
 */
#include "sim/ReportPage.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace vo::sim {

namespace {

// The format must take exactly one double, as the literals passed here do. snprintf ends the text
// within the 64 bytes, whatever the value.
std::string Format(const char* format, double v) {
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

// Escapes what would end a text or a double-quoted attribute. A single quote passes through, so
// attributes built with this must use double quotes. Working byte by byte leaves UTF-8 letters
// whole, since none of their bytes equals one of these four characters.
std::string Html(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// "?" keeps a level whose file gave no facts apart from one with a limit of 0. A limit of 30 reads
// "30 s" on a timed level and "30 moves" on another.
std::string LimitText(const LevelFacts& f) {
    if (!f.known) return "?";
    return std::to_string(f.limit) + (f.timed ? " s" : " moves");
}

std::string StarsText(const LevelFacts& f) {
    if (!f.known) return "?";
    return std::to_string(f.stars[0]) + "/" + std::to_string(f.stars[1]) + "/" +
           std::to_string(f.stars[2]);
}

// An empty value means there is no finite number of tries to show, so it is put in words.
std::string Attempts(const LevelReport& r) {
    if (!r.attempts) return "never won";
    return Format("%.1f", *r.attempts);
}

// The upper end may be missing, which means no bound, and then reads "inf": "4.0-9.5" or
// "12.3-inf".
std::string AttemptsRange(const LevelReport& r) {
    return Format("%.1f", r.attemptsInterval.first) + "-" +
           (r.attemptsInterval.second ? Format("%.1f", *r.attemptsInterval.second) : "inf");
}

// The test for no lost runs comes first because the share divides by them. With 3 near misses
// among 12 lost runs the cell reads "3/12 (25%)"; "?" means the near misses are not known.
std::string NearText(const LevelReport& r) {
    if (r.lost == 0) return "none lost";
    if (!r.nearMisses) return "?";
    return std::to_string(*r.nearMisses) + "/" + std::to_string(r.lost) + " (" +
           Format("%.0f%%", 100.0 * *r.nearMisses / r.lost) + ")";
}

std::string LeftText(const LevelReport& r) {
    if (r.wins == 0) return "-";
    std::string s = Format("%.1f", r.leftOnWins.mean);
    if (r.leftShare) s += Format(" (%.0f%%)", *r.leftShare * 100);
    return s;
}

// With 20 wins split 10, 6 and 4 this gives "50/30/20%". Each share is rounded by itself, so the
// three need not add up to 100.
std::string StarsAmongWins(const LevelReport& r) {
    if (r.wins == 0) return "-";
    std::string s;
    for (size_t k = 0; k < 3; ++k)
        s += (k ? "/" : "") + Format("%.0f", 100.0 * r.winsByStars[k] / r.wins);
    return s + "%";
}

// Lost runs by how far they got, as ten small bars from "nowhere near" to "within a tenth".
std::string ProgressBars(const LevelReport& r) {
    const int most = *std::max_element(r.lostByProgress.begin(), r.lostByProgress.end());
    // No lost run leaves the cell empty, and keeps the scaling below from dividing by zero.
    if (most == 0) return "";
    std::ostringstream o;
    o << "<svg width=\"104\" height=\"26\" viewBox=\"0 0 104 26\"><title>lost runs by how far "
         "they got towards the goal, 0-10% on the left to 90-100% on the right</title>";
    for (size_t k = 0; k < 10; ++k) {
        // Bars are scaled to the fullest tenth of this level, not across levels, so heights in
        // different rows do not compare. With a fullest tenth of 8 runs, one of 2 runs is 6 high
        // and starts at y 19, so it stands on the common base line at 25.
        const double h = 24.0 * r.lostByProgress[k] / most;
        o << "<rect x=\"" << 2 + k * 10 << "\" y=\"" << Format("%.1f", 25 - h)
          << "\" width=\"8\" height=\"" << Format("%.1f", h) << "\" fill=\""
          << (k == 9 ? "#d9822b" : "#8aa4c8") << "\"/>";
    }
    o << "</svg>";
    return o.str();
}

}  // namespace

std::string ReportText(const std::vector<LevelReport>& levels) {
    std::ostringstream o;
    char line[512];
    // The column widths here and in the row format below must stay equal pair by pair, such as %6s
    // over %6.1f, or the headings drift off their figures.
    std::snprintf(line, sizeof line,
                  "%-10s %-11s %-9s %-17s %6s %11s %9s %13s %-15s %5s %-14s %s\n", "level", "goal",
                  "limit", "stars", "won%", "95%", "tries", "tries 95%", "near misses", "shuf",
                  "left on wins", "stars 1/2/3 of wins");
    o << line;
    int warned = 0;
    for (const LevelReport& r : levels) {
        // Joined into one string first, so that the pair is padded as a single column.
        const std::string interval =
            Format("%.1f", r.interval.first * 100) + "-" + Format("%.1f", r.interval.second * 100);
        std::snprintf(line, sizeof line,
                      "%-10s %-11s %-9s %-17s %6.1f %11s %9s %13s %-15s %5.2f %-14s %s\n",
                      r.label.c_str(), r.facts.goal.c_str(), LimitText(r.facts).c_str(),
                      StarsText(r.facts).c_str(), r.winRate * 100, interval.c_str(),
                      Attempts(r).c_str(), AttemptsRange(r).c_str(), NearText(r).c_str(),
                      r.reshufflesPerRun, LeftText(r).c_str(), StarsAmongWins(r).c_str());
        o << line;
        for (const std::string& w : r.warnings)
            o << "    warning: " << w << "\n";
        // Counts levels with a warning, not warnings: a level with three of them adds 1.
        warned += r.warnings.empty() ? 0 : 1;
    }
    o << levels.size() << (levels.size() == 1 ? " level, " : " levels, ") << warned
      << " with warnings\n";
    return o.str();
}

std::string ReportHtml(const std::vector<LevelReport>& levels, const std::string& title,
                       const std::string& curveSvg) {
    // Counted ahead of the rows because the summary line stands above the table.
    int warned = 0;
    for (const LevelReport& r : levels)
        warned += r.warnings.empty() ? 0 : 1;
    std::ostringstream o;
    o << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>" << Html(title)
      << "</title>\n<style>\n"
         "body{font-family:sans-serif;margin:24px;color:#222;background:#fff}\n"
         "h1{font-size:20px;margin:0 0 4px}\n"
         "p.sum{margin:0 0 16px;color:#555}\n"
         ".curve{overflow-x:auto;margin-bottom:16px}\n"
         "table{border-collapse:collapse;font-size:13px}\n"
         "th,td{border-bottom:1px solid #ddd;padding:4px 8px;text-align:right;vertical-align:top;"
         "white-space:nowrap}\n"
         "td.w{white-space:normal;min-width:320px}\n"
         "dl{font-size:13px;margin:0 0 16px}dt{font-weight:bold;color:#a04000}dd{margin:0 0 6px "
         "16px}\n"
         "th{background:#f3f3f3;position:sticky;top:0}\n"
         "td.l,th.l{text-align:left}\n"
         "tr.warn{background:#fff6e5}\n"
         "ul{margin:0;padding-left:16px;text-align:left;color:#a04000}\n"
         "</style></head><body>\n";
    o << "<h1>" << Html(title) << "</h1>\n<p class=\"sum\">" << levels.size()
      << (levels.size() == 1 ? " level, " : " levels, ") << warned
      << " with warnings. Tries to pass: 1 / win rate (a player's expected attempts to a first "
         "win). Near misses: lost runs that got within 10% of their goal (a score level's goal "
         "is its first star); the bars show all lost runs from 0% (left) to 90% and more (right). "
         "Stars among wins: the share of won runs with one, two and three stars.</p>\n";
    // The picture goes in as markup, unescaped, so the caller must pass a complete SVG element or
    // nothing.
    if (!curveSvg.empty()) o << "<div class=\"curve\">" << curveSvg << "</div>\n";
    // The levels each kind of warning points at, linked to their rows: the page's to-do list.
    std::vector<std::pair<std::string, std::vector<std::string>>> kinds;
    for (const LevelReport& r : levels)
        for (const std::string& w : r.warnings) {
            // The kind is the text before the first colon. Without a colon find gives npos, and
            // the whole warning is its own kind.
            const std::string kind = w.substr(0, w.find(':'));
            // A plain search through a vector keeps the kinds in the order they first turn up,
            // where a map would sort them.
            auto it = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const auto& k) { return k.first == kind; });
            if (it == kinds.end()) it = kinds.insert(kinds.end(), {kind, {}});
            it->second.push_back(r.label);
        }
    if (!kinds.empty()) {
        o << "<dl>";
        for (const auto& [kind, labels] : kinds) {
            o << "<dt>" << Html(kind) << " (" << labels.size() << ")</dt><dd>";
            // The link target must be spelt just as the row's id below, "level-" and the escaped
            // label, or the jump leads nowhere.
            for (size_t k = 0; k < labels.size(); ++k)
                o << (k ? ", " : "") << "<a href=\"#level-" << Html(labels[k]) << "\">"
                  << Html(labels[k]) << "</a>";
            o << "</dd>";
        }
        o << "</dl>\n";
    }
    // The headings stand in the order in which the loop below writes its cells; a column added to
    // one needs its place in the other.
    o << "<table id=\"levels\">\n<thead><tr><th class=\"l\">Level</th><th class=\"l\">Goal</th>"
         "<th>Limit</th><th>Stars</th><th>Band</th><th>Won</th><th>95%</th><th>Tries to pass "
         "(95%)</th><th>Near misses of lost</th><th>Lost runs by progress</th><th>Reshuffles a "
         "run</th><th>Left on wins (of limit)</th><th>Stars 1/2/3 among wins</th><th>Won "
         "score p10/p50/p90</th><th class=\"l\">Warnings</th></tr></thead>\n<tbody>\n";
    for (const LevelReport& r : levels) {
        // Label, goal and warnings are free text and pass through Html. The other cells come from
        // the helpers above, and ProgressBars must stay unescaped because it returns markup.
        o << "<tr class=\"" << (r.warnings.empty() ? "ok" : "warn") << "\" id=\"level-"
          << Html(r.label) << "\"><td class=\"l\">" << Html(r.label) << "</td><td class=\"l\">"
          << Html(r.facts.goal) << "</td><td>" << LimitText(r.facts) << "</td><td>"
          << StarsText(r.facts) << "</td><td>"
          << (r.band ? Format("%.0f", r.band->lo * 100) + "-" + Format("%.0f%%", r.band->hi * 100)
                     : "-")
          << "</td><td>" << Format("%.1f%%", r.winRate * 100) << " of " << r.runs << "</td><td>"
          << Format("%.1f", r.interval.first * 100) << "-"
          << Format("%.1f", r.interval.second * 100) << "</td><td>" << Attempts(r) << " ("
          << AttemptsRange(r) << ")</td><td>" << NearText(r) << "</td><td>" << ProgressBars(r)
          << "</td><td>" << Format("%.2f", r.reshufflesPerRun) << "</td><td>" << LeftText(r)
          << "</td><td>" << StarsAmongWins(r) << "</td><td>"
          << (r.wins > 0 ? std::to_string(r.wonScores.p10) + "/" + std::to_string(r.wonScores.p50) +
                               "/" + std::to_string(r.wonScores.p90)
                         : "-")
          << "</td><td class=\"l w\">";
        if (!r.warnings.empty()) {
            o << "<ul>";
            for (const std::string& w : r.warnings)
                o << "<li>" << Html(w) << "</li>";
            o << "</ul>";
        }
        o << "</td></tr>\n";
    }
    o << "</tbody></table>\n</body></html>\n";
    return o.str();
}

}  // namespace vo::sim
