/*
 * Sets up a headless world with a level manager, a move search and boost buttons, then drives it
 * with scripted input and steps virtual frames until the board settles. A level has to load
 * successfully before steps are played, because the loaders choose the pre-level boosts, build the
 * board and bring the game into its playing state. Each step then compares the level's state from
 * before and after the input to decide whether it took effect. While those frames run, a component
 * in the same world tallies destroyed items. The JSON result combines the final board with the
 * reports and tallies gathered on the way.
 */
#include "tools/BoardLab.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <tuple>

#include "art/Art.h"
#include "board/Item.h"
#include "board/PieceNotation.h"
#include "board/Square.h"
#include "match/AI.h"
#include "match/BoardInvariants.h"
#include "match/EffectTemplates.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/PrintableText.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "play/BoostIcon.h"
#include "play/LevelManager.h"
#include "play/LevelTemplates.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/BoostButtons.h"
#include "tools/LevelFiles.h"
#include "ui/SoundBase.h"

namespace vo {

// Counts the items whose destruction began this frame, late enough that none is gone yet.
class DestroyCounter : public Component {
  public:
    // Set right after the component is added, so LateUpdate checks it for null. The lab owns the
    // world this component lives in.
    BoardLab* lab = nullptr;
    void LateUpdate() override {
        if (lab) lab->CountDestroyed();
    }
};

namespace {

constexpr float kDragUnits = 0.6f;    // half a square: well past the swap's threshold
constexpr float kViewSize = 6.5f;     // the level screen's camera
constexpr float kButtonsAway = 4000;  // canvas pixels: the boost buttons' rows, out of view

// What a destroyed item counts as: its piece without the kind ("2" for a striped 2), "B" or "I1".
std::string Colour(const Item& it) {
    // Striped and plain items of one colour share a key, so a striped 2 and a plain 2 both count
    // under "2". Bombs and ingredients are keyed by their own token instead.
    if (it.currentType == ItemsTypes::BOMB || it.currentType == ItemsTypes::INGREDIENT)
        return ItemToken(&it);
    return std::to_string(it.COLOR);
}

// The item that would stand on (col, row) if the items of a and b changed places.
Item* ItemAfterSwap(const LevelManager& lm, int col, int row, const Square* a, const Square* b) {
    // Callers walk outwards until they get null, so a missing square is what ends a run at the
    // edge of the board.
    const Square* s = lm.GetSquare(col, row, false);
    if (!s) return nullptr;
    // Nothing moves on the board: asking for a returns what b holds, and the other way round.
    // Other squares are read as they stand.
    if (s == a)
        s = b;
    else if (s == b)
        s = a;
    Item* it = s->item.Get();
    // An item already being destroyed counts as absent, so it can neither start a line nor extend
    // one.
    return it && !it->destroying ? it : nullptr;
}

// The line through (col, row) after the swap, as the swap itself measures it: the column's run
// when it reaches three, else the row's, else 0.
int LineAfterSwap(const LevelManager& lm, int col, int row, const Square* a, const Square* b) {
    Item* here = ItemAfterSwap(lm, col, row, a, b);
    if (!here || here->currentType == ItemsTypes::INGREDIENT) return 0;
    // Counts the item itself, then walks both ways along one axis until a gap, an ingredient or
    // another colour. With one match above and two below, n goes 1, 2, 3, 4.
    auto run = [&](int dc, int dr) {
        int n = 1;
        for (int sign : {-1, 1})
            for (int k = 1;; ++k) {
                Item* it = ItemAfterSwap(lm, col + sign * k * dc, row + sign * k * dr, a, b);
                if (!it || it->currentType == ItemsTypes::INGREDIENT || it->COLOR != here->COLOR)
                    break;
                ++n;
            }
        return n;
    };
    // The column wins even when the row is longer: a column of 3 crossing a row of 5 gives 3. Runs
    // of 1 or 2 fall through to 0, so the result is either 0 or at least 3.
    if (int v = run(0, 1); v >= 3) return v;
    if (int h = run(1, 0); h >= 3) return h;
    return 0;
}

// Column first, then row, both counted from 0, in the order GetSquare takes them.
std::string At(int col, int row) {
    return "(" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// Gives a freshly started item exactly the kind and colour the scenario asks for.
void Impose(Item& it, const Piece& piece) {
    SetPiece(it, piece);
    ++it.fallGeneration;  // a start-up fall gives way
    it.falling = false;
    it.justCreatedItem = false;
    // A time bonus drawn at start-up is not part of the scenario.
    if (GameObject* bonus = it.transform().Find("5sec")) it.world().Destroy(bonus);
    // The item is put at its resting place at once, because the fall that would have carried it
    // there was just cancelled.
    if (Square* s = it.square.Get()) it.transform().SetPosition(s->ItemRestPosition());
}

}  // namespace

BoardLab::BoardLab(LabOptions options) : options_(options) {
    BuildWorld();
}

// Defined here, where HeadlessPlatform is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
BoardLab::~BoardLab() = default;

void BoardLab::BuildWorld() {
    // The platform comes first because everything below is created in its world. The seed and
    // frame step are fixed here, before any object exists to use them.
    hp_ = std::make_unique<HeadlessPlatform>(options_.seed);
    hp_->frameStep = options_.frameStep;
    World& w = hp_->world;
    art::RegisterArt(w);
    RegisterLevelTemplates(w);
    RegisterEffectTemplates(w);
    GameObject* camera = w.CreateObject("Main Camera");
    camera->transform.localPosition = {0, 0, -10};
    auto* cam = camera->AddComponent<Camera>();
    cam->orthographicSize = kViewSize;
    cam->MakeMain();
    w.CreateObject("SoundBase")->AddComponent<SoundBase>();
    // The profile holds the boost stock the lab's boost buttons spend.
    w.CreateObject("InitScript")->AddComponent<InitScript>();
    GameObject* field = w.CreateObject("GameField");
    GameObject* controller = w.CreateObject("LevelManager");
    // lm_ and ai_ are plain pointers to components that the world owns, so they are valid only as
    // long as hp_ lives.
    lm_ = controller->AddComponent<LevelManager>();
    lm_->GameField = field;
    lm_->noRefill = !options_.refill;
    ai_ = w.CreateObject("AI")->AddComponent<AI>();
    // The counter sits on the level manager's own object and reports back through the lab pointer,
    // with CountDestroyed doing the work.
    controller->AddComponent<DestroyCounter>()->lab = this;
    BuildBoostButtons();
}

void BoardLab::BuildBoostButtons() {
    World& w = hp_->world;
    // A canvas of its own: the level's "Canvas" is left to whoever builds one.
    GameObject* canvas = w.CreateObject("LabBoosts");
    canvas->AddComponent<Canvas>();
    // Far off the view: the lab presses the buttons itself, and no tap on the board may reach them.
    GameObject* start = w.CreateObject("MenuPlay", canvas);
    start->transform.localPosition = {0, kButtonsAway, 0};
    screens::BuildPreLevelBoostButtons(w.CreateObject("Image", start));
    for (const char* name : {"Boost1", "Boost2", "Boost3"})
        if (GameObject* b = start->transform.Find(std::string("Image/") + name))
            preLevelButtons_.emplace_back(b->GetComponent<BoostIcon>());
    // The in-game row goes as far below the view as the start window's row goes above it.
    lm_->InGameBoosts = screens::BuildInGameBoostButtons(canvas, {0, -kButtonsAway});
}

BoostIcon* BoardLab::BoostButton(BoostType type) const {
    using Buttons = const std::vector<Ref<BoostIcon>>*;
    // The start window's list is searched first, so it wins if a kind appears in both. A Ref whose
    // button is gone is skipped.
    for (Buttons list : {Buttons{&preLevelButtons_}, Buttons{&lm_->InGameBoosts}})
        for (const Ref<BoostIcon>& r : *list)
            if (BoostIcon* icon = r.Get(); icon && icon->type == type) return icon;
    return nullptr;
}

bool BoardLab::PressBoost(BoostType type) {
    BoostIcon* icon = BoostButton(type);
    if (!icon) return false;
    // One unit is added only when the stock is empty, so a stock of 3 is spent as it is. Without
    // the step, the button would be pressed while still showing the old count.
    if (icon->BoostCount() < 1) {
        if (InitScript* profile = InitScript::Instance) profile->BuyBoost(type, 0, 1);
        hp_->Step();  // the button shows its new stock
    }
    // Both values are read before the press, since the result is judged by what the press changed.
    const bool chosen = icon->check;
    const int limit = lm_->Limit;
    icon->ActivateBoost();
    // Three signs of a press that was taken: the button is now the armed boost, its check mark
    // flipped, or the limit moved. Any one is enough, because different kinds of boost respond in
    // different ways.
    return lm_->ActivatedBoost() == icon || icon->check != chosen || lm_->Limit != limit;
}

void BoardLab::ChoosePreBoosts() {
    // A boost that cannot be chosen does not stop the load. The message goes to the world's log,
    // which ResultJson prints under "log".
    for (BoostType type : options_.preBoosts)
        if (!PressBoost(type))
            hp_->world.log.Write("The lab could not choose the " +
                                 std::string(PrefKeys::Boost(type)) + " boost");
}

bool BoardLab::PlayBoost(const ScenarioSwap& step) {
    // Read before the press, because extra moves and extra time act during the press itself and
    // leave nothing to do on the board.
    const int limit = lm_->Limit;
    bool used = false;
    if (PressBoost(step.boost)) {
        BoostIcon* icon = BoostButton(step.boost);
        switch (step.boost) {
            case BoostType::ExtraMoves:
            case BoostType::ExtraTime:
                used = lm_->Limit != limit;
                break;
            case BoostType::Bomb:
            case BoostType::Random_color:
                // The press only armed the boost; the tap on the square applies it. If the icon is
                // no longer the armed one once the board is quiet, the boost was spent.
                hp_->Tap(ScreenPointOf(step.col, step.row));
                RunUntilQuiet(options_.swapTimeLimit);
                used = lm_->ActivatedBoost() != icon;
                break;
            case BoostType::Hand:
                // The Hand boost needs a full swap, so it shares the drag with PlaySwap. It is
                // recorded in boostsUsed_ only and adds no entry to accepted_ or reports_.
                DragAndSettle(step);
                used = lm_->ActivatedBoost() != icon;
                break;
            default:
                break;
        }
        // A boost that found nothing to act on is pressed again: disarmed, nothing spent.
        if (!used && icon && lm_->ActivatedBoost() == icon) icon->ActivateBoost();
    }
    // Recorded even when the press failed, so there is one entry for each call, in the order
    // played.
    boostsUsed_.emplace_back(step.boost, used);
    return used;
}

bool BoardLab::Load(const Scenario& sc, ScenarioError& error) {
    if (!lm_->ProcessGameDataFromString(sc.levelText)) {
        error = {lm_->loadErrorLine > 0 ? lm_->loadErrorLine : 1, lm_->loadError};
        return false;
    }
    const int rows = lm_->maxRows, cols = lm_->maxCols;
    if (static_cast<int>(sc.rows.size()) != rows) {
        // With too many rows the error points at the first surplus one: for a level of 9 rows and
        // 10 listed, that is sc.rows[9]. With too few there is no such row, so it points at the
        // ITEMS line.
        const int line = static_cast<int>(sc.rows.size()) > rows
                             ? sc.rows[static_cast<size_t>(rows)].line
                             : sc.itemsLine;
        error = {line, "the level has " + std::to_string(rows) + " rows but ITEMS lists " +
                           std::to_string(sc.rows.size())};
        return false;
    }
    // Checking each row's width here is what lets the loops below index tokens by column without a
    // bounds check.
    for (int r = 0; r < rows; ++r) {
        const ScenarioRow& row = sc.rows[static_cast<size_t>(r)];
        if (static_cast<int>(row.tokens.size()) != cols) {
            error = {row.line, "row " + std::to_string(r) + " lists " +
                                   std::to_string(row.tokens.size()) +
                                   " squares but the level is " + std::to_string(cols) + " wide"};
            return false;
        }
    }
    // Steps are checked before the board is built, so a bad one fails the load instead of
    // surfacing halfway through play.
    for (const ScenarioSwap& s : sc.swaps)
        if (s.col >= cols || s.row >= rows) {
            const char* what = s.boost == BoostType::None ? "SWAP" : "BOOST";
            error = {s.line, std::string(what) + " square " + At(s.col, s.row) +
                                 " is outside the " + std::to_string(cols) + " x " +
                                 std::to_string(rows) + " board"};
            return false;
        }

    ChoosePreBoosts();
    // The board is being built: the game is blocked, and a timed level's clock starts as the
    // game starts it, without a tick until play begins.
    lm_->SetGameStatus(GameState::BlockedGame);
    if (lm_->limitType == LIMIT::TIME) lm_->RestartLevelTimer();
    lm_->GenerateLevel();
    lm_->GenerateOutline();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // This pass only checks; items are placed in the next one, so a scenario that fails
            // here has none of its items on the board.
            const Piece& token = sc.rows[static_cast<size_t>(r)].tokens[static_cast<size_t>(c)];
            const int line = sc.rows[static_cast<size_t>(r)].line;
            Square* sq = lm_->GetSquare(c, r, false);
            const bool holds = sq && sq->CanGoInto();
            const bool blocked = token.slot == Piece::Slot::Blocked;
            if (blocked && holds) {
                error = {line,
                         "square " + At(c, r) + " can hold an item: write . for an empty one"};
                return false;
            }
            if (!blocked && !holds) {
                error = {line,
                         "no item can be on square " + At(c, r) + " (a hole or a block): write -"};
                return false;
            }
            const bool coloured = token.IsItem() && token.kind != ItemsTypes::BOMB &&
                                  token.kind != ItemsTypes::INGREDIENT;
            // Colours count from 0, so a limit of 4 allows 0 to 3 and rejects 4. Bombs and
            // ingredients are exempt.
            if (coloured && token.color >= lm_->colorLimit) {
                error = {line, "colour " + std::to_string(token.color) + " at " + At(c, r) +
                                   " is not in play: the level has COLOR LIMIT " +
                                   std::to_string(lm_->colorLimit)};
                return false;
            }
        }

    // Items are held by Ref because a frame runs between creating and imposing them, and one that
    // is gone by then is skipped. The token pointers point into sc, which outlives this list.
    std::vector<std::pair<Ref<Item>, const Piece*>> placed;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Piece& token = sc.rows[static_cast<size_t>(r)].tokens[static_cast<size_t>(c)];
            if (!token.IsItem()) continue;
            if (Item* it = lm_->GetSquare(c, r, false)->GenItem(false))
                placed.emplace_back(it, &token);
        }
    hp_->Step();  // the items start up (and draw colours of their own, replaced here)
    for (auto& [ref, token] : placed)
        if (Item* it = ref.Get()) Impose(*it, *token);
    // The scenario's items stand for the game's first fill, after which the chosen pre-level
    // boosts are placed.
    lm_->SetPreBoosts();
    // The goal as a level start sets it up: the file's layers to clear, equal slots merged.
    lm_->SetTargetBlocks(lm_->CountFileLayers());
    lm_->InitTargets();
    // The board slides in and play begins when the slide ends.
    if (!hp_->RunUntil([&] { return lm_->gameStatus() == GameState::Playing; }, 3))
        lm_->SetGameStatus(GameState::Playing);
    RunUntilQuiet(5);
    return true;
}

bool BoardLab::LoadLevelText(std::string_view levelText, ScenarioError& error) {
    if (!lm_->ProcessGameDataFromString(levelText)) {
        error = {lm_->loadErrorLine > 0 ? lm_->loadErrorLine : 1, lm_->loadError};
        return false;
    }
    ChoosePreBoosts();
    // The layer count is set before the status change below, which starts the board building.
    lm_->SetTargetBlocks(lm_->CountFileLayers());
    lm_->SetGameStatus(GameState::WaitForPopup);  // builds the board as the game does
    // If play has not begun after 3 virtual seconds, the state is set by force so that the steps
    // can go ahead.
    if (!hp_->RunUntil([&] { return lm_->gameStatus() == GameState::Playing; }, 3))
        lm_->SetGameStatus(GameState::Playing);
    RunUntilQuiet(10);
    return true;
}

Item* BoardLab::ItemAt(int col, int row) const {
    Square* s = lm_->GetSquare(col, row, false);
    return s ? s->item.Get() : nullptr;
}

Vec2 BoardLab::ScreenPointOf(int col, int row) const {
    Square* s = lm_->GetSquare(col, row, false);
    Camera* cam = Camera::main();
    // Without a square or a main camera the result is the zero point, which is not a position on
    // the board.
    if (!s || !cam) return {};
    return cam->WorldToScreenPoint(s->ItemRestPosition()).xy();
}

void BoardLab::DragAndSettle(const ScenarioSwap& swap) {
    const Vec2 from = ScreenPointOf(swap.col, swap.row);
    // The drag length is fixed in world units and converted for the camera: at 0.01 units per
    // pixel, 0.6 units become 60 pixels.
    const float pixels = kDragUnits / Camera::main()->UnitsPerPixel();
    hp_->Drag(from, from + ScreenStep(swap.dir) * pixels);
    RunUntilQuiet(options_.swapTimeLimit);
    // A won level plays its bonus to the win.
    hp_->RunUntil([&] { return lm_->gameStatus() != GameState::PreWinAnimations; },
                  options_.swapTimeLimit);
}

bool BoardLab::PlaySwap(const ScenarioSwap& swap) {
    // A move that stands changes moveID, so comparing it before and after tells an accepted swap
    // from one that sprang back.
    const int movesBefore = lm_->moveID;
    // A swap made with the Hand boost armed also counts as standing when the boost is no longer
    // armed afterwards, even if moveID did not change.
    const bool handArmed = lm_->ActivatedBoost()->type == BoostType::Hand;
    DragAndSettle(swap);
    const bool stood =
        lm_->moveID != movesBefore || (handArmed && lm_->ActivatedBoost()->type != BoostType::Hand);
    // Both lists grow together, so entry i of each describes the same swap.
    accepted_.push_back(stood);
    reports_.push_back({stood, lm_->gameStatus(), LevelManager::Score, lm_->stars, lm_->Limit});
    return stood;
}

std::optional<ScenarioSwap> BoardLab::HintSwap() {
    // The search leaves its answer in tipItem and vDirection, so both are read straight after it.
    // A tip whose item or square is gone counts as no hint.
    if (!ai_->FindPossibleMove()) return std::nullopt;
    const Item* it = ai_->tipItem.Get();
    const Square* s = it ? it->square.Get() : nullptr;
    if (!s) return std::nullopt;
    const Vec3 d = ai_->vDirection;
    return ScenarioSwap{0, s->col, s->row, SwapDirOf({d.x, d.y})};
}

std::vector<ScenarioSwap> BoardLab::LegalSwaps() const {
    std::vector<ScenarioSwap> out;
    const LevelManager& lm = *lm_;
    // A square takes part only if it exists, is not a wire block and holds an item that is not
    // being destroyed.
    auto movable = [](const Square* s) {
        return s && s->type != SquareTypes::WIREBLOCK && s->item && !s->item->destroying;
    };
    for (int c = 0; c < lm.maxCols; ++c)
        for (int r = 0; r < lm.maxRows; ++r) {
            const Square* a = lm.GetSquare(c, r, false);
            if (!movable(a)) continue;
            // Looking only right and down visits each pair of neighbours once; the left and up
            // swaps are the same pairs seen from the other square.
            for (auto [dc, dr, dir] :
                 {std::tuple{1, 0, SwapDir::Right}, std::tuple{0, 1, SwapDir::Down}}) {
                const Square* b = lm.GetSquare(c + dc, r + dr, false);
                if (!movable(b)) continue;
                const Item& t = *a->item;
                const Item& o = *b->item;
                const bool ti = t.currentType == ItemsTypes::INGREDIENT,
                           oi = o.currentType == ItemsTypes::INGREDIENT;
                // c1 is the line that a's item makes on b's square, c2 the line that b's item
                // makes on a's.
                const int c1 = LineAfterSwap(lm, b->col, b->row, a, b);
                const int c2 = LineAfterSwap(lm, a->col, a->row, a, b);
                int here = c1 + c2;
                // A bomb needs no line: swapped with a plain item it gives 1, which is enough to
                // stand. An ingredient on either side rules this out.
                if ((t.currentType == ItemsTypes::BOMB || o.currentType == ItemsTypes::BOMB) &&
                    !ti && !oi)
                    ++here;
                // Two items that are both not plain also stand without a line, so two striped ones
                // give 1 and a bomb with a striped one gives 2.
                if (t.currentType != ItemsTypes::NONE && o.currentType != ItemsTypes::NONE) ++here;
                // Ingredients are not plain either, so two of them would have passed the test
                // above; this takes that back.
                if (ti && oi) here = 0;
                // With one ingredient in the pair a real line is needed. An ingredient with a
                // striped item and no line has 1 from above, which is below 3, so it is left out.
                if (here == 0 || ((ti || oi) && here + c2 < 3)) continue;
                out.push_back({0, c, r, dir});
            }
        }
    return out;
}

bool BoardLab::IsQuiet() const {
    // The input lock, running cascades, recolouring and flights are tested first, which avoids
    // scanning the items while any of them is active.
    if (lm_->DragBlocked() || lm_->cascadesRunning > 0 || lm_->regensRunning > 0 ||
        lm_->FlightsUnderWay() > 0)
        return false;
    if (lm_->gameStatus() == GameState::RegenLevel) return false;
    // Destruction runs inside a cascade or a sweep, both of which hold the input lock.
    for (Item* it : lm_->GetItems())
        if (it && it->falling) return false;
    return true;
}

bool BoardLab::RunUntilQuiet(double limit) {
    // The condition is tested against virtual time, so the limit does not depend on how fast the
    // machine runs.
    return hp_->RunUntil([&] { return IsQuiet(); }, limit);
}

void BoardLab::CountDestroyed() {
    // Entries for items that no longer exist are dropped, which keeps the list down to those still
    // lingering.
    std::erase_if(counted_, [](const Ref<Item>& r) { return !r; });
    GameObject* board = lm_->GameField.Get();
    if (!board) return;
    for (GameObject* obj : board->children()) {
        // Looking the component up is the cost of this scan: remember it per object. A live Ref
        // to the object proves the address still holds the same one.
        auto& known = itemOf_[obj];
        if (known.first.Get() != obj) known = {obj, obj->GetComponent<Item>()};
        Item* it = known.second.Get();
        if (!it || !it->destroying) continue;
        bool seen = false;
        for (const Ref<Item>& r : counted_)
            seen = seen || r.Get() == it;
        if (seen) continue;
        // An item can stay marked as destroying for several frames; remembering it here makes it
        // count once.
        counted_.emplace_back(it);
        ++destroyed_[Colour(*it)];
    }
    // Pruning waits until the cache far outgrows the board: with 81 children it starts above 388
    // entries. It then drops those whose object is gone.
    if (itemOf_.size() > 4 * board->children().size() + 64)
        std::erase_if(itemOf_, [](const auto& e) { return !e.second.first; });
}

std::string BoardLab::ResultJson() const {
    nlohmann::ordered_json j;
    j["rows"] = BoardRows(lm_->board);
    std::vector<std::string> squares;
    for (int r = 0; r < lm_->maxRows; ++r) {
        std::string line;
        for (int c = 0; c < lm_->maxCols; ++c) {
            if (c) line += ' ';
            line += SquareCode(lm_->GetSquare(c, r, false));
        }
        squares.push_back(line);
    }
    j["squares"] = squares;
    j["score"] = int{LevelManager::Score};
    j["stars"] = lm_->stars;
    j["movesLeft"] = lm_->Limit;
    j["state"] = GameStateName(lm_->gameStatus());
    // Created as an empty array so that a run without swaps prints [] and not null. The boosts and
    // destroyed entries below are set up for the same reason.
    j["swaps"] = nlohmann::ordered_json::array();
    for (const SwapReport& r : reports_)
        j["swaps"].push_back({{"accepted", r.accepted},
                              {"state", GameStateName(r.state)},
                              {"score", r.score},
                              {"stars", r.stars},
                              {"movesLeft", r.movesLeft}});
    j["boosts"] = nlohmann::ordered_json::array();
    for (const auto& [type, used] : boostsUsed_)
        j["boosts"].push_back({{"boost", PrefKeys::Boost(type)}, {"used", used}});
    j["destroyed"] = nlohmann::ordered_json::object();
    for (const auto& [colour, n] : destroyed_)
        j["destroyed"][colour] = n;
    InvariantOptions inv;
    // The checker is told whether refilling is on, matching what the level manager was given when
    // the world was built.
    inv.refill = options_.refill;
    j["violations"] = FindBoardViolations(lm_->cascade, inv);
    j["log"] = hp_->world.log.Lines();
    return j.dump(2);
}

// A shorthand for callers that need only a seed and the refill switch; the other options keep
// their defaults.
int RunBoardLab(const std::string& file, uint64_t seed, bool noRefill, std::ostream& out,
                std::ostream& err) {
    LabOptions options;
    options.seed = seed;
    options.refill = !noRefill;
    return RunBoardLab(file, options, out, err);
}

int RunBoardLab(const std::string& file, const LabOptions& options, std::ostream& out,
                std::ostream& err) {
    // The level tools' reader: a folder, a device or a missing file is named as such.
    const tools::LevelFileText text = tools::ReadLevelFile(file);
    // File and parse problems are reported before a lab is built, so neither costs the setup of a
    // world.
    if (!text.problem.empty()) {
        err << Printable(file) << ": " << Printable(text.problem) << "\n";
        return 1;
    }
    ScenarioParse parsed = ReadScenario(text.text);
    if (!parsed.ok()) {
        err << FormatScenarioError(file, parsed.error) << "\n";
        return 1;
    }
    BoardLab lab(options);
    ScenarioError error;
    if (!lab.Load(*parsed.scenario, error)) {
        err << FormatScenarioError(file, error) << "\n";
        return 1;
    }
    // Swaps and boosts share one list and are played in its order, since each acts on the board
    // the previous step left.
    for (const ScenarioSwap& s : parsed.scenario->swaps)
        if (s.boost == BoostType::None)
            lab.PlaySwap(s);
        else
            lab.PlayBoost(s);
    out << lab.ResultJson() << "\n";
    // A swap or boost that did not take effect still ends in 0; the JSON is where that outcome
    // shows.
    return 0;
}

}  // namespace vo
