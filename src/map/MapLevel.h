// A level's marker on the map: its button picture, lock, current-level picture, stars and the
// point where the character stands. It reacts to the pointer (grows under it, shrinks while
// pressed) and a click on it asks the map to select its level.
#pragma once

#include <string>

#include "board/BoardTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace vo {

class MapLevel : public Component {
  public:
    Vec3 _baseScale = Vec3::One();  // taken when the marker is created
    bool _isScaled = false;
    float OverScale = 1.05f;
    float ClickScale = 0.95f;
    int Number = 0;
    bool IsLocked = false;
    Ref<GameObject> Lock;
    Ref<GameObject> Current;
    Vec3 PathPivot;          // world position where the character stands at this level
    std::string ScreenName;  // a screen to switch to when the character arrives here
    int StarsCount = 0;
    Ref<GameObject> StarsHoster;
    Ref<GameObject> Star1, Star2, Star3;
    Ref<GameObject> SolidStarsHoster;
    Ref<GameObject> SolidStars0, SolidStars1, SolidStars2, SolidStars3;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void UpdateState(int starsCount, bool isLocked, int levelNumber);
    void UpdateStars(int starsCount);
    void UpdateStarsType(vo::StarsType type);
    void CurrentLevelState();
    void Scale(float factor);
    void ResetScale();

    // The marker's own picture (the level button), hidden while it is the current level.
    void ShowOwnPicture(bool on);
    bool ownPictureShown() const;

    // A press that travels further than this (screen pixels) is a drag of the map, not a click.
    static constexpr float kClickSlop = 24;

  private:
    bool PointerOver() const;
    bool over_ = false;
    bool pressed_ = false;
    Vec2 pressAt_;
};

}  // namespace vo
