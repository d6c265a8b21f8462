#include "ui/FirstMeeting.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/ProfileKeys.h"
#include "ui/MeetingKinds.h"
#include "ui/WindowStack.h"

namespace vo {

namespace {

size_t IndexOf(const MeetingKind* kind) {
    return static_cast<size_t>(kind - MeetingKinds().data());
}

void SetY(GameObject* obj, float y) {
    if (obj) obj->transform.localPosition.y = y;
}

// The level is over, or was left, before it came to be played.
bool LevelGone(GameState s) {
    switch (s) {
        case GameState::Map:
        case GameState::PrePlayNextLevel:
        case GameState::PreWinAnimations:
        case GameState::Win:
        case GameState::PreFailed:
        case GameState::GameOver:
            return true;
        default:
            return false;
    }
}

}  // namespace

void FirstMeeting::Allow(World& world, bool on) {
    world.ctx().get<Switch>().on = on;
}

bool FirstMeeting::Allowed(const World& world) {
    const Switch* s = world.ctx().find<Switch>();
    return s && s->on;
}

void FirstMeeting::OnEnable() {
    loadedToken_ = LevelManager::OnLevelLoaded.Add([self = Ref<FirstMeeting>(this)] {
        if (FirstMeeting* f = self.Get()) f->CheckLevel();
    });
}

void FirstMeeting::OnDisable() {
    LevelManager::OnLevelLoaded.Remove(loadedToken_);
    loadedToken_ = 0;
}

bool FirstMeeting::Met(const MeetingKind& kind) const {
    return world().prefs.GetInt(PrefKeys::Met(kind.name)) == 1;
}

std::vector<const MeetingKind*> FirstMeeting::NewKinds() const {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return {};
    std::vector<const MeetingKind*> kinds = KindsIn(LevelFacts::Of(*lm));
    std::erase_if(kinds, [this](const MeetingKind* k) { return Met(*k); });
    return kinds;
}

void FirstMeeting::MarkMet(const std::vector<const MeetingKind*>& kinds) {
    if (kinds.empty()) return;
    PreferenceStore& prefs = world().prefs;
    for (const MeetingKind* k : kinds)
        prefs.SetInt(PrefKeys::Met(k->name), 1);
    prefs.Save();
}

void FirstMeeting::CheckLevel() {
    const LevelManager* lm = LevelManager::THIS;
    if (!Allowed(world()) || !lm) return;
    std::vector<const MeetingKind*> kinds = NewKinds();
    if (kinds.empty()) return;
    if (lm->currentLevel == 1) {
        // No window over the hand tutorial: it teaches the first goal, which is met by it.
        std::erase_if(kinds, [](const MeetingKind* k) { return k->group != MeetingGroup::Goal; });
        MarkMet(kinds);
        return;
    }
    // A level won before (on a profile older than the hints) has shown the player all it holds.
    if (world().prefs.GetInt(PrefKeys::LevelStars(lm->currentLevel)) > 0) {
        MarkMet(kinds);
        return;
    }
    if (waiting()) waiting_.Stop();  // a board rebuilt while the hint still waits
    waiting_ = ShowWhenFree(std::move(kinds), lm->currentLevel);
}

Task FirstMeeting::ShowWhenFree(std::vector<const MeetingKind*> kinds, int level) {
    for (;;) {
        const LevelManager* lm = LevelManager::THIS;
        // Left before it was played: the next start of a level with these kinds shows them.
        if (!lm || lm->currentLevel != level || LevelGone(lm->gameStatus())) co_return;
        if (lm->gameStatus() == GameState::Playing && !WindowStack::PlayerWindowShown(world()))
            break;
        co_await NextFrame{};
    }
    Show(kinds);
}

void FirstMeeting::Fill(const std::vector<const MeetingKind*>& kinds) {
    for (const Ref<GameObject>& row : rows)
        if (GameObject* r = row.Get()) r->SetActive(false);
    Image* picture = panel.Get();
    if (!picture || kinds.empty()) return;
    // The layout's own gaps from the panel's edges, taken once from the panel as it was built.
    if (builtHeight_ <= 0) {
        builtHeight_ = picture->size.y;
        const float top = builtHeight_ / 2;
        if (GameObject* t = title.Get()) titleGap_ = top - t->transform.localPosition.y;
        if (GameObject* c = close.Get()) closeGap_ = top - c->transform.localPosition.y;
        if (GameObject* o = ok.Get()) okGap_ = o->transform.localPosition.y + top;
    }
    const float n = static_cast<float>(kinds.size());
    const float row = std::min(rowHeight, (tallest - above - below) / n);
    const float height = above + below + n * row;
    picture->size.y = height;
    const float top = height / 2;
    SetY(title.Get(), top - titleGap_);
    SetY(close.Get(), top - closeGap_);
    SetY(ok.Get(), okGap_ - top);
    float y = top - above - row / 2;
    for (const MeetingKind* k : kinds) {
        const size_t i = IndexOf(k);
        GameObject* r = i < rows.size() ? rows[i].Get() : nullptr;
        if (!r) continue;
        r->SetActive(true);
        r->transform.localPosition.y = y;
        const float scale = row / rowHeight;  // many new kinds at once: smaller rows, same panel
        r->transform.localScale = {scale, scale, 1};
        y -= row;
    }
}

void FirstMeeting::Show(const std::vector<const MeetingKind*>& kinds) {
    GameObject* w = window.Get();
    if (!w || kinds.empty()) {
        if (!w) Debug::Log("The first-meeting window is not available on this screen");
        return;
    }
    Fill(kinds);
    w->SetActive(true);
    MarkMet(kinds);
}

}  // namespace vo
