/*
 * Builds four small windows in the same way: MakeWindow gives the root, panel and controller, the
 * builder fills the panel, and the root is switched off last. Most buttons made here act on their
 * own window's controller through On(), while the tutorial's Back and Next call the Tutorial
 * component that turns the pages. Where a window has no corner close button, the builder itself
 * names the button that the back key presses.
 */
#include "screens/HelpWindows.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "screens/LevelParts.h"
#include "screens/WindowParts.h"
#include "ui/RewardIcon.h"
#include "ui/Tutorial.h"

namespace vo::screens {

namespace {

// Page pictures and captions are two parallel lists, joined only by their index. Adding a page
// means adding to both, in the same place, or a picture would stand over the wrong words.
void BuildTutorial(GameObject* root) {
    constexpr Vec2 kPanel{660, 640};
    Window w = MakeWindow(root, "Tutorial", "Image", kPanel, "How to play", WindowAnimation());
    auto* pages = w.root->AddComponent<Tutorial>();
    const SpriteStore& s = root->world().sprites;
    for (const char* page : {"tutorial_page_1", "tutorial_page_2", "tutorial_page_3"})
        pages->sprites.push_back(s.Find(page));
    pages->captions = {
        "Swap two neighbouring fruit\nto line up three of a kind.",
        "Line up four for a striped fruit:\nit clears its row or its column.",
        "Line up five for a colour bomb:\nit clears every fruit of one colour.",
    };
    // The picture and the caption are built with the first page's content, so the window is
    // already right for page one before any turn.
    Image* picture = Picture(w.panel, "Page", "tutorial_page_1", {600, 224}, {0, 90});
    pages->image = picture;
    // This reads the first caption, so the list has to be filled before this line.
    pages->caption =
        Text(w.panel, "Caption", pages->captions.front(), 32, {600, 110}, {0, -80}, false);
    // The button handlers keep a Ref and test it at each press, so a press does nothing once the
    // component is gone.
    const Ref<Tutorial> ref(pages);
    pages->back =
        PressButton(w.panel, "Back", "button_blue", {200, 96}, {-130, -220}, "Back", [ref] {
            if (Tutorial* t = ref.Get()) t->Back();
        })->gameObject();
    // Next and Done share one spot and are both left active here. The Tutorial gets hold of both,
    // as only one of them can be shown at a time.
    pages->next =
        PressButton(w.panel, "Next", "button_green", {200, 96}, {130, -220}, "Next", [ref] {
            if (Tutorial* t = ref.Get()) t->Next();
        })->gameObject();
    // The last page ends on a button that closes the help, where Next was.
    pages->done = PressButton(w.panel, "Done", "button_green", {200, 96}, {130, -220}, "Done",
                              On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }))
                      ->gameObject();
    CloseButton(w, kPanel);
    w.root->SetActive(false);
}

// The window is a fixed list with no state of its own; a new boost needs just a new row in the
// table and room for it in the panel.
void BuildBoostInfo(GameObject* root) {
    constexpr Vec2 kPanel{640, 860};
    Window w = MakeWindow(root, "BoostInfo", "Image", kPanel, "Boosts", WindowAnimation());
    struct Row {
        const char* picture;
        const char* text;
    };
    const Row rows[] = {
        {"boost_icon_Packages", "Packs: five packages at the start"},
        {"boost_icon_Stripes", "Stripes: five striped fruits at the start"},
        {"boost_icon_Colorful_bomb", "Colour: a colour bomb at the start"},
        {"boost_icon_ExtraMoves", "Five more moves, or thirty seconds"},
        {"boost_icon_Bomb", "Bomb: clears the fruit you tap"},
        {"boost_icon_Random_color", "Mix: new colours round a tap"},
        {"boost_icon_Hand", "Hand: a free swap, no line needed"},
    };
    // Seven rows, 92 apart, run from 250 down to -302. The last icon ends at -344, which leaves 86
    // pixels above the panel's lower edge at -430.
    float y = 250;
    int n = 1;
    for (const Row& r : rows) {
        GameObject* line = Node(w.panel, "Row" + std::to_string(n++), {0, y});
        Picture(line, "Icon", r.picture, {84, 84}, {-240, 0});
        // The text box spans -180 to 280, clear of the icon, which ends at -198.
        Text(line, "Text", r.text, 27, {460, 50}, {50, 0}, false)->align = TextAlign::Left;
        y -= 92;
    }
    CloseButton(w, kPanel);
    w.root->SetActive(false);
}

void BuildReward(GameObject* root) {
    constexpr Vec2 kPanel{520, 560};
    Window w = MakeWindow(root, "Reward", "Image", kPanel, "Reward!", WindowAnimation());
    // The prize picture: the rewarded-video code chooses the coin or the heart.
    Image* icon = Picture(w.panel, "Icon", "icon_coin", {160, 160}, {0, 40});
    auto* reward = w.root->AddComponent<RewardIcon>();
    const SpriteStore& s = root->world().sprites;
    // The order matters to whoever picks a prize by index: 0 is the coin and 1 the heart. The icon
    // starts as the coin, in step with index 0.
    reward->sprites = {s.Find("icon_coin"), s.Find("icon_heart")};
    reward->icon = icon;
    Text(w.panel, "Text", "Thanks for watching!", 34, {440, 50}, {0, -90}, false);
    // Collect is the only button here, so the back key is tied to it and leaves the window the
    // same way as a press.
    w.controller->backButton =
        PressButton(w.panel, "Collect", "button_green", {300, 110}, {0, -190}, "Collect",
                    On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    w.root->SetActive(false);
}

// Both answers go to this window's controller: Play() takes the offer and CloseMenu() turns it
// down.
void BuildMenuPreGameOver(GameObject* root) {
    constexpr Vec2 kPanel{560, 560};
    Window w =
        MakeWindow(root, "MenuPreGameOver", "Image", kPanel, "Out of moves", WindowAnimation());
    Text(w.panel, "Text", "Keep going for a few coins?", 34, {460, 50}, {0, 80}, false);
    Button* play = PressButton(w.panel, "Play", "button_green", {400, 120}, {0, -40}, "",
                               On(w.controller, [](AnimationManager& a) { a.Play(); }));
    // Label, coin and price share the button without overlapping: they span -147 to 43, 48 to 96
    // and 102 to 166 of a half width of 200.
    Text(play->gameObject(), "Label", "Continue", 40, {190, 80}, {-52, 4});
    Picture(play->gameObject(), "CoinIcon", "icon_coin", {48, 48}, {72, 0});
    // The price shown comes from the controller's own constant, so a change there also changes the
    // text.
    Text(play->gameObject(), "Price", std::to_string(AnimationManager::kPreGameOverPrice), 40,
         {64, 70}, {134, 4})
        ->align = TextAlign::Left;
    // Turning it down ends the level.
    w.controller->backButton =
        PressButton(w.panel, "Close", "button_red", {320, 100}, {0, -180}, "No, thanks",
                    On(w.controller, [](AnimationManager& a) { a.CloseMenu(); }));
    w.root->SetActive(false);
}

}  // namespace

void BuildHelpWindows(GameObject* canvasGlobal) {
    BuildTutorial(canvasGlobal);
    BuildBoostInfo(canvasGlobal);
    BuildReward(canvasGlobal);
    BuildMenuPreGameOver(canvasGlobal);
}

}  // namespace vo::screens
