// The level's goal and limit: the goal panels, the counting of collected fruit, ingredients and
// cover layers (each counted piece flies to its panel), the win and loss check, and the level
// timer of a timed level.
#include <string>

#include "board/Item.h"
#include "board/Square.h"
#include "platform/Camera.h"
#include "platform/Curve.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/WindowState.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/PlayerOptions.h"

namespace vo {

// Marks one flight for its whole life, also when it is stopped half way: the copy goes and the
// controller no longer waits for it.
class FlightMark {
  public:
    FlightMark(LevelManager* lm, Ref<GameObject> copy) : lm_(lm), copy_(std::move(copy)) {
        ++lm->flights_;
    }
    // Runs when the coroutine's frame goes, whether it finished or was stopped. Both objects are
    // looked up again through their Refs, because the copy or the controller may have gone before
    // the flight did.
    ~FlightMark() {
        if (GameObject* c = copy_.Get()) c->world().Destroy(c);
        if (LevelManager* lm = lm_.Get()) {
            --lm->flights_;
            lm->ingredientFly = false;
        }
    }
    // A copied mark would count the same flight down twice.
    FlightMark(const FlightMark&) = delete;
    FlightMark& operator=(const FlightMark&) = delete;

  private:
    Ref<LevelManager> lm_;
    Ref<GameObject> copy_;
};

namespace {

constexpr float kFlightEnd = 0.5f;  // curve time at which a flight arrives

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void SetX(GameObject* obj, float x) {
    if (obj) obj->transform.localPosition.x = x;
}

// An index outside the list leaves the image as it is, while an invalid sprite in the list
// switches the image off.
void SetPicture(GameObject* obj, const std::vector<Sprite>& sprites, int index) {
    if (!obj || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (auto* image = obj->GetComponent<Image>()) {
        image->sprite = sprites[static_cast<size_t>(index)];
        image->SetEnabled(image->sprite.valid());
    }
}

// Where an object of the interface stands in the board's world: its canvas point seen through the
// main camera. Objects outside any canvas are already in the world.
Vec3 WorldPointOf(GameObject* obj) {
    Camera* camera = Camera::main();
    auto* widget = obj->GetComponent<Widget>();
    if (!widget || !camera) return obj->transform.position();
    const Vec2 screen = obj->world().screenSize;
    const Vec2 c = widget->CanvasCenter();
    // The canvas centre is measured from the middle of the screen and the camera wants pixels from
    // its corner, so half the screen is added: on an 800 x 600 screen, (100, -50) becomes (500,
    // 250).
    return camera->ScreenToWorldPoint({c.x + screen.x / 2, c.y + screen.y / 2, 0});
}

bool IsCoverLayer(const GameObject* obj) {
    return (obj->name == "Block(Clone)" || obj->name == "Jam(Clone)") && obj->parent() &&
           obj->parent()->GetComponent<Square>();
}

}  // namespace

void LevelManager::InitTargets() {
    SetActive(blocksObject, false);
    SetActive(ingrObject, false);
    SetActive(scoreTargetObject, false);
    GameObject* icon1 = ingrIcons[0].Get();
    GameObject* icon2 = ingrIcons[1].Get();
    for (GameObject* icon : {icon1, icon2})
        if (icon) icon->SetActive(true);
    SetX(icon1, -90);
    SetX(icon2, 25);

    int& count0 = ingrCountTarget[0];
    int& count1 = ingrCountTarget[1];
    if (count0 != 0 || count1 != 0) {
        SetActive(blocksObject, false);
        SetActive(ingrObject, true);
        if (target == Target::COLLECT) {
            if (count0 > 0 && count1 > 0 && collectItems[0] == collectItems[1]) {
                count0 += count1;
                count1 = 0;
                collectItems[1] = CollectItems::None;
            }
            SetPicture(icon1, ingrediendSprites, static_cast<int>(collectItems[0]) + 2);
            SetPicture(icon2, ingrediendSprites, static_cast<int>(collectItems[1]) + 2);
        } else if (target == Target::INGREDIENT) {
            if (count0 > 0 && count1 > 0 && ingrTarget[0] == ingrTarget[1]) {
                count0 += count1;
                count1 = 0;
                ingrTarget[1] = Ingredients::None;
            }
            SetPicture(icon1, ingrediendSprites, static_cast<int>(ingrTarget[0]));
            SetPicture(icon2, ingrediendSprites, static_cast<int>(ingrTarget[1]));
        }
        if (count0 > 0 && count1 == 0) {
            if (icon2) icon2->SetActive(false);
            SetX(icon1, 0);
        } else if (count1 > 0 && count0 == 0) {
            if (icon1) icon1->SetActive(false);
            SetX(icon2, 0);
        }
    }
    // The panel follows the data, not the goal kind: layers show the blocks panel.
    if (targetBlocks > 0)
        SetActive(blocksObject, true);
    else if (count0 == 0 && count1 == 0)
        SetActive(scoreTargetObject, true);
}

// Position and picture are taken from the object itself, so call this while it still exists. Only
// a copy flies, which leaves the caller free to destroy the original; the counting is done in
// StartAnimateIngredient.
void LevelManager::CheckCollectedTarget(GameObject* obj) {
    if (!obj) return;
    const Vec3 at = obj->transform.position();
    auto fly = [&](const Sprite& picture, int slot, float scale) {
        GameObject* copy = world().CreateObject("TargetFlight");
        copy->transform.SetPosition(at);
        copy->transform.localScale = {scale, scale, 1};
        copy->sortingLayer = kUiLayer;
        copy->sortingOrder = 1;
        copy->AddComponent<SpriteRenderer>()->sprite = picture;
        StartAnimateIngredient(copy, slot);
    };
    if (Item* item = obj->GetComponent<Item>()) {
        for (int i = 0; i < 2; ++i) {
            // A slot that is already filled sends no more pieces, and an unused slot is skipped in
            // the same way.
            if (ingrCountTarget[static_cast<size_t>(i)] <= 0) continue;
            // Goal fruit values lie one above the item colours: COLOR 0 matches the goal value 1.
            // Only plain items count, so a special of the right colour does not.
            if (item->currentType == ItemsTypes::NONE &&
                static_cast<int>(collectItems[static_cast<size_t>(i)]) == item->COLOR + 1) {
                // A colour with no picture still flies and counts, just with an empty sprite.
                const bool known =
                    item->COLOR >= 0 && item->COLOR < static_cast<int>(item->items.size());
                fly(known ? item->items[static_cast<size_t>(item->COLOR)] : Sprite{}, i, 0.5f);
            } else if (item->currentType == ItemsTypes::INGREDIENT &&
                       item->COLOR == static_cast<int>(ingrTarget[static_cast<size_t>(i)]) +
                                          kIngredientColorBase) {
                const SpriteRenderer* r = item->sprRenderer.Get();
                fly(r ? r->sprite : Sprite{}, i, 0.5f);
            }
        }
    }
    // The layer's world scale is used so that the copy starts at the size seen on the board.
    if (targetBlocks > 0 && IsCoverLayer(obj)) {
        const auto* r = obj->GetComponent<SpriteRenderer>();
        fly(r ? r->sprite : Sprite{}, 0, obj->transform.lossyScale().x);
    }
}

Task LevelManager::StartAnimateIngredient(Ref<GameObject> copy, int i) {
    FlightMark mark(this, copy);
    const size_t slot = i == 1 ? 1 : 0;
    if (ingrCountTarget[slot] > 0) --ingrCountTarget[slot];  // counted when it sets off
    ingredientFly = true;
    if (!copy) co_return;

    GameObject* destination = nullptr;
    if (targetBlocks > 0)
        destination = blocksObject.Get();
    else if (ingrObject)
        destination = ingrIcons[slot].Get();
    const Vec3 start = copy->transform.position();
    const Vec3 end = destination ? WorldPointOf(destination) : start;
    // Both draws are made whatever the options, so a replay draws the same numbers.
    float rise = Random::Range(-2.f, 0.5f);
    float speed = Random::Range(0.4f, 0.6f);
    const bool calm = PlayerOptions::ReduceMotion();
    if (calm) {
        // A short, straight glide without the hop and the spin.
        rise = (end.y - start.y) * 0.4f;
        speed /= PlayerOptions::kShortFlight;
    }
    const AnimationCurve x{{0.f, start.x}, {0.4f, end.x}};
    const AnimationCurve y{{0.f, start.y}, {0.2f, start.y + rise}, {kFlightEnd, end.y}};

    float seconds = 0;
    for (float t = 0; t < kFlightEnd;) {
        co_await WaitForFixedUpdate{};
        GameObject* c = copy.Get();
        if (!c) break;
        const float step = world().time.fixedDeltaTime;
        seconds += step;
        t = seconds * speed;
        c->transform.SetPosition({x.Evaluate(t), y.Evaluate(t), start.z});
        if (!calm) c->transform.localRotation += 1000 * step;
    }
    if (GameObject* c = copy.Get()) world().Destroy(c);
    if (GameStatus == GameState::Playing && !IsIngredientFalling()) CheckWinLose();
    ingredientFly = false;
}

// Both ways to win also need the first star. With Limit 0, all fruit collected, Score 900 and
// star1 1000, the level fails; with moves left, the same state simply plays on.
void LevelManager::CheckWinLose() {
    const bool collects = target == Target::COLLECT || target == Target::INGREDIENT;
    if (Limit <= 0) {
        Limit = 0;
        // A score goal has nothing to leave unmet here, so Score against star1 alone decides it.
        const bool unmet = (target == Target::BLOCKS && targetBlocks > 0) ||
                           (collects && (ingrCountTarget[0] > 0 || ingrCountTarget[1] > 0));
        SetGameStatus(unmet || Score < star1 ? GameState::PreFailed : GameState::PreWinAnimations);
        return;
    }
    // A score level is never won early: it plays on until the limit is used up.
    const bool met = (target == Target::BLOCKS && targetBlocks <= 0) ||
                     (collects && ingrCountTarget[0] <= 0 && ingrCountTarget[1] <= 0);
    if (met && Score >= star1) SetGameStatus(GameState::PreWinAnimations);
}

void LevelManager::RestartLevelTimer() {
    // The old task is stopped before it is replaced, otherwise two timers would take two seconds
    // off the limit for each one that passes.
    levelTimer_.Stop();
    levelTimer_ = TimeTick();
}

Task LevelManager::TimeTick() {
    while (GameStatus != GameState::Map) {
        // The clock stands while a window is up over the board (a shop, the first-meeting hint),
        // so the level cannot run out, and its continue offer open, behind it.
        if (GameStatus == GameState::Playing && limitType == LIMIT::TIME &&
            !WindowState::LevelHeld(world())) {
            Limit -= 1;
            if (IsAllItemsFallDown()) CheckWinLose();
        }
        co_await WaitForSeconds{1};
    }
}

int LevelManager::CountFileLayers() const {
    const size_t cells = static_cast<size_t>(std::max(0, maxRows) * std::max(0, maxCols));
    int layers = 0;
    for (size_t i = 0; i < cells && i < levelSquaresFile.size(); ++i) {
        if (levelSquaresFile[i].block == SquareTypes::BLOCK) layers += 1;
        if (levelSquaresFile[i].block == SquareTypes::DOUBLEBLOCK) layers += 2;
        // Jam is cleared with the layers, on the level whose goal they are.
        if (levelSquaresFile[i].block == SquareTypes::JAM && target == Target::BLOCKS) layers += 1;
    }
    return layers;
}

}  // namespace vo
