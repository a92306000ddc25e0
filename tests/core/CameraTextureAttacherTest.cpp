// CameraTextureAttacher: the camera draws into a screen-sized target that the
// raw image shows on screen.
#include <gtest/gtest.h>

#include "core/CameraTextureAttacher.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "support/HookRecorder.h"

using ZUM::Managers::CameraTextureAttacher;

namespace {

// Builds a 60 x 100 screen, a camera looking at a yellow square, a raw image stretched over the
// screen and the attacher joining them. The scene is not loaded here, so a test can still change
// the attacher's fields.
class CameraTextureAttacherTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        engine.Service<engine::Screen>().Resize(60, 100);
        auto& camObject = scene.CreateObject("GameplayCamera");
        camObject.SetLocalPosition({0, 0, -10});
        camera = &camObject.AddComponent<engine::Camera>();
        // The size is half the visible height: 10 units over 100 pixels give 10 pixels a unit.
        camera->SetOrthographicSize(5);  // 10 pixels a unit
        camera->SetBackgroundColor({0, 0, 0.5f, 1});
        // A small target of the camera's own, kept by the test so that its release can be seen
        // once the attacher has replaced it.
        oldTarget = engine::RenderTarget::Create(4, 4);
        camera->SetTargetTexture(oldTarget);

        // 10 pixels at 10 pixels a unit make a square one unit wide. It sits at the origin and so
        // covers about 25 to 35 across and 45 to 55 down the screen.
        auto image = std::make_shared<engine::Image>(10, 10);
        image->Fill({255, 255, 0, 255});
        scene.CreateObject("square").AddComponent<engine::SpriteRenderer>(
            engine::Sprite::FromImage(image, 10));

        auto& shown = scene.CreateObject("GameplayRenderer");
        shown.AddComponent<engine::RectTransform>().Stretch();
        raw = &shown.AddComponent<engine::RawImage>();

        auto& attacherObject = scene.CreateObject("attacher");
        attacher = &attacherObject.AddComponent<CameraTextureAttacher>();
        attacher->cameraToAttach = camera;
        attacher->gameplayRenderer = raw;
    }

    engine::Camera* camera = nullptr;
    engine::RawImage* raw = nullptr;
    CameraTextureAttacher* attacher = nullptr;
    std::shared_ptr<engine::RenderTarget> oldTarget;
};

TEST_F(CameraTextureAttacherTest, BeforeTheFirstFrameTheCameraDrawsIntoAScreenSizedTarget) {
    scene.Load();
    // Loading alone makes no target. It appears during the first frame, before the camera draws.
    EXPECT_EQ(attacher->renderTexture, nullptr);
    Frames(1);
    ASSERT_NE(attacher->renderTexture, nullptr);
    EXPECT_TRUE(oldTarget->Released()) << "the camera's old target is released";
    EXPECT_EQ(attacher->renderTexture->Width(), 60);
    EXPECT_EQ(attacher->renderTexture->Height(), 100);
    EXPECT_EQ(attacher->renderTexture->DepthBits(), 24);
    EXPECT_EQ(camera->TargetTexture(), attacher->renderTexture);
    EXPECT_EQ(raw->Texture(), attacher->renderTexture);

    // The camera draws into the target, so its picture can reach the screen only through the raw
    // image. Pixel (30, 50) is the middle of the square, (5, 5) lies outside it, and the
    // background's 0.5 blue rounds to 128.
    const auto shot = engine::Graphics::Of(engine).CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetPixel(30, 50), (engine::Image::Rgba{255, 255, 0, 255}))
        << "the square, through the image";
    EXPECT_EQ(shot->GetPixel(5, 5), (engine::Image::Rgba{0, 0, 128, 255}))
        << "the camera's background";
}

TEST_F(CameraTextureAttacherTest, ScreenResizeMakesTheTargetAgainAtTheNewSize) {
    scene.Load();
    Frames(1);
    // Holds on to the first target, so its released state can still be asked after the attacher
    // has let go of it.
    auto first = attacher->renderTexture;
    engine.Service<engine::Screen>().Resize(90, 160);
    Frames(1);
    EXPECT_TRUE(first->Released());
    EXPECT_EQ(attacher->renderTexture->Width(), 90);
    EXPECT_EQ(raw->Texture(), attacher->renderTexture);
}

TEST_F(CameraTextureAttacherTest, MissingCameraIsLogged) {
    // Has to happen before loading, as the fixture has already set the camera. The error names
    // both the object and the field.
    attacher->cameraToAttach = nullptr;
    scene.Load();
    engine::LogCapture log;
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "CameraTextureAttacher on attacher: cameraToAttach is not set"),
              1);
}

}  // namespace
