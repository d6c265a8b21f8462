/*
 * Puts a simulated full-screen ad on the screen and runs it until it is closed or breaks off. The
 * kind, times and handlers must be set before Build, which lays out the card and takes the first
 * Step; after that Update adds real time and Step turns the total into countdown text, a close
 * button or a completed video. Close and the broken branch of Step both set closed_, tell their
 * handler and leave through Finish.
 */
#include "platform/ads/SimAdCard.h"

#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace vo {

namespace {

GameObject* Node(GameObject* parent, const char* name, Vec2 at) {
    GameObject* obj = parent->world().CreateObject(name, parent);
    obj->transform.localPosition = {at.x, at.y, 0};
    return obj;
}

Image* Flat(GameObject* parent, const char* name, Vec2 at, Vec2 size, Color color,
            float radius = 0) {
    auto* image = Node(parent, name, at)->AddComponent<Image>();
    image->size = size;
    image->color = color;
    image->cornerRadius = radius;
    // Shapes made here let presses through unless the caller switches this back on, as Build does
    // for the dim layer.
    image->raycastTarget = false;
    return image;
}

Label* Text(GameObject* parent, const char* name, Vec2 at, Vec2 size, const std::string& text,
            int fontSize, Color color, bool bold = false) {
    auto* label = Node(parent, name, at)->AddComponent<Label>();
    label->size = size;
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    return label;
}

constexpr Color kInk = Color::Rgb(0x2b2d42);
constexpr Color kPaper = Color::Rgb(0xfdf6e3);

}  // namespace

void SimAdCard::Build() {
    GameObject* root = gameObject();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;
    // A phone's back key closes an ad the way its close button does, once that button shows;
    // nothing behind the card sees the key either way.
    canvas->onBack = [self = Ref<SimAdCard>(this)] {
        // The Ref is checked because the card may be gone by the time the key arrives. The key is
        // reported as used even when Close refuses.
        if (SimAdCard* c = self.Get()) c->Close();
        return true;
    };
    const Vec2 screen = world().screenSize;
    // The dim layer takes every press: nothing behind an ad can be reached while it is up.
    Image* dim = Flat(root, "Dim", {0, 0}, screen, Color::Rgb(0x0b0b14, 0.92f));
    dim->raycastTarget = true;

    const bool video = kind == SimCardKind::RewardedVideo;
    // Positions count from the parent's centre with y upwards: the close button at {260, 470}, 84
    // wide, reaches x 302 and y 512, inside the card's edges at 320 and 530.
    GameObject* card = Flat(root, "Card", {0, 0}, {640, 1060}, kPaper, 40)->gameObject();
    Text(card, "Network", {0, 470}, {560, 50},
         network + (video ? "  ·  rewarded video" : "  ·  ad"), 30, Color::Rgb(0x6c757d));
    Text(card, "Title", {0, 400}, {560, 80}, video ? "Rewarded video" : "Advertisement", 56, kInk,
         true);

    // A made-up product poster, drawn with flat shapes.
    GameObject* art = Flat(card, "Art", {0, 60}, {540, 540},
                           video ? Color::Rgb(0x264653) : Color::Rgb(0xe76f51), 28)
                          ->gameObject();
    // A radius of half the height rounds the ends fully: 110 on 220 by 220 gives a circle, 75 on a
    // height of 150 a pill.
    Flat(art, "Sun", {0, 120}, {220, 220}, Color::Rgb(0xf4a261), 110);
    Flat(art, "Hill", {-95, -180}, {340, 150}, Color::Rgb(0x2a9d8f), 75);
    Flat(art, "Hill2", {115, -200}, {300, 110}, Color::Rgb(0x8ab17d), 55);
    Text(art, "Slogan", {0, -45}, {500, 70}, video ? "Lantern Lake Adventures" : "Sunhill Jam", 44,
         kPaper, true)
        ->outlineColor = Color::Rgb(0x1b1b1b, 0.6f);

    Text(card, "Hint", {0, -300}, {560, 60},
         video ? "Watch to the end to earn your reward" : "Thanks for playing with ads on", 30,
         kInk);
    countdown_ = Text(card, "Countdown", {0, -390}, {560, 80}, "", 48, Color::Rgb(0xe63946), true);

    GameObject* close = Node(card, "Close", {260, 470});
    auto* face = close->AddComponent<Image>();
    face->size = {84, 84};
    face->color = kInk;
    face->cornerRadius = 42;
    auto* button = close->AddComponent<Button>();
    button->size = {84, 84};
    button->onClick = [self = Ref<SimAdCard>(this)] {
        if (SimAdCard* c = self.Get()) c->Close();
        return true;
    };
    Text(close, "X", {0, 2}, {60, 60}, "X", 40, kPaper, true);
    closeButton_ = close;
    // An interstitial can be closed once its delay has run; a video at any time, for no reward.
    close->SetActive(video || closeDelay <= 0);
    // Fills in the countdown at once, so it isn't blank until the first Update.
    Step();
}

void SimAdCard::Update() {
    if (closed_) return;
    // Unscaled time keeps the ad running while the game's time scale is zero.
    elapsed_ += world().time.unscaledDeltaTime;
    Step();
}

void SimAdCard::Step() {
    Label* countdown = countdown_.Get();
    if (kind == SimCardKind::Interstitial) {
        const double left = closeDelay - elapsed_;
        if (left <= 0) {
            if (GameObject* c = closeButton_.Get()) c->SetActive(true);
            if (countdown) countdown->text.clear();
        } else if (countdown) {
            // Rounded up, so 1.8 seconds left reads "Close in 2" and zero is never shown.
            countdown->text = "Close in " + std::to_string(int(std::ceil(left)));
        }
        return;
    }
    // Tested before completion, so a broken video earns nothing even if one long frame jumps past
    // its end: with 10 seconds it breaks off at 5. onClosed isn't called on this path.
    if (broken && elapsed_ >= videoSeconds / 2) {
        closed_ = true;
        if (handlers.onBroken) handlers.onBroken();
        Finish();
        return;
    }
    if (!completed_ && elapsed_ >= videoSeconds) {
        // Set first so that the reward is reported once; the card then stays up until Close passes
        // the flag on.
        completed_ = true;
        if (countdown) countdown->text = "Reward earned!";
        if (handlers.onCompleted) handlers.onCompleted();
    } else if (!completed_ && countdown) {
        countdown->text = "Reward in " + std::to_string(int(std::ceil(videoSeconds - elapsed_)));
    }
}

void SimAdCard::Close() {
    if (closed_) return;
    GameObject* c = closeButton_.Get();
    // The button's own state is the gate, so the back key can't skip an interstitial's delay.
    if (!c || !c->activeSelf()) return;
    // Set before the handler runs, so a second Close from inside it does nothing.
    closed_ = true;
    if (handlers.onClosed) handlers.onClosed(completed_);
    Finish();
}

void SimAdCard::Finish() {
    // Destruction waits for the end of the frame; until then closed_ keeps Update idle.
    world().Destroy(gameObject());
}

}  // namespace vo
