// Building a loaded level into a board: one square per cell in chessboard colours, cover layers
// and obstacles on them, the slide-in of the whole board, and the first fill with items.
#include <algorithm>
#include <vector>

#include "board/Belts.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Curve.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace vo {

namespace {

SquareBlocks CellAt(const Board& lm, int col, int row) {
    const size_t i =
        static_cast<size_t>(row) * static_cast<size_t>(lm.maxCols) + static_cast<size_t>(col);
    return i < lm.levelSquaresFile.size() ? lm.levelSquaresFile[i] : SquareBlocks{};
}

// A cover layer on the square. The obstacle code finds layers by the name "Block(Clone)".
void AddLayer(Board& lm, Square& square, bool second) {
    GameObject* layer = square.world().Instantiate("Prefabs/Layer", square.gameObject());
    if (!layer) return;
    layer->name = "Block(Clone)";
    layer->transform.localPosition = {0, 0, -0.01f};
    if (second) {
        if (auto* pic = layer->GetComponent<SpriteRenderer>(); pic && lm.doubleBlock.valid())
            pic->sprite = lm.doubleBlock;
        layer->sortingOrder = 1;  // above the first layer
    }
    square.block.emplace_back(layer);
}

struct ObstacleKind {
    const char* templatePath;
    int sortingOrder;  // -1: the template's own
};

const ObstacleKind* KindOf(SquareTypes t) {
    static constexpr ObstacleKind kCage{"Prefabs/Cage", 3}, kSolid{"Prefabs/SolidBlock", 3},
        kUndestroyable{"Prefabs/Undestroyable", -1}, kThriving{"Prefabs/Thriving", 3};
    static constexpr ObstacleKind kCrate{"Prefabs/Crate", 3};
    switch (t) {
        case SquareTypes::WIREBLOCK:
            return &kCage;
        case SquareTypes::SOLIDBLOCK:
            return &kSolid;
        case SquareTypes::UNDESTROYABLE:
            return &kUndestroyable;
        case SquareTypes::THRIVING:
            return &kThriving;
        case SquareTypes::CRATE:
            return &kCrate;
        default:
            return nullptr;
    }
}

// The rings of the portal ends, in front of the items at the square's lower (entry) or upper
// (exit) edge, where a fruit leaves them in sight.
void AddPortalPictures(Board& board) {
    for (const Ref<Square>& ref : board.squaresArray) {
        Square* s = ref.Get();
        if (!s || s->IsNone() || s->portal == PortalEnd::NONE) continue;
        const bool entry = s->portal == PortalEnd::ENTRY;
        GameObject* ring = s->world().Instantiate(
            entry ? "Prefabs/PortalEntry" : "Prefabs/PortalExit", s->gameObject());
        if (!ring) continue;
        ring->transform.localPosition = {0, 0, -0.45f};
        if (auto* pic = ring->GetComponent<SpriteRenderer>())
            pic->color = Board::PortalTint(s->portalPair);
    }
}

}  // namespace

void Board::FindBoardSprites() {
    const SpriteStore& s = world().sprites;
    const auto find = [&](Sprite& field, const char* name) {
        if (!field.valid()) field = s.Find(name);
    };
    find(squareSprite, "square_light");
    find(squareSprite1, "square_dark");
    find(doubleBlock, "layer_2");
    find(outline1, "outline_edge");
    find(outline2, "outline_inner_corner");
    find(outline3, "outline_outer_corner");
}

void Board::GenerateLevel() {
    if (!GameField) {
        Debug::Log("GenerateLevel: the board object GameField is not set; no board built");
        return;
    }
    FindBoardSprites();                   // art registered after the controller woke up
    jamMovePending = jamCleared = false;  // a move of the level before never spreads jam here
    hasBelts = false;
    const size_t n =
        static_cast<size_t>(std::max(0, maxRows)) * static_cast<size_t>(std::max(0, maxCols));
    if (squaresArray.size() != n) squaresArray.assign(n, Ref<Square>());
    // With an odd width the flag's flip per square alone makes a chessboard; an even width needs
    // one more flip per row.
    bool chessColor = false;
    for (int row = 0; row < maxRows; ++row) {
        if (maxCols % 2 == 0) chessColor = !chessColor;
        for (int col = 0; col < maxCols; ++col) {
            CreateSquare(col, row, chessColor);
            chessColor = !chessColor;
        }
    }
    LinkPortals();
    AddPortalPictures(*this);
    // New items drop in from above the board and stripes shoot to its edge: everything on the
    // board shows only inside its frame.
    GameObject* field = GameField.Get();
    auto* area = field->GetComponent<ClipArea>();
    if (!area) area = field->AddComponent<ClipArea>();
    constexpr float kFrame = 0.14f;  // the outline reaches this far past the outer squares
    const Vec3 first = SquareLocalPosition(0, 0);
    const float w = static_cast<float>(std::max(1, maxCols)) * squareWidth + 2 * kFrame;
    const float h = static_cast<float>(std::max(1, maxRows)) * squareHeight + 2 * kFrame;
    area->rect = {first.x - squareWidth / 2 - kFrame, first.y + squareHeight / 2 + kFrame - h, w,
                  h};
    AnimateField({-static_cast<float>(maxCols) / 2.75f, static_cast<float>(maxRows) / 2.75f, 0});
}

void Board::CreateSquare(int col, int row, bool chessColor) {
    GameObject* field = GameField.Get();
    const size_t index =
        static_cast<size_t>(row) * static_cast<size_t>(maxCols) + static_cast<size_t>(col);
    if (!field || col < 0 || row < 0 || col >= maxCols || index >= squaresArray.size()) return;
    GameObject* obj = world().Instantiate("Prefabs/Square", field);
    if (!obj) return;
    Square* square = obj->GetComponent<Square>();
    if (!square) {
        Debug::Log("Prefabs/Square has no Square component; square skipped");
        world().Destroy(obj);
        return;
    }
    obj->transform.localPosition = SquareLocalPosition(col, row);
    SpriteRenderer* picture = obj->GetComponent<SpriteRenderer>();
    if (picture) {
        const Sprite& s = chessColor ? squareSprite1 : squareSprite;
        if (s.valid()) picture->sprite = s;
    }
    squaresArray[index] = square;
    square->row = row;
    square->col = col;
    square->type = SquareTypes::EMPTY;
    square->portal = CellAt(*this, col, row).block == SquareTypes::NONE
                         ? PortalEnd::NONE
                         : CellAt(*this, col, row).portal;

    switch (CellAt(*this, col, row).block) {
        case SquareTypes::EMPTY:
            break;
        case SquareTypes::NONE:
            // A hole: invisible, and nothing is ever placed on it.
            if (picture) picture->SetEnabled(false);
            square->type = SquareTypes::NONE;
            return;
        case SquareTypes::BLOCK:
            AddLayer(*this, *square, false);
            square->type = SquareTypes::BLOCK;
            break;
        case SquareTypes::DOUBLEBLOCK:
            AddLayer(*this, *square, false);
            AddLayer(*this, *square, true);
            square->type = SquareTypes::BLOCK;
            break;
        case SquareTypes::JAM:
            AddJam(*square, false);
            break;
        default:
            return;  // an obstacle digit in the base position: a plain square without obstacle
    }
    if (CellAt(*this, col, row).belt != BeltDir::None) CreateBelt(*square);
    CreateObstacles(col, row, square, SquareTypes::NONE);
}

void Board::CreateBelt(Square& square) {
    const BeltDir dir = CellAt(*this, square.col, square.row).belt;
    square.belt = dir;
    hasBelts = true;
    GameObject* obj = world().Instantiate("Prefabs/Belt", square.gameObject());
    if (!obj) return;
    obj->transform.localPosition = {0, 0, -0.005f};  // on the tile, under layers and the item
    obj->sortingOrder = 1;
    // The pieces are drawn running right; the feeder's side picks a straight piece or a turn.
    const BeltStep out = BeltOffset(dir);
    const int feeder = BeltFeeder(levelSquaresFile, maxCols, maxRows, square.col, square.row);
    const char* piece = "belt_straight";
    if (feeder >= 0) {
        const int fc = feeder % maxCols - square.col, fr = feeder / maxCols - square.row;
        // The traveller's right-hand side: the way out turned a quarter clockwise on screen.
        if (fc == -out.drow && fr == out.dcol) piece = "belt_turn_right";
        if (fc == out.drow && fr == -out.dcol) piece = "belt_turn_left";
    }
    if (auto* pic = obj->GetComponent<SpriteRenderer>()) pic->sprite = world().sprites.Find(piece);
    obj->transform.localRotation = dir == BeltDir::Up     ? 90.f
                                   : dir == BeltDir::Left ? 180.f
                                   : dir == BeltDir::Down ? 270.f
                                                          : 0.f;
}

void Board::CreateObstacles(int col, int row, Square* square, SquareTypes type) {
    if (!square) return;
    const SquareTypes kind = type != SquareTypes::NONE ? type : CellAt(*this, col, row).obstacle;
    const ObstacleKind* k = KindOf(kind);
    if (!k) return;
    GameObject* obj = world().Instantiate(k->templatePath, square->gameObject());
    if (!obj) return;
    obj->transform.localPosition = {0, 0, -0.5f};  // in front of layers and items
    if (k->sortingOrder >= 0) obj->sortingOrder = k->sortingOrder;
    square->block.emplace_back(obj);
    square->type = kind;
    if (kind == SquareTypes::CRATE) square->crateHits = kCrateHits;
    if (kind == SquareTypes::THRIVING) {
        // A thriving block fills its square: the item there goes, without score or effect.
        if (Item* item = square->item.Get()) {
            item->destroying = true;
            world().Destroy(item->gameObject());
        }
        square->item = nullptr;
    }
}

void Board::AnimateField(Vec3 pos) {
    GameObject* field = GameField.Get();
    if (!field) return;
    const bool ingredients = rules && rules->GoalTarget() == Target::INGREDIENT;
    const float y = pos.y + (ingredients ? 0.3f : 0.f);
    field->transform.localPosition = {pos.x + 15, y, pos.z};
    fieldSlide_.Stop();  // a new slide replaces one still running
    fieldSlide_ = SlideField(pos, y);
}

Task Board::SlideField(Vec3 pos, float y) {
    const AnimationCurve x{{0.f, pos.x + 15}, {0.7f, pos.x - 0.2f}, {0.8f, pos.x}};
    float t = 0;
    while (t < 1) {
        co_await NextFrame{};
        t += Time::deltaTime();
        GameObject* field = GameField.Get();
        if (!field) co_return;  // the board went away before the slide ended
        field->transform.localPosition = {x.Evaluate(t), y, pos.z};
    }
    if (rules) rules->EndAnimGamField();
}

void Board::ClearBoard() {
    if (GameObject* field = GameField.Get()) {
        const std::vector<GameObject*> children =
            field->children();  // Destroy is deferred; copy anyway
        for (GameObject* child : children)
            world().Destroy(child);
    }
    squaresArray.clear();
    hasPortals = false;
}

}  // namespace vo
