// UI images in software-rendered pictures: a 9-sliced sprite keeps its
// corners at their pixel size while the middle stretches, a simple one
// stretches whole, borders that do not fit shrink together, and an image turns
// with its object.
#include "engine/ui/UiImage.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Image;
using engine::UiImage;
using Rgba = engine::Image::Rgba;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// 30 x 30 with 10-pixel borders: red corners, green edges, a blue middle.
std::shared_ptr<const engine::Sprite> NineSprite() {
    auto image = std::make_shared<Image>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            image->SetPixel(x, y, edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue));
        }
    image->SetFilter(engine::TextureFilter::Nearest);
    auto sprite = std::make_shared<engine::Sprite>(*engine::Sprite::FromImage(image));
    sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 10;
    return sprite;
}

class UiImageTest : public uitest::UiTest {
  protected:
    UiImage& Add(const std::string& name, engine::PixelRect r, UiImage::Mode mode) {
        auto& image = Rect(name, r).AddComponent<UiImage>();
        image.SetSprite(NineSprite());
        image.SetMode(mode);
        return image;
    }
    // Length of the run of `colour` along a row (y from the top) starting at x.
    static int RunX(const Image& shot, int x, int y, Rgba colour) {
        int n = 0;
        while (x + n < shot.Width() && Same(shot.GetPixel(x + n, y), colour)) ++n;
        return n;
    }
    static int RunY(const Image& shot, int x, int y, Rgba colour) {
        int n = 0;
        while (y + n < shot.Height() && Same(shot.GetPixel(x, y + n), colour)) ++n;
        return n;
    }
    static bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
};

// The software renderer samples a nearest-filtered texture at the pixel's edge, so a texel
// boundary that falls exactly on a pixel edge may move by one pixel: runs are checked to
// within one pixel, which still tells a 10-pixel corner from a stretched 40-pixel one.
TEST_F(UiImageTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    // 120 x 60 at (10, 10): rows 230..289 from the top of the 300-high screen.
    Add("Sliced", {10, 10, 120, 60}, UiImage::Mode::Sliced);
    Load();
    const Image shot = Capture();
    const int top = 300 - 70;
    EXPECT_NEAR(RunX(shot, 10, top, kRed), 10, 1);               // top-left corner, 10 wide
    EXPECT_NEAR(RunX(shot, 20, top, kGreen), 100, 1);            // top edge stretched
    EXPECT_NEAR(RunX(shot, 121, top, kRed), 10, 1);              // top-right corner
    EXPECT_TRUE(Same(shot.GetPixel(130, top), {0, 0, 0, 255}));  // and nothing beyond
    EXPECT_NEAR(RunY(shot, 10, top, kRed), 10, 1);               // corner 10 high
    EXPECT_NEAR(RunY(shot, 10, top + 11, kGreen), 40, 1);
    EXPECT_NEAR(RunY(shot, 10, top + 51, kRed), 10, 1);
    EXPECT_TRUE(Same(shot.GetPixel(70, top + 30), kBlue));
}

TEST_F(UiImageTest, SimpleStretchesTheWholeSprite) {
    Add("Simple", {10, 10, 120, 60}, UiImage::Mode::Simple);
    Load();
    const Image shot = Capture();
    const int top = 300 - 70;
    EXPECT_NEAR(RunX(shot, 10, top, kRed), 40, 1);  // a third of 120
    EXPECT_NEAR(RunY(shot, 10, top, kRed), 20, 1);  // a third of 60
}

TEST_F(UiImageTest, BordersWiderThanTheRectangleShrinkTogether) {
    Add("Narrow", {10, 10, 10, 40}, UiImage::Mode::Sliced);
    Load();
    const Image shot = Capture();
    const int top = 300 - 50;
    EXPECT_EQ(RunX(shot, 10, top, kRed), 10);  // two 5-pixel corners meet; no middle
    EXPECT_NEAR(RunY(shot, 10, top, kRed), 10, 1);
    EXPECT_NEAR(RunY(shot, 10, top + 31, kRed), 9, 1);
}

TEST_F(UiImageTest, TurnsWithItsObjectAboutThePivot) {
    // A flat 100 x 20 bar centred at (200, 150), turned a quarter: it stands 20 x 100.
    auto& bar = Rect("Bar", {200, 150, 100, 20});
    bar.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    bar.AddComponent<UiImage>();
    bar.SetLocalRotation(90);
    Load();
    const Image shot = Capture();
    const Rgba white{255, 255, 255, 255};
    EXPECT_EQ(RunY(shot, 200, 100, white), 100);  // rows 100..199 from the top
    EXPECT_EQ(RunX(shot, 190, 150, white), 20);
    EXPECT_TRUE(Same(shot.GetPixel(240, 150), {0, 0, 0, 255}));
}

}  // namespace
