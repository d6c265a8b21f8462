#include "screens/BoostButtons.h"

#include <array>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/BoostIcon.h"
#include "profile/ProfileKeys.h"
#include "screens/ScreenParts.h"

namespace vo::screens {

namespace {

constexpr float kGap = 1.2f;     // between button centres, in button sizes
constexpr float kBadge = 0.4f;   // the stock badge, in button sizes
constexpr float kInLevel = 112;  // canvas pixels
constexpr Color kRibbon = Color::Rgb(0x2a1436, 0.88f);
constexpr Color kRibbonOutline = Color::Rgb(0x1a0a24);

// The name under a boost's picture: short enough to fit the button at every size it is drawn.
const char* Caption(BoostType t) {
    switch (t) {
        case BoostType::ExtraMoves:
            return "+5";
        case BoostType::ExtraTime:
            return "+30s";
        case BoostType::Packages:
            return "Packs";
        case BoostType::Stripes:
            return "Stripes";
        case BoostType::Colorful_bomb:
            return "Colour";
        case BoostType::Bomb:
            return "Bomb";
        case BoostType::Random_color:
            return "Mix";
        case BoostType::Hand:
            return "Hand";
        case BoostType::None:
            break;
    }
    return "";
}

GameObject* Child(GameObject* parent, std::string name, Vec2 position) {
    GameObject* obj = parent->world().CreateObject(std::move(name), parent);
    obj->transform.localPosition = {position.x, position.y, 0};
    return obj;
}

}  // namespace

BoostIcon* MakeBoostButton(GameObject* parent, std::string name, BoostType type, Vec2 position,
                           float size) {
    GameObject* obj = Child(parent, std::move(name), position);
    AddImage(obj, "boost_icon_" + std::string(PrefKeys::Boost(type)), {size, size});
    auto* button = obj->AddComponent<Button>();
    button->size = {size, size};
    const auto font = [size](float part) { return static_cast<int>(size * part); };

    // The stock badge at the upper right: the count, or the tick once a pre-level boost is chosen.
    const float badge = size * kBadge;
    GameObject* indicator = Child(obj, "Indicator", {size * 0.36f, size * 0.36f});
    GameObject* holder = Child(indicator, "Image", {0, 0});
    AddImage(holder, "panel_dark", {badge, badge});
    Label* count = AddLabel(holder, "Count", "0", font(0.23f), {badge, badge}, true);
    // Chosen: a green tick over the count and a gold ring round the whole button.
    GameObject* tick = Child(holder, "Check", {0, 0});
    AddImage(tick, "boost_chosen_tick", {badge * 1.1f, badge * 1.1f})->raycastTarget = false;
    GameObject* ring = Child(tick, "Ring", {-size * 0.36f, -size * 0.36f});
    AddImage(ring, "boost_chosen_ring", {size * 1.12f, size * 1.12f})->raycastTarget = false;
    tick->SetActive(false);
    // The plus sign says "buy more" over the badge when the stock is empty.
    GameObject* plus = Child(indicator, "Plus", {0, 0});
    // Darker than the play buttons' green, so the white sign on it reads at its small size.
    AddImage(plus, "button_green", {badge, badge})->color = Color(0.66f, 0.66f, 0.66f);
    AddLabel(plus, "Sign", "+", font(0.29f), {badge, badge}, true);
    plus->SetActive(false);

    // The boost's name on a ribbon across the foot of its picture, drawn over the ring.
    GameObject* ribbon = Child(obj, "Ribbon", {0, -size * 0.42f});
    Image* back = ribbon->AddComponent<Image>();
    back->size = {size * 0.98f, size * 0.27f};
    back->color = kRibbon;
    back->cornerRadius = size * 0.12f;
    back->raycastTarget = false;
    Label* caption =
        AddLabel(ribbon, "Caption", Caption(type), font(0.2f), {size * 0.9f, size * 0.25f}, true);
    caption->outlineColor = kRibbonOutline;

    GameObject* lock = Child(obj, "Lock", {0, 0});
    AddImage(lock, "icon_lock", {size * 0.6f, size * 0.6f});
    lock->SetActive(false);

    auto* icon = obj->AddComponent<BoostIcon>();
    icon->type = type;
    icon->boostCount = count;
    button->onClick = [ref = Ref<BoostIcon>(icon)] {
        if (BoostIcon* i = ref.Get()) i->ActivateBoost();
    };
    return icon;
}

void BuildPreLevelBoostButtons(GameObject* menuPlayImage, Vec2 rowCentre, float size) {
    if (!menuPlayImage) return;
    constexpr std::array<std::pair<const char*, BoostType>, 3> kButtons{{
        {"Boost1", BoostType::Packages},
        {"Boost2", BoostType::Stripes},
        {"Boost3", BoostType::Colorful_bomb},
    }};
    for (size_t i = 0; i < kButtons.size(); ++i)
        MakeBoostButton(menuPlayImage, kButtons[i].first, kButtons[i].second,
                        {rowCentre.x + (static_cast<float>(i) - 1) * kGap * size, rowCentre.y},
                        size);
}

std::vector<Ref<BoostIcon>> BuildInGameBoostButtons(GameObject* parent, Vec2 rowCentre) {
    std::vector<Ref<BoostIcon>> out;
    if (!parent) return out;
    GameObject* row = Child(parent, "Boosts", rowCentre);
    // Places -1.5 .. 1.5 gaps from the centre; the limit boosts share the first.
    const auto at = [](float place) { return Vec2{(place - 1.5f) * kGap * kInLevel, 0}; };
    out.emplace_back(MakeBoostButton(row, "ExtraMoves", BoostType::ExtraMoves, at(0), kInLevel));
    out.emplace_back(MakeBoostButton(row, "ExtraTime", BoostType::ExtraTime, at(0), kInLevel));
    out.emplace_back(MakeBoostButton(row, "Bomb", BoostType::Bomb, at(1), kInLevel));
    out.emplace_back(
        MakeBoostButton(row, "Random_color", BoostType::Random_color, at(2), kInLevel));
    out.emplace_back(MakeBoostButton(row, "Hand", BoostType::Hand, at(3), kInLevel));
    return out;
}

}  // namespace vo::screens
