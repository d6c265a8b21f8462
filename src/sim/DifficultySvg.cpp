/*
 * Draws the measured levels as one SVG text, with a column per level in the order given. The
 * layout is worked out first, and small functions then map a level's index, a win rate or a count
 * of moves left to coordinates that the later parts share. SVG paints later elements over earlier
 * ones, so the order of output is the order of layers: grid, difficulty bands, interval area,
 * curves and points. The strip of run endings and the level labels follow below the plot.
 */
#include "sim/DifficultySvg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace vo::sim {

namespace {

// Margins and heights in SVG units. The rate scale runs from y = 50 at 100% down to y = 350 at 0%,
// and the strip takes y = 390 to 450.
constexpr double kLeft = 70, kRight = 70, kTop = 50, kPlot = 300, kGap = 40, kStrip = 60;
constexpr double kBottom = 60;

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// Titles and labels go into the markup as text, where a bare < or & would break the document.
// Going character by character, an & that this function adds is not escaped again.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string DifficultySvg(const std::vector<LevelStats>& levels, const std::string& title,
                          const BandSet* bands) {
    const size_t n = levels.size();
    // Columns share 900 units within limits: 30 levels get 30 each, 10 levels stop at 60, and 100
    // levels stop at 12, which makes the picture wider instead (1340 with margins).
    const double step = n > 0 ? std::clamp(900.0 / static_cast<double>(n), 12.0, 60.0) : 60;
    const double width = kLeft + kRight + step * static_cast<double>(std::max<size_t>(n, 1));
    const double stripTop = kTop + kPlot + kGap;
    const double height = stripTop + kStrip + kBottom;
    // Starting from 1 and rounding up to a multiple of 5 keeps the scale at 5 or more, so yLeft
    // never divides by zero. A largest mean of 12.3 gives a scale to 15.
    double maxLeft = 1;
    for (const LevelStats& s : levels)
        maxLeft = std::max(maxLeft, s.MovesLeftOnWins().mean);
    maxLeft = std::ceil(maxLeft / 5) * 5;
    // The middle of the column: with a step of 30, level 0 is at 85 and level 1 at 115.
    auto x = [&](size_t i) { return kLeft + step * (static_cast<double>(i) + 0.5); };
    // SVG's y grows downwards, hence 1 - r: a rate of 0.5 lands at 200.
    auto yRate = [&](double r) { return kTop + kPlot * (1 - r); };
    auto yLeft = [&](double v) { return kTop + kPlot * (1 - v / maxLeft); };

    std::ostringstream o;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(width) << "\" height=\""
      << Num(height) << "\" viewBox=\"0 0 " << Num(width) << " " << Num(height)
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    o << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    o << "<text x=\"" << Num(kLeft) << "\" y=\"28\" font-size=\"16\" font-weight=\"bold\">"
      << Escape(title) << "</text>\n";
    // Grid and the two scales.
    for (int k = 0; k <= 4; ++k) {
        // One grid line serves both scales. With maxLeft 15, the line for 25% reads 3.8 on the
        // right.
        const double r = k / 4.0, y = yRate(r);
        o << "<line x1=\"" << Num(kLeft) << "\" y1=\"" << Num(y) << "\" x2=\""
          << Num(width - kRight) << "\" y2=\"" << Num(y) << "\" stroke=\"#dddddd\"/>\n";
        o << "<text x=\"" << Num(kLeft - 8) << "\" y=\"" << Num(y + 4)
          << "\" text-anchor=\"end\" fill=\"#1f5fbf\">" << k * 25 << "%</text>\n";
        o << "<text x=\"" << Num(width - kRight + 8) << "\" y=\"" << Num(y + 4)
          << "\" fill=\"#c0501f\">" << Num(maxLeft * r) << "</text>\n";
    }
    o << "<text x=\"16\" y=\"" << Num(kTop + kPlot / 2)
      << "\" fill=\"#1f5fbf\" transform=\"rotate(-90 16 " << Num(kTop + kPlot / 2)
      << ")\" text-anchor=\"middle\">win rate (95% band)</text>\n";
    o << "<text x=\"" << Num(width - 14) << "\" y=\"" << Num(kTop + kPlot / 2)
      << "\" fill=\"#c0501f\" transform=\"rotate(90 " << Num(width - 14) << " "
      << Num(kTop + kPlot / 2) << ")\" text-anchor=\"middle\">mean moves left on wins</text>\n";

    // Each level's band behind everything it is judged by.
    bool anyBand = false;
    // Without bands the loop does not run, and a level that Find does not know gets no rectangle.
    for (size_t i = 0; bands && i < n; ++i)
        if (const Band* b = bands->Find(levels[i].label)) {
            anyBand = true;
            // The upper limit gives the smaller y, so the rectangle starts at `hi`. The clamp only
            // keeps the drawing inside the plot; the test for inside or outside uses the band's
            // limits as given.
            const double top = yRate(std::clamp(b->hi, 0.0, 1.0));
            const double bottom = yRate(std::clamp(b->lo, 0.0, 1.0));
            const bool in = InsideBand(levels[i].WinRate(), b->lo, b->hi);
            o << "<rect x=\"" << Num(x(i) - step * 0.45) << "\" y=\"" << Num(top) << "\" width=\""
              << Num(step * 0.9) << "\" height=\"" << Num(bottom - top) << "\" fill=\""
              << (in ? "#3a9a4a" : "#d03030") << "\" fill-opacity=\"0.22\""
              << " stroke=\"" << (in ? "#3a9a4a" : "#d03030") << "\" stroke-width=\"0.8\">"
              << "<title>level " << Escape(levels[i].label) << ": band " << Num(b->lo * 100) << "-"
              << Num(b->hi * 100) << "%" << (in ? "" : ", measured outside") << "</title></rect>\n";
        }
    if (anyBand)
        o << "<text x=\"" << Num(width - kRight) << "\" y=\"" << Num(kTop - 8)
          << "\" text-anchor=\"end\"><tspan fill=\"#3a9a4a\">&#9632; band</tspan> "
          << "<tspan fill=\"#d03030\">&#9632; measured outside its band</tspan></text>\n";

    if (n > 0) {
        // The interval band, then the two curves.
        std::string band, rate, left;
        // The outline runs along the upper interval ends from left to right, then back along the
        // lower ends, and the Z in the path closes it.
        for (size_t i = 0; i < n; ++i)
            band += (i ? " L" : "M") + Num(x(i)) + " " + Num(yRate(levels[i].WinInterval().second));
        // Counts down to 0 with an unsigned index: the test comes before the decrement, so the
        // body sees n - 1 to 0.
        for (size_t i = n; i-- > 0;)
            band += " L" + Num(x(i)) + " " + Num(yRate(levels[i].WinInterval().first));
        for (size_t i = 0; i < n; ++i) {
            rate += (i ? " L" : "M") + Num(x(i)) + " " + Num(yRate(levels[i].WinRate()));
            left +=
                (i ? " L" : "M") + Num(x(i)) + " " + Num(yLeft(levels[i].MovesLeftOnWins().mean));
        }
        o << "<path d=\"" << band
          << " Z\" fill=\"#1f5fbf\" fill-opacity=\"0.18\" stroke=\"none\"/>\n";
        o << "<path d=\"" << rate << "\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"2\"/>\n";
        o << "<path d=\"" << left
          << "\" fill=\"none\" stroke=\"#c0501f\" stroke-width=\"2\" stroke-dasharray=\"6 4\"/>\n";
        // With a single level the curves are one move command and draw nothing, so this point is
        // what shows the rate.
        for (size_t i = 0; i < n; ++i)
            o << "<circle cx=\"" << Num(x(i)) << "\" cy=\"" << Num(yRate(levels[i].WinRate()))
              << "\" r=\"3\" fill=\"#1f5fbf\"><title>level " << Escape(levels[i].label) << ": "
              << Num(levels[i].WinRate() * 100) << "% won</title></circle>\n";
    }

    // How the runs ended: one column per level, lost runs at the bottom, then won with 1 to 3
    // stars. A lost run's score may pass a star's threshold, but the player gets no stars for it.
    const char* colours[4] = {"#e0e0e0", "#f3d98b", "#e8b339", "#b8860b"};
    o << "<text x=\"" << Num(kLeft) << "\" y=\"" << Num(stripTop - 8) << "\">runs: "
      << "<tspan fill=\"#999999\">lost</tspan>, won with <tspan fill=\"#d6b44e\">1</tspan> "
      << "<tspan fill=\"#c89420\">2</tspan> <tspan fill=\"#b8860b\">3</tspan> stars</text>\n";
    for (size_t i = 0; i < n; ++i) {
        const std::array<int, 4> st = levels[i].EndsInStars();
        // At least 1, so a level without runs divides zero counts by 1 and gets an empty column.
        const double runs = std::max(1, levels[i].Runs());
        // Starts at the foot of the strip and moves up by each part's height. With 8 of 20 runs
        // lost, that part is 24 high and reaches from 450 up to 426.
        double y = stripTop + kStrip;
        for (int k = 0; k < 4; ++k) {
            const double h = kStrip * st[static_cast<size_t>(k)] / runs;
            y -= h;
            if (h > 0)
                o << "<rect x=\"" << Num(x(i) - step * 0.4) << "\" y=\"" << Num(y) << "\" width=\""
                  << Num(step * 0.8) << "\" height=\"" << Num(h) << "\" fill=\"" << colours[k]
                  << "\"/>\n";
        }
    }
    // Level labels along the bottom, thinned out when they would crowd.
    const size_t every = step >= 24 ? 1 : step >= 12 ? 5 : 10;
    for (size_t i = 0; i < n; ++i)
        if (i % every == 0 || i + 1 == n)
            o << "<text x=\"" << Num(x(i)) << "\" y=\"" << Num(stripTop + kStrip + 18)
              << "\" text-anchor=\"middle\">" << Escape(levels[i].label) << "</text>\n";
    o << "<text x=\"" << Num(kLeft + (width - kLeft - kRight) / 2) << "\" y=\"" << Num(height - 14)
      << "\" text-anchor=\"middle\">level</text>\n";
    o << "</svg>\n";
    return o.str();
}

}  // namespace vo::sim
