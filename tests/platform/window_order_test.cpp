// The order windows are drawn and pressed in, and who gets the back key: an object moved after
// its siblings while they are being shown waits for the walk to end, and a full-screen card takes
// the back key from everything below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Ui.h"
#include "platform/ads/SimAdCard.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vo::test {

namespace {

// A window that comes to the top whenever it is shown, and counts how often it was.
struct RaisedWhenShown : Component {
    int shown = 0;
    void OnEnable() override {
        ++shown;
        transform().SetAsLastSibling();
    }
};

// Something below a card that reacts to the back key.
struct BackListener : Component {
    int heard = 0;
    void Update() override {
        if (Input::GetKeyUp(Key::Back)) ++heard;
    }
};

std::vector<std::string> Names(const GameObject* parent) {
    std::vector<std::string> out;
    for (const GameObject* c : parent->children())
        out.push_back(c->name);
    return out;
}

}  // namespace

TEST(WindowOrder, AWindowShownComesLastAndEverySiblingIsStillShownOnce) {
    HeadlessPlatform hp;
    GameObject* root = hp.world.CreateObject("Root");
    std::vector<RaisedWhenShown*> windows;
    for (const char* name : {"A", "B", "C"})
        windows.push_back(hp.world.CreateObject(name, root)->AddComponent<RaisedWhenShown>());
    EXPECT_EQ(Names(root), (std::vector<std::string>{"A", "B", "C"}));

    windows[0]->gameObject()->SetActive(false);
    windows[0]->gameObject()->SetActive(true);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"B", "C", "A"}));

    // Every child raises itself while the root is being shown: none is skipped or shown twice.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(windows[0]->shown, 3);
    EXPECT_EQ(windows[1]->shown, 2);
    EXPECT_EQ(windows[2]->shown, 2);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"B", "C", "A"}))
        << "raised in the order they were shown";
}

TEST(WindowOrder, AnAdCardTakesTheBackKeyAndClosesOnItOnceItsCloseButtonShows) {
    HeadlessPlatform hp;
    auto* below = hp.world.CreateObject("Game")->AddComponent<BackListener>();
    bool closed = false;
    GameObject* obj = hp.world.CreateObject(SimAdCard::kObjectName);
    auto* card = obj->AddComponent<SimAdCard>();
    card->closeDelay = 2;
    card->handlers.onClosed = [&closed](bool) { closed = true; };
    card->Build();
    hp.Step();

    hp.PressKey(Key::Back);
    EXPECT_FALSE(closed) << "its close button is not shown yet";
    EXPECT_EQ(below->heard, 0) << "nothing below a card sees the back key";

    hp.Advance(2.5);
    hp.PressKey(Key::Back);
    hp.Step();
    EXPECT_TRUE(closed);
    EXPECT_EQ(below->heard, 0);
    EXPECT_EQ(hp.world.Find(SimAdCard::kObjectName), nullptr);

    hp.PressKey(Key::Back);
    EXPECT_EQ(below->heard, 1) << "with the card gone the back key is the game's again";
}

}  // namespace vo::test
