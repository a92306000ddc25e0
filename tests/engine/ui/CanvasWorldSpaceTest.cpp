// World-space canvases: their graphics are drawn by the cameras with the
// sprites (at their objects' world positions, honouring culling masks), not by
// the UI pass.
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"

namespace {

class CanvasWorldSpace : public uitest::UiTest {
  protected:
    // A camera of orthographic size 10 over the 400 x 300 screen: 15 pixels per unit.
    engine::Camera& AddCamera() {
        auto& cam = eng.GetScene().CreateObject("Main Camera");
        cam.SetTag(std::string(engine::Camera::kMainCameraTag));
        cam.SetLocalPosition({0, 0, -10});
        auto& c = cam.AddComponent<engine::Camera>();
        c.SetBackgroundColor({0, 0, 0, 1});
        return c;
    }
    // A world canvas at scale 0.01 with a 200 x 200 image (2 x 2 units) at world (x, y).
    engine::GameObject& AddLabel(float x, float y) {
        auto& canvas = eng.GetScene().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
        canvas.SetLocalScale({0.01f, 0.01f, 1});
        auto& label = eng.GetScene().CreateObject("Label", &canvas);
        label.AddComponent<engine::RectTransform>().SetSizeDelta({200, 200});
        label.AddComponent<engine::UiImage>().SetColor({1, 0, 0, 1});
        label.SetPosition({x, y, 0});
        return canvas;
    }
    static bool Red(const engine::Image& shot, int x, int yUp) {
        const auto p = shot.GetPixel(x, shot.Height() - 1 - yUp);
        return p.r > 200 && p.g < 50;
    }
};

TEST_F(CanvasWorldSpace, GraphicsDrawAtTheirWorldPositionThroughTheCamera) {
    AddCamera();
    AddLabel(4, 2);  // centre at pixel (200 + 60, 150 + 30), 30 pixels square
    Load();
    const engine::Image shot = Capture();
    EXPECT_TRUE(Red(shot, 260, 180));
    EXPECT_TRUE(Red(shot, 247, 167));
    EXPECT_FALSE(Red(shot, 243, 180));
    EXPECT_FALSE(Red(shot, 260, 197));
    EXPECT_FALSE(Red(shot, 4, 2));  // not drawn as screen pixels by the UI pass
}

TEST_F(CanvasWorldSpace, CamerasThatCullTheCanvasLayerDoNotDrawIt) {
    AddCamera().SetCullingMask(~(1u << 5));
    AddLabel(0, 0).GetComponent<engine::Canvas>()->SetLayer(5);
    Load();
    const engine::Image shot = Capture();
    EXPECT_FALSE(Red(shot, 200, 150));
}

}  // namespace
