// The scene renderer under the software renderer: a golden picture of a small
// sprite scene, draw order, and what the UI pass and render targets show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Image;
using Rgba = engine::Image::Rgba;

std::filesystem::path GoldenDir() {
    return std::filesystem::path(VANTLE_SOURCE_DIR) / "tests/engine/render/golden";
}

// Writes the actual picture beside the build for a developer to look at.
std::filesystem::path WriteActual(const Image& image, const std::string& name) {
    const auto dir = std::filesystem::current_path() / "golden-actual";
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    engine::SavePng(image, path.string());
    return path;
}

// Compares with the golden file; a channel may differ by `tolerance`. Set
// VANTLE_UPDATE_GOLDEN=1 to write the golden file from the actual picture.
void ExpectMatchesGolden(const Image& actual, const std::string& name, int tolerance = 1) {
    const auto golden = GoldenDir() / name;
    if (std::getenv("VANTLE_UPDATE_GOLDEN")) {
        ASSERT_TRUE(engine::SavePng(actual, golden.string()));
        return;
    }
    std::optional<Image> expected = engine::LoadImageFile(golden.string());
    ASSERT_TRUE(expected) << "no golden picture " << golden << "; actual written to "
                          << WriteActual(actual, name);
    ASSERT_EQ(expected->Width(), actual.Width());
    ASSERT_EQ(expected->Height(), actual.Height());
    int differing = 0;
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x) {
            const Rgba a = actual.GetPixel(x, y), e = expected->GetPixel(x, y);
            if (std::abs(a.r - e.r) > tolerance || std::abs(a.g - e.g) > tolerance ||
                std::abs(a.b - e.b) > tolerance)
                ++differing;
        }
    EXPECT_EQ(differing, 0) << "differs from " << golden << "; actual written to "
                            << WriteActual(actual, name);
}

engine::GameObject& AddCamera(engine::Engine& e, float size, engine::Color background) {
    auto& cam = e.GetScene().CreateObject("Main Camera");
    cam.SetTag(std::string(engine::Camera::kMainCameraTag));
    cam.SetLocalPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.SetOrthographicSize(size);
    c.SetBackgroundColor(background);
    return cam;
}

engine::SpriteRenderer& AddSprite(engine::Engine& e, const std::string& name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 at,
                                  engine::GameObject* parent = nullptr) {
    auto& o = e.GetScene().CreateObject(name, parent);
    o.SetLocalPosition(at);
    return o.AddComponent<engine::SpriteRenderer>(std::move(sprite));
}

Image Capture(engine::Engine& e) {
    std::optional<Image> shot = engine::Graphics::Of(e).CaptureScreen();
    EXPECT_TRUE(shot);
    return shot ? *shot : Image();
}

// Screen pixel (origin bottom left) to image row (from the top).
[[maybe_unused]] Rgba At(const Image& img, int x, int y) {
    return img.GetPixel(x, img.Height() - 1 - y);
}

}  // namespace

// 180x320 screen, camera size 16: 10 pixels a world unit, sprites at 10 pixels a unit,
// so one sprite pixel is one screen pixel.
TEST(SceneRenderer, SpriteSceneMatchesGoldenPicture) {
    engine::Engine e;
    rendertest::SetScreen(e, 180, 320);
    AddCamera(e, 16, engine::Color::FromBytes(40, 60, 90));
    auto quad = rendertest::QuadrantSprite(40);
    AddSprite(e, "plain", quad, {-4.5f, 10});
    AddSprite(e, "flipped", quad, {4.5f, 10}).SetFlipX(true);
    auto& turned = AddSprite(e, "turned", quad, {0, 2});
    turned.Object().SetLocalRotation(30);
    turned.Object().SetLocalScale({0.8f, 0.8f, 1});
    // Drawn later in the hierarchy but one sorting step lower: the red bar stays on top.
    auto& bar = AddSprite(e, "bar", rendertest::SolidSprite({255, 255, 255, 255}, 60, 16), {0, -6});
    bar.SetColor({1, 0, 0, 0.6f});
    bar.SetSortingOrder(1);
    AddSprite(e, "post", rendertest::SolidSprite({255, 255, 255, 255}, 16, 60), {0, -6});
    // A child of a turned, stretched parent.
    auto& parent = e.GetScene().CreateObject("parent");
    parent.SetLocalPosition({-5, -11});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 1, 1});
    AddSprite(e, "child", rendertest::SolidSprite({255, 255, 255, 255}, 10, 10), {1, 0}, &parent)
        .SetColor({0.2f, 1, 0.3f, 1});
    AddSprite(e, "missing", engine::Sprite::Placeholder("Sprites/none"), {5, -11})
        .Object()
        .SetLocalScale({3, 3, 1});
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);

    const Image shot = Capture(e);
    ASSERT_EQ(shot.Width(), 180);
    ASSERT_EQ(shot.Height(), 320);
    ExpectMatchesGolden(shot, "sprite_scene.png");
}
