/*
 * Draws a number as a row of digit objects under its own object. Start takes the number from the
 * grandparent's name, and SetText replaces it at any later time; both end in Rebuild, which
 * discards the old row and lays out a new one.
 */
#include "map/MapLevelNumber.h"

#include "map/MapTargetIcon.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/World.h"

namespace vo {

void MapLevelNumber::Start() {
    GameObject* parent = gameObject()->parent();
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    SetText(std::to_string(grandparent ? MapTargetIcon::NumberInName(grandparent->name) : 0));
}

void MapLevelNumber::SetText(std::string value) {
    text = std::move(value);
    Rebuild();
}

void MapLevelNumber::Rebuild() {
    World& w = world();
    // Old digits go at the end of the frame; hide them now so they never show beside the new.
    std::vector<GameObject*> old(gameObject()->children().begin(), gameObject()->children().end());
    // Goes through a copy of the child list while removing. Every child is taken, so nothing but
    // digits should be placed under this object.
    for (GameObject* ch : old) {
        ch->SetActive(false);
        w.Destroy(ch);
    }
    // Must come before the width is worked out, since size() - 1 wraps around for an empty text.
    if (text.empty()) return;
    // Centres the row: with an advance of 0.24, "12" puts its digits at -0.12 and 0.12.
    const float left = -digitAdvance * static_cast<float>(text.size() - 1) / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A character that is not a digit draws nothing but keeps its place, leaving a gap.
        if (c < '0' || c > '9') continue;
        GameObject* digit = w.CreateObject("Digit" + std::to_string(i), gameObject());
        digit->transform.localPosition = {left + digitAdvance * static_cast<float>(i), 0, 0};
        digit->sortingOrder = sortingOrder;
        digit->sortingLayer = gameObject()->sortingLayer;
        digit->AddComponent<SpriteRenderer>()->sprite =
            w.sprites.Find(digitSpritePrefix + std::string(1, c));
    }
}

}  // namespace vo
