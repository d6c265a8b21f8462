// The score bar of the level screen: a fill picture that grows with the score up to the third
// star, and three star markers along it, placed at the level's first and second thresholds (the
// third stands at the bar's end). The bar last shown is Instance.
#pragma once

#include <array>

#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace vo {

class Image;

class ProgressBarScript : public Component {
    struct ClassState {
        ProgressBarScript* Instance = nullptr;
    };

  public:
    static constexpr ClassWide<&ClassState::Instance> Instance{};

    Ref<Image> slider;   // the bar's fill picture: the Image on this object
    float maxWidth = 1;  // the fill amount of a full bar
    // Markers along the bar, children of this object; each one's first child is its lit star.
    std::array<Ref<GameObject>, 3> stars;

    void OnEnable() override;
    void OnDestroy() override;

    void UpdateDisplay(float x);
    void AddValue(float x);  // the fraction grows by x
    void ResetBar();
    // A full bar is emptied, and says so once.
    bool IsFull();
    void PrepareStars();
    float fill() const;
};

}  // namespace vo
