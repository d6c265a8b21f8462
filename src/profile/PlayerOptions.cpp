/*
 * Keeps no copy of any option: getters read the current world's preference store on each call, and
 * setters write to it and save. Without a world, reads give the defaults and writes are dropped.
 * Speed alone has a second step, which carries the stored value into the world's time scale.
 */
#include "profile/PlayerOptions.h"

#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

namespace {

PreferenceStore* Store() {
    World* w = World::CurrentOrNull();
    return w ? &w->prefs : nullptr;
}

// A stored switch counts as on only when it says 1; anything else a hand-edited file holds is off.
bool Switch(std::string_view key) {
    const PreferenceStore* p = Store();
    return p && p->GetInt(key) == 1;
}

void Write(std::string_view key, int value) {
    if (PreferenceStore* p = Store()) {
        p->SetInt(key, value);
        p->Save();
    }
}

}  // namespace

bool PlayerOptions::ReduceMotion() {
    return Switch(PrefKeys::ReduceMotion);
}

GameSpeed PlayerOptions::Speed() {
    return Switch(PrefKeys::GameSpeed) ? GameSpeed::Relaxed : GameSpeed::Normal;
}

bool PlayerOptions::TapToSwap() {
    return Switch(PrefKeys::TapToSwap);
}

void PlayerOptions::SetReduceMotion(bool on) {
    Write(PrefKeys::ReduceMotion, on ? 1 : 0);
}

void PlayerOptions::SetSpeed(GameSpeed speed) {
    Write(PrefKeys::GameSpeed, static_cast<int>(speed));
    // Must follow the write, because Apply reads the speed back from the store.
    if (World* w = World::CurrentOrNull()) Apply(*w);
}

void PlayerOptions::SetTapToSwap(bool on) {
    Write(PrefKeys::TapToSwap, on ? 1 : 0);
}

float PlayerOptions::Pace(GameSpeed speed) {
    return speed == GameSpeed::Relaxed ? kRelaxedPace : 1.f;
}

void PlayerOptions::Apply(World& world) {
    if (world.time.timeScale <= 0) return;
    // The scale is assigned, not multiplied, so repeated calls do not compound: relaxed gives 0.7
    // each time.
    world.time.timeScale =
        Pace(world.prefs.GetInt(PrefKeys::GameSpeed) == 1 ? GameSpeed::Relaxed : GameSpeed::Normal);
}

}  // namespace vo
