#include "map/Level.h"

#include <algorithm>
#include <string>

#include "platform/Prefs.h"
#include "profile/ProfileKeys.h"

namespace vo {

void Level::Start() {
    // The first level has no level before it to score on; it is always open.
    if (number <= 1 || PlayerPrefs::GetInt(PrefKeys::Score(number - 1)) >= 1) {
        if (lockimage) lockimage->SetActive(false);
        if (label) label->text = std::to_string(number);
    }
    // An edited save may hold any count; the button has three star pictures.
    const int stars = std::clamp(PlayerPrefs::GetInt(PrefKeys::LevelStars(number), 0), 0, 3);
    for (int i = 1; i <= stars; ++i)
        if (GameObject* star = transform().Find("Star" + std::to_string(i))) star->SetActive(true);
}

}  // namespace vo
