#include "play/BoostAnimation.h"

#include <string>

#include "art/FruitColors.h"
#include "board/Item.h"
#include "board/Square.h"
#include "match/EffectSpawn.h"
#include "platform/GameObject.h"
#include "platform/Particles.h"
#include "platform/SoundCues.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

constexpr std::string_view kFirework = "Prefabs/Effects/Firework";
constexpr std::string_view kCircle = "Prefabs/Effects/CircleExpl";
constexpr std::string_view kFinishedEvent = "OnFinished";
constexpr float kFireworkSeconds = 1.f;
constexpr float kCircleSeconds = 0.4f;

// The kind named after "OnFinished:"; None for a bare "OnFinished" or a name that is no kind.
BoostType KindOfEvent(std::string_view name) {
    if (name.size() <= kFinishedEvent.size() + 1 || name[kFinishedEvent.size()] != ':')
        return BoostType::None;
    const std::string_view kind = name.substr(kFinishedEvent.size() + 1);
    for (int k = 0; k < static_cast<int>(BoostType::None); ++k)
        if (PrefKeys::Boost(static_cast<BoostType>(k)) == kind) return static_cast<BoostType>(k);
    Debug::Log("Boost effect event \"" + std::string(name) + "\" names no boost kind");
    return BoostType::None;
}

// The level's score colour of a fruit; without one set, the fruit's own colour. A colour bomb or
// an ingredient has no fruit colour: white.
Color SparkColour(int color) {
    const LevelManager* lm = LevelManager::THIS;
    if (lm && color >= 0 && color < static_cast<int>(lm->scoresColors.size()))
        return lm->scoresColors[static_cast<size_t>(color)];
    return art::FruitColor(color);
}

}  // namespace

bool BoostAnimation::OnMessage(std::string_view name) {
    if (name == "ShowEffect") {
        ShowEffect();
        return true;
    }
    if (name.substr(0, kFinishedEvent.size()) == kFinishedEvent) {
        OnFinished(KindOfEvent(name));
        return true;
    }
    return false;
}

void BoostAnimation::ShowEffect() {
    const Vec3 here = transform().position();
    const bool recolour = gameObject()->name.find("random_color_item") != std::string::npos;
    if (GameObject* fx = PlaceEffect(kFirework, here, kFireworkSeconds))
        if (auto* ps = fx->GetComponent<ParticleSystem>()) {
            const Square* s = square.Get();
            const Item* it = s ? s->item.Get() : nullptr;
            ps->startColor = recolour || !it ? Color(1, 1, 1) : SparkColour(it->COLOR);
            ps->Play();
        }
    if (recolour) PlaceEffect(kCircle, here, kCircleSeconds);
}

void BoostAnimation::OnFinished(BoostType boostType) {
    if (finished_) return;
    finished_ = true;
    LevelManager* lm = LevelManager::THIS;
    // Without its square the board was cleared under the effect: the level is being left, and
    // the next board's fill owns the input lock.
    if (Square* s = square.Get(); lm && s) {
        if (boostType == BoostType::Bomb) {
            if (Item* it = s->item.Get()) it->DestroyItem(false, "", false);
        } else if (boostType == BoostType::Random_color) {
            for (Item* it : lm->GetItemsAround(s))
                if (it && it->currentType == ItemsTypes::NONE) it->GenColor(-1, true);
        }
        lm->FindMatchDelay();
    }
    SoundCues::Play("explosion");
    world().Destroy(gameObject());
}

}  // namespace vo
