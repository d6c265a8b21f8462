/*
 * Builds a hideable panel of test buttons over the map and carries out their actions on the stored
 * progress and the profile. Build wires the buttons to methods and keeps the labels whose text
 * changes later. Most actions end by rewriting the status line, which Update also refreshes while
 * the panel is open. The reset has a small state of its own, a deadline in confirmUntil_ that
 * Toggle, Update and the second tap clear.
 */
#include "dev/MapTestPanel.h"

#include <algorithm>

#include "map/LevelsMap.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/LevelParts.h"

namespace vo {

namespace {

constexpr Vec2 kButton{270, 84};
// Buttons 270 wide at -142 and 142 leave a gap of 2 x 142 - 270 = 14 between the columns.
constexpr float kColumn = 142;  // the two button columns stand this far left and right
constexpr int kCaption = 30;

Label* CaptionOf(Button* b) {
    GameObject* label = b ? b->gameObject()->transform.Find("Label") : nullptr;
    return label ? label->GetComponent<Label>() : nullptr;
}

Button* PanelButton(GameObject* parent, std::string name, std::string_view sprite, Vec2 pos,
                    std::string caption, std::function<void()> onClick) {
    Button* b = screens::PressButton(parent, std::move(name), sprite, kButton, pos,
                                     std::move(caption), std::move(onClick));
    if (Label* l = CaptionOf(b)) l->fontSize = kCaption;
    return b;
}

}  // namespace

MapTestPanel* MapTestPanel::Build(GameObject* parent) {
    World& w = parent->world();
    GameObject* root = w.CreateObject("DevPanel", parent);
    auto* self = root->AddComponent<MapTestPanel>();
    Ref<MapTestPanel> ref = self;
    // Turns a method into a click handler. The Ref is tested at the click, so a press that comes
    // after the component is gone does nothing.
    const auto call = [ref](void (MapTestPanel::*op)()) {
        return [ref, op] {
            if (ref) (ref.Get()->*op)();
        };
    };

    GameObject* p = screens::Node(root, "Panel", {0, 90});
    // The -90 cancels the panel's own offset of 90, which puts the shade back on the centre of the
    // root.
    screens::Flat(p, "Shade", Color{0.05f, 0.02f, 0.08f, 0.55f}, {720, 1280}, {0, -90});
    screens::Picture(p, "Back", "panel", {620, 720}, {0, 0});
    screens::Text(p, "Title", "Test panel", 44, {520, 60}, {0, 300});
    Label* line = screens::Text(p, "Status", "", 28, {560, 40}, {0, 238}, false);

    PanelButton(p, "OpenAll", "button_green", {-kColumn, 160}, "Open all levels",
                call(&MapTestPanel::OpenAllLevels));
    Button* reset = PanelButton(p, "Reset", "button_red", {kColumn, 160}, "Reset progress",
                                call(&MapTestPanel::ResetProgress));
    PanelButton(p, "Coins", "button_orange", {-kColumn, 60},
                "+" + std::to_string(kCoins) + " coins", call(&MapTestPanel::AddCoins));
    PanelButton(p, "Life", "button_blue", {kColumn, 60}, "+1 life", call(&MapTestPanel::AddLife));
    PanelButton(p, "NoLives", "button_blue", {kColumn, -40}, "No lives",
                call(&MapTestPanel::EmptyLives));
    PanelButton(p, "Close", "button_orange", {-kColumn, -40}, "Close", call(&MapTestPanel::Toggle));

    // Jump: a level number stepped with the two round buttons, then its start window.
    screens::PressButton(p, "Less", "button_round", {84, 84}, {-250, -150}, "-", [ref] {
        if (ref) ref->StepLevel(-1);
    });
    Label* number = screens::Text(p, "Level", "", 32, {124, 56}, {-150, -150});
    screens::PressButton(p, "More", "button_round", {84, 84}, {-50, -150}, "+", [ref] {
        if (ref) ref->StepLevel(1);
    });
    PanelButton(p, "Jump", "button_green", {kColumn + 20, -150}, "Open level",
                call(&MapTestPanel::JumpToLevel));
    screens::Text(p, "Keys", "Board keys: F5 save, F9 load, W win, L lose,", 22, {560, 30},
                  {0, -246}, false);
    screens::Text(p, "Keys2", "M moves, R reshuffle, H hint, C colour, S kind", 22, {560, 30},
                  {0, -276}, false);

    // After the panel, so it is drawn over its shade and stays within reach to close it.
    Button* tab = screens::PressButton(root, "Tab", "button_round", {92, 92}, {-300, 470}, "DEV",
                                       call(&MapTestPanel::Toggle));
    if (Label* l = CaptionOf(tab)) l->fontSize = 26;

    self->panel = p;
    self->status = line;
    self->resetCaption = CaptionOf(reset);
    self->levelCaption = number;
    // Hides the panel object and not the root, so the tab stays visible and Update keeps running
    // to time the reset.
    p->SetActive(false);
    return self;
}

// No map, or a negative Count, gives 0, so the loops from 1 to the count do nothing.
int MapTestPanel::LevelCount() const {
    const LevelsMap* map = LevelsMap::instance();
    return map ? std::max(0, map->Count) : 0;
}

void MapTestPanel::Toggle() {
    if (!panel) return;
    panel->SetActive(!panel->activeSelf());
    // Opening or closing drops a waiting reset, so a first tap made before the panel was closed
    // can't be confirmed after it is reopened.
    DisarmReset();
    ShowStatus();
}

void MapTestPanel::OpenAllLevels() {
    InitScript* profile = InitScript::Instance;
    if (!profile) return;
    const int count = LevelCount();
    int opened = 0;
    // A star where there is none: levels already won keep their stars.
    for (int n = 1; n <= count; ++n)
        if (LevelsMap::StoredStars(n) == 0) {
            // A star on level n is what unlocks n + 1, so giving one to each starless level opens
            // the whole row.
            profile->SaveLevelStarsCount(n, 1);
            ++opened;
        }
    LevelsMap::Reset();
    LevelsMap::PlaceCharacterToLastUnlockedLevel();
    Debug::Log("Test panel: " + std::to_string(opened) + " levels opened, all " +
               std::to_string(count) + " are open");
    ShowStatus();
}

void MapTestPanel::ResetProgress() {
    if (!ConfirmingReset()) {
        // A first tap at 10.0 s sets the deadline to 13.0 s and clears nothing; Update disarms the
        // button once that moment has passed.
        confirmUntil_ = world().time.realtimeSinceStartup + kConfirmSeconds;
        if (resetCaption) resetCaption->text = "Tap again to reset";
        return;
    }
    DisarmReset();
    const int count = LevelCount();
    PreferenceStore& prefs = world().prefs;
    for (int n = 1; n <= count; ++n)
        prefs.DeleteKey(PrefKeys::Score(n));
    prefs.SetInt(PrefKeys::LastUnlock, 1);
    prefs.SetInt(PrefKeys::OpenLevel, 1);
    // The running copy in InitScript is set along with the stored key, so the two agree without a
    // restart.
    InitScript::openLevel = 1;
    LevelsMap::ClearAllProgress();  // the stars
    prefs.Save();
    // With the stars gone level 1 is the highest open one, so the character goes back there. The
    // camera follows afterwards because it copies the character's position.
    LevelsMap::PlaceCharacterToLastUnlockedLevel();
    LevelsMap::SetCameraToCharacter();
    Debug::Log("Test panel: the stars and scores of all " + std::to_string(count) +
               " levels were cleared");
    ShowStatus();
}

void MapTestPanel::AddCoins() {
    if (InitScript* profile = InitScript::Instance) profile->AddCoins(kCoins);
    ShowStatus();
}

void MapTestPanel::AddLife() {
    if (InitScript* profile = InitScript::Instance) profile->AddLife(1);
    ShowStatus();
}

void MapTestPanel::EmptyLives() {
    if (InitScript* profile = InitScript::Instance)
        if (InitScript::lifes() > 0) profile->SpendLife(InitScript::lifes());
    ShowStatus();
}

void MapTestPanel::StepLevel(int step) {
    const int count = std::max(1, LevelCount());
    // Adding count keeps the left side of % from going negative: of 20 levels, 1 stepped by -1
    // gives (0 - 1 + 20) % 20 + 1 = 20, and 20 stepped by 1 gives 40 % 20 + 1 = 1. The floor of 1
    // on count avoids a division by zero when there is no map.
    jumpLevel = (jumpLevel - 1 + step + count) % count + 1;  // round the ends
    ShowStatus();
}

void MapTestPanel::JumpToLevel() {
    InitScript* profile = InitScript::Instance;
    // StepLevel leaves jumpLevel at 1 when there is no map; LevelCount is 0 then, so the upper
    // bound is what refuses the jump.
    if (!profile || jumpLevel < 1 || jumpLevel > LevelCount()) return;
    // The start window of the level, as a tap on its marker opens it, locked or not.
    if (panel) panel->SetActive(false);
    Debug::Log("Test panel: level " + std::to_string(jumpLevel) + " opened by hand");
    profile->OnLevelClicked(nullptr, LevelReachedEventArgs{jumpLevel});
}

void MapTestPanel::Update() {
    if (ConfirmingReset() && world().time.realtimeSinceStartup > confirmUntil_) DisarmReset();
    if (panel && panel->activeSelf()) ShowStatus();
}

void MapTestPanel::ShowStatus() {
    if (levelCaption) levelCaption->text = "Level " + std::to_string(jumpLevel);
    if (!status) return;
    int open = 0;
    for (int n = 1; n <= LevelCount(); ++n)
        open += LevelsMap::IsLevelLocked(n) ? 0 : 1;
    status->text = "Coins " + std::to_string(InitScript::Coins) + "   Lives " +
                   std::to_string(InitScript::lifes()) + "   Open levels " + std::to_string(open) +
                   "/" + std::to_string(LevelCount());
}

void MapTestPanel::DisarmReset() {
    // Any value from 0 up counts as armed in ConfirmingReset, hence a negative one here.
    confirmUntil_ = -1;
    if (resetCaption) resetCaption->text = "Reset progress";
}

}  // namespace vo
