/*
 * Makes a button for each option in a small table, gives it a ComfortToggle that holds the option
 * and its caption label, and lets a press call that toggle.
 */
#include "screens/ComfortOptions.h"

#include <iterator>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/LevelParts.h"
#include "ui/ComfortToggle.h"

namespace vo::screens {

namespace {
constexpr Vec2 kRow{500, 84};
constexpr float kGap = 14;
}  // namespace

float AddComfortOptions(GameObject* panel, Vec2 top) {
    struct Row {
        const char* name;
        ComfortToggle::Option option;
    };
    const Row rows[] = {{"ReduceMotion", ComfortToggle::Option::ReduceMotion},
                        {"GameSpeed", ComfortToggle::Option::GameSpeed},
                        {"TapToSwap", ComfortToggle::Option::TapToSwap}};
    // Rows are placed by their centres, so a top of 200 gives 158, 60 and -38.
    float y = top.y - kRow.y / 2;
    for (const Row& r : rows) {
        // The caption is a space because PressButton makes the "Label" child, filled in below,
        // only for a caption that is not empty.
        Button* b = PressButton(panel, r.name, "button_blue", kRow, {top.x, y}, " ", nullptr);
        auto* toggle = b->gameObject()->AddComponent<ComfortToggle>();
        toggle->option = r.option;
        if (GameObject* caption = b->gameObject()->transform.Find("Label")) {
            auto* label = caption->GetComponent<Label>();
            label->fontSize = 32;
            toggle->caption = label;
            label->text = toggle->Text();
        }
        const Ref<ComfortToggle> ref = toggle;
        b->onClick = [ref] {
            if (ref) ref->Toggle();
        };
        y -= kRow.y + kGap;
    }
    // No gap follows the last row: 3 * 98 - 14 = 280.
    return static_cast<float>(std::size(rows)) * (kRow.y + kGap) - kGap;
}

}  // namespace vo::screens
