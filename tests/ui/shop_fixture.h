// The level screen headless, on a preference store and a store ledger that outlive each run, so a
// test can quit the game in the middle of a purchase and start it again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "art/Art.h"
#include "common/Waits.h"
#include "platform/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "profile/CoinPurchases.h"
#include "profile/InitScript.h"
#include "profile/ProfileKeys.h"
#include "screens/Screens.h"
#include "ui/AnimationManager.h"

namespace vo::test {

class ShopWorld {
  public:
    explicit ShopWorld(PrefMap stored = {}) : prefs(std::make_shared<MemoryPrefsBackend>()) {
        stored.emplace("Lauched", 1);
        prefs->stored = std::move(stored);
        Boot();
    }

    // A new run of the game on the same preferences and the same store.
    void Boot(std::string_view screen = "game") {
        hp.reset();
        hp = std::make_unique<HeadlessPlatform>(3, prefs);
        hp->store.ledger = ledger;
        hp->world.resources.dataDir = std::filesystem::path(VO_SOURCE_DIR) / "data";
        art::RegisterArt(hp->world);
        screens::RegisterScreens(hp->world);
        hp->world.LoadScreenNow(screen);
        hp->Step();
    }
    // The app is told it quits, then its objects go.
    void Quit() {
        hp->world.NotifyQuit();
        hp.reset();
    }
    // The process dies: no notice, nothing more runs.
    void Crash() { hp.reset(); }

    GameObject* Window(std::string_view name) const {
        GameObject* root = hp->world.Find("CanvasGlobal");
        return root ? root->transform.Find(name) : nullptr;
    }
    bool Shown(std::string_view name) const {
        GameObject* w = Window(name);
        return w && w->activeInHierarchy();
    }
    AnimationManager* Controller(std::string_view name) const {
        GameObject* w = Window(name);
        return w ? w->GetComponent<AnimationManager>() : nullptr;
    }
    void Open(std::string_view name) {
        Window(name)->SetActive(true);
        hp->Advance(kWindowOpens);  // past the opening pop
    }
    std::string Text(std::string_view window, std::string_view path) const {
        GameObject* obj = Window(window)->transform.Find(path);
        const Label* l = obj ? obj->GetComponentInChildren<Label>(true) : nullptr;
        return l ? l->text : "<none>";
    }
    bool Tap(std::string_view window, std::string_view path) {
        return hp->TapButton("CanvasGlobal/" + std::string(window) + "/" + std::string(path));
    }
    std::optional<int> StoredInt(std::string_view key) const {
        auto it = prefs->stored.find(key);
        if (it == prefs->stored.end()) return std::nullopt;
        if (auto* i = std::get_if<int>(&it->second)) return *i;
        return std::nullopt;
    }
    bool StoredKey(std::string_view key) const { return prefs->stored.count(key) != 0; }

    std::shared_ptr<MemoryPrefsBackend> prefs;
    std::shared_ptr<ScriptedStore::Ledger> ledger = std::make_shared<ScriptedStore::Ledger>();
    std::unique_ptr<HeadlessPlatform> hp;
};

}  // namespace vo::test
