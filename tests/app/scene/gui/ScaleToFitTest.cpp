// ScaleToFit: the body shrinks by the tighter of the two axes once the parent,
// less the reserved room, is smaller than its design size, never grows past
// it, and follows a change of the parent's size on the next frame.
#include "app/scene/gui/ScaleToFit.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace {

struct FitCase {
    const char* name;
    engine::Vec2 parent;
    float expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaleToFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScaleToFitTest, ShrinksByTheTighterAxisAndNeverGrows) {
    const FitCase& c = GetParam();
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& parent = scene.CreateObject("Parent");
    auto& room = parent.AddComponent<engine::RectTransform>();
    room.SetAnchorMin({0, 0});
    room.SetAnchorMax({0, 0});
    room.SetSizeDelta(c.parent);
    engine::GameObject& body = scene.CreateObject("Body", &parent);
    body.AddComponent<engine::RectTransform>().SetSizeDelta({1000, 1500});
    body.AddComponent<app::ui::ScaleToFit>().reserved = {100, 300};
    scene.Load();
    engine.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(body.LocalScale().x, c.expected) << c.name;
    EXPECT_FLOAT_EQ(body.LocalScale().y, c.expected) << c.name;
    // The parent grows back to the reference: the body is at its design size again.
    room.SetSizeDelta({1100, 1800});
    engine.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(body.LocalScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleToFitTest,
                         ::testing::Values(FitCase{"exactly room", {1100, 1800}, 1.0f},
                                           FitCase{"more room never grows it", {2200, 3600}, 1.0f},
                                           FitCase{"narrow: the width decides", {900, 1800}, 0.8f},
                                           FitCase{"short: the height decides", {1100, 1500}, 0.8f},
                                           FitCase{"both short: the tighter", {900, 1200}, 0.6f},
                                           FitCase{"no room at all", {50, 100}, 0.0f}));

}  // namespace
