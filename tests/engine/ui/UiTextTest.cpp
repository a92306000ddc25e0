// UI texts: best fit chooses the largest size that fits, the cache keeps an
// unchanged text from being laid out or drawn again, and alignment places the
// drawn text in its rectangle.
#include "engine/ui/UiText.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::UiText;

struct FitCase {
    const char* name;
    const char* text;
    float width, height;
    int min, max;
    float scaleFactor;  // of a canvas scaler above (1: none)
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class BestFit : public uitest::UiTest, public ::testing::WithParamInterface<FitCase> {
  protected:
    // A text of the case's box under a canvas scaled by the case's factor.
    UiText& MakeText(const FitCase& c, const std::string& name, engine::GameObject* canvas) {
        auto& text = Rect(name, {0, 0, c.width, c.height}, canvas).AddComponent<UiText>();
        text.SetText(c.text);
        return text;
    }
};

TEST_P(BestFit, PicksTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    // Reference width 400 on a 400-wide screen gives 1; 800 gives 0.5.
    auto& canvas = Stretched("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({400 / c.scaleFactor, 300});
    UiText& fitted = MakeText(c, "Fitted", &canvas);
    fitted.SetBestFit(true, c.min, c.max);
    UiText& probe = MakeText(c, "Probe", &canvas);
    Load();
    const int used = fitted.FontSizeUsed();
    ASSERT_GE(used, c.min);
    ASSERT_LE(used, c.max);
    const auto fits = [&](int size) {
        probe.SetFontSize(size);
        const engine::Vec2 s = probe.PreferredSize();
        return s.x <= c.width + 0.5f && s.y <= c.height + 0.5f;
    };
    if (used > c.min) {
        EXPECT_TRUE(fits(used)) << used;
    }
    if (used < c.max) {
        EXPECT_FALSE(fits(used + 1)) << used + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestFit,
    ::testing::Values(FitCase{"ShortWordInAWideBox", "Play", 300, 60, 10, 80, 1},
                      FitCase{"HeightLimits", "Play", 300, 30, 10, 80, 1},
                      FitCase{"WrapsToFit", "Settings and privacy policy", 120, 90, 8, 60, 1},
                      FitCase{"MaxWhenEverythingFits", "Ok", 300, 200, 10, 24, 1},
                      FitCase{"ScaledCanvas", "Settings", 200, 40, 10, 80, 0.5f}),
    [](const auto& param) { return std::string(param.param.name); });

class UiTextTest : public uitest::UiTest {};

TEST_F(UiTextTest, MinimumWhenNothingFitsAndFontSizeWithoutBestFit) {
    auto& tiny = Rect("Tiny", {0, 0, 10, 5}).AddComponent<UiText>();
    tiny.SetText("Far too long for this");
    tiny.SetBestFit(true, 12, 40);
    auto& plain = Rect("Plain", {0, 0, 10, 5}).AddComponent<UiText>();
    plain.SetText("Far too long for this");
    plain.SetFontSize(33);
    Load();
    EXPECT_EQ(tiny.FontSizeUsed(), 12);
    EXPECT_EQ(plain.FontSizeUsed(), 33);
    tiny.SetBestFitMaxSize(11);  // a maximum below the minimum: the range is put in order
    EXPECT_EQ(tiny.FontSizeUsed(), 11);
}

TEST_F(UiTextTest, UnchangedTextIsDrawnOnce) {
    auto& text = Rect("Score", {10, 10, 200, 50}).AddComponent<UiText>();
    text.SetText("123");
    Load();
    for (int i = 0; i < 3; ++i) {
        Frame();
        Capture();
    }
    EXPECT_EQ(text.RenderCount(), 1);
    text.SetText("124");
    Capture();
    Capture();
    EXPECT_EQ(text.RenderCount(), 2);
    text.SetColor({1, 0, 0, 1});  // colour is a tint: no new drawing
    Capture();
    EXPECT_EQ(text.RenderCount(), 2);
}

// An element zooming in (its scale changing every frame) keeps its texts' last image, drawn
// scaled, and lays them out and draws them anew once the scale holds still.
TEST_F(UiTextTest, AZoomingTextIsDrawnAgainOnlyOnceTheZoomEnds) {
    auto& zoom = Rect("Zoom", {0, 0, 400, 300});
    auto& text = Rect("Title", {100, 100, 200, 50}, &zoom).AddComponent<UiText>();
    text.SetText("Privacy policy");
    text.SetBestFit(true, 10, 40);
    Load();
    for (int i = 0; i <= 10; ++i) {
        const float scale = 0.8f + 0.02f * static_cast<float>(i);
        zoom.SetLocalScale({scale, scale, 1});
        Frame();
        Capture();
    }
    EXPECT_EQ(text.RenderCount(), 1) << "drawn when it first showed, then scaled";
    const int sizeWhileZooming = text.FontSizeUsed();
    Frame();  // the scale holds still at 1
    Capture();
    EXPECT_EQ(text.RenderCount(), 2) << "drawn again at the scale it came to rest at";
    EXPECT_GE(text.FontSizeUsed(), sizeWhileZooming) << "laid out for the larger scale";
    Frame();
    Capture();
    EXPECT_EQ(text.RenderCount(), 2);
}

TEST_F(UiTextTest, AlignmentPlacesTheTextInItsRectangle) {
    eng.Service<engine::Screen>().Resize(200, 60);
    auto& left = Rect("Left", {0, 0, 200, 30}).AddComponent<UiText>();
    left.SetText("Hi");
    left.SetFontSize(20);
    left.SetAlignment(UiText::Align::Left);
    auto& right = Rect("Right", {0, 30, 200, 30}).AddComponent<UiText>();
    right.SetText("Hi");
    right.SetFontSize(20);
    right.SetAlignment(UiText::Align::Right);
    Load();
    const engine::Image shot = Capture();
    // Rows from the top: "Right" is the top half.
    const auto inkIn = [&](int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ink += shot.GetPixel(x, y).r > 128;
        return ink;
    };
    EXPECT_GT(inkIn(0, 40, 30, 60), 0);  // left text at the left of the bottom row
    EXPECT_EQ(inkIn(160, 200, 30, 60), 0);
    EXPECT_GT(inkIn(160, 200, 0, 30), 0);  // right text at the right of the top row
    EXPECT_EQ(inkIn(0, 40, 0, 30), 0);
}

TEST_F(UiTextTest, MissingFontIsReportedOnceAndDrawsNothing) {
    engine::LogCapture log;
    auto& text = Rect("Broken", {0, 0, 100, 40}).AddComponent<UiText>();
    text.SetText("x");
    text.SetFont("NoSuchFont.ttf");
    auto& other = Rect("Broken2", {0, 50, 100, 40}).AddComponent<UiText>();
    other.SetText("y");
    other.SetFont("NoSuchFont.ttf");
    Load();
    Frame();
    Capture();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Text - font \"NoSuchFont.ttf\" not found"), 1);
    EXPECT_EQ(text.FontSizeUsed(), 32);
}

}  // namespace
