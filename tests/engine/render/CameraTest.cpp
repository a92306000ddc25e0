// Camera: screen <-> world conversion (origin bottom left, y up), pixel size,
// and the main-camera lookup.
#include <gtest/gtest.h>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace {

// size is the orthographic size, half the height of the view in world units; the width follows
// from the shape of the screen.
struct ViewCase {
    const char* name;
    float screenW, screenH;
    engine::Vec3 cameraPos;
    float cameraRotation;
    float size;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside ViewCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraConversion : public ::testing::TestWithParam<ViewCase> {};

TEST_P(CameraConversion, ScreenToWorldAndBackRoundTrips) {
    const ViewCase& c = GetParam();
    engine::Engine e;
    rendertest::SetScreen(e, static_cast<int>(c.screenW), static_cast<int>(c.screenH));
    auto& o = e.GetScene().CreateObject("cam");
    o.SetLocalPosition(c.cameraPos);
    o.SetLocalRotation(c.cameraRotation);
    auto& cam = o.AddComponent<engine::Camera>();
    cam.SetOrthographicSize(c.size);
    e.GetScene().Load();

    // Both screen corners, a point between pixels and one off the screen, so a conversion that
    // clamped or rounded would not come back to its start.
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{c.screenW, c.screenH},
                           engine::Vec2{13.5f, 700.25f}, engine::Vec2{-40, 2000}}) {
        const engine::Vec3 world = cam.ScreenToWorldPoint({p.x, p.y, 0});
        // A screen depth of 0 lies in the camera's own plane, so the world point takes the
        // camera's z.
        EXPECT_FLOAT_EQ(world.z, c.cameraPos.z);
        const engine::Vec3 back = cam.WorldToScreenPoint({world.x, world.y, 0});
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
        // The point goes back with world z 0, not the z it came with, so its depth is the distance
        // from the camera: 10 for a camera at z -10.
        EXPECT_NEAR(back.z, -c.cameraPos.z, 1e-5f);
    }
    // The screen's centre is the camera's position; half the height away is `size` world units.
    const engine::Vec3 centre = cam.ScreenToWorldPoint({c.screenW / 2.0f, c.screenH / 2.0f, 0});
    EXPECT_NEAR(centre.x, c.cameraPos.x, 1e-4f);
    EXPECT_NEAR(centre.y, c.cameraPos.y, 1e-4f);
    const engine::Vec3 up = cam.ScreenToWorldPoint({c.screenW / 2.0f, c.screenH, 0});
    // The camera's up vector is turned with it and then moved to its position. For Moved, with no
    // rotation and size 25, the top centre is (3, -7 + 25) = (3, 18).
    const engine::Vec2 expectedUp =
        engine::Vec2{0, c.size}.Rotated(c.cameraRotation) + c.cameraPos.xy();
    EXPECT_NEAR(up.x, expectedUp.x, 1e-3f);
    EXPECT_NEAR(up.y, expectedUp.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Views, CameraConversion,
                         ::testing::Values(ViewCase{"Portrait", 1080, 1920, {0, 0, -10}, 0, 10},
                                           ViewCase{"Tablet", 1536, 2048, {0, 0, -10}, 0, 10},
                                           ViewCase{"Moved", 540, 960, {3, -7, -5}, 0, 25},
                                           ViewCase{"Turned", 540, 960, {1, 2, -10}, 90, 6},
                                           ViewCase{
                                               "Landscape", 1920, 1080, {0, 0, -1}, -30, 4.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Camera, ScreenPixelsHaveOriginBottomLeftAndYUp) {
    engine::Engine e;
    rendertest::SetScreen(e, 100, 200);
    auto& o = e.GetScene().CreateObject("cam");
    auto& cam = o.AddComponent<engine::Camera>();
    cam.SetOrthographicSize(10);  // 10 pixels a unit
    e.GetScene().Load();
    // 200 pixels cover 2 x 10 units, so the 100 across cover 10 units and x runs from -5 to 5.
    // World (1, 2) is 10 and 20 pixels from the centre (50, 100), which gives (60, 120).
    EXPECT_EQ(cam.ScreenToWorldPoint({0, 0, 0}), (engine::Vec3{-5, -10, 0}));
    EXPECT_EQ(cam.ScreenToWorldPoint({100, 200, 0}), (engine::Vec3{5, 10, 0}));
    EXPECT_EQ(cam.WorldToScreenPoint({1, 2, 0}), (engine::Vec3{60, 120, 0}));
    EXPECT_FLOAT_EQ(cam.Aspect(), 0.5f);
}

TEST(Camera, RenderTargetSetsThePixelSize) {
    engine::Engine e;
    rendertest::SetScreen(e, 1080, 1920);
    auto& o = e.GetScene().CreateObject("cam");
    auto& cam = o.AddComponent<engine::Camera>();
    e.GetScene().Load();
    EXPECT_EQ(cam.PixelWidth(), 1080);
    // From here the target's size replaces the screen's in the pixel size, the aspect and the
    // conversions: the world origin moves to the middle of 300 x 100, at (150, 50).
    cam.SetTargetTexture(engine::RenderTarget::Create(300, 100));
    EXPECT_EQ(cam.PixelWidth(), 300);
    EXPECT_EQ(cam.PixelHeight(), 100);
    EXPECT_FLOAT_EQ(cam.Aspect(), 3.0f);
    EXPECT_EQ(cam.WorldToScreenPoint({0, 0, 0}), (engine::Vec3{150, 50, 0}));
}

TEST(Camera, MainCameraIsTheFirstActiveOneTaggedMainCamera) {
    engine::Engine e;
    auto& scene = e.GetScene();
    // Created first and never tagged, so it would be returned if the lookup went by order alone.
    auto& untagged = scene.CreateObject("plain");
    untagged.AddComponent<engine::Camera>();
    auto& first = scene.CreateObject("first");
    first.SetTag("MainCamera");
    auto& firstCam = first.AddComponent<engine::Camera>();
    auto& second = scene.CreateObject("second");
    second.SetTag("MainCamera");
    auto& secondCam = second.AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), nullptr) << "no camera is active before the scene loads";
    scene.Load();

    EXPECT_EQ(engine::Camera::Main(), &firstCam);
    first.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), &secondCam);
    // Disabling the component rules a camera out just as deactivating its object does.
    secondCam.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // secondCam stays disabled from here on, so the first camera is the only candidate, and
    // destroying it must give null and not a stale pointer.
    first.SetActive(true);
    EXPECT_EQ(engine::Camera::Main(), &firstCam);
    scene.Destroy(first);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

}  // namespace
