/*
 * Takes one purchase at a time from question to answer, using a card built from world objects.
 * Begin records the id and builds the card; a button or the back key leads to Answer, which clears
 * the id, removes the card and passes the outcome to the world's store service. A confirmed id
 * then stays listed until Finish removes it. The recorded id decides whether a press still counts.
 */
#include "platform/TestStore.h"

#include <algorithm>

#include "platform/World.h"

namespace vo {

namespace {

constexpr Color kDim{0.03f, 0.02f, 0.06f, 0.7f};
constexpr Color kCard{0.97f, 0.95f, 0.9f, 1};
constexpr Color kInk{0.2f, 0.12f, 0.25f, 1};
constexpr Color kBuy{0.3f, 0.66f, 0.3f, 1};
constexpr Color kCancel{0.62f, 0.58f, 0.64f, 1};

GameObject* Flat(World& w, GameObject* parent, const char* name, Color c, Vec2 size, Vec2 at,
                 float radius) {
    GameObject* obj = w.CreateObject(name, parent);
    obj->transform.localPosition = {at.x, at.y, 0};
    auto* image = obj->AddComponent<Image>();
    image->color = c;
    image->size = size;
    image->cornerRadius = radius;
    return obj;
}

Label* Words(World& w, GameObject* parent, const char* name, std::string text, int fontSize,
             Vec2 size, Vec2 at, Color c, bool bold) {
    GameObject* obj = w.CreateObject(name, parent);
    obj->transform.localPosition = {at.x, at.y, 0};
    auto* label = obj->AddComponent<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->size = size;
    label->color = c;
    label->bold = bold;
    return label;
}

}  // namespace

void TestStore::Begin(World& world, const PurchaseRequest& request) {
    if (!asking_.empty()) {
        // One card at a time: the open one still waits for its answer.
        world.log.Write("The store is already asking about purchase " + asking_);
        // The refused request gets an answer of its own, so the game is not left waiting for it;
        // the open card and its id stay as they were.
        world.store.Deliver({request.id, PurchaseOutcome::Cancelled});
        return;
    }
    asking_ = request.id;
    GameObject* card = world.CreateObject(kCardName);
    world.DontDestroyOnLoad(card);  // a screen change must not leave the purchase unanswered
    auto* canvas = card->AddComponent<Canvas>();
    canvas->sortingOrder = 100;
    // The back key is the card's Cancel; nothing behind the card sees it.
    canvas->onBack = [self = std::weak_ptr<TestStore*>(self_), w = &world, id = request.id] {
        // The handler holds only a weak pointer to self_, which dies with the store, so a press
        // after that does nothing instead of reaching a destroyed object.
        if (auto s = self.lock()) (*s)->Answer(*w, id, PurchaseOutcome::Cancelled);
        return true;
    };
    Flat(world, card, "Dim", kDim, world.screenSize, {0, 0}, 0);
    GameObject* panel = Flat(world, card, "Panel", kCard, {600, 380}, {0, 0}, 28);
    Words(world, panel, "Question",
          "Buy " + std::to_string(request.coins) + " coins for " + request.price + "?", 42,
          {540, 70}, {0, 110}, kInk, true);
    Words(world, panel, "Note", "This is a test store.", 32, {540, 50}, {0, 45}, kInk, false);
    const std::string id = request.id;
    auto button = [&](const char* name, const char* caption, Color c, float x,
                      PurchaseOutcome outcome) {
        // Both buttons are 220 wide and their centres lie 260 apart (-130 and 130), which leaves a
        // gap of 40 between them.
        GameObject* obj = Flat(world, panel, name, c, {220, 96}, {x, -95}, 22);
        auto* b = obj->AddComponent<Button>();
        b->size = {220, 96};
        b->onClick = [self = std::weak_ptr<TestStore*>(self_), w = &world, id, outcome] {
            if (auto s = self.lock()) (*s)->Answer(*w, id, outcome);
        };
        Words(world, obj, "Label", caption, 40, {200, 70}, {0, 0}, Color(1, 1, 1), true);
    };
    button("Buy", "Buy", kBuy, -130, PurchaseOutcome::Confirmed);
    button("Cancel", "Cancel", kCancel, 130, PurchaseOutcome::Cancelled);
    card_ = card;
}

void TestStore::Answer(World& world, const std::string& id, PurchaseOutcome outcome) {
    // The empty id needs its own test: with no card open asking_ is empty too, and the two would
    // match.
    if (id.empty() || id != asking_) return;  // a second press on a card already answered
    asking_.clear();
    // The card may already be gone by now; the answer is still recorded and delivered.
    if (GameObject* card = card_.Get()) {
        card->SetActive(false);
        world.Destroy(card);
    }
    card_ = nullptr;
    // Listed before Deliver, so the purchase already counts as unfinished when the game learns of
    // it. A cancelled one owes the player nothing and is not listed.
    if (outcome == PurchaseOutcome::Confirmed) unfinished_.push_back(id);
    world.log.Write(std::string("Test store: purchase ") + id +
                    (outcome == PurchaseOutcome::Confirmed ? " confirmed" : " cancelled"));
    world.store.Deliver({id, outcome});
}

void TestStore::Finish(const std::string& id) {
    // An id that is not in the list changes nothing, so finishing twice is harmless.
    unfinished_.erase(std::remove(unfinished_.begin(), unfinished_.end(), id), unfinished_.end());
}

bool TestStore::Asking(const std::string& id) const {
    return !id.empty() && id == asking_;
}

}  // namespace vo
