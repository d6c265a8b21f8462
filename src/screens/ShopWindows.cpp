/*
 * Builds the coin, life and boost shops as hidden windows on one common frame from MakeShop.
 * BuildShopWindows loads the settings once, gives the coin packs to the level manager, and passes
 * the refill price and boost offers to the builders that need them. Purchases of coins and lives
 * go to the window's AnimationManager, boosts to the BoostShop component. Each buy handler passes
 * along the object that was pressed or the pack around it, so the receiver can tell which offer is
 * meant.
 */
#include "screens/ShopWindows.h"

#include <string>

#include "ads/VideoOffer.h"
#include "art/Animations.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "play/LevelManager.h"
#include "profile/LIFESAddCounter.h"
#include "profile/ShopSettings.h"
#include "screens/LevelParts.h"
#include "ui/AnimationManager.h"
#include "ui/BoostShop.h"
#include "ui/LifeShop.h"

namespace vo::screens {

namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Color kDim{0.05f, 0.02f, 0.08f, 0.6f};
constexpr Color kCard = Color::Rgb(0x3a1f4a, 0.35f);

struct ShopWindow {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    AnimationManager* controller = nullptr;
};

// A hidden window with a dimmed screen behind it, a panel "Image" with its title and close button.
ShopWindow MakeShop(GameObject* parent, const char* name, Vec2 panelSize, const char* title) {
    ShopWindow w;
    w.root = Node(parent, name, {0, 0});
    Flat(w.root, "Dim", kDim, kScreen, {0, 0});
    w.panel = Node(w.root, "Image", {0, 20});
    Picture(w.panel, "Panel", "panel", panelSize, {0, 0});
    // Title and close button meet without overlapping at any panel width. For 660 the title is 480
    // wide and ends at x 240, and the button, 80 wide around 280, starts there.
    Text(w.panel, "Title", title, 56, {panelSize.x - 180, 80}, {0, panelSize.y / 2 - 70});
    auto* animator = w.root->AddComponent<Animator>();
    animator->controller = art::WindowAnimator();
    // Keeps the opening animation running while game time stands still.
    animator->useUnscaledTime = true;
    w.controller = w.root->AddComponent<AnimationManager>();
    PressButton(w.panel, "Close", "icon_close", {80, 80},
                {panelSize.x / 2 - 50, panelSize.y / 2 - 50}, "",
                [am = Ref<AnimationManager>(w.controller)] {
                    if (am) am->CloseMenu();
                });
    return w;
}

// A coin icon with a number to its right: "Price" is the number's object.
Label* CoinPrice(GameObject* parent, Vec2 at, int fontSize) {
    Picture(parent, "CoinIcon", "icon_coin", {52, 52}, {at.x - 46, at.y});
    Label* price = Text(parent, "Price", "0", fontSize, {110, 64}, {at.x + 30, at.y + 3});
    price->align = TextAlign::Left;
    return price;
}

void BuildGemsShop(GameObject* root) {
    ShopWindow w = MakeShop(root, "GemsShop", {660, 900}, "Coins");
    // Two columns and two rows. Cards of 290 by 350 around these points leave a gap of 20 both
    // ways: the left column ends at x -10 and the right one starts at 10.
    const Vec2 at[] = {{-155, 150}, {155, 150}, {-155, -220}, {155, -220}};
    for (int i = 0; i < 4; ++i) {
        // Object and picture names count from 1, so index 0 gives "Pack1" and "coin_pack_1".
        const std::string n = std::to_string(i + 1);
        GameObject* pack = Node(w.panel, "Pack" + n, at[i]);
        Flat(pack, "Card", kCard, {290, 350}, {0, 0}, 26);
        Picture(pack, "Picture", "coin_pack_" + n, {170, 150}, {0, 80});
        Label* count = Text(pack, "Count", "0", 48, {250, 64}, {0, -30});
        count->color = Color::Rgb(0xffe27a);
        Button* buy = PressButton(pack, "Buy", "button_green", {240, 96}, {0, -120}, "", nullptr);
        Text(buy->gameObject(), "Price", "0.00", 42, {200, 70}, {0, 4});
        // Buy gets the whole pack, not the button, because "Count" sits beside the button and
        // "Price" inside it. Both can be reached from the pack.
        buy->onClick = [am = Ref<AnimationManager>(w.controller), p = Ref<GameObject>(pack)] {
            if (am && p) am->Buy(p.Get());
        };
    }
    w.root->SetActive(false);
}

void BuildLiveShop(GameObject* root, int refillPrice) {
    ShopWindow w = MakeShop(root, "LiveShop", {600, 660}, "Lives");
    Picture(w.panel, "Heart", "life_refill", {190, 172}, {0, 122});
    // The lives there are, and the time to the next one, which runs on while the shop is open.
    CounterText(w.panel, "Lifes", 60, {120, 80}, {0, 130});
    Picture(w.panel, "Clock", "icon_time", {44, 44}, {-70, 12});
    Label* timer = Text(w.panel, "LifeTimer", "", 38, {180, 56}, {50, 14});
    timer->align = TextAlign::Left;
    timer->gameObject()->AddComponent<LIFESAddCounter>();
    Text(w.panel, "Offer", "Refill all your lives", 38, {520, 60}, {0, -62}, false);
    Button* buy =
        PressButton(w.panel, "BuyLife", "button_green", {300, 110}, {0, -170}, "", nullptr);
    Label* price = CoinPrice(buy->gameObject(), {-10, 0}, 48);
    // Set after the button exists, since the handler passes the button itself, which holds the
    // "Price" text.
    buy->onClick = [am = Ref<AnimationManager>(w.controller),
                    b = Ref<GameObject>(buy->gameObject())] {
        if (am && b) am->BuyLife(b.Get());
    };
    auto* shop = w.root->AddComponent<LifeShop>();
    // The price arrives as a number, while the label still reads "0". LifeShop is given both,
    // along with the button.
    shop->CostIfRefill = refillPrice;
    shop->buy = buy->gameObject();
    shop->price = price;
    // Lives for a watched video, offered while one can be had.
    Button* video = PressButton(w.panel, "VideoAd", "button_blue", {300, 76}, {0, -272},
                                "Watch a video", [am = Ref<AnimationManager>(w.controller)] {
                                    if (am) am->ShowAds();
                                });
    // The component sits on the window's root, not on the button it looks after, because that
    // button starts inactive.
    w.root->AddComponent<VideoOffer>()->button = video->gameObject();
    video->gameObject()->SetActive(false);
    w.root->SetActive(false);
}

void BuildBoostShop(GameObject* root, const ShopSettings& shop) {
    ShopWindow w = MakeShop(root, "BoostShop", {640, 860}, "Boosts");
    auto* component = w.root->AddComponent<BoostShop>();
    component->icon = Picture(w.panel, "Icon", "", {170, 170}, {0, 200});
    Label* description = Text(w.panel, "Description", "", 32, {540, 90}, {0, 70}, false);
    component->description = description;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // The offers stand at y -50, -170 and -290. Buttons 104 high at a step of 120 leave 16
        // between them.
        const float y = -50 - 120.f * static_cast<float>(i);
        Button* offer =
            PressButton(w.panel, "BuyBoost" + n, "button_blue", {460, 104}, {0, y}, "", nullptr);
        Label* count = Text(offer->gameObject(), "Count", "x1", 48, {140, 70}, {-120, 4});
        count->align = TextAlign::Left;
        // The returned label is not kept. It remains reachable as the "Price" child of the offer,
        // next to "Count".
        CoinPrice(offer->gameObject(), {110, 0}, 44);
        offer->onClick = [bs = Ref<BoostShop>(component),
                          b = Ref<GameObject>(offer->gameObject())] {
            if (bs && b) bs->BuyBoost(b.Get());
        };
    }
    const SpriteStore& sprites = root->world().sprites;
    for (size_t k = 0; k < shop.offers.size(); ++k) {
        // A copy, so the icon can be filled in while the loaded settings stay unchanged.
        BoostProduct product = shop.offers[k];
        // Icon names are read at the same index as the offers, so offerIcons needs at least as
        // many entries as offers.
        product.icon = sprites.Find(shop.offerIcons[k]);
        component->boostProducts.push_back(product);
        // The three lists grow together, so one index means the same boost in each. Adding to or
        // skipping just one of them would pair a boost with the wrong picture or text.
        component->icons.push_back(product.icon);
        component->descriptions.push_back(product.description);
    }
    w.root->SetActive(false);
}

}  // namespace

// The canvas must not be null, because its world is used to load the settings. BuildGemsShop takes
// no packs: its amounts and prices are starting texts, and the real packs are handed to `lm`.
void BuildShopWindows(GameObject* canvasGlobal, LevelManager& lm) {
    const ShopSettings shop = ShopSettings::Load(canvasGlobal->world());
    lm.gemsProducts = shop.packs;
    BuildGemsShop(canvasGlobal);
    BuildLiveShop(canvasGlobal, shop.lifeRefill);
    BuildBoostShop(canvasGlobal, shop);
}

}  // namespace vo::screens
