// Canvas scalers: the factor for a screen and reference resolution, and the
// layout of rectangles below a scaled canvas.
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::PixelRect;

// One screen against the 1080 x 1920 reference. The expected factor is (screenW / 1080)^(1 -
// match) * (screenH / 1920)^match, with match held to 0 to 1. For 540 x 1920 at 0.5 that is
// 0.5^0.5 * 1^0.5 = 0.7071.
struct ScaleCase {
    const char* name;
    int screenW, screenH;
    float match;
    float factor;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleFactor : public uitest::UiTest, public ::testing::WithParamInterface<ScaleCase> {};

// Reference 1080 x 1920 throughout.
TEST_P(ScaleFactor, FollowsTheMatchedSideAndLaysOutInReferencePixels) {
    const ScaleCase& c = GetParam();
    eng.Service<engine::Screen>().Resize(c.screenW, c.screenH);
    auto& canvas = Stretched("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(c.match);
    auto& child = Rect("Child", {0, 0, 100, 100}, &canvas);
    Load();
    EXPECT_NEAR(scaler.ScaleFactor(), c.factor, 1e-4);
    // Rect() is in the canvas's own units and WorldRect() in pixels, and the factor links the two.
    // At 540 pixels and factor 0.5 the canvas is 1080 units wide, and 1080 * 0.5 gives the 540
    // pixels back.
    const auto& rt = *canvas.GetComponent<engine::RectTransform>();
    // The canvas spans the screen in reference units and covers it exactly in pixels.
    EXPECT_NEAR(rt.Rect().width, static_cast<float>(c.screenW) / c.factor, 1e-2);
    const PixelRect screen = rt.WorldRect();
    EXPECT_NEAR(screen.width, static_cast<float>(c.screenW), 1e-3);
    EXPECT_NEAR(screen.height, static_cast<float>(c.screenH), 1e-3);
    // A 100 x 100 child is 100 x factor pixels.
    const PixelRect r = child.GetComponent<engine::RectTransform>()->WorldRect();
    EXPECT_NEAR(r.width, 100 * c.factor, 1e-3);
    EXPECT_NEAR(r.height, 100 * c.factor, 1e-3);
}

// The 540 x 1920 rows have a width ratio of 0.5 and a height ratio of 1, so a mix-up of the two
// sides shows at once. The tablet rows have ratios above 1: 1536 / 1080 = 1.4222 and 2048 / 1920 =
// 1.0667. A match of 3 must give the same result as 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleFactor,
    ::testing::Values(ScaleCase{"ReferenceScreen", 1080, 1920, 0.3f, 1},
                      ScaleCase{"MatchWidth", 540, 1920, 0, 0.5f},
                      ScaleCase{"MatchHeight", 540, 1920, 1, 1},
                      ScaleCase{"HalfwayIsTheGeometricMean", 540, 1920, 0.5f, 0.70710678f},
                      ScaleCase{"TabletMatchWidth", 1536, 2048, 0, 1.4222222f},
                      ScaleCase{"TabletMatchHeight", 1536, 2048, 1, 1.0666667f},
                      ScaleCase{"MatchIsClamped", 540, 1920, 3, 1}),
    [](const auto& param) { return std::string(param.param.name); });

// A reference side of 0 counts as ratio 1 instead of being divided by. With both sides 0 the
// factor is 1; with {1000, 0} and match 0 only the width counts, 500 / 1000 = 0.5.
TEST(CanvasScaler, DegenerateReferenceDoesNotScaleThatSide) {
    EXPECT_FLOAT_EQ(engine::CanvasScaler::ScaleFactorFor(500, 1000, {0, 0}, 0.5f), 1);
    EXPECT_FLOAT_EQ(engine::CanvasScaler::ScaleFactorFor(500, 1000, {1000, 0}, 0), 0.5f);
}

class CanvasRoots : public uitest::UiTest {};

// The panel's offset must not reach the canvas or what lies below it. The layer covers the whole
// 400 x 300 screen, not the panel's 50 x 50, and the child lands at (10, 10), not at (110, 110).
TEST_F(CanvasRoots, CanvasRectIsATopRectangleWhateverLiesAbove) {
    auto& panel = Rect("Panel", {100, 100, 50, 50});
    auto& layer = Stretched("Layer", &panel);  // a canvas below a rectangle
    layer.AddComponent<engine::Canvas>();
    auto& child = Rect("Child", {10, 10, 20, 20}, &layer);
    Load();
    EXPECT_EQ(layer.GetComponent<engine::RectTransform>()->WorldRect(),
              (PixelRect{0, 0, 400, 300}));
    EXPECT_EQ(child.GetComponent<engine::RectTransform>()->WorldRect(),
              (PixelRect{10, 10, 20, 20}));
    EXPECT_EQ(child.GetComponent<engine::RectTransform>()->ParentRectTransform(),
              layer.GetComponent<engine::RectTransform>());
}

// In world space the object's position and the rectangle's pivot are one value seen from two
// sides. Moving the object moves the pivot, and SetWorldPivot moves the object. Sizes pass through
// the canvas scale: 200 x 100 at 0.01 is 2 x 1 units.
TEST_F(CanvasRoots, WorldSpaceRectanglesFollowTheirTransforms) {
    auto& canvas = eng.GetScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
    canvas.SetLocalScale({0.01f, 0.01f, 1});
    auto& label = eng.GetScene().CreateObject("Label", &canvas);
    auto& rt = label.AddComponent<engine::RectTransform>();
    rt.SetSizeDelta({200, 100});
    Load();
    // Set after loading, and the layout is read with no frame in between, so ComputeLayout has to
    // work from the current transform.
    label.SetPosition({3, -2, 0});  // what a body or a game script does
    const auto layout = rt.ComputeLayout();
    EXPECT_TRUE(layout.worldSpace);
    EXPECT_NEAR(layout.pivot.x, 3, 1e-5);
    EXPECT_NEAR(layout.pivot.y, -2, 1e-5);
    EXPECT_NEAR(layout.rect.width, 2, 1e-5);
    EXPECT_NEAR(layout.rect.height, 1, 1e-5);
    rt.SetWorldPivot({1, 1});
    EXPECT_NEAR(label.Position().x, 1, 1e-5);
    EXPECT_NEAR(label.Position().y, 1, 1e-5);
}

}  // namespace
