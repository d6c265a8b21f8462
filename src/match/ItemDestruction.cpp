// How an item leaves the board: DestroyItem frees its square at once and runs the destruction
// sequence (animation and effect, bonus seconds, score, goals, the square's hit, the item's own
// special effect, the special it leaves behind), and the conversion of an item into a special.
#include <algorithm>
#include <vector>

#include "art/FruitColors.h"
#include "board/Board.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/Cascade.h"
#include "match/EffectSpawn.h"
#include "match/ItemAnimEvents.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Graphics.h"
#include "platform/Log.h"
#include "platform/Particles.h"
#include "platform/Random.h"
#include "platform/SoundCues.h"
#include "platform/World.h"

namespace vo {

namespace {

// A plain item whose explosion never reports its end is released after this long: the pooled
// explosion lives 1 s, so nothing legitimate takes longer.
constexpr float kDestroySignalLimit = 1.0f;

Animator* AnimOf(const Item& item) {
    if (Animator* a = item.anim.Get()) return a;
    return item.gameObject() ? item.gameObject()->GetComponent<Animator>() : nullptr;
}

// True when the item's own animation can end its destruction: some clip of its controller
// carries the event that calls SetAnimationDestroyingFinished.
bool OwnAnimationSignalsEnd(const Item& item) {
    const Animator* a = AnimOf(item);
    if (!a || !a->controller) return false;
    for (const auto& st : a->controller->states)
        for (const auto& e : st.clip.events)
            if (e.function == "SetAnimationDestroyingFinished") return true;
    return false;
}

// The lent explosion can no longer call back: gone, hidden again (back in the pool), without the
// component that forwards its end, or lent to another item.
bool ExplosionLost(const Ref<GameObject>& explosion, const Item* owner) {
    GameObject* e = explosion.Get();
    if (!e || !e->activeInHierarchy()) return true;
    if (const auto* pic = e->GetComponent<SpriteRenderer>(); pic && !pic->enabled()) return true;
    const auto* ev = e->GetComponent<ItemAnimEvents>();
    return !ev || ev->item.Get() != owner;
}

void ShowPicture(Item& item, Sprite sprite) {
    SpriteRenderer* r = item.sprRenderer.Get();
    if (!r && item.gameObject()) r = item.gameObject()->GetComponent<SpriteRenderer>();
    if (r && sprite.valid()) r->sprite = sprite;
}

// The picture of a special kind in the item's colour, when the item has one.
void ShowKindPicture(Item& item, ItemsTypes kind) {
    const auto c = static_cast<size_t>(item.COLOR);
    switch (kind) {
        case ItemsTypes::HORIZONTAL_STRIPPED:
            if (item.COLOR >= 0 && c < item.stripedItems.size())
                ShowPicture(item, item.stripedItems[c].horizontal);
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
            if (item.COLOR >= 0 && c < item.stripedItems.size())
                ShowPicture(item, item.stripedItems[c].vertical);
            break;
        case ItemsTypes::PACKAGE:
            if (item.COLOR >= 0 && c < item.packageItems.size())
                ShowPicture(item, item.packageItems[c]);
            break;
        case ItemsTypes::BOMB:
            if (!item.bombItems.empty()) ShowPicture(item, item.bombItems[0]);
            break;
        default:
            break;
    }
}

}  // namespace

void Item::DestroyItem(bool showScore, std::string_view /*anim_name*/, bool explEffect) {
    if (destroying || !gameObject() || gameObject()->isDestroying()) return;
    destroying = true;
    // Free the square at once; never clear a square that already holds another item.
    if (Square* s = square.Get(); s && s->item.Get() == this) s->item = nullptr;
    DestroyCor(showScore, explEffect);
}

Task Item::DestroyCor(bool showScore, bool explEffect) {
    const ItemsTypes startType = currentType;
    Ref<GameObject> explosion;
    switch (startType) {
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            PlayDestroyAnimation("destroy");
            break;
        case ItemsTypes::PACKAGE:
            PlayDestroyAnimation("destroy");
            co_await WaitForSeconds{0.1f};
            if (GameObject* fx =
                    PlaceEffect("Prefabs/Effects/Firework", transform().position(), 1.f))
                if (auto* ps = fx->GetComponent<ParticleSystem>()) {
                    ps->startColor = art::FruitColor(COLOR);
                    ps->Play();
                }
            break;
        case ItemsTypes::NONE:
            PlayDestroyAnimation("destroy");
            if (Board* board = Board::Current())
                if (GameObject* e = board->GetExplFromPool()) {
                    explosion = e;
                    if (auto* ev = e->GetComponent<ItemAnimEvents>()) ev->item = this;
                    e->transform.localScale = {0.5f, 0.5f, 1};
                    e->transform.SetPosition(transform().position());
                    if (auto* a = e->GetComponent<Animator>()) a->SetInteger("color", COLOR);
                    SoundCues::PlayVariant("destroy");
                    if (explEffect)
                        if (GameObject* fx =
                                PlaceEffect("Prefabs/Effects/Replace", transform().position(), 1.f))
                            if (auto* ps = fx->GetComponent<ParticleSystem>()) ps->Play();
                }
            break;
        default:  // colour bombs and ingredients go without an effect of their own
            break;
    }

    Cascade* cascade = Cascade::Current();
    CascadeRules* level = cascade ? cascade->rules : nullptr;
    if (level && level->GoalLimitType() == LIMIT::TIME)
        if (GameObject* bonus = transform().Find("5sec")) {
            bonus->SetParent(gameObject()->parent(), true);
            if (auto* a = bonus->GetComponent<Animator>()) a->Play("5secfly");
            world().Destroy(bonus, 1.f);
            if (level->gameStatus() == GameState::Playing) level->AddSeconds(5);
        }
    if (level && showScore) level->PopupScore(level->ScoreForItem(), transform().position(), COLOR);
    if (level) level->CheckCollectedTarget(gameObject());

    if (startType != ItemsTypes::NONE || animationFinished) {
        FinishDestroy();
        co_return;
    }
    // A plain item waits for its explosion to end. Without a free explosion only its own destroy
    // animation can say so; with neither, nothing ever would, so it ends at once.
    awaitingDestroyEnd_ = true;
    const bool lent = static_cast<bool>(explosion);
    if (!lent && !OwnAnimationSignalsEnd(*this)) {
        SetAnimationDestroyingFinished();
        co_return;
    }
    float waited = 0;
    while (awaitingDestroyEnd_) {
        co_await WaitForFixedUpdate{};
        waited += world().time.fixedDeltaTime;
        if ((lent && ExplosionLost(explosion, this)) || waited >= kDestroySignalLimit)
            SetAnimationDestroyingFinished();
    }
}

void Item::SetAnimationDestroyingFinished() {
    animationFinished = true;
    // Finishing in the same call leaves no frame in which the cascade could see this item as
    // done while its square still waits for the special it leaves behind.
    if (awaitingDestroyEnd_) {
        awaitingDestroyEnd_ = false;
        FinishDestroy();
    }
}

void Item::FinishDestroy() {
    Cascade* cascade = Cascade::Current();
    if (Square* s = square.Get()) s->DestroyBlock();

    switch (currentType) {
        case ItemsTypes::HORIZONTAL_STRIPPED:
            DestroyHorizontal();
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
            DestroyVertical();
            break;
        case ItemsTypes::PACKAGE:
            DestroyPackage();
            break;
        case ItemsTypes::BOMB:
            // After a win the leftover colour bombs go off with the colour of a random plain item.
            if (cascade && cascade->rules->gameStatus() == GameState::PreWinAnimations) {
                std::vector<Item*> picked = cascade->GetRandomItems(1);
                if (!picked.empty()) CheckChocoBomb(this, picked.front());
            }
            break;
        default:
            break;
    }

    if (nextType != ItemsTypes::NONE) {
        Square* s = square.Get();
        if (s && !s->item.Get()) {
            if (Item* made = s->GenItem(true)) {
                made->nextType = nextType;
                // A line of colour bombs is a line too, but a stripe or a package made from it
                // needs a colour of the level to clear and to match with: it draws one.
                int colour = COLOR;
                const int colours = cascade ? cascade->board.colorLimit : 0;
                if (nextType != ItemsTypes::BOMB && colours > 0 &&
                    (colour < 0 || colour >= colours))
                    colour = Random::Range(0, colours);
                made->SetColor(colour);
                made->ChangeType();
            }
        } else if (s) {
            Debug::Log("The square of a destroyed item is taken; its special item is not made");
        }
    }
    world().Destroy(gameObject());
}

void Item::PlayDestroyAnimation(std::string_view anim_name) {
    if (Animator* a = AnimOf(*this)) a->SetTrigger(anim_name);
}

Task Item::SmoothDestroyCor() {
    // The item leaves its square at once, so a refill can use it; only the picture lingers.
    if (Square* s = square.Get(); s && s->item.Get() == this) s->item = nullptr;
    destroying = true;
    animationFinished = true;  // nothing waits for this one
    PlayDestroyAnimation("disAppear");
    co_await WaitForSeconds{1.f};
    world().Destroy(gameObject());
}

void Item::ChangeType() {
    if (!gameObject() || gameObject()->isDestroying()) return;
    ChangeTypeCor();
}

Task Item::ChangeTypeCor() {
    switch (nextType) {
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            if (Animator* a = AnimOf(*this)) a->SetTrigger("appear");
            SoundCues::Play("appearStipedColorBomb");
            break;
        case ItemsTypes::PACKAGE:
            if (Animator* a = AnimOf(*this)) a->SetTrigger("appear");
            SoundCues::Play("appearPackage");
            break;
        case ItemsTypes::BOMB:
            if (Animator* a = AnimOf(*this)) a->SetTrigger("appear");
            SoundCues::Play("appearStipedColorBomb");
            COLOR = kBombColor;
            break;
        default:
            break;
    }
    while (!appeared)
        co_await WaitForFixedUpdate{};
    if (nextType == ItemsTypes::NONE) co_return;
    ShowKindPicture(*this, nextType);
    debugType = nextType;
    currentType = nextType;
    WakeUpdate();
    nextType = ItemsTypes::NONE;
}

}  // namespace vo
