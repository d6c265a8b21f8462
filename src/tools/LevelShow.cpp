/*
 * Turns a level file into a page of text: goal, limit, colours and stars first, then the built
 * board as a grid of characters, a legend and the findings of the check. Each square is reduced to
 * one character and a layer count, and both the totals and the grids are read from that reduction,
 * so they agree on what a square is. The goal part needs only a loaded level, while the board part
 * reads portal links and exit arrows that the build puts in place. The order is therefore check,
 * load, describe, build, draw.
 */
#include "tools/LevelShow.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "board/Belts.h"
#include "board/Square.h"
#include "platform/PrintableText.h"
#include "play/LevelManager.h"
#include "tools/HeadlessLevel.h"
#include "tools/LevelCheck.h"
#include "tools/LevelFiles.h"

namespace vo::tools {

namespace {

// What the totals and grids know of a square. A blank kind is reserved for holes and a question
// mark for what is not recognised; the layers leave out the obstacle standing on them.
struct Drawn {
    char kind = ' ';
    int layers = 0;
};

// Works from the square's type and the height of its block stack. On a cover-layer square the
// whole stack is layers; under an obstacle the top entry is the obstacle itself, so one is taken
// off.
Drawn DrawSquare(const Square* s) {
    if (!s) return {'?', 0};
    const int stack = static_cast<int>(s->block.size());
    auto obstacle = [&](char c) {
        // Upper case says that layers lie underneath. A solid block with a stack of 3 gives S with
        // 2 layers, a stack of 1 gives s with none; max keeps an empty stack from yielding -1.
        const int layers = std::max(0, stack - 1);
        return Drawn{layers > 0 ? static_cast<char>(c - 'a' + 'A') : c, layers};
    };
    switch (s->type) {
        case SquareTypes::NONE:
            return {' ', 0};
        case SquareTypes::EMPTY:
            // There is room for one character, and a belt wins over jam, so jam on a belt square
            // shows only in the separate jam grid.
            return {s->belt != BeltDir::None ? BeltArrow(s->belt) : (s->HasJam() ? 'j' : '.'), 0};
        case SquareTypes::BLOCK:
            // Only the digit stops at 9. The layer count keeps the true height, so the total under
            // the board stays exact.
            return {static_cast<char>('0' + std::clamp(stack, 0, 9)), stack};
        case SquareTypes::WIREBLOCK:
            return obstacle('c');
        case SquareTypes::SOLIDBLOCK:
            return obstacle('s');
        case SquareTypes::UNDESTROYABLE:
            return obstacle('u');
        case SquareTypes::THRIVING:
            return obstacle('t');
        case SquareTypes::CRATE:
            return obstacle('k');
        default:
            return {'?', 0};
    }
}

// The exit arrow a last-row square puts out when it starts, on an ingredient level.
bool HasIngredientExit(const LevelManager& lm, int col) {
    const Square* s = lm.GetSquare(col, lm.maxRows - 1, false);
    // The arrow is looked up by its object name, so nothing is found before the squares have
    // started, and renaming that object would make the exits vanish from the drawing.
    return s && s->gameObject()->transform.Find("arrow_ingredients(Clone)");
}

// The line under the board that marks the exits, or "" when there is none.
std::string ExitLine(const LevelManager& lm) {
    // Five blanks match the row label in Grid, then each column takes two characters: the mark of
    // column 3 sits at offset 11.
    std::string line = "     ";
    bool any = false;
    for (int c = 0; c < lm.maxCols; ++c) {
        const bool exit = HasIngredientExit(lm, c);
        any = any || exit;
        line += exit ? "v " : "  ";
    }
    if (!any) return {};
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

std::string ColumnHeader(int cols) {
    std::string s = "     ";
    // Only the last digit is printed, to keep to two characters a column: column 10 shows as 0.
    for (int c = 0; c < cols; ++c)
        s += std::to_string(c % 10) + (c + 1 < cols ? " " : "");
    return s + "\n";
}

// What a grid shows of each square: its kind and obstacle, how many cover layers it has (under
// obstacles too), or where the jam lies (under obstacles too: "j", "." without).
enum class GridOf { Kinds, Layers, Jam };

std::string Grid(const LevelManager& lm, GridOf what) {
    std::string s = ColumnHeader(lm.maxCols);
    for (int r = 0; r < lm.maxRows; ++r) {
        // The label is five characters wide, like the start of the header: three blanks, 7 and a
        // blank, or two blanks, 12 and a blank.
        std::string line = (r < 10 ? "   " : "  ") + std::to_string(r) + " ";
        for (int c = 0; c < lm.maxCols; ++c) {
            const Square* sq = lm.GetSquare(c, r, false);
            const Drawn d = DrawSquare(sq);
            char ch = d.kind;
            // Holes stay blank in the layer and jam grids too, so the outline of the board can be
            // read in each of them.
            if (what == GridOf::Layers && ch != ' ')
                ch = d.layers > 0 ? static_cast<char>('0' + std::min(d.layers, 9)) : '.';
            if (what == GridOf::Jam && ch != ' ') ch = sq->HasJam() ? 'j' : '.';
            line += ch;
            line += ' ';
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        s += line + "\n";
    }
    return s;
}

std::string Plural(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The portal pairs as the game links them, entry to exit, and the ends it leaves unlinked.
std::string PortalLines(const LevelManager& lm) {
    std::string out;
    const auto at = [](const Square* s) {
        return "(" + std::to_string(s->col) + ", " + std::to_string(s->row) + ")";
    };
    // Held back until the scan ends, so that loose ends are listed after the working pairs.
    std::vector<const Square*> unlinked;
    for (int r = 0; r < lm.maxRows; ++r)
        for (int c = 0; c < lm.maxCols; ++c) {
            const Square* s = lm.GetSquare(c, r, false);
            if (!s || s->IsNone() || s->portal == PortalEnd::NONE) continue;
            // A linked exit prints nothing, because its pair is reported once, from the entry's
            // side. Pair numbers are stored from 0 and shown from 1.
            if (!s->portalPartner)
                unlinked.push_back(s);
            else if (s->portal == PortalEnd::ENTRY)
                out += "          pair " + std::to_string(s->portalPair + 1) + ": entry " + at(s) +
                       " -> exit " + at(s->portalPartner.Get()) + "\n";
        }
    for (const Square* s : unlinked)
        out += std::string("          ") + (s->portal == PortalEnd::ENTRY ? "entry " : "exit ") +
               at(s) + " leads nowhere (see velvet-levels check)\n";
    return out.empty() ? "" : "portals:\n" + out;
}

}  // namespace

std::string DrawBoard(const LevelManager& lm) {
    if (lm.maxCols <= 0 || lm.maxRows <= 0) return "(no squares)\n";
    int squares = 0, holes = 0, layers = 0, onLayers = 0;
    int counts[5] = {0, 0, 0, 0, 0};  // cages, solid, undestroyable, thriving, crates
    int jam = 0, jamUnder = 0;
    int belts = 0;
    for (int r = 0; r < lm.maxRows; ++r)
        for (int c = 0; c < lm.maxCols; ++c) {
            const Drawn d = DrawSquare(lm.GetSquare(c, r, false));
            if (d.kind == ' ') {
                ++holes;
                continue;
            }
            ++squares;
            layers += d.layers;
            if (const Square* sq = lm.GetSquare(c, r, false); sq->HasJam()) {
                ++jam;
                if (d.kind != 'j') ++jamUnder;
            }
            if (const Square* sq = lm.GetSquare(c, r, false); sq && sq->belt != BeltDir::None)
                ++belts;
            const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(d.kind)));
            // The letters stand in the same order as counts and names, so a new obstacle needs a
            // place in all three and a higher loop bound. Comparing in lower case lets s and S
            // count as one obstacle; a kind that differs from its lower case stands on layers.
            const char* kinds = "csutk";
            for (int k = 0; k < 5; ++k)
                if (lower == kinds[k]) {
                    ++counts[k];
                    if (d.kind != lower) ++onLayers;
                }
        }

    std::string s = "board:    " + std::to_string(lm.maxCols) + " x " + std::to_string(lm.maxRows) +
                    ", " + Plural(squares, "square", "squares") + ", " +
                    Plural(holes, "hole", "holes") + ", " +
                    Plural(layers, "cover layer", "cover layers");
    const char* names[5][2] = {{"cage", "cages"},
                               {"solid block", "solid blocks"},
                               {"undestroyable block", "undestroyable blocks"},
                               {"thriving block", "thriving blocks"},
                               {"crate", "crates"}};
    for (int k = 0; k < 5; ++k)
        if (counts[k] > 0) s += ", " + Plural(counts[k], names[k][0], names[k][1]);
    if (jam > 0) s += ", " + Plural(jam, "jam square", "jam squares");
    if (belts > 0) s += ", " + Plural(belts, "belt", "belts");
    // Taken once, because the text goes under the grid and also decides whether the legend
    // explains the v, which a level with belts can use for a downward belt as well.
    const std::string exits = ExitLine(lm);
    s += "\n\n" + Grid(lm, GridOf::Kinds) + exits;
    s += PortalLines(lm);
    // Each extra grid is printed only when the first one hides something that it would show.
    if (onLayers > 0) s += "\ncover layers (under obstacles too):\n" + Grid(lm, GridOf::Layers);
    if (jamUnder > 0) s += "\njam (under obstacles too):\n" + Grid(lm, GridOf::Jam);
    s += "\nlegend:   .  plain square      (blank) hole\n"
         "          1  one cover layer   2  two cover layers\n"
         "          c  cage              s  solid block\n"
         "          u  undestroyable     t  thriving block\n"
         "          C S U T  the same obstacle standing on cover layers\n";
    if (counts[4] > 0) s += "          k  crate (three hits)   K  a crate on cover layers\n";
    if (jam > 0) s += "          j  jam under the fruit\n";
    if (belts > 0) s += "          > v < ^  a conveyor belt running that way\n";
    if (!exits.empty()) s += "          v  exit for ingredients\n";
    return s;
}

std::string DescribeLevel(const LevelManager& lm) {
    std::string goal;
    // Joins the slots that ask for something: counts 30 and 20 with items 1 and 4 give "30 x fruit
    // 1 and 20 x fruit 4". The item list is a generic parameter, so one lambda serves fruits and
    // ingredients; its elements need only convert to int.
    auto slots = [&](const char* noun, auto what) {
        std::string out;
        for (size_t i = 0; i < 2; ++i) {
            if (lm.ingrCountTarget[i] <= 0) continue;
            if (!out.empty()) out += " and ";
            out += std::to_string(lm.ingrCountTarget[i]) + " x " + noun + " " +
                   std::to_string(static_cast<int>(what[i]));
        }
        return out.empty() ? std::string("nothing") : out;
    };
    switch (lm.target) {
        case Target::SCORE:
            goal = "score: reach " + std::to_string(lm.star1) + " points";
            break;
        case Target::COLLECT:
            goal = "collect " + slots("fruit", lm.collectItems);
            break;
        case Target::INGREDIENT:
            goal = "bring down " + slots("ingredient", lm.ingrTarget);
            break;
        case Target::BLOCKS:
            goal = "clear every cover layer";
            break;
        default:
            goal = "unknown goal " + std::to_string(static_cast<int>(lm.target));
            break;
    }
    std::string limit = std::to_string(lm.Limit);
    switch (lm.limitType) {
        case LIMIT::MOVES:
            limit += lm.Limit == 1 ? " move" : " moves";
            break;
        case LIMIT::TIME:
            limit += lm.Limit == 1 ? " second" : " seconds";
            break;
        default:
            limit += " (unknown limit kind " + std::to_string(static_cast<int>(lm.limitType)) + ")";
            break;
    }
    return "goal:     " + goal + "\nlimit:    " + limit +
           "\ncolours:  " + std::to_string(lm.colorLimit) +
           "\nstars:    " + std::to_string(lm.star1) + " / " + std::to_string(lm.star2) + " / " +
           std::to_string(lm.star3) + "\n";
}

int RunShow(const std::string& path, std::ostream& out) {
    const LevelFileText file = ReadLevelFile(path);
    if (!file.problem.empty()) {
        out << FormatFinding(path, {0, false, file.problem}) << '\n';
        return 1;
    }
    // The check decides whether there is anything to draw. A text that does not load prints its
    // findings and ends the command here.
    const CheckResult check = CheckLevelText(file.text);
    if (!check.loaded) {
        for (const Finding& f : check.findings)
            out << FormatFinding(path, f) << '\n';
        return 1;
    }
    // The same text is loaded again into a level of its own, which has to stay alive as long as lm
    // refers into it. The result is dropped because the check has just seen this text load.
    HeadlessLevel level;
    (void)level.Load(file.text);
    const LevelManager& lm = level.level();
    const int number = LevelNumberOf(path);
    out << (number > 0 ? "level " + std::to_string(number) + " " : std::string()) << "("
        << Printable(path) << ")\n"
        << DescribeLevel(lm);
    level.Build();  // the loader keeps a board within a few dozen squares a side
    out << DrawBoard(lm);
    // Findings on a level that did load follow the board and leave the exit code at 0.
    if (!check.findings.empty()) out << '\n';
    for (const Finding& f : check.findings)
        out << FormatFinding(path, f) << '\n';
    return 0;
}

}  // namespace vo::tools
