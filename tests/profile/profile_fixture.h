// A device for profile tests: a headless run of the game whose preference store outlives the run,
// so a test can quit, move the clock and start the game again on the same store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/InitScript.h"
#include "profile/LIFESAddCounter.h"

namespace vo::test {

// What a device that has been played on before holds: the first launch is done.
inline PrefMap Played(PrefMap extra = {}) {
    extra.emplace("Lauched", 1);
    return extra;
}

class Device {
  public:
    explicit Device(PrefMap stored = {}) : store(std::make_shared<MemoryPrefsBackend>()) {
        store->stored = std::move(stored);
        Boot();
    }

    // A new run of the game on the same store (the previous run must have ended).
    void Boot() {
        hp.reset();  // one world at a time on a thread
        hp = std::make_unique<HeadlessPlatform>(1, store);
    }

    // The app quits and its objects are torn down, as at the end of a session.
    void Quit() {
        hp->world.NotifyQuit();
        hp.reset();
    }

    InitScript* StartProfile() {
        GameObject* obj = hp->world.CreateObject("InitScript");
        return obj->AddComponent<InitScript>();
    }

    // The life label: a Label with the counter on it.
    LIFESAddCounter* AddCounter(GameObject* parent = nullptr) {
        GameObject* obj = hp->world.CreateObject("LifeCounter", parent);
        obj->AddComponent<Label>();
        return obj->AddComponent<LIFESAddCounter>();
    }

    // What is durable: the store's back end, not the values in memory.
    std::optional<PrefValue> Stored(std::string_view key) const {
        auto it = store->stored.find(key);
        if (it == store->stored.end()) return std::nullopt;
        return it->second;
    }
    std::optional<int> StoredInt(std::string_view key) const {
        auto v = Stored(key);
        if (!v || !std::holds_alternative<int>(*v)) return std::nullopt;
        return std::get<int>(*v);
    }
    std::optional<float> StoredFloat(std::string_view key) const {
        auto v = Stored(key);
        if (!v || !std::holds_alternative<float>(*v)) return std::nullopt;
        return std::get<float>(*v);
    }
    std::string StoredString(std::string_view key) const {
        auto v = Stored(key);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                            : std::string("<none>");
    }

    DateTime Now() const { return hp->world.app.Now(); }
    std::string Ago(double seconds) const { return hp->clock.AddSeconds(-seconds).ToString(); }

    std::shared_ptr<MemoryPrefsBackend> store;
    std::unique_ptr<HeadlessPlatform> hp;
};

}  // namespace vo::test
