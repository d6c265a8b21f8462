// The map camera: its hard edges, dragging the picture with a finger, the glide after a flick,
// and drags that belong to the interface.
#include <gtest/gtest.h>

#include "map/MapCamera.h"
#include "platform/Camera.h"
#include "platform/Ui.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/ScreenParts.h"

namespace vo::test {

namespace {

// A camera of half-height 5 on a 720 x 1280 screen: a view of 5.625 x 10 world units.
struct CameraRig {
    HeadlessPlatform hp;
    Camera* camera = screens::MakeCamera(hp.world, 5);
    MapCamera* map = hp.world.CreateObject("MapCamera")->AddComponent<MapCamera>();
    CameraRig() { map->Bounds = {{0, 0}, {3.6f, 40}}; }
    Vec2 At() const { return camera->transform().position().xy(); }
};

}  // namespace

TEST(MapCameraTest, TheViewStaysInsideTheBox) {
    CameraRig r;
    r.map->Bounds = {{0, 0}, {5, 10}};
    struct Case {
        Vec2 asked, given;
    };
    for (const Case& c : {Case{{1, 2}, {1, 2}}, Case{{100, -100}, {5 - 2.8125f, -5}},
                          Case{{-100, 100}, {-5 + 2.8125f, 5}}, Case{{0, 5.5f}, {0, 5}}}) {
        const Vec2 got = r.map->ApplyBounds(c.asked);
        EXPECT_NEAR(got.x, c.given.x, 1e-5f) << c.asked.x << "," << c.asked.y;
        EXPECT_NEAR(got.y, c.given.y, 1e-5f) << c.asked.x << "," << c.asked.y;
    }
    // A box narrower than the view: the upper limit wins.
    r.map->Bounds = {{0, 0}, {2, 10}};
    for (float x : {-50.f, 0.f, 50.f})
        EXPECT_NEAR(r.map->ApplyBounds({x, 0}).x, 2 - 2.8125f, 1e-5f);

    r.map->SetPosition({100, 100});
    EXPECT_EQ(r.camera->transform().position().z, -10) << "depth kept";
    EXPECT_NEAR(r.At().y, 5, 1e-5f);
}

TEST(MapCameraTest, TheMapFollowsTheFingerThenGlidesOnAndStopsAtTheEdge) {
    CameraRig r;
    // A slow drag: the picture moves exactly with the finger (10 world units per 1280 pixels).
    r.hp.Drag({360, 400}, {360, 700}, 1.0);
    EXPECT_NEAR(r.At().y, -300 * 10.f / 1280, 1e-3f);
    const Vec2 rest = r.At();
    r.hp.Advance(1);
    EXPECT_LT(r.At().y, rest.y) << "the glide goes on the way the finger went";

    // A flick down the screen: after the finger lifts the camera keeps going up, slower and
    // slower.
    r.hp.Drag({360, 900}, {360, 500}, 0.1);
    float last = r.At().y, lastStep = 1e9f;
    for (int frame = 0; frame < 20; ++frame) {
        r.hp.Step();
        const float step = r.At().y - last;
        EXPECT_GT(step, 0) << frame;
        EXPECT_LT(step, lastStep) << frame;
        last = r.At().y;
        lastStep = step;
    }
    // Flicks toward the top edge: the glide ends against it, never past.
    for (int i = 0; i < 12; ++i)
        r.hp.Drag({360, 1100}, {360, 300}, 0.05);
    r.hp.Advance(3);
    EXPECT_NEAR(r.At().y, 40 - 5, 1e-4f);
    EXPECT_EQ(r.map->ApplyBounds(r.At()), r.At());
}

TEST(MapCameraTest, ADragOnTheInterfaceLeavesTheMapAlone) {
    CameraRig r;
    GameObject* canvas = r.hp.world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* bar = r.hp.world.CreateObject("Bar", canvas);
    bar->transform.localPosition = {0, -540, 0};
    bar->AddComponent<Image>()->size = {720, 200};  // the bottom 200 pixels of the screen

    const Vec2 before = r.At();
    r.hp.Drag({360, 100}, {360, 180}, 0.05);  // a quick flick along the bar
    r.hp.Advance(1);
    EXPECT_EQ(r.At(), before) << "neither dragged nor gliding";

    // From the map down onto the bar: only the 400 pixels above the bar drag the picture, and
    // a finger that ends on the bar leaves no glide.
    r.hp.Drag({360, 600}, {360, 100}, 0.5);
    EXPECT_GT(r.At().y, before.y + 2.5f);
    EXPECT_LT(r.At().y, before.y + 400 * 10.f / 1280 + 1e-3f);
    const Vec2 released = r.At();
    r.hp.Advance(1);
    EXPECT_EQ(r.At(), released);
}

}  // namespace vo::test
