#include "platform/ads/AdSimulator.h"

#include <algorithm>

#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

namespace {

// Tells the interface how much of the bottom edge the strip covers, for as long as it shows.
class BottomStrip : public Component {
  public:
    float height = 0;
    void OnEnable() override { world().app.bannerBottom = height; }
    void OnDisable() override { world().app.bannerBottom = 0; }
};

}  // namespace

// The seed is read from config_, which is declared before rng_, because the parameter has been
// moved from by then.
AdSimulator::AdSimulator(World& world, SimAdsConfig config)
    : world_(world), config_(std::move(config)), rng_(config_.seed) {}

bool AdSimulator::online() const {
    return world_.app.reachability != Reachability::NotReachable;
}

SimOutcome AdSimulator::Draw(SimNetworkBehaviour& network) {
    // An offline request leaves the script untouched, so its next entry is still there once the
    // device is online again.
    if (!online()) return SimOutcome::Error;
    if (!network.script.empty()) {
        const SimOutcome o = network.script.front();
        network.script.pop_front();
        return o;
    }
    std::uniform_real_distribution<double> unit(0, 1);
    // The draw lies from 0 up to but not including 1, so a fill rate of 1 always fills and 0 never
    // does.
    return unit(rng_) < network.fillRate ? SimOutcome::Fill : SimOutcome::NoFill;
}

void AdSimulator::After(double seconds, std::function<void()> fn) {
    timers_.push_back({world_.time.unscaledTime + std::max(0.0, seconds), ++order_, std::move(fn)});
}

void AdSimulator::Tick() {
    const double now = world_.time.unscaledTime;
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now + 1e-9) {
            // Due timers leave the list before any of them runs: a callback that calls After grows
            // timers_, which would invalidate the iterator.
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Two answers due at the same moment run in the order they were requested.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // An answer may ask for more; those wait for a later frame.
    for (Timer& t : due)
        t.fn();
}

Ref<SimAdCard> AdSimulator::ShowCard(SimCardKind kind, const std::string& network, bool broken,
                                     SimCardHandlers handlers) {
    GameObject* obj = world_.CreateObject(SimAdCard::kObjectName);
    world_.DontDestroyOnLoad(obj);  // a screen change behind the ad does not take it away
    auto* card = obj->AddComponent<SimAdCard>();
    card->kind = kind;
    card->network = network;
    card->closeDelay = config_.closeDelay;
    card->videoSeconds = config_.videoSeconds;
    card->broken = broken;
    card->handlers = std::move(handlers);
    // Build reads the fields set above, so it has to come after them.
    card->Build();
    return card;
}

Ref<GameObject> AdSimulator::ShowBanner(const std::string& network, bool bottom) {
    GameObject* obj = world_.CreateObject("AdBanner");
    world_.DontDestroyOnLoad(obj);
    // Under every interface canvas: the game's own buttons along the bottom edge stay in sight.
    obj->AddComponent<Canvas>()->sortingOrder = -1;
    constexpr float kHeight = 96;
    const float y = (world_.screenSize.y - kHeight) / 2 * (bottom ? -1.f : 1.f);
    GameObject* strip = world_.CreateObject("Strip", obj);
    strip->transform.localPosition = {0, y, 0};
    auto* image = strip->AddComponent<Image>();
    image->size = {world_.screenSize.x, kHeight};
    image->color = Color::Rgb(0x1d3557);
    image->raycastTarget = false;  // the board and buttons behind it stay playable
    GameObject* text = world_.CreateObject("Label", strip);
    auto* label = text->AddComponent<Label>();
    label->size = {world_.screenSize.x - 40, kHeight - 20};
    label->text = "Ad  |  " + network + " banner";
    label->fontSize = 34;
    label->color = Color::Rgb(0xf1faee);
    if (bottom) {
        obj->SetActive(false);
        obj->AddComponent<BottomStrip>()->height = kHeight;
        obj->SetActive(true);
    }
    return obj;
}

}  // namespace vo
