// SDL events to the game's pointer and keys: the letterbox, y pointing up, one pointer for the
// mouse and the first finger, and the keys the game listens to.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <tuple>

#include "platform/sdl/SdlInput.h"

namespace vo {
void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace vo

namespace vo::test {

namespace {

constexpr Vec2 kLogical{720, 1280};

TEST(SdlInputKeys, GameKeysAndNothingElse) {
    const std::tuple<SDL_Scancode, std::optional<Key>> cases[] = {
        {SDL_SCANCODE_ESCAPE, Key::Back},   {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_A, Key::A},           {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Num1},        {SDL_SCANCODE_9, Key::Num9},
        {SDL_SCANCODE_0, Key::Num0},  // SDL puts 0 after 9
        {SDL_SCANCODE_F1, Key::F1},         {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_CAPSLOCK, std::nullopt},
        {SDL_SCANCODE_F13, std::nullopt},   {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, std::nullopt},
    };
    for (const auto& [code, key] : cases)
        EXPECT_EQ(SdlInput::KeyFor(code), key) << SDL_GetScancodeName(code);
}

class PointerTest : public ::testing::Test {
  protected:
    // Feeds one event and applies it as a frame would.
    void Feed(const SDL_Event& e) {
        input.Handle(e, state, kLogical, kLogical);
        state.BeginFrame();
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                           Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SdlInput input;
    InputState state;
};

TEST_F(PointerTest, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    EXPECT_TRUE(state.pointerDown);
    EXPECT_EQ(state.pointerPosition, (Vec2{360, 960}));

    Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.9f));  // a second finger
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT,
               SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.9f));
    EXPECT_FALSE(state.pointerDown);
    EXPECT_FALSE(state.pointerUp);
    EXPECT_TRUE(state.pointerHeld);
    EXPECT_EQ(state.pointerPosition, (Vec2{360, 960}));

    Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    EXPECT_EQ(state.pointerPosition, (Vec2{180, 640}));
    Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_TRUE(state.pointerUp);
    EXPECT_FALSE(state.pointerHeld);
}

TEST_F(PointerTest, TheLeftMouseButtonIsThePointer) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT));
    EXPECT_FALSE(state.pointerDown);
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    EXPECT_TRUE(state.pointerDown);
    EXPECT_EQ(state.pointerPosition, (Vec2{100, 1080}))
        << "mouse positions arrive in logical pixels, y down";
    Feed(
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));  // a touch while the button is held changes nothing
    EXPECT_EQ(state.pointerPosition, (Vec2{100, 1080}));

    // Leaving the window with the button held lets go of the press.
    input.Release(state);
    state.BeginFrame();
    EXPECT_TRUE(state.pointerUp);
    Feed(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    EXPECT_FALSE(state.pointerUp) << "the release that follows is not a second one";
}

TEST_F(PointerTest, HeldKeysRepeatNothing) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Feed(e);
    EXPECT_TRUE(state.KeyDown(Key::Back));
    e.key.repeat = 1;
    Feed(e);
    EXPECT_FALSE(state.KeyDown(Key::Back));
    EXPECT_TRUE(state.KeyHeld(Key::Back));
}

}  // namespace

}  // namespace vo::test
