// The rectangular mask: what it cuts off of the graphics below it when they
// are drawn, and where they can no longer be hit; masks nest (the overlap
// counts), and a disabled mask cuts nothing. A picture thousands of rows tall,
// mostly off the screen, still shows its visible rows right.
#include "engine/ui/RectMask.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "UiTestScene.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"

namespace {

using Rgba = engine::Image::Rgba;
constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

// Screen 400 x 300:
//   Window  mask (100, 100) 100 x 50
//     Sheet   red image (50, 50) 200 x 150: far larger than the window
//     Inner   mask over the window's left 20 pixels
//       Dot     green image as large as the sheet
class RectMaskTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        auto& window = Rect("Window", {100, 100, 100, 50});
        mask = &window.AddComponent<engine::RectMask>();
        Rect("Sheet", {-50, -50, 200, 150}, &window)
            .AddComponent<engine::UiImage>()
            .SetColor({1, 0, 0, 1});
        auto& inner = Rect("Inner", {0, 0, 20, 50}, &window);
        inner.AddComponent<engine::RectMask>();
        Rect("Dot", {-50, -50, 200, 150}, &inner)
            .AddComponent<engine::UiImage>()
            .SetColor({0, 1, 0, 1});
        Load();
        Frame();
    }
    /// The pixel at screen (x, y), y up.
    static Rgba At(const engine::Image& shot, int x, int y) {
        return shot.GetPixel(x, shot.Height() - 1 - y);
    }
    engine::RectMask* mask = nullptr;
};

TEST_F(RectMaskTest, GraphicsDrawOnlyInsideTheMasksAboveThem) {
    const engine::Image shot = Capture();
    EXPECT_EQ(At(shot, 150, 125), RED) << "inside the window";
    EXPECT_EQ(At(shot, 110, 125), GREEN) << "inside both masks";
    EXPECT_EQ(At(shot, 130, 125), RED) << "the dot stops at the inner mask";
    EXPECT_EQ(At(shot, 199, 149), RED) << "the window's last pixel";
    for (auto [x, y] :
         {std::pair{60, 60}, {220, 180}, {150, 99}, {150, 150}, {99, 125}, {200, 125}})
        EXPECT_EQ(At(shot, x, y), BLACK) << x << ", " << y << " is outside the window";
}

TEST_F(RectMaskTest, WhatAMaskCutsOffCannotBeHit) {
    EXPECT_EQ(HitName(150, 125), "Sheet");
    EXPECT_EQ(HitName(110, 125), "Dot");
    EXPECT_EQ(HitName(130, 125), "Sheet") << "the dot is cut off there";
    EXPECT_EQ(HitName(60, 60), "(none)");
    EXPECT_EQ(engine::RectMask::ClipFor(*eng.GetScene().Find("Dot")),
              (engine::PixelRect{100, 100, 20, 50}));
}

TEST_F(RectMaskTest, ADisabledMaskCutsNothing) {
    mask->SetEnabled(false);
    Frame();
    EXPECT_EQ(HitName(60, 60), "Sheet");
    EXPECT_EQ(At(Capture(), 60, 60), RED);
    EXPECT_EQ(engine::RectMask::ClipFor(*eng.GetScene().Find("Sheet")), std::nullopt);
}

TEST_F(RectMaskTest, ATallPictureScrolledFarShowsItsLastRowsExactlyAndTinted) {
    // 6 000 rows in bands of 50, white and blue by turns, drawn at half brightness; it hangs
    // so that only its last band shows in the window, the rest far off the screen (a long
    // text scrolled to its end).
    constexpr int ROWS = 6000;
    auto picture = std::make_shared<engine::Image>(400, ROWS, engine::PixelFormat::RGBA32);
    for (int y = 0; y < ROWS; ++y)
        for (int x = 0; x < 400; ++x) picture->SetPixel(x, y, (y / 50) % 2 ? BLUE : WHITE);
    auto& raw = Rect("Picture", {0, 0, 400, ROWS}, eng.GetScene().Find("Window"))
                    .AddComponent<engine::RawImage>();
    raw.SetImage(picture);
    raw.SetColor({0.5f, 0.5f, 0.5f, 1});
    Frame();
    const engine::Image shot = Capture();
    for (int y : {100, 125, 149})
        for (int x : {100, 150, 199}) {
            const Rgba p = At(shot, x, y);
            EXPECT_TRUE(p.r < 3 && p.g < 3 && std::abs(p.b - 128) < 3)
                << x << ", " << y << ": " << int{p.r} << " " << int{p.g} << " " << int{p.b};
        }
    EXPECT_EQ(At(shot, 150, 99), BLACK) << "below the window";
}

}  // namespace
