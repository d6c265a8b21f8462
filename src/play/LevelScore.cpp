// The level's score: every destroyed item and removed obstacle adds to it, it fills the score bar
// (full at the third star), earns the stars at the level's thresholds and pops up where it was
// made. Also the crediting of a win's coins.
#include <string>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SoundCues.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "play/ProgressBarScript.h"
#include "profile/InitScript.h"

namespace vo {

namespace {

constexpr float kPopupSeconds = 0.3f;
constexpr float kPopupRise = 40;  // canvas pixels the popup drifts up while it shows

// A point of the board's world on a screen-space canvas (origin at the centre, y up).
Vec2 CanvasPointOf(World& world, Vec3 pos) {
    Camera* camera = Camera::main();
    if (!camera) return pos.xy();
    const Vec3 s = camera->WorldToScreenPoint(pos);
    return {s.x - world.screenSize.x / 2, s.y - world.screenSize.y / 2};
}

}  // namespace

void LevelManager::PopupScore(int value, Vec3 pos, int color) {
    Score += value;
    UpdateBar();
    CheckStars();
    if (!showPopupScores || !world().resources.HasTemplate(popupScore)) return;
    GameObject* root = scoreCanvas.Get();
    if (!root || !root->activeInHierarchy()) return;
    GameObject* popup = world().Instantiate(popupScore, root);
    if (!popup) return;
    const Vec2 at = CanvasPointOf(world(), pos);
    popup->transform.localPosition = {at.x, at.y, 0};
    popup->transform.localScale = {1 / 1.5f, 1 / 1.5f, 1};
    if (Label* text = popup->GetComponentInChildren<Label>(true)) {
        text->text = std::to_string(value);
        // Ingredients (colour 1000 and more) keep the popup's own colours.
        if (color >= 0 && color < static_cast<int>(scoresColors.size())) {
            text->color = scoresColors[static_cast<size_t>(color)];
            if (color < static_cast<int>(scoresColorsOutline.size()))
                text->outlineColor = scoresColorsOutline[static_cast<size_t>(color)];
        }
    }
    world().tweens.Move(popup, {at.x, at.y + kPopupRise, 0}, kPopupSeconds);
    world().Destroy(popup, kPopupSeconds);
}

void LevelManager::UpdateBar() {
    ProgressBarScript* bar = ProgressBarScript::Instance;
    if (!bar) return;
    // The fraction of the three-star score, full at the third star. A level without a third
    // threshold has nothing left to fill.
    bar->UpdateDisplay(star3 > 0 ? static_cast<float>(Score) / static_cast<float>(star3) : 1.f);
}

void LevelManager::CheckStars() {
    if (Score >= star1 && stars <= 0) stars = 1;
    if (Score >= star2 && stars <= 1) stars = 2;
    if (Score >= star3 && stars <= 2) stars = 3;
    const std::pair<int, const Ref<GameObject>*> marks[] = {
        {star1, &star1Anim}, {star2, &star2Anim}, {star3, &star3Anim}};
    for (const auto& [threshold, mark] : marks) {
        GameObject* m = mark->Get();
        if (!m || Score < threshold) continue;
        if (!m->activeSelf()) SoundCues::Play("getStarIngr");
        m->SetActive(true);
    }
}

void LevelManager::saveEarnedCoins() {
    Debug::Log("save coins if user not show video - " + std::to_string(earnedCoinsPerlevel));
    const int owed = earnedCoinsPerlevel - paidCoinsPerlevel;
    if (InitScript* profile = InitScript::Instance; profile && owed > 0) profile->AddCoins(owed);
    // Paid once: the same win never pays again, however often its window closes.
    earnedCoinsPerlevel = 0;
    paidCoinsPerlevel = 0;
}

}  // namespace vo
