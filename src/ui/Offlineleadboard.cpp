/*
 * Takes the open level's number from the preferences, builds that level's score key from it, and
 * puts the stored number on the label.
 */
#include "ui/Offlineleadboard.h"

#include <string>

#include "platform/Ui.h"
#include "platform/World.h"
#include "profile/ProfileKeys.h"

namespace vo {

void Offlineleadboard::OnEnable() {
    Label* l = label.Get();
    if (!l) return;
    const PreferenceStore& p = world().prefs;
    l->text = std::to_string(p.GetInt(PrefKeys::Score(p.GetInt(PrefKeys::OpenLevel))));
}

void Offlineleadboard::OnDisable() {
    if (Label* l = label.Get()) l->text.clear();
}

}  // namespace vo
