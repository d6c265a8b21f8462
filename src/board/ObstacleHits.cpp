// One hit on a square: it peels the top cover layer, removes a cage, breaks a solid or thriving
// block or knocks a crate, wipes the jam off a square whose fruit went, and a hit on an open
// square also hits the solid and thriving blocks and the crates next to it.
#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/SoundCues.h"
#include "platform/World.h"

namespace vo {

namespace {

bool IsBreakable(SquareTypes t) {
    return t == SquareTypes::SOLIDBLOCK || t == SquareTypes::THRIVING || t == SquareTypes::CRATE;
}

// A random point in the unit circle, drawn by rejection so every point is equally likely.
Vec2 InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

// The broken piece flies off the board and spins away.
void ThrowOff(GameObject& piece, std::string_view sound = "block_destroy") {
    SoundCues::Play(sound);
    if (auto* a = piece.GetComponent<Animator>()) a->Play("BrickRotate");
    piece.sortingOrder = 4;
    const float x = InsideUnitCircle().x;
    const int sideways = Random::Range(30, 200);
    const int upwards = Random::Range(100, 150);
    auto* body = piece.GetComponent<Rigidbody2D>();
    if (!body) body = piece.AddComponent<Rigidbody2D>();
    // The push is a force held for one physics step on a body of unit mass.
    const float step = piece.world().time.fixedDeltaTime;
    body->AddForce(Vec2{x * static_cast<float>(sideways), static_cast<float>(upwards)} * step);
}

}  // namespace

const char* CrateSpriteName(int hitsLeft) {
    switch (hitsLeft) {
        case 1:
            return "crate_1";
        case 2:
            return "crate_2";
        default:
            return "crate_3";
    }
}

void Square::KnockCrate(GameObject& crate) {
    SoundCues::Play("crate_knock");
    if (auto* pic = crate.GetComponent<SpriteRenderer>())
        if (Sprite s = world().sprites.Find(CrateSpriteName(crateHits)); s.valid()) pic->sprite = s;
    if (auto* a = crate.GetComponent<Animator>()) a->Play("Knock");
}

void Square::DestroyBlock() {
    if (type == SquareTypes::UNDESTROYABLE) return;
    Board* board = Board::Current();
    BoardRules* rules = board ? board->rules : nullptr;  // the level: score and goals
    // One level deep: the neighbour's own hit does not pass on, because it is breakable itself.
    if (rules && !IsBreakable(type))
        for (Square* n : GetAllNeghbors())
            if (IsBreakable(n->type)) n->DestroyBlock();

    // A piece already gone with its board leaves a dead entry: it cannot be hit again.
    while (!block.empty() && !block.back())
        block.pop_back();
    // The fruit on a jam square went: the jam goes with it. An obstacle on the jam shields it.
    if (HasJam() && type == SquareTypes::EMPTY) ClearJam();
    if (block.empty()) return;
    GameObject* top = block.back().Get();
    const Vec3 at = transform().position();
    switch (type) {
        case SquareTypes::BLOCK:
            if (rules) {
                rules->CheckCollectedTarget(top);
                rules->PopupScore(rules->ScoreForBlock(SquareTypes::BLOCK), at, 0);
                rules->SetTargetBlocks(rules->TargetBlocks() - 1);
            }
            top->SetActive(false);
            break;
        case SquareTypes::WIREBLOCK:
            if (rules) rules->PopupScore(rules->ScoreForBlock(SquareTypes::WIREBLOCK), at, 0);
            break;
        case SquareTypes::SOLIDBLOCK:
            if (rules) rules->PopupScore(rules->ScoreForBlock(SquareTypes::SOLIDBLOCK), at, 0);
            break;
        case SquareTypes::THRIVING:
            if (rules) {
                rules->PopupScore(rules->ScoreForBlock(SquareTypes::THRIVING), at, 0);
                board->thrivingBlockDestroyed = true;
            }
            break;
        case SquareTypes::CRATE:
            // However many of a pass's matches and effects touch it, a crate takes one hit.
            if (board) {
                if (crateHitPass == board->hitPass) return;
                crateHitPass = board->hitPass;
            }
            if (--crateHits > 0) {
                if (rules) rules->PopupScore(rules->ScoreForBlock(SquareTypes::CRATE), at, 0);
                KnockCrate(*top);
                return;
            }
            if (rules) rules->PopupScore(rules->ScoreForLastHit(SquareTypes::CRATE), at, 0);
            break;
        default:
            break;
    }
    if (type == SquareTypes::CRATE)
        ThrowOff(*top, "crate_break");
    else if (type != SquareTypes::BLOCK)
        ThrowOff(*top);
    world().Destroy(top, 1.5f);
    if (block.size() > 1) type = SquareTypes::BLOCK;
    block.pop_back();
    if (block.empty()) type = SquareTypes::EMPTY;
}

}  // namespace vo
