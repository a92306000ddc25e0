// RectTransform layout against the parent rectangle or the screen.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::PixelRect;
using engine::Vec2;

// The inputs of one layout and its result. Anchors are fractions of the parent, sizeDelta is added
// to the size of the anchor rectangle, and anchoredPosition shifts the pivot. For
// StretchedWithMargins the size is 400 - 20 by 200 - 40 = 380 x 160. Its pivot, the centre, moves
// from (300, 150) to (305, 150), so the corner is (305 - 190, 150 - 80) = (115, 70).
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    PixelRect expected;  // in screen pixels, parent = a 400x200 panel at (100, 50)
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

// Builds an engine of its own for the row. The scene is neither loaded nor stepped: WorldRect has
// to give the right answer straight after the setters.
TEST_P(RectLayout, WorldRectFollowsAnchorsPivotAndOffsets) {
    const LayoutCase& c = GetParam();
    engine::Engine e;
    e.Service<engine::Screen>().Resize(1000, 800);
    auto& panelObject = e.GetScene().CreateObject("panel");
    auto& panel = panelObject.AddComponent<engine::RectTransform>();
    // With both anchors and the pivot at the lower left corner, anchoredPosition is that corner in
    // screen pixels, which gives the panel at (100, 50).
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({0, 0});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({100, 50});
    panel.SetSizeDelta({400, 200});
    auto& childObject = e.GetScene().CreateObject("child", &panelObject);
    auto& child = childObject.AddComponent<engine::RectTransform>();
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetAnchoredPosition(c.anchoredPosition);
    child.SetSizeDelta(c.sizeDelta);
    // Checked first, so that a misplaced panel is not mistaken for a fault in the child's layout.
    EXPECT_EQ(panel.WorldRect(), (PixelRect{100, 50, 400, 200}));
    EXPECT_EQ(child.WorldRect(), c.expected);
}

// TopRightCornerPivot measures from the panel's corner (500, 250): the pivot goes to (490, 240),
// and taking off 50 x 30 gives (440, 210). In SafeAreaAnchors the height comes from the anchors
// alone: 0.1 * 200 lifts the bottom to 70 and 0.8 * 200 leaves 160.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"CentredPoint",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {40, 20},
                   {280, 140, 40, 20}},
        LayoutCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        LayoutCase{"StretchedWithMargins",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {5, 0},
                   {-20, -40},
                   {115, 70, 380, 160}},
        LayoutCase{"TopRightCornerPivot",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {-10, -10},
                   {50, 30},
                   {440, 210, 50, 30}},
        LayoutCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 60}, {100, 50, 400, 60}},
        LayoutCase{"SafeAreaAnchors",
                   {0, 0.1f},
                   {1, 0.9f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {100, 70, 400, 160}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RectTransform, TopRectangleUsesTheScreenAndFollowsItsSize) {
    engine::Engine e;
    auto& screen = e.Service<engine::Screen>();
    screen.Resize(1080, 1920);
    auto& o = e.GetScene().CreateObject("root");
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.Stretch();
    EXPECT_EQ(rt.WorldRect(), (PixelRect{0, 0, 1080, 1920}));
    // Nothing is set on the rectangle after this, so its size must come from the screen as it is
    // now, not as it was at Stretch.
    screen.Resize(540, 960);
    EXPECT_EQ(rt.WorldRect(), (PixelRect{0, 0, 540, 960}));
    EXPECT_EQ(rt.Rect(), (PixelRect{-270, -480, 540, 960})) << "own space is relative to the pivot";
}

// The parent's pivot is the screen centre (100, 100), and 100 x 100 scaled by (0.5, 2) is 50 x 200
// around it. The child's offset is scaled too: (40, 10) becomes (20, 20), so its pivot is at (120,
// 120). Its 20 x 10 becomes 10 x 20 about that point.
TEST(RectTransform, ScaleAppliesAboutThePivotToTheWholeSubtree) {
    engine::Engine e;
    e.Service<engine::Screen>().Resize(200, 200);
    auto& parentObject = e.GetScene().CreateObject("scaled");
    auto& parent = parentObject.AddComponent<engine::RectTransform>();  // 100x100 centred
    parentObject.SetLocalScale({0.5f, 2, 1});
    auto& childObject = e.GetScene().CreateObject("child", &parentObject);
    auto& child = childObject.AddComponent<engine::RectTransform>();
    child.SetSizeDelta({20, 10});
    child.SetAnchoredPosition({40, 10});
    EXPECT_EQ(parent.WorldRect(), (PixelRect{75, 0, 50, 200}));
    EXPECT_EQ(child.WorldPivot(), (Vec2{120, 120}));
    EXPECT_EQ(child.WorldRect(), (PixelRect{115, 110, 10, 20}));
}

TEST(RectTransform, SetWorldPivotAndOffsetsRoundTrip) {
    engine::Engine e;
    e.Service<engine::Screen>().Resize(300, 300);
    auto& parentObject = e.GetScene().CreateObject("parent");
    auto& parent = parentObject.AddComponent<engine::RectTransform>();
    parent.SetAnchoredPosition({30, -20});
    parentObject.SetLocalScale({2, 2, 1});
    auto& o = e.GetScene().CreateObject("child", &parentObject);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.SetAnchorMin({0.2f, 0.1f});
    rt.SetAnchorMax({0.6f, 0.3f});
    rt.SetPivot({0.25f, 0.75f});
    // The setter has to undo the parent's position and scale. The parent's pivot is at (180, 130)
    // and its scale is 2, so the target lies (-28.5, -26.5) from it in the parent's own units.
    rt.SetWorldPivot({123, 77});
    EXPECT_NEAR(rt.WorldPivot().x, 123, 1e-3f);
    EXPECT_NEAR(rt.WorldPivot().y, 77, 1e-3f);

    // All four values are read only after both setters have run, so setting one corner must leave
    // the other where it was.
    rt.SetOffsetMin({-5, 4});
    rt.SetOffsetMax({7, -3});
    EXPECT_NEAR(rt.OffsetMin().x, -5, 1e-4f);
    EXPECT_NEAR(rt.OffsetMin().y, 4, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().x, 7, 1e-4f);
    EXPECT_NEAR(rt.OffsetMax().y, -3, 1e-4f);
    // Anchor rectangle is 40x20 of the 100x100 parent; the corners move by the offsets.
    EXPECT_NEAR(rt.Rect().width, 40 + 12, 1e-4f);
    // The lower corner rises by 4 and the upper one drops by 3, which leaves 13. The parent's
    // scale of 2 does not show, because Rect() is in the rectangle's own units.
    EXPECT_NEAR(rt.Rect().height, 20 - 7, 1e-4f);
}

}  // namespace
