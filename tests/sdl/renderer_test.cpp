// The SDL renderer on a software surface: what ends up on which pixel. Sprites are flat colours
// or four coloured quadrants, so one sampled pixel tells which picture (and which way round) won.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "platform/Camera.h"
#include "platform/Particles.h"
#include "platform/World.h"
#include "platform/sdl/SdlRenderer.h"

// Counts C++ allocations while a test asks for it, to show the frame loop's drawing allocates
// nothing once warm.
namespace {
// Switched on by SteadyFramesAllocateNothing just around the frames it measures. It is atomic
// because the replaced operator new serves the whole program, so threads other than the test's own
// read it too.
std::atomic<bool> g_counting{false};
// Set to zero right before counting starts, so what earlier tests or the warm-up allocated plays
// no part.
std::atomic<long> g_allocations{0};
}  // namespace

// Out of line, so the compiler does not pair a visible malloc with a delete and warn.
[[gnu::noinline]] void* operator new(std::size_t n) {
    // The default array form of new calls this one, so containers and arrays are counted as well.
    // Memory that a C library takes straight from malloc does not pass through here and is not
    // counted.
    if (g_counting) ++g_allocations;
    // malloc(0) may return null, which would look like running out of memory, so a request for
    // zero bytes asks for one instead.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc above, so it has to go back through free. The operators must stay
// replaced as a set.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form, which the compiler may call when it knows the size. free does not need the size,
// but the block must end up there all the same.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vo::test {

namespace {

// Colours are 0xRRGGBB without alpha, the form in which At() returns a pixel. The background
// differs from each picture colour, so a pixel equal to kBg means that nothing was drawn there.
constexpr uint32_t kBg = 0x102030, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff,
                   kWhite = 0xffffff;

// A 100 x 100 picture (one world unit): top-left red, top-right green, bottom-left blue,
// bottom-right white.
void Quadrants(Bitmap& b) {
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Row 0 is the top of a bitmap, the opposite of world and logical coordinates, where y
            // points up. In a 100 x 100 picture the pixel (75, 25) is right and not bottom, so it
            // is green.
            const bool right = x >= b.width / 2, bottom = y >= b.height / 2;
            b.At(x, y) = 0xff000000 | (bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed));
        }
}

auto Solid(uint32_t rgb) {
    // The colour is captured by value, since the sprite store calls the painter long after Solid()
    // has returned.
    return [rgb](Bitmap& b) {
        for (auto& p : b.pixels)
            p = 0xff000000 | rgb;
    };
}

// Gives each test a fresh world, a camera and a renderer that draws into plain memory, so a test
// places objects, calls Draw() and reads single pixels back with At() or AtWorld().
class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The surface has the size of the logical screen, so one logical pixel is one surface
        // pixel. With ARGB8888 each pixel is one 32-bit value, which At() relies on.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failed ASSERT leaves SetUp and skips the test body, but TearDown still runs, which is
        // why it checks the pointers for null.
        ASSERT_NE(surface_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer = std::make_unique<SdlRenderer>(sdl_);
        std::string problem;
        ASSERT_TRUE(renderer->text().Open(problem)) << problem;
        world.renderer = renderer.get();
        GameObject* cam = world.CreateObject("Main Camera");
        // Smaller z is nearer, so a camera at -10 has the sprites around z 0 in front of it.
        cam->transform.localPosition = {0, 0, -10};
        camera = cam->AddComponent<Camera>();
        // This is half the visible height: 1280 pixels over 12.8 units makes 100 pixels a unit.
        camera->orthographicSize = 6.4f;  // 100 logical pixels per world unit
        camera->backgroundColor = Color::Rgb(kBg);
    }
    void TearDown() override {
        // The order matters: the world lets go of its raw pointer first, then SdlRenderer goes
        // while the SDL renderer it draws with still exists, and the surface goes last because the
        // SDL renderer draws into it.
        world.renderer = nullptr;
        renderer.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void Draw() {
        renderer->Render(world);
        // SDL may queue draw commands, so without the flush the surface could still hold the
        // previous picture when At() reads it.
        SDL_RenderFlush(sdl_);
    }
    // The colour at a logical point, y up from the bottom of the screen.
    uint32_t At(float x, float y) const {
        // Rows are stored from the top down, so y is turned over: y 940 is row 339. Points must
        // lie within x 0..719 and y 0..1279, because they index the surface directly.
        const int px = static_cast<int>(x), py = 1279 - static_cast<int>(y);
        // The pitch is in bytes, so the row is found through a byte pointer before it is read as
        // 32-bit pixels.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch;
        return reinterpret_cast<const uint32_t*>(row)[px] & 0xffffff;
    }
    // The colour at a world point through the camera.
    uint32_t AtWorld(float x, float y) const {
        // With the camera at the origin, world (1, 1.5) becomes logical (460, 790): 100 pixels a
        // unit from the centre (360, 640).
        const Vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return At(s.x, s.y);
    }
    // The sprite is looked up by name here and now, so it must have been created before this call.
    SpriteRenderer* AddSprite(const char* name, const char* sprite, Vec3 pos = {}) {
        GameObject* obj = world.CreateObject(name);
        obj->transform.localPosition = pos;
        auto* sr = obj->AddComponent<SpriteRenderer>();
        sr->sprite = world.sprites.Find(sprite);
        return sr;
    }
    // No sprite is set, so the image is a flat rectangle of its colour. The position counts from
    // the parent's centre, in logical pixels.
    Image* AddImage(GameObject* parent, Vec2 pos, Vec2 size, uint32_t rgb) {
        GameObject* obj = world.CreateObject("Image", parent);
        obj->transform.localPosition = {pos.x, pos.y, 0};
        auto* image = obj->AddComponent<Image>();
        image->size = size;
        image->color = Color::Rgb(rgb);
        return image;
    }

    World world;
    std::unique_ptr<SdlRenderer> renderer;
    Camera* camera = nullptr;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

// Two squares on the same spot, red made first: which one is seen.
struct OrderCase {
    const char* what;
    // Layer is compared first, then order, and the higher value is drawn on top.
    int redLayer, redOrder;
    float redZ;
    int blueLayer, blueOrder;
    float blueZ;
    uint32_t seen;
};

// GoogleTest finds this by argument-dependent lookup and prints the case in words instead of as
// raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.what;
}

// WithParamInterface only adds the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from RendererTest.
class DrawOrderTest : public RendererTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrderTest, LayerThenOrderThenDepthThenHierarchy) {
    const OrderCase& c = GetParam();
    world.sprites.Create("red", 100, 100, Solid(kRed));
    world.sprites.Create("blue", 100, 100, Solid(kBlue));
    SpriteRenderer* red = AddSprite("Red", "red", {0, 0, c.redZ});
    SpriteRenderer* blue = AddSprite("Blue", "blue", {0, 0, c.blueZ});
    red->gameObject()->sortingLayer = c.redLayer;
    red->gameObject()->sortingOrder = c.redOrder;
    blue->gameObject()->sortingLayer = c.blueLayer;
    blue->gameObject()->sortingOrder = c.blueOrder;
    Draw();
    EXPECT_EQ(AtWorld(0, 0), c.seen) << c.what;
}

// Red is made first and so loses a full tie. In the other cases it must win by the rule named:
// layer 1 beats layer 0 although blue has order 9, and order 0 beats -1 although blue at z -5 is
// nearer than red at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"all equal: the later object", 0, 0, 0, 0, 0, 0, kBlue},
                      OrderCase{"higher order wins", 0, 3, 0, 0, 1, 0, kRed},
                      OrderCase{"higher layer beats a higher order", 1, 0, 0, 0, 9, 0, kRed},
                      OrderCase{"nearer (smaller z) wins within an order", 0, 0, -1, 0, 0, 0, kRed},
                      OrderCase{"order beats depth", 0, 0, 5, 0, -1, -5, kRed}));

// What shows in the top-left quarter of the quadrant picture after flips, mirroring and turning.
struct PoseCase {
    const char* what;
    bool flipX, flipY;
    float scaleX, scaleY, degrees;
    uint32_t topLeft;
};

void PrintTo(const PoseCase& c, std::ostream* os) {
    *os << c.what;
}

class PoseTest : public RendererTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(PoseTest, TopLeftQuarter) {
    const PoseCase& c = GetParam();
    world.sprites.Create("quad", 100, 100, Quadrants);
    // Placed away from the origin, so a flip or turn about anything but the picture's own centre
    // would move it off the sampled point.
    SpriteRenderer* sr = AddSprite("Quad", "quad", {2, 1, 0});
    sr->flipX = c.flipX;
    sr->flipY = c.flipY;
    sr->transform().localScale = {c.scaleX, c.scaleY, 1};
    sr->transform().localRotation = c.degrees;
    Draw();
    // The picture reaches 0.5 units from its centre, so 0.25 left and up is the middle of a
    // quadrant, clear of the edges, while 0.7 lies outside.
    EXPECT_EQ(AtWorld(2 - 0.25f, 1 + 0.25f), c.topLeft) << c.what;
    EXPECT_EQ(AtWorld(2 - 0.7f, 1), kBg) << c.what << ": nothing beyond the picture";
}

// Positive degrees turn anticlockwise: after 90 the green top-right quadrant stands at the top
// left, and after 180 the white one from the bottom right does.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoseTest,
    ::testing::Values(PoseCase{"as painted", false, false, 1, 1, 0, kRed},
                      PoseCase{"flipX", true, false, 1, 1, 0, kGreen},
                      PoseCase{"flipY", false, true, 1, 1, 0, kBlue},
                      PoseCase{"negative x scale", false, false, -1, 1, 0, kGreen},
                      PoseCase{"negative y scale", false, false, 1, -1, 0, kBlue},
                      PoseCase{"flipX undoes a negative x scale", true, false, -1, 1, 0, kRed},
                      PoseCase{"a quarter turn anticlockwise", false, false, 1, 1, 90, kGreen},
                      PoseCase{"a half turn", false, false, 1, 1, 180, kWhite}));

TEST_F(RendererTest, CameraAndParentsPlaceSpritesInWorldUnits) {
    world.sprites.Create("red", 50, 50, Solid(kRed));  // half a unit
    camera->transform().localPosition = {3, -2, -10};
    GameObject* board = world.CreateObject("Board");
    board->transform.localPosition = {3, -2, 0};
    // The parent's scale stretches offsets as well as pictures: the item's (1, 1.5) becomes (2, 3)
    // from the board, and its half unit becomes a whole one, with edges 50 pixels from its centre.
    // Hence 40 pixels is inside and 60 is outside.
    board->transform.localScale = {2, 2, 1};
    GameObject* item = world.CreateObject("Item", board);
    item->transform.localPosition = {1, 1.5f,
                                     0};  // world (5, 1): 200 px right, 300 px up of the centre
    item->AddComponent<SpriteRenderer>()->sprite = world.sprites.Find("red");
    Draw();
    EXPECT_EQ(At(360 + 200, 640 + 300), kRed);
    EXPECT_EQ(At(360 + 200 + 40, 640 + 300), kRed) << "scaled by its parent: one unit wide";
    EXPECT_EQ(At(360 + 200 + 60, 640 + 300), kBg);
    EXPECT_EQ(At(360, 640), kBg);
}

TEST_F(RendererTest, CanvasesDrawOverTheWorldInOrderWithTheOriginAtTheCentre) {
    // At 100 pixels a unit this fills the whole screen, so wherever no canvas draws, red shows
    // instead of the background.
    world.sprites.Create("red", 720, 1280, Solid(kRed));
    AddSprite("Backdrop", "red");
    GameObject* top = world.CreateObject("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* low = world.CreateObject("Low");
    low->AddComponent<Canvas>()->sortingOrder = 1;
    AddImage(top, {-200, 300}, {100, 100}, kGreen);
    AddImage(low, {-200, 300}, {300, 100}, kBlue);  // made later, drawn first: lower order
    Image* parent = AddImage(low, {0, -300}, {200, 200}, kWhite);
    AddImage(parent->gameObject(), {0, 0}, {100, 100}, kGreen);  // a child draws over its parent
    Image* bar = AddImage(low, {0, 0}, {400, 40}, kBlue);
    // The bar spans x 160 to 560, so a quarter of it ends at 260. The samples at 210 and 310 fall
    // on either side.
    bar->fillAmount = 0.25f;
    Draw();
    EXPECT_EQ(At(360 - 200, 640 + 300), kGreen);
    EXPECT_EQ(At(360 - 200 + 100, 640 + 300), kBlue);
    EXPECT_EQ(At(360, 640 - 300), kGreen);
    EXPECT_EQ(At(360 + 80, 640 - 300), kWhite);
    EXPECT_EQ(At(360 - 150, 640), kBlue) << "the filled quarter starts at the left edge";
    EXPECT_EQ(At(360 - 50, 640), kRed) << "the rest of the bar is not drawn";

    // Hiding the parent takes its child along, and disabling the low canvas removes the rest of
    // its images. The other canvas must keep its green square.
    parent->gameObject()->SetActive(false);
    low->GetComponent<Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(360, 640 - 300), kRed);
    EXPECT_EQ(At(360 - 200, 640 + 300), kGreen);
}

// A clip area cuts its object's subtree, sprites and images alike, nested areas to their
// overlap, and what lies outside it (and what follows it) draws as before.
TEST_F(RendererTest, AClipAreaCutsWhatItsSubtreeDraws) {
    // Centred on the board at x 1, it spans x -0.5 to 2.5 and y -1.5 to 1.5, past the clip area on
    // all four sides.
    world.sprites.Create("red", 300, 300, Solid(kRed));  // three units square
    world.sprites.Create("green", 100, 100, Solid(kGreen));
    GameObject* board = world.CreateObject("Board");
    board->transform.localPosition = {1, 0, 0};
    board->AddComponent<ClipArea>()->rect = {-1, -1, 2, 2};  // world x 0..2, y -1..1
    GameObject* piece = world.CreateObject("Piece", board);
    piece->AddComponent<SpriteRenderer>()->sprite = world.sprites.Find("red");
    GameObject* inner = world.CreateObject("Inner", board);
    inner->transform.localPosition = {0.5f, 0, 0};
    // The rectangle is in the object's own space, as x, y, width and height from the lower left.
    // From world (1.5, 0) it leaves y -0.25 to 0.25, so the green square, which reaches y 0.5,
    // loses its top and red shows at 0.4.
    inner->AddComponent<ClipArea>()->rect = {-1, -0.25f, 2, 0.5f};  // cut to x 1..2 by the board
    inner->AddComponent<SpriteRenderer>()->sprite = world.sprites.Find("green");
    inner->sortingOrder = 1;
    AddSprite("Outside", "green", {-2, 0, 0});
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Image* panel = AddImage(canvas, {0, -400}, {200, 200}, kBlue);
    // On a canvas the area is in pixels. It cuts the panel that carries it as well as the child:
    // 80 pixels from the centre is inside the 200-pixel panel but outside the area's 50.
    panel->gameObject()->AddComponent<ClipArea>()->rect = {-50, -50, 100, 100};
    AddImage(panel->gameObject(), {0, 0}, {400, 400}, kWhite);
    AddImage(canvas, {0, 400}, {100, 100}, kWhite);  // after the clipped panel: whole
    Draw();
    EXPECT_EQ(AtWorld(0.5f, 0.9f), kRed);
    EXPECT_EQ(AtWorld(-0.3f, 0), kBg) << "the picture reaches past the area: cut there";
    EXPECT_EQ(AtWorld(1, 1.3f), kBg);
    EXPECT_EQ(AtWorld(1.6f, 0.1f), kGreen);
    EXPECT_EQ(AtWorld(1.6f, 0.4f), kRed) << "the inner area cuts the green square's top";
    EXPECT_EQ(AtWorld(-2, 0), kGreen) << "outside every area: whole";
    EXPECT_EQ(At(360, 640 - 400), kWhite);
    EXPECT_EQ(At(360 + 45, 640 - 400), kWhite);
    EXPECT_EQ(At(360 + 80, 640 - 400), kBg) << "the panel and its child are cut to its area";
    EXPECT_EQ(At(360 + 45, 640 + 400), kWhite);
}

TEST_F(RendererTest, SpritesArePaintedWhenFirstDrawnAndAgainWhenReplaced) {
    int paints = 0;
    // The painter counts its own calls, which tells a picture that is kept from one painted anew
    // each frame.
    world.sprites.Create("fruit", 100, 100, [&](Bitmap& b) {
        ++paints;
        Solid(kRed)(b);
    });
    world.sprites.Create("blank", 100, 100, nullptr);
    AddSprite("Blank", "blank", {-2, 0, 0});
    Draw();
    EXPECT_EQ(paints, 0) << "nothing draws it yet";
    AddSprite("Fruit", "fruit");
    Draw();
    Draw();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(AtWorld(0, 0), kRed);
    EXPECT_EQ(AtWorld(-2, 0), kBg) << "a sprite without a painter draws nothing";

    // Creating a sprite under a name already in use replaces its picture, and the renderer that
    // looked it up earlier shows the new one without being touched.
    world.sprites.Create("fruit", 100, 100, Solid(kGreen));
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    EXPECT_EQ(paints, 1);
}

TEST_F(RendererTest, LabelsStayInTheirBoxAndReuseTheirTexture) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* obj = world.CreateObject("Score", canvas);
    auto* label = obj->AddComponent<Label>();
    label->size = {200, 60};
    label->fontSize = 48;
    label->text = "A much longer text than the box can hold";
    for (int i = 0; i < 5; ++i)
        Draw();
    EXPECT_EQ(renderer->text().size(), 1u);
    int inside = 0, outside = 0;
    // The box is 200 wide around x 360, so it covers 260 to 459. The scan takes 60 more columns on
    // each side, and each pixel that is not background adds one to its counter.
    for (int x = 200; x < 520; ++x)
        (x >= 260 && x < 460 ? inside : outside) += At(float(x), 640) != kBg;
    EXPECT_GT(inside, 0) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "shrunk to its box";

    label->color = label->color.WithAlpha(0.5f);  // a fade reuses the texture
    Draw();
    EXPECT_EQ(renderer->text().size(), 1u);
    label->text = "Score 10";
    Draw();
    // A new text makes a new entry, while the old one stays until it has gone unused for long
    // enough.
    EXPECT_EQ(renderer->text().size(), 2u);
    // One frame more than kKeepFrames takes the old text past its limit. The current text is drawn
    // each frame and so stays.
    for (uint64_t i = 0; i <= TextCache::kKeepFrames; ++i)
        Draw();
    EXPECT_EQ(renderer->text().size(), 1u) << "the unused text was let go";
}

TEST_F(RendererTest, ParticlesShowAsSoftDots) {
    GameObject* obj = world.CreateObject("Burst");
    obj->transform.localPosition = {1, 1, 0};
    auto* ps = obj->AddComponent<ParticleSystem>();
    ps->startColor = Color::Rgb(kWhite);
    ps->startSize = 0.5f;
    ps->Play();
    ASSERT_TRUE(ps->isPlaying());
    Draw();
    // A soft dot blends with what is behind it, so the test asks only that the pixel changed, not
    // for an exact colour.
    EXPECT_NE(AtWorld(1, 1), kBg);
    EXPECT_EQ(AtWorld(-1, -1), kBg);
}

TEST_F(RendererTest, SteadyFramesAllocateNothing) {
    world.sprites.Create("quad", 100, 100, Quadrants);
    for (int i = 0; i < 20; ++i) {
        const int row = i / 5;  // a grid of five a row
        // Three different depths give the sort real work, and the rounded panel and outlined label
        // below bring their own drawing into the measured frames.
        AddSprite("Item", "quad", {float(i % 5) - 2, float(row) - 2, float(i % 3)});
    }
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    AddImage(canvas, {0, 400}, {300, 80}, kGreen)->cornerRadius = 20;
    GameObject* text = world.CreateObject("Moves", canvas);
    auto* label = text->AddComponent<Label>();
    label->text = "Moves 25";
    label->outlineColor = Color::Rgb(0);
    Draw();
    Draw();  // warm: textures painted, lists grown
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i)
        Draw();
    // Counting stops before the check, so that nothing GoogleTest allocates is included.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

TEST_F(RendererTest, ASpriteNotDrawnForAWhileLetsItsPictureGoAndIsPaintedAgain) {
    int paints = 0;
    world.sprites.Create("fruit", 100, 100, [&](Bitmap& b) {
        ++paints;
        Solid(kRed)(b);
    });
    SpriteRenderer* fruit = AddSprite("Fruit", "fruit");
    Draw();
    EXPECT_EQ(renderer->sprites().heldCount(), 1u);
    fruit->gameObject()->SetActive(false);
    // Half the limit must not drop the picture. The full limit that follows brings the absence to
    // one and a half times kForgetFrames, well past it.
    for (uint64_t i = 0; i < SpriteTextures::kForgetFrames / 2; ++i)
        Draw();
    EXPECT_EQ(renderer->sprites().heldCount(), 1u) << "away for a moment, it keeps its picture";
    for (uint64_t i = 0; i < SpriteTextures::kForgetFrames; ++i)
        Draw();
    EXPECT_EQ(renderer->sprites().heldCount(), 0u);
    fruit->gameObject()->SetActive(true);
    Draw();
    // Once for the first drawing and once more after the picture was let go.
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(AtWorld(0, 0), kRed);
}

// A picture of 800 x 800 (a map section is larger still) just above the screen, and another far
// above it.
class LargeSpriteTest : public RendererTest {
  protected:
    void SetUp() override {
        RendererTest::SetUp();
        world.sprites.Create("meadow", 800, 800, [this](Bitmap& b) {
            ++paints;
            // Painters may run on a worker thread, so they only note what happened in atomics, and
            // the test checks them later on its own thread.
            if (std::this_thread::get_id() != frameThread) offThread = true;
            Solid(kGreen)(b);
        });
        world.sprites.Create("far", 800, 800, [this](Bitmap& b) {
            ++farPaints;
            Solid(kBlue)(b);
        });
        // The screen reaches 6.4 units up; the meadow starts 2 units above that.
        meadow = AddSprite("Meadow", "meadow", {0, 12.4f, 0});
        // Its lower edge is at 36 units, almost 30 above the top of the screen.
        AddSprite("Far", "far", {0, 40, 0});
    }
    std::atomic<int> paints{0}, farPaints{0};
    std::atomic<bool> offThread{false};
    // Taken when the fixture is built, on the same thread that later calls Draw().
    std::thread::id frameThread = std::this_thread::get_id();
    SpriteRenderer* meadow = nullptr;
};

TEST_F(LargeSpriteTest, JustOffTheScreenItIsPaintedAheadOffTheFrameThread) {
    // Runs one frame more than kAheadFrames, by which time the picture painted ahead must be
    // finished.
    for (uint64_t i = 0; i <= SpriteTextures::kAheadFrames; ++i)
        Draw();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(offThread);
    EXPECT_EQ(farPaints, 0) << "far from the screen, nothing is painted";
    // This point is just inside the top of the screen: the meadow has been painted but must not
    // show yet.
    EXPECT_EQ(AtWorld(0, 6), kBg);
    meadow->gameObject()->transform.localPosition = {0, 0, 0};
    Draw();
    EXPECT_EQ(paints, 1) << "scrolled in, it is drawn from the picture painted ahead";
    EXPECT_EQ(AtWorld(0, 0), kGreen);
}

TEST_F(LargeSpriteTest, ScrolledInBeforeItsPictureWasDueItIsWaitedFor) {
    // This single frame starts the painting ahead. The next one needs the picture at once and has
    // to wait for that work, since painting it again would make the count 2 and skipping it would
    // leave the background.
    Draw();
    meadow->gameObject()->transform.localPosition = {0, 0, 0};
    Draw();
    EXPECT_EQ(paints, 1) << "painted once, ahead";
    EXPECT_EQ(AtWorld(0, 0), kGreen);
}

}  // namespace

}  // namespace vo::test
