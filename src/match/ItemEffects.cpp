// The effects of special items (row, column, 3 x 3 area, one colour) and of two specials swapped
// together. Every target list is taken before anything is destroyed and held as Refs: a chain of
// effects runs inside the call that started it, and each target is re-checked before it is hit.
#include <vector>

#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "platform/Ref.h"
#include "platform/SoundCues.h"

namespace vo {

namespace {

std::vector<Ref<Item>> Hold(const std::vector<Item*>& items) {
    std::vector<Ref<Item>> out;
    out.reserve(items.size());
    for (Item* it : items)
        if (it) out.emplace_back(it);
    return out;
}

bool SparedByAreaEffects(const Item& it) {
    return it.currentType == ItemsTypes::BOMB || it.currentType == ItemsTypes::INGREDIENT;
}

// Destroys the held items that line and area effects may hit, with score and without the flash.
void DestroyHit(const std::vector<Ref<Item>>& targets) {
    for (const Ref<Item>& r : targets)
        if (Item* it = r.Get(); it && !SparedByAreaEffects(*it)) it->DestroyItem(true, "", false);
}

void HitObstacles(const std::vector<Square*>& squares) {
    std::vector<Ref<Square>> held(squares.begin(), squares.end());
    for (const Ref<Square>& r : held)
        if (Square* s = r.Get()) s->DestroyBlock();
}

}  // namespace

void Item::DestroyHorizontal() {
    Cascade* cascade = Cascade::Current();
    Square* s = square.Get();
    if (!cascade || !s) return;
    const int row = s->row;
    SoundCues::Play("strippedExplosion");
    cascade->StrippedShow(gameObject(), true);
    DestroyHit(Hold(cascade->board.GetRow(row)));
    HitObstacles(cascade->board.GetRowSquaresObstacles(row));
}

void Item::DestroyVertical() {
    Cascade* cascade = Cascade::Current();
    Square* s = square.Get();
    if (!cascade || !s) return;
    const int col = s->col;
    SoundCues::Play("strippedExplosion");
    cascade->StrippedShow(gameObject(), false);
    DestroyHit(Hold(cascade->board.GetColumn(col)));
    HitObstacles(cascade->board.GetColumnSquaresObstacles(col));
}

void Item::DestroyPackage() {
    Cascade* cascade = Cascade::Current();
    if (!cascade) return;
    SoundCues::Play("destroyPackage");
    DestroyHit(Hold(cascade->GetItemsAround(square.Get())));
    SoundCues::Play("explosion");
    currentType = ItemsTypes::NONE;
    WakeUpdate();
    DestroyItem(true, "", false);  // nothing more when it is already on its way out
}

void Item::DestroyColor(int p) {
    Cascade* cascade = Cascade::Current();
    if (!cascade) return;
    SoundCues::Play("colorBombExpl");
    std::vector<Ref<Item>> targets;
    for (Item* it : cascade->board.GetItems())
        if (it && it->COLOR == p) targets.emplace_back(it);
    for (const Ref<Item>& r : targets)
        if (Item* it = r.Get()) it->DestroyItem(true, "", true);
}

void Item::CheckChocoBomb(Item* item1, Item* item2) {
    Cascade* cascade = Cascade::Current();
    if (!cascade || !item1 || !item2) return;
    if (item1->currentType == ItemsTypes::INGREDIENT ||
        item2->currentType == ItemsTypes::INGREDIENT)
        return;
    if (item1->currentType != ItemsTypes::BOMB) return;
    const Ref<Item> bomb(item1);
    switch (item2->currentType) {
        case ItemsTypes::NONE:
            DestroyColor(item2->COLOR);
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            cascade->SetTypeByColor(item2->COLOR, ItemsTypes::HORIZONTAL_STRIPPED);
            break;
        case ItemsTypes::PACKAGE:
            cascade->SetTypeByColor(item2->COLOR, ItemsTypes::PACKAGE);
            break;
        case ItemsTypes::BOMB:
            if (Square* s = square.Get()) cascade->DestroyDoubleBomb(s->col);
            break;
        default:
            break;
    }
    if (Item* b = bomb.Get()) b->DestroyItem(false, "", false);
}

void Item::CheckPackageAndStripped(Item* item1, Item* item2) {
    Cascade* cascade = Cascade::Current();
    if (!cascade || !item1 || !item2) return;
    if (!item1->IsStriped() || item2->currentType != ItemsTypes::PACKAGE) return;
    // Every piece of the block turns striped, alternating column and row, and the package then
    // blows the block up, so each of them fires its line.
    int i = 0;
    for (Item* it : cascade->GetItemsAround(item2->square.Get())) {
        if (!it || SparedByAreaEffects(*it)) continue;
        it->currentType =
            i % 2 == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
        it->debugType = it->currentType;
        it->WakeUpdate();
        ++i;
    }
    item2->DestroyPackage();
}

void Item::CheckPackageAndPackage(Item* item1, Item* item2) {
    Cascade* cascade = Cascade::Current();
    if (!cascade || !item1 || !item2) return;
    if (item1->currentType != ItemsTypes::PACKAGE || item2->currentType != ItemsTypes::PACKAGE)
        return;
    const Ref<Item> first(item1), second(item2);
    std::vector<Ref<Item>> area;
    for (Item* around : cascade->GetItemsAround(item2->square.Get()))
        if (around)
            for (Item* it : cascade->GetItemsAround(around->square.Get()))
                if (it) area.emplace_back(it);
    for (const Ref<Item>& r : area)
        if (Item* it = r.Get(); it && it->currentType != ItemsTypes::BOMB)
            it->DestroyItem(true, "", false);
    if (Item* a = first.Get()) a->DestroyPackage();
    if (Item* b = second.Get()) b->DestroyPackage();
}

}  // namespace vo
