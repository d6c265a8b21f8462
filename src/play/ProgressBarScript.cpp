/*
 * Drives the score bar's image fill and places star markers along it. Enabling publishes the
 * instance through which the level pushes its score fraction, empties the bar, then lays out the
 * markers from the thresholds the level holds at that moment.
 */
#include "play/ProgressBarScript.h"

#include <cstdint>

#include "platform/Ui.h"
#include "play/LevelManager.h"

namespace vo {

void ProgressBarScript::OnEnable() {
    Instance = this;
    slider = gameObject()->GetComponent<Image>();
    maxWidth = 1;
    UpdateDisplay(0);
    PrepareStars();
}

void ProgressBarScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

float ProgressBarScript::fill() const {
    const Image* image = slider.Get();
    return image ? image->fillAmount : 0;
}

void ProgressBarScript::UpdateDisplay(float x) {
    Image* image = slider.Get();
    if (!image) return;
    float amount = maxWidth * x;
    // A score past the third star gives x above 1 and leaves the bar full.
    if (amount >= maxWidth) amount = maxWidth;
    image->fillAmount = amount;
}

void ProgressBarScript::AddValue(float x) {
    UpdateDisplay(fill() * 100 / maxWidth / 100 + x);
}

void ProgressBarScript::ResetBar() {
    UpdateDisplay(0);
}

// A true answer also empties the bar, so a second call straight after gives false.
bool ProgressBarScript::IsFull() {
    if (fill() < maxWidth) return false;
    UpdateDisplay(0);
    return true;
}

void ProgressBarScript::PrepareStars() {
    const LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    const Image* image = slider.Get();
    const float w = image ? image->size.x : 0;
    // Shares of the third star's score in whole percent; a level without a third threshold puts
    // every marker at the end.
    auto share = [&](int threshold) {
        if (lm->star3 <= 0) return int64_t{100};
        // Widened before multiplying, so a large threshold cannot overflow int. The division
        // truncates: 1000 of 3000 gives 33.
        return int64_t{threshold} * 100 / lm->star3;
    };
    const int64_t p[2] = {share(lm->star1), share(lm->star2)};
    // Measured from the bar's centre: 33 percent of a width of 300 gives 99 - 150 = -51.
    for (size_t i = 0; i < 2; ++i)
        if (GameObject* marker = stars[i].Get())
            marker->transform.localPosition.x = w * static_cast<float>(p[i]) / 100 - w / 2;
    for (const Ref<GameObject>& marker : stars)
        if (GameObject* m = marker.Get(); m && m->transform.childCount() > 0)
            m->transform.GetChild(0)->SetActive(false);
}

}  // namespace vo
