// The decorative outline around the playable part of the board: straight edges and outer corners
// on the playing squares at the rim and around holes, inner corners drawn on the holes themselves.
#include "board/Board.h"
#include "board/Square.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/World.h"

namespace vo {

void Board::GenerateOutline() {
    for (int r = 0; r < maxRows; ++r)
        SetOutline(0, r, 0);
    for (int c = 0; c < maxCols; ++c)
        SetOutline(c, maxRows - 1, 90);
    for (int r = maxRows - 1; r >= 0; --r)
        SetOutline(maxCols - 1, r, 180);
    for (int c = maxCols - 1; c >= 0; --c)
        SetOutline(c, 0, 270);
    for (int r = 1; r < maxRows - 1; ++r)
        for (int c = 1; c < maxCols - 1; ++c)
            SetOutline(c, r, 0);
}

GameObject* Board::CreateOutline(Square* square) {
    if (!square) return nullptr;
    GameObject* piece = world().CreateObject("outline", square->gameObject());
    piece->AddComponent<SpriteRenderer>()->sprite = outline1;
    piece->sortingOrder = 1;
    return piece;
}

void Board::SetOutline(int col, int row, float zRot) {
    Square* s = GetSquare(col, row, true);
    if (!s) return;
    // Neighbours are clamped: past the rim a neighbour is the square itself.
    const auto at = [&](int dc, int dr) { return GetSquare(col + dc, row + dr, true); };
    const auto open = [](const Square* q) { return !q || q->type == SquareTypes::NONE; };
    const Square *up = at(0, -1), *down = at(0, 1), *left = at(-1, 0), *right = at(1, 0);
    const auto piece = [&](const Sprite& picture, Vec2 offset, float rotation) {
        GameObject* p = CreateOutline(s);
        p->GetComponent<SpriteRenderer>()->sprite = picture;
        p->transform.localPosition = {offset.x, offset.y, 0};
        p->transform.localRotation = rotation;
        return p;
    };
    constexpr float kEdge = 0.425f, kCorner = 0.015f, kHoleEdge = 0.395f;

    if (!s->IsNone()) {
        const bool lastCol = col == maxCols - 1, lastRow = row == maxRows - 1;
        if (col == 0 || lastCol || row == 0 || lastRow) {
            if (col == 0 && row == 0)
                piece(outline3, {-kCorner, kCorner}, 180);
            else if (lastCol && row == 0)
                piece(outline3, {kCorner, kCorner}, 90);
            else if (col == 0 && lastRow)
                piece(outline3, {-kCorner, -kCorner}, -90);
            else if (lastCol && lastRow)
                piece(outline3, {kCorner, -kCorner}, 0);
            else if (zRot == 0)
                piece(outline1, {-kEdge, 0}, zRot);
            else if (zRot == 90)
                piece(outline1, {0, -kEdge}, zRot);
            else if (zRot == 180)
                piece(outline1, {kEdge, 0}, zRot);
            else
                piece(outline1, {0, kEdge}, zRot);
            return;
        }
        // Inside the rim: an outer corner wherever three neighbours towards a corner are holes.
        if (open(at(-1, -1)) && open(up) && open(left)) piece(outline3, {-kCorner, kCorner}, 180);
        if (open(at(1, -1)) && open(up) && open(right)) piece(outline3, {kCorner, kCorner}, 90);
        if (open(at(-1, 1)) && open(down) && open(left)) piece(outline3, {-kCorner, -kCorner}, 270);
        if (open(at(1, 1)) && open(down) && open(right)) piece(outline3, {kCorner, -kCorner}, 0);
        return;
    }

    // A hole: inner corners where two playing squares meet round it, otherwise straight edges.
    bool corner = false;
    const auto innerCorner = [&](float rotation) {
        piece(outline2, {0, 0}, rotation);
        corner = true;
    };
    if (!open(left) && !open(up)) innerCorner(0);
    if (!open(right) && !open(down)) innerCorner(180);
    if (!open(right) && !open(up)) innerCorner(270);
    if (!open(left) && !open(down)) innerCorner(90);
    if (corner) return;
    // An edge piece draws its line along one side. Turned only by 90 or 0, the pieces facing a
    // square above or to the right are mirrored, so their line lies at that square too.
    const auto mirrored = [&](Vec2 offset, float rotation) {
        piece(outline1, offset, rotation)->GetComponent<SpriteRenderer>()->flipX = true;
    };
    if (!open(up)) mirrored({0, kHoleEdge}, 90);
    if (!open(down)) piece(outline1, {0, -kHoleEdge}, 90);
    if (!open(left)) piece(outline1, {-kHoleEdge, 0}, 0);
    if (!open(right)) mirrored({kHoleEdge, 0}, 0);
}

}  // namespace vo
