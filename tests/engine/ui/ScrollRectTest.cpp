/*
 * Drives a scroll view with touch events and checks how its content follows, glides on after the
 * release and stops. Events go into the input queue and are handled when a frame runs, so the
 * steps of a gesture are spread over frames. The tests read the result as the content's anchored
 * position, its velocity and a count of change notifications.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEventSystem.h"
#include "support/HookRecorder.h"

namespace {

using Type = engine::InputEvent::Type;

// A full-screen scroll view with a wide content; the finger drags it sideways.
class ScrollRectTest : public testing_support::EngineTest {
  protected:
    // The members are initialised in the order they are declared: view must stay above scroll,
    // which is added to it.
    engine::InputSystem input{engine};
    engine::UiEventSystem events{engine};
    engine::GameObject& view = scene.CreateObject("ScrollView");
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = nullptr;
    int changes = 0;

    void SetUp() override {
        view.AddComponent<engine::RectTransform>().Stretch();
        auto& c = scene.CreateObject("Content", &view);
        content = &c.AddComponent<engine::RectTransform>();
        content->SetSizeDelta({3000, 400});
        scroll.SetContent(content);
        scroll.SetVertical(false);
        (void)scroll.OnValueChanged().Add([this](engine::Vec2) { ++changes; });
        scene.Load();
    }
    // One frame for each event, so that a drag takes time and its speed can be measured.
    void Push(Type type, engine::Vec2 at) {
        input.Push({type, at, 0, {}});
        Frames(1);
    }
    float X() const { return content->AnchoredPosition().x; }
};

// The finger moves by (-100, 60) in total, and the vertical part is dropped. The two changes are
// the two moves; the press alone reports none.
TEST_F(ScrollRectTest, ADragMovesTheContentOnlyAlongAllowedAxes) {
    Push(Type::TouchDown, {500, 500});
    Push(Type::TouchMove, {450, 530});
    Push(Type::TouchMove, {400, 560});
    EXPECT_EQ(content->AnchoredPosition(), (engine::Vec2{-100, 0}));
    EXPECT_TRUE(scroll.Dragging());
    EXPECT_EQ(changes, 2);
}

// The content glides to the left, so its steps are negative and slowing down means that they rise
// towards 0. The velocity must end at exactly zero, not just become small.
TEST_F(ScrollRectTest, AfterAFlickTheContentGlidesSlowerAndSlowerUntilItStops) {
    Push(Type::TouchDown, {800, 500});
    for (int i = 1; i <= 5; ++i)
        Push(Type::TouchMove, {800.0f - 30.0f * static_cast<float>(i), 500});
    Push(Type::TouchUp, {650, 500});
    const float released = X();
    Frames(1);
    const float firstStep = X() - released;
    EXPECT_LT(firstStep, -5) << "it keeps going the way it was flicked";
    float last = X(), lastStep = firstStep;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const float step = X() - last;
        EXPECT_GE(step, lastStep - 1e-3f) << "slowing down";
        last = X();
        lastStep = step;
    }
    Frames(600);
    EXPECT_EQ(scroll.Velocity(), (engine::Vec2{}));
    const float rest = X();
    Frames(10);
    EXPECT_EQ(X(), rest);
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlideAtOnce) {
    Push(Type::TouchDown, {800, 500});
    Push(Type::TouchMove, {700, 500});
    Push(Type::TouchUp, {700, 500});
    // Called before another frame runs, so no glide step may follow the release.
    scroll.StopMovement();
    const float rest = X();
    Frames(10);
    EXPECT_EQ(X(), rest);
}

}  // namespace
