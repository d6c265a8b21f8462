#include "tools/LevelGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "board/StarSpacing.h"
#include "platform/Text.h"
#include "tools/LevelWarnings.h"

namespace vo::tools {

namespace {

// The board may hold at most this share of blocks that stop falling items.
constexpr double kMostBlockers = 0.3;
// Bounds the search, so settings that no board can meet end in an empty result instead of an
// endless loop.
constexpr int kAttempts = 200;

// A small generator of our own: the same seed draws the same numbers with any standard library.
class Draw {
  public:
    explicit Draw(uint64_t seed) : s_(seed) {}
    // One step of SplitMix64: the state moves on by a constant and a scrambled copy is returned.
    // Unsigned 64-bit arithmetic wraps by definition, so the numbers do not depend on the
    // platform.
    uint64_t Next() {
        uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The result lies in 0 to n - 1. For n of 1 or less nothing is drawn and the state stays put,
    // so the range asked for also affects which numbers later calls get.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }  // both included
    // Keeps the top 53 bits and divides by 2 to the 53rd, which a double holds exactly; the result
    // is at least 0 and below 1.
    double Real() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

  private:
    uint64_t s_;
};

// Cell digits as the level file writes them.
constexpr int kHole = 0, kPlain = 1, kLayer = 2, kJam = 3, kLayer2 = 5;
constexpr int kNone = 0, kCage = 3, kSolid = 4, kUndestroyable = 6, kThriving = 7, kCrate = 8;
// A belt is a square of its own (first digit), a portal end a mark on one (second digit).
constexpr int kRight = 6, kDown = 7, kLeft = 8, kUp = 9;
constexpr int kEntry = 1, kExit = 2;

// The two digits of a square are independent: an obstacle may stand on a plain square or on
// layers. On a hole the obstacle means nothing, and the readers below test for a hole first.
struct Cell {
    int block = kPlain;
    int obstacle = kNone;
};

class Board {
  public:
    Board(int cols, int rows, bool mirrored)
        : cols_(cols), rows_(rows), mirrored_(mirrored), cells_(static_cast<size_t>(cols * rows)) {}

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    Cell& At(int c, int r) { return cells_[static_cast<size_t>(r * cols_ + c)]; }
    const Cell& At(int c, int r) const { return cells_[static_cast<size_t>(r * cols_ + c)]; }
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }
    bool Hole(int c, int r) const { return At(c, r).block == kHole; }
    bool Blocker(int c, int r) const {
        const int o = At(c, r).obstacle;
        return !Hole(c, r) && (o == kSolid || o == kUndestroyable || o == kThriving || o == kCrate);
    }
    // A square an item can stand on.
    bool Open(int c, int r) const { return Inside(c, r) && !Hole(c, r) && !Blocker(c, r); }
    // The column whose square mirrors this one's; on a board without a mirror, its own.
    int Mirror(int c) const { return mirrored_ ? cols_ - 1 - c : c; }

    int Squares() const {
        int n = 0;
        for (const Cell& cell : cells_)
            n += cell.block != kHole ? 1 : 0;
        return n;
    }
    int OpenSquares() const {
        int n = 0;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c)
                n += Open(c, r) ? 1 : 0;
        return n;
    }
    int Layers() const {
        int n = 0;
        for (const Cell& cell : cells_)
            n += cell.block == kLayer ? 1 : cell.block == kLayer2 ? 2 : 0;
        return n;
    }
    int Jam() const {
        int n = 0;
        for (const Cell& cell : cells_)
            n += cell.block == kJam ? 1 : 0;
        return n;
    }
    int Count(int obstacle) const {
        int n = 0;
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c)
                n += !Hole(c, r) && At(c, r).obstacle == obstacle ? 1 : 0;
        return n;
    }

    // The promises of the header, plus a last row an ingredient can leave through.
    bool Sound(bool ingredientExit) const {
        // Besides ruling out boards too small for a line, this ensures that Connected finds an
        // open square to start from.
        if (OpenSquares() < 3) return false;
        return Connected() && InLines() && Fed() && (!ingredientExit || BottomOpen());
    }

    // Each square becomes two digits, block then obstacle: a plain square with a cage is "13". A
    // hole is written "00" even when an obstacle value is left in its cell.
    std::string Rows() const {
        std::string out;
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                if (c > 0) out += ' ';
                out += static_cast<char>('0' + At(c, r).block);
                out += static_cast<char>('0' + (Hole(c, r) ? 0 : At(c, r).obstacle));
            }
            out += '\n';
        }
        return out;
    }

  private:
    // Every square, blocks included, reaches every other one through side neighbours.
    bool Connected() const {
        std::vector<char> seen(cells_.size(), 0);
        std::vector<std::pair<int, int>> stack;
        // The fill starts on an open square but then walks through blocks as well, since only
        // holes and edges stop it. That is why the total is compared with Squares() and not with
        // OpenSquares().
        for (int r = 0; r < rows_ && stack.empty(); ++r)
            for (int c = 0; c < cols_ && stack.empty(); ++c)
                if (Open(c, r)) stack.push_back({c, r});
        int reached = 0;
        while (!stack.empty()) {
            const auto [c, r] = stack.back();
            stack.pop_back();
            // Neighbours are pushed unchecked, so this line filters them; Inside must come first
            // because the other tests index the cells. A square pushed by several neighbours is
            // counted only on its first visit.
            if (!Inside(c, r) || Hole(c, r) || seen[static_cast<size_t>(r * cols_ + c)]) continue;
            seen[static_cast<size_t>(r * cols_ + c)] = 1;
            ++reached;
            stack.insert(stack.end(), {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}});
        }
        return reached == Squares();
    }

    // Counts the open squares next to this one in one direction, without the square itself. The
    // loop needs no bounds test of its own, as Open is false off the board.
    int Run(int c, int r, int dc, int dr) const {
        int n = 0;
        for (int k = 1; Open(c + k * dc, r + k * dr); ++k)
            ++n;
        return n;
    }
    // Row and column are judged separately. One open neighbour on each side gives 1 + 1 + 1 = 3
    // and passes; one to the right and one below gives 2 and 2 and fails, because a bend is no
    // line.
    bool InLines() const {
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c)
                if (Open(c, r) && 1 + Run(c, r, 1, 0) + Run(c, r, -1, 0) < 3 &&
                    1 + Run(c, r, 0, 1) + Run(c, r, 0, -1) < 3)
                    return false;
        return true;
    }

    // As the refill and the diagonal slides bring items, with every block taken as lasting: a
    // square with no block above it in its column is filled from the top; one below a block gets
    // items from the square above it or slid down from a diagonal neighbour that has them.
    bool Fed() const {
        std::vector<char> fed(cells_.size(), 0);
        auto isFed = [&](int c, int r) {
            return Inside(c, r) && fed[static_cast<size_t>(r * cols_ + c)] != 0;
        };
        // One pass from top to bottom is enough, because a square is fed only from rows above it.
        // Take a solid block at column 4, row 2: the square below it is blocked and the block
        // itself is never marked fed, but an open, fed square at column 3, row 2 lets items slide
        // in.
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < cols_; ++c) {
                if (!Open(c, r)) continue;
                bool blocked = false;
                int above = -1;  // the nearest square above that is not a hole
                // The scan goes to the top edge, since one block at any height cuts off the
                // column. Holes do not: `above` skips them, so a square under a hole can still
                // take items from the nearest square over it.
                for (int k = r - 1; k >= 0; --k) {
                    if (Blocker(c, k)) blocked = true;
                    if (above < 0 && !Hole(c, k)) above = k;
                }
                const bool ok = !blocked || (above >= 0 && isFed(c, above)) ||
                                (Open(c - 1, r - 1) && isFed(c - 1, r - 1)) ||
                                (Open(c + 1, r - 1) && isFed(c + 1, r - 1));
                if (!ok) return false;
                // Blocks are never marked, so a square right under one cannot count it as a source
                // and depends on its diagonals.
                fed[static_cast<size_t>(r * cols_ + c)] = 1;
            }
        return true;
    }

    bool BottomOpen() const {
        for (int c = 0; c < cols_; ++c)
            if (!Open(c, rows_ - 1)) return false;
        return true;
    }

    int cols_, rows_;
    bool mirrored_;
    std::vector<Cell> cells_;
};

// Holes in one of a few shapes of the family. An ingredient board keeps its last row whole.
void Outline(Board& b, Draw& d, OutlineFamily family, bool keepBottom) {
    const int last = keepBottom ? b.rows() - 2 : b.rows() - 1;
    const int cols = b.cols(), rows = b.rows();
    // On a mirrored family a hole takes its mirror square with it (Mirror is the column itself
    // on the others).
    auto hole = [&](int c, int r) {
        if (r < 0 || r > last || c < 0 || c >= cols) return;
        b.At(c, r).block = kHole;
        b.At(b.Mirror(c), r).block = kHole;
    };
    switch (family) {
        case OutlineFamily::Mirrored: {
            const int shape = d.Below(4);
            if (shape == 1) {  // corners cut off
                const int k = d.Between(1, 2);
                for (int r = 0; r < k; ++r)
                    for (int c = 0; c < k - r; ++c) {
                        hole(c, r);
                        hole(c, rows - 1 - r);
                    }
            } else if (shape == 2) {  // a few holes inside
                const int pairs = d.Between(1, 3);
                for (int i = 0; i < pairs; ++i)
                    hole(d.Between(0, (cols - 1) / 2), d.Between(1, rows - 2));
            } else if (shape == 3) {  // a notch in the top edge
                const int half = d.Between(0, 1), depth = d.Between(1, 2);
                const int mid = cols / 2;
                for (int r = 0; r < depth; ++r)
                    for (int c = mid - half - (cols % 2 == 0 ? 1 : 0); c <= mid; ++c)
                        hole(c, r);
            }
            break;
        }
        case OutlineFamily::Diagonal: {
            // Two opposite corners cut on the diagonal, the cut running one way or the other;
            // sometimes a short diagonal of holes inside as well.
            const int k = d.Between(2, 4), flip = d.Below(2);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < cols; ++c) {
                    const int x = flip ? cols - 1 - c : c;
                    if (x + r < k || (cols - 1 - x) + (rows - 1 - r) < k) hole(c, r);
                }
            if (d.Below(2) == 0)
                for (int i = 0; i < std::min(cols, rows) - 2 * k; ++i) {
                    const int x = k + i - 1, r = rows - 1 - k - i;
                    if (i % 2 == 0) hole(flip ? cols - 1 - x : x, r);
                }
            break;
        }
        case OutlineFamily::Ring: {
            // A hollow in the middle, two or three squares across, the board a ring round it.
            const int w = d.Between(1, 2) + (cols % 2), h = d.Between(2, 3);
            const int c0 = (cols - w) / 2, r0 = (rows - h) / 2 + d.Between(-1, 0);
            for (int r = r0; r < r0 + h; ++r)
                for (int c = c0; c < c0 + w; ++c)
                    hole(c, r);
            if (d.Below(2) == 0) {  // and its corners rounded off
                hole(0, 0);
                hole(0, rows - 1);
            }
            break;
        }
        case OutlineFamily::Islands: {
            // A row of holes across the board but for a bridge at each edge (or in the middle):
            // the upper island feeds the lower one by falls.
            const int r = rows / 2 - 1 + d.Below(3);
            const bool edges = d.Below(2) == 0;
            for (int c = 0; c <= (cols - 1) / 2; ++c) {
                const bool bridge = edges ? c == 0 : c == (cols - 1) / 2;
                if (!bridge) hole(c, r);
            }
            break;
        }
        case OutlineFamily::Stepped: {
            // The top edge steps down from one side to the other, a step every few columns, and
            // the bottom edge sometimes steps up to meet it.
            const int width = d.Between(2, 3), flip = d.Below(2), bottom = d.Below(2);
            for (int c = 0; c < cols; ++c) {
                const int x = flip ? cols - 1 - c : c;
                const int depth = std::min(rows / 3, x / width);
                for (int r = 0; r < depth; ++r)
                    hole(c, r);
                if (bottom) {
                    const int up = std::min(rows / 4, (cols - 1 - x) / (width + 1));
                    for (int r = 0; r < up; ++r)
                        hole(c, rows - 1 - r);
                }
            }
            break;
        }
        case OutlineFamily::Asymmetric: {
            // Two or three bites of irregular size out of the edges, anywhere.
            const int bites = d.Between(2, 3);
            for (int i = 0; i < bites; ++i) {
                const int side = d.Below(4);  // top, right, bottom, left
                const int len = d.Between(2, 3), deep = d.Between(1, 2);
                if (side == 0 || side == 2) {
                    const int c0 = d.Between(0, cols - len);
                    for (int c = c0; c < c0 + len; ++c)
                        for (int k = 0; k < deep - (c == c0 || c == c0 + len - 1 ? 1 : 0); ++k)
                            hole(c, side == 0 ? k : rows - 1 - k);
                    if (deep == 1)
                        for (int c = c0; c < c0 + len; ++c)
                            hole(c, side == 0 ? 0 : rows - 1);
                } else {
                    const int r0 = d.Between(0, rows - len);
                    for (int r = r0; r < r0 + len; ++r)
                        for (int k = 0; k < deep; ++k)
                            hole(side == 3 ? k : cols - 1 - k, r);
                }
            }
            break;
        }
        case OutlineFamily::Columns: {
            // Pillars of holes down from the top or up from the bottom, one or two on each half,
            // that cut the board into columns joined below or above them.
            const int pillars = cols >= 8 ? d.Between(1, 2) : 1;
            const bool fromTop = d.Below(2) == 0;
            const int len = d.Between(rows / 3, rows / 2);
            for (int i = 0; i < pillars; ++i) {
                const int c = 1 + 3 * i + (pillars == 1 ? d.Below(2) : 0);
                if (c >= (cols - 1) / 2 && cols % 2 == 1) continue;
                for (int k = 0; k < len; ++k)
                    hole(c, fromTop ? k : rows - 1 - k);
            }
            break;
        }
    }
}

// The squares of the left half (with the middle column; every square on a board without a
// mirror), shuffled, then ordered by a pattern:
// scattered, gathered in the middle, or in bands along the bottom.
std::vector<std::pair<int, int>> Places(const Board& b, Draw& d) {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.cols(); ++c)
            if (c <= b.Mirror(c) && !b.Hole(c, r)) out.push_back({c, r});
    for (size_t i = out.size(); i > 1; --i)
        std::swap(out[i - 1], out[static_cast<size_t>(d.Below(static_cast<int>(i)))]);
    const int pattern = d.Below(3);
    if (pattern == 0) return out;
    std::vector<double> key(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const auto [c, r] = out[i];
        const double dc = c - (b.cols() - 1) / 2.0, dr = r - (b.rows() - 1) / 2.0;
        key[i] = (pattern == 1 ? std::abs(dc) + std::abs(dr) : -r) + d.Real() * 2;
    }
    std::vector<size_t> order(out.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t x, size_t y) { return key[x] < key[y]; });
    std::vector<std::pair<int, int>> sorted;
    sorted.reserve(order.size());
    for (size_t i : order)
        sorted.push_back(out[i]);
    return sorted;
}

// Puts `want` squares of an obstacle (mirrored pairs count two) where the board stays sound.
void PlaceObstacle(Board& b, Draw& d, int obstacle, int want, bool exit) {
    // Each place is tried once, so `want` is a goal and not a promise. Fewer are placed when the
    // board would become unsound, and one more when a pair is added at want - 1: asking for 3 can
    // give 4.
    int placed = 0;
    for (const auto& [c, r] : Places(b, d)) {
        if (placed >= want) break;
        const int m = b.Mirror(c);
        // Looking at the left square is enough, since blocks and obstacles are always written to
        // both halves alike.
        if (b.At(c, r).obstacle != kNone) continue;
        // A lasting block above a layer would bury it.
        if ((obstacle == kUndestroyable || obstacle == kThriving) && b.At(c, r).block != kPlain)
            continue;
        // Sound reads the board as it stands, so the pair is placed first and taken back on
        // failure. Going back to kNone restores the old state, because occupied squares were
        // skipped above.
        b.At(c, r).obstacle = obstacle;
        b.At(m, r).obstacle = obstacle;
        if (b.Sound(exit)) {
            placed += c == m ? 1 : 2;
        } else {
            b.At(c, r).obstacle = kNone;
            b.At(m, r).obstacle = kNone;
        }
    }
}

// Needs no soundness test, as layers change neither holes nor blockers. Cages and solid blocks may
// end up on layers, but the two lasting kinds may not. Only plain squares are taken, so a later
// call never overwrites the layers of an earlier one.
void PlaceLayers(Board& b, Draw& d, int block, int want) {
    int placed = 0;
    for (const auto& [c, r] : Places(b, d)) {
        if (placed >= want) break;
        const int m = b.Mirror(c);
        const int o = b.At(c, r).obstacle;
        if (b.At(c, r).block != kPlain || o == kUndestroyable || o == kThriving) continue;
        b.At(c, r).block = block;
        b.At(m, r).block = block;
        placed += c == m ? 1 : 2;
    }
}

bool Bare(const Board& b, int c, int r) {
    return b.Inside(c, r) && b.At(c, r).block == kPlain && b.At(c, r).obstacle == kNone;
}

// Loops of six belts, two rows of three bare squares each, as near the middle as there is room:
// right along the top, down, left along the bottom and up, so every track is closed.
int PlaceBelts(Board& b, Draw& d, int want) {
    int placed = 0;
    for (int k = 0; k < want; ++k) {
        int best = -1, bc = 0, br = 0;
        for (int r = 0; r + 1 < b.rows(); ++r)
            for (int c = 0; c + 2 < b.cols(); ++c) {
                bool ok = true;
                for (int dr = 0; dr < 2 && ok; ++dr)
                    for (int dc = 0; dc < 3 && ok; ++dc)
                        ok = Bare(b, c + dc, r + dr);
                if (!ok) continue;
                const int far =
                    std::abs(2 * r + 1 - b.rows()) + std::abs(2 * c + 2 - b.cols()) + d.Below(3);
                if (best < 0 || far < best) {
                    best = far;
                    bc = c;
                    br = r;
                }
            }
        if (best < 0) break;
        const int loop[2][3] = {{kRight, kRight, kDown}, {kUp, kLeft, kLeft}};
        for (int dr = 0; dr < 2; ++dr)
            for (int dc = 0; dc < 3; ++dc)
                b.At(bc + dc, br + dr).block = loop[dr][dc];
        ++placed;
    }
    return placed;
}

// Portal pairs: the foot of one column (its lowest square) feeds the head of another (its
// highest), a column never used twice, so no chain can lead back into itself.
int PlacePortals(Board& b, Draw& d, int want) {
    std::vector<int> feet, heads;
    for (int c = 0; c < b.cols(); ++c) {
        int top = -1, bottom = -1;
        for (int r = 0; r < b.rows(); ++r)
            if (!b.Hole(c, r)) {
                if (top < 0) top = r;
                bottom = r;
            }
        if (bottom >= 0 && Bare(b, c, bottom)) feet.push_back(c);
        if (top >= 0 && Bare(b, c, top)) heads.push_back(c);
    }
    std::vector<char> used(static_cast<size_t>(b.cols()), 0);
    int placed = 0;
    for (int k = 0; k < want; ++k) {
        std::vector<int> from, to;
        for (int c : feet)
            if (!used[static_cast<size_t>(c)]) from.push_back(c);
        for (int c : heads)
            if (!used[static_cast<size_t>(c)]) to.push_back(c);
        if (from.empty() || to.empty()) break;
        const int f = from[static_cast<size_t>(d.Below(static_cast<int>(from.size())))];
        int t = -1;
        for (int i = 0; i < 8 && (t < 0 || t == f); ++i)
            t = to[static_cast<size_t>(d.Below(static_cast<int>(to.size())))];
        if (t == f) break;
        used[static_cast<size_t>(f)] = used[static_cast<size_t>(t)] = 1;
        for (int r = b.rows() - 1; r >= 0; --r)
            if (!b.Hole(f, r)) {
                b.At(f, r).obstacle = kEntry;
                break;
            }
        for (int r = 0; r < b.rows(); ++r)
            if (!b.Hole(t, r)) {
                b.At(t, r).obstacle = kExit;
                break;
            }
        ++placed;
    }
    return placed;
}

// A density of 0.2 on 81 squares gives 16.2, so 16. Small products round to 0 and place nothing.
int Share(double density, int squares) {
    return static_cast<int>(std::lround(density * squares));
}

// Rounds to the nearest multiple but never below one unit: 13.2 with unit 5 gives 15, and 1 gives
// 5 instead of 0.
int RoundTo(double v, int unit) {
    return std::max(unit, static_cast<int>(std::lround(v / unit)) * unit);
}

std::optional<double> Density(std::string_view s) {
    const NumberResult<double> v = ReadNumber(s, 0.0, 1.0);
    if (!v) return std::nullopt;
    return v.value;
}

}  // namespace

std::string_view OutlineName(OutlineFamily family) {
    return kOutlineNames[static_cast<size_t>(family)];
}

std::optional<OutlineFamily> ParseOutline(std::string_view name) {
    for (size_t i = 0; i < kOutlineNames.size(); ++i)
        if (kOutlineNames[i] == name) return static_cast<OutlineFamily>(i);
    return std::nullopt;
}

bool MirroredFamily(OutlineFamily family) {
    return family != OutlineFamily::Diagonal && family != OutlineFamily::Stepped &&
           family != OutlineFamily::Asymmetric;
}

std::optional<ObstacleMix> ParseObstacles(std::string_view list, std::string& error) {
    ObstacleMix mix;
    std::vector<std::string> seen;
    for (bool more = !list.empty(); more;) {
        const size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        more = comma != std::string_view::npos;
        if (more) list.remove_prefix(comma + 1);
        const size_t colon = item.find(':');
        const std::string name(item.substr(0, colon));
        double* slot = name == "layer"           ? &mix.layer
                       : name == "layer2"        ? &mix.layer2
                       : name == "cage"          ? &mix.cage
                       : name == "solid"         ? &mix.solid
                       : name == "undestroyable" ? &mix.undestroyable
                       : name == "thriving"      ? &mix.thriving
                       : name == "crate"         ? &mix.crate
                       : name == "jam"           ? &mix.jam
                                                 : nullptr;
        if (!slot) {
            error = "unknown obstacle \"" + name +
                    "\": use layer, layer2, cage, solid, undestroyable, thriving, crate or jam";
            return std::nullopt;
        }
        const std::optional<double> v =
            colon == std::string_view::npos ? std::nullopt : Density(item.substr(colon + 1));
        if (!v) {
            error = '"';
            error.append(item).append("\" needs a density from 0 to 1, as in ").append(name);
            error += ":0.2";
            return std::nullopt;
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            error = name + " is named twice";
            return std::nullopt;
        }
        seen.push_back(name);
        *slot = *v;
    }
    if (mix.layer + mix.layer2 > 1) {
        error = "layer and layer2 together cover more than the whole board";
        return std::nullopt;
    }
    if (mix.layer + mix.layer2 + mix.jam > 1) {
        error = "layers and jam together cover more than the whole board";
        return std::nullopt;
    }
    if (mix.solid + mix.undestroyable + mix.thriving + mix.crate > kMostBlockers + 1e-9) {
        error =
            "solid, undestroyable and thriving blocks and crates together may take at most 0.3 "
            "of the board, so that items still have room";
        return std::nullopt;
    }
    if (mix.cage + mix.solid + mix.undestroyable + mix.thriving + mix.crate > 1) {
        error =
            "a square holds one obstacle: cage, solid, undestroyable, thriving and crate "
            "together cover more than the whole board";
        return std::nullopt;
    }
    return mix;
}

std::string SettingsProblem(const GeneratorSettings& s) {
    if (s.cols < kLeastSide || s.rows < kLeastSide || s.cols > kMaxScreenCols ||
        s.rows > kMaxScreenRows)
        return "the board must be " + std::to_string(kLeastSide) + " to " +
               std::to_string(kMaxScreenCols) + " columns and " + std::to_string(kLeastSide) +
               " to " + std::to_string(kMaxScreenRows) + " rows, the most the screen shows";
    if (s.colours < kLeastColours || s.colours > kItemColorCount)
        return "the game draws " + std::to_string(kLeastColours) + " to " +
               std::to_string(kItemColorCount) + " colours";
    const bool goalCounts = s.goal == Target::COLLECT || s.goal == Target::INGREDIENT;
    if (goalCounts && s.obstacles.HasLayers())
        return "cover layers on a collect or ingredients level count for its first slot: leave "
               "layer and layer2 out";
    if (s.goal != Target::BLOCKS && s.obstacles.jam > 0)
        return "jam is part of a layers goal only (elsewhere it spreads for nothing): leave jam "
               "out of a " +
               std::string(s.goal == Target::SCORE     ? "score"
                           : s.goal == Target::COLLECT ? "collect"
                                                       : "ingredients") +
               " level";
    if (s.belts < 0 || s.belts > kMostBelts || s.portals < 0 || s.portals > kMostPortals)
        return "a board takes 0 to " + std::to_string(kMostBelts) + " belt loops and 0 to " +
               std::to_string(kMostPortals) + " portal pairs";
    if (s.goal == Target::INGREDIENT && s.portals > 0)
        return "an ingredient that comes out of a portal leaves at the foot of another column: "
               "leave portals out of an ingredients level";
    const bool counted = s.counts[0] != 0 || s.counts[1] != 0;
    if (counted && !goalCounts) return "only a collect or ingredients level takes goal counts";
    if (counted) {
        const int most = s.goal == Target::COLLECT ? kMostCollect : kMostIngredients;
        const std::string what = s.goal == Target::COLLECT ? "fruits" : "ingredients";
        if (s.counts[0] < 1 || s.counts[0] > most || s.counts[1] < 0 || s.counts[1] > most)
            return "goal counts are " + what + " per slot: the first from 1 to " +
                   std::to_string(most) + ", the second from 0 to " + std::to_string(most);
    }
    if (s.goal == Target::INGREDIENT && s.obstacles.undestroyable > 0)
        return "an undestroyable block can hold an ingredient above it for good: leave it out "
               "of an ingredients level";
    return {};
}

std::optional<GeneratedLevel> GenerateLevel(const GeneratorSettings& s, uint64_t seed) {
    if (!SettingsProblem(s).empty()) return std::nullopt;
    Draw d(seed);
    const bool exit = s.goal == Target::INGREDIENT;
    ObstacleMix mix = s.obstacles;
    if (s.goal == Target::BLOCKS && !mix.HasCover()) mix.layer = 0.4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Board b(s.cols, s.rows, MirroredFamily(s.outline));
        Outline(b, d, s.outline, exit);
        if (!b.Sound(exit)) continue;
        const int squares = b.Squares();
        PlaceObstacle(b, d, kUndestroyable, Share(mix.undestroyable, squares), exit);
        PlaceObstacle(b, d, kSolid, Share(mix.solid, squares), exit);
        PlaceObstacle(b, d, kThriving, Share(mix.thriving, squares), exit);
        PlaceObstacle(b, d, kCrate, Share(mix.crate, squares), exit);
        PlaceObstacle(b, d, kCage, Share(mix.cage, squares), exit);
        PlaceLayers(b, d, kLayer2, Share(mix.layer2, squares));
        PlaceLayers(b, d, kLayer, Share(mix.layer, squares));
        PlaceLayers(b, d, kJam, Share(mix.jam, squares));
        if (!b.Sound(exit) || (s.goal == Target::BLOCKS && b.Layers() + b.Jam() == 0)) continue;
        if (PlaceBelts(b, d, s.belts) < s.belts || PlacePortals(b, d, s.portals) < s.portals)
            continue;

        // Goals and a first limit from what the greedy bot gets done in a move on the shipped
        // levels: some six or seven items spread over the colours in play, a layer or so, an
        // ingredient down a board in about nine moves.
        const int open = b.OpenSquares();
        std::array<int, 2> counts{0, 0}, items{0, 0};
        int limit = d.Between(20, 30);
        std::string goal = "score";
        const bool counted = s.counts[0] > 0;
        if (s.goal == Target::COLLECT) {
            int slots = d.Between(1, 2);
            if (counted) slots = s.counts[1] > 0 ? 2 : 1;
            const int first = d.Between(1, s.colours);
            int second = d.Between(1, s.colours - 1);
            if (second >= first) ++second;
            items = {first, slots == 2 ? second : 0};
            const double share = slots == 2 ? 0.25 + 0.1 * d.Real() : 0.3 + 0.15 * d.Real();
            counts = {RoundTo(open * share, 5), slots == 2 ? RoundTo(open * share, 5) : 0};
            if (counted) counts = s.counts;
            limit = static_cast<int>(
                        std::lround(counts[0] * s.colours / 6.5 * (slots == 2 ? 1.25 : 1.0))) +
                    2;
            goal = "collect " + std::to_string(counts[0]) + " x fruit " + std::to_string(first) +
                   (slots == 2
                        ? " and " + std::to_string(counts[1]) + " x fruit " + std::to_string(second)
                        : "");
        } else if (s.goal == Target::INGREDIENT) {
            counts = {d.Between(1, 2), d.Between(0, 2)};
            if (counted) counts = s.counts;
            items = {1, counts[1] > 0 ? 2 : 0};
            limit = 8 + s.rows + 9 * (counts[0] + counts[1]);
            const int n = counts[0] + counts[1];
            goal = "bring down " + std::to_string(n) + (n == 1 ? " ingredient" : " ingredients");
        } else if (s.goal == Target::BLOCKS) {
            limit = static_cast<int>(std::lround(10 + 1.2 * (b.Layers() + b.Jam())));
            goal = b.Layers() == 0
                       ? "clear " + std::to_string(b.Jam()) + " jam"
                       : "clear " + std::to_string(b.Layers()) + " layers" +
                             (b.Jam() > 0 ? " and " + std::to_string(b.Jam()) + " jam" : "");
        }
        limit = std::clamp(limit, 5, 999);
        // A timed first guess: some three seconds a move, never under the half minute a person
        // needs to find their feet (the tuner corrects it either way).
        const int seconds = std::clamp(RoundTo(limit * 3.0, 5), 30, 3600);
        const int perMove = s.colours <= 4 ? 100 : s.colours == 5 ? 80 : 70;
        const int star1 =
            s.goal == Target::SCORE ? RoundTo(limit * perMove, 10) : RoundTo(open * 5.0, 50);
        // Apart enough for their markers not to touch, whatever the shares give.
        const std::array<int, 3> stars =
            SpreadStars({star1, RoundTo(star1 * (s.goal == Target::SCORE ? 1.25 : 4.0), 10),
                         RoundTo(star1 * (s.goal == Target::SCORE ? 1.5 : 6.0), 10)});
        const int star2 = stars[1], star3 = stars[2];

        GeneratedLevel out;
        out.text = "MODE " + std::to_string(static_cast<int>(s.goal)) + "\nSIZE " +
                   std::to_string(s.cols) + "/" + std::to_string(s.rows) + "\nLIMIT " +
                   (s.timed ? "1/" + std::to_string(seconds) : "0/" + std::to_string(limit)) +
                   "\nCOLOR LIMIT " + std::to_string(s.colours) + "\nSTARS " +
                   std::to_string(star1) + "/" + std::to_string(star2) + "/" +
                   std::to_string(star3) + "\nCOLLECT COUNT " + std::to_string(counts[0]) + "/" +
                   std::to_string(counts[1]) + "\nCOLLECT ITEMS " + std::to_string(items[0]) + "/" +
                   std::to_string(items[1]) + "\n" + b.Rows();
        out.summary = std::to_string(s.cols) + " x " + std::to_string(s.rows) +
                      (s.outline == OutlineFamily::Mirrored
                           ? std::string()
                           : ", " + std::string(OutlineName(s.outline)) + " outline") +
                      ", " + goal + ", " + std::to_string(s.colours) + " colours";
        for (const auto& [one, many, code] :
             {std::tuple{"cage", "cages", kCage},
              {"solid block", "solid blocks", kSolid},
              {"undestroyable block", "undestroyable blocks", kUndestroyable},
              {"thriving block", "thriving blocks", kThriving},
              {"crate", "crates", kCrate}})
            if (const int n = b.Count(code); n > 0)
                out.summary += ", " + std::to_string(n) + " " + (n == 1 ? one : many);
        if (s.goal != Target::BLOCKS && b.Layers() > 0)
            out.summary += ", " + std::to_string(b.Layers()) + " layers";
        if (s.goal != Target::BLOCKS && b.Jam() > 0)
            out.summary += ", " + std::to_string(b.Jam()) + " jam";
        if (s.belts > 0)
            out.summary +=
                ", " + std::to_string(s.belts) + (s.belts == 1 ? " belt loop" : " belt loops");
        if (s.portals > 0)
            out.summary += ", " + std::to_string(s.portals) +
                           (s.portals == 1 ? " portal pair" : " portal pairs");
        out.summary += "; first guess " + (s.timed ? std::to_string(seconds) + " s"
                                                   : std::to_string(limit) + " moves");
        return out;
    }
    return std::nullopt;
}

}  // namespace vo::tools
