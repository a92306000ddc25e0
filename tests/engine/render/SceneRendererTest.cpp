// The scene renderer under the software renderer: a golden picture of a small
// sprite scene, draw order, and what the UI pass and render targets show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SceneRenderer.h"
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
    auto path = dir / name;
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

namespace {

// Two overlapping sprites; which one ends on top.
struct SortCase {
    const char* name;
    int firstOrder;   // sorting order of the sprite earlier in the hierarchy
    int secondOrder;  // ... and of the later one
    bool secondIsChildOfFirst;
    bool expectSecondOnTop;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteSorting : public ::testing::TestWithParam<SortCase> {};

TEST_P(SpriteSorting, SortingOrderFirstThenHierarchyOrder) {
    const SortCase& c = GetParam();
    engine::Engine e;
    rendertest::SetScreen(e, 40, 40);
    AddCamera(e, 2, engine::Color{0, 0, 0, 1});
    auto& first = AddSprite(e, "first", rendertest::SolidSprite({255, 0, 0, 255}, 20, 20), {0, 0});
    first.SetSortingOrder(c.firstOrder);
    auto& second = AddSprite(e, "second", rendertest::SolidSprite({0, 0, 255, 255}, 20, 20), {0, 0},
                             c.secondIsChildOfFirst ? &first.Object() : nullptr);
    second.SetSortingOrder(c.secondOrder);
    // A later root that draws nothing here keeps the walk honest about siblings.
    e.GetScene().CreateObject("empty");
    e.GetScene().Load();
    const Image shot = Capture(e);
    const Rgba centre = At(shot, 20, 20);
    EXPECT_EQ(centre, c.expectSecondOnTop ? (Rgba{0, 0, 255, 255}) : (Rgba{255, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSorting,
    ::testing::Values(SortCase{"EqualOrdersLaterSiblingOnTop", 0, 0, false, true},
                      SortCase{"HigherOrderWinsOverLaterSibling", 1, 0, false, false},
                      SortCase{"HigherOrderLaterSibling", 0, 5, false, true},
                      SortCase{"ChildDrawsOverParentAtEqualOrder", 0, 0, true, true},
                      SortCase{"ParentAboveChildWithHigherOrder", 2, 1, true, false},
                      SortCase{"NegativeOrderGoesBelow", 0, -1, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SceneRenderer, InactiveDisabledAndTransparentSpritesAreNotDrawn) {
    engine::Engine e;
    rendertest::SetScreen(e, 30, 10);
    AddCamera(e, 0.5f, engine::Color{0, 0, 0, 1});  // 10 pixels a unit
    auto white = rendertest::SolidSprite({255, 255, 255, 255}, 10, 10);
    AddSprite(e, "shown", white, {-1, 0});
    AddSprite(e, "inactive", white, {0, 0}).Object().SetActive(false);
    AddSprite(e, "disabled", white, {1, 0}).SetEnabled(false);
    e.GetScene().Load();
    const Image shot = Capture(e);
    EXPECT_EQ(At(shot, 5, 5), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(shot, 15, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 25, 5), (Rgba{0, 0, 0, 255}));
}

TEST(SceneRenderer, CamerasDrawByDepthAndOnlyTheirLayers) {
    engine::Engine e;
    rendertest::SetScreen(e, 20, 20);
    AddCamera(e, 1, engine::Color{0, 0, 0, 1});  // depth 0, every layer
    auto& overlay = e.GetScene().CreateObject("overlay cam");
    overlay.SetLocalPosition({0, 0, -10});
    auto& top = overlay.AddComponent<engine::Camera>();
    top.SetOrthographicSize(1);
    top.SetDepth(1);
    top.SetClear(engine::Camera::ClearMode::Nothing);
    top.SetCullingMask(1u << 5);
    auto& left =
        AddSprite(e, "left", rendertest::SolidSprite({255, 0, 0, 255}, 10, 20), {-0.5f, 0});
    auto& right =
        AddSprite(e, "right", rendertest::SolidSprite({0, 255, 0, 255}, 10, 20), {0.5f, 0});
    right.SetLayer(5);
    left.SetSortingOrder(10);  // sorting order does not lift it above a later camera
    auto& cover = AddSprite(e, "cover", rendertest::SolidSprite({0, 0, 255, 255}, 20, 20), {0, 0});
    cover.SetSortingOrder(20);
    cover.SetLayer(3);
    top.SetCullingMask((1u << 5));
    e.GetScene().Load();
    const Image shot = Capture(e);
    // The main camera draws all three (the blue cover on top); the overlay camera draws
    // only layer 5 (green) over it.
    EXPECT_EQ(At(shot, 5, 10), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(shot, 15, 10), (Rgba{0, 255, 0, 255}));
}

TEST(SceneRenderer, CameraWithRenderTargetDrawsOnlyIntoIt) {
    engine::Engine e;
    rendertest::SetScreen(e, 20, 20);
    auto& camObject = AddCamera(e, 1, engine::Color{0, 0, 1, 1});
    auto& cam = *camObject.GetComponent<engine::Camera>();
    auto target = engine::RenderTarget::Create(8, 4);
    cam.SetTargetTexture(target);
    AddSprite(e, "red", rendertest::SolidSprite({255, 0, 0, 255}, 10, 10, 5), {0, 0});
    e.GetScene().Load();
    const Image shot = Capture(e);
    EXPECT_EQ(At(shot, 10, 10), (Rgba{0, 0, 0, 255})) << "nothing draws on the screen";

    auto& graphics = engine::Graphics::Of(e);
    graphics.SetActiveTarget(target);
    cam.Render();
    const Image pixels = graphics.ReadActivePixels();
    graphics.SetActiveTarget(nullptr);
    ASSERT_EQ(pixels.Format(), engine::PixelFormat::RGB24);
    ASSERT_EQ(pixels.Width(), 8);
    ASSERT_EQ(pixels.Height(), 4);
    // Camera size 1 over 4 pixels: 2 pixels a unit; the 2-unit red square covers the middle
    // 4x4 pixels of the 8x4 target, the rest is the blue background.
    EXPECT_EQ(pixels.GetPixel(4, 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixels.GetPixel(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixels.GetPixel(7, 3), (Rgba{0, 0, 255, 255}));
}

}  // namespace

#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"

namespace {

TEST(SceneRenderer, MissingSpriteDrawsTheCheckerboardAndTheGameGoesOn) {
    engine::Engine e;
    rendertest::SetScreen(e, 64, 64);
    AddCamera(e, 3.2f, engine::Color{0, 0, 0, 1});  // 10 pixels a unit
    engine::LogCapture log;
    auto sprite = e.Service<engine::Resources>().LoadSpriteOrPlaceholder("Sprites/stain_9");
    auto& r = AddSprite(e, "stain", sprite, {0, 0});
    r.Object().SetLocalScale({4, 4, 1});  // 40x40 pixels: four cells of 10 a side
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);
    const Image shot = Capture(e);
    // The image's top left cell is magenta and shows at the sprite's top left.
    EXPECT_EQ(At(shot, 17, 47), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(At(shot, 27, 47), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 17, 17), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(shot, 27, 17), (Rgba{255, 0, 255, 255}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Sprites/stain_9 - not found in Resources"), 1);
}

TEST(Screenshot, WritesA24BitRgbPngOfTheScreenSize) {
    engine::Engine e;
    rendertest::SetScreen(e, 90, 160);
    AddCamera(e, 8, engine::Color::FromBytes(200, 100, 50));
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);
    const auto dir = std::filesystem::temp_directory_path() / "vantle-screenshot-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "shot.png";
    ASSERT_TRUE(engine::SaveScreenshot(e, file.string()));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(26);
    in.read(reinterpret_cast<char*>(head.data()), 26);
    EXPECT_EQ(head[25], 2) << "PNG colour type 2: RGB without alpha";
    EXPECT_EQ(head[24], 8) << "8 bits a channel";
    auto back = engine::LoadImageFile(file.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 90);
    EXPECT_EQ(back->Height(), 160);
    EXPECT_EQ(back->GetPixel(45, 80), (Rgba{200, 100, 50, 255}));

    ASSERT_TRUE(engine::SaveScreenshot(e, file.string())) << "an earlier file is replaced";
    engine::LogCapture log;
    EXPECT_FALSE(engine::SaveScreenshot(e, (dir / "no-such-folder" / "shot.png").string()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "SavePng: "), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace

// A large scaled image drawn frame after frame is kept ready scaled: the frames that
// draw it from the kept copy show what the first, scaled on the spot, showed, also
// where it reaches past the screen's edge, and new pixels of the image show at once.
// A picture larger than the screen that overhangs every edge by a part of a texel (a
// backdrop) is cut to the screen on whole texels: it is still copied as a rectangle, not
// sent down the triangle path, and lies where it would uncut.
TEST(SceneRenderer, AnOverhangingPictureIsCutOnWholeTexelsAndCopiedAsARectangle) {
    engine::Engine e;
    rendertest::SetScreen(e, 64, 64);
    AddCamera(e, 3.2f, engine::Color{0, 0, 0, 1});  // 10 pixels a unit
    // 20 texels at 10 a unit, times 5: 100 pixels (5 a texel), centred at (33.3, 29.3).
    AddSprite(e, "backdrop", rendertest::QuadrantSprite(20), {0.13f, -0.27f})
        .Object()
        .SetLocalScale({5, 5, 1});
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);
    const Image shot = Capture(e);
    EXPECT_EQ(engine::Graphics::Of(e).Offscreen()->LastFrameStats().triangleDraws, 0);
    const Rgba red{220, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 230, 255},
        yellow{240, 220, 0, 255};
    struct Probe {
        int x, y;
        Rgba expected;
    };
    // The quadrants meet at x 33.3 and y 29.3 (from the bottom), as on the uncut picture.
    const Probe probes[] = {{2, 62, red},    {31, 50, red},    {35, 50, green}, {62, 62, green},
                            {50, 31, green}, {50, 27, yellow}, {62, 1, yellow}, {1, 1, blue},
                            {31, 10, blue},  {35, 10, yellow}};
    for (const Probe& p : probes)
        EXPECT_EQ(At(shot, p.x, p.y), p.expected) << "at " << p.x << "," << p.y;
}

TEST(SceneRenderer, AKeptScaledImageLooksLikeTheImageScaledOnTheSpot) {
    engine::Engine e;
    rendertest::SetScreen(e, 180, 320);
    AddCamera(e, 16, engine::Color::FromBytes(40, 60, 90));
    auto image = std::make_shared<engine::Image>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image->SetPixel(x, y,
                            {static_cast<std::uint8_t>(x * 12), static_cast<std::uint8_t>(y * 12),
                             static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0),
                             static_cast<std::uint8_t>(x < 10 ? 255 : 128)});
    // 20 sprite pixels at 10 a unit, times 8: 160 screen pixels, past the right edge.
    AddSprite(e, "big", engine::Sprite::FromImage(image, 10), {4, 3})
        .Object()
        .SetLocalScale({8, 8, 1});
    e.GetScene().Load();
    e.RunFrame(1.0 / 60);

    const Image onTheSpot = Capture(e);
    for (int frame = 2; frame <= 3; ++frame) {
        const Image kept = Capture(e);
        int differing = 0;
        for (int y = 0; y < kept.Height(); ++y)
            for (int x = 0; x < kept.Width(); ++x) {
                const Rgba a = kept.GetPixel(x, y), b = onTheSpot.GetPixel(x, y);
                if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2)
                    ++differing;
            }
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }

    image->Fill({255, 255, 255, 255});
    image->MarkChanged();
    const Rgba centre = At(Capture(e), 130, 190);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 255);
    EXPECT_EQ(centre.b, 255);
}
