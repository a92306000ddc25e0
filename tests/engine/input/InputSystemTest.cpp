/*
 * Runs a whole engine on made-up input events and checks the state that components read from its
 * Input service. Pushed events wait in the InputSystem's queue until a frame samples them, so each
 * test pushes, runs a frame and then checks; a check before the frame would see the previous
 * state. Press and release edges last for one frame. When a release arrives together with its
 * press, it is held back for a later frame so that both edges are seen, which is why some tests
 * run further frames until nothing is pending.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::InputEvent;
using engine::TouchPhase;
using Type = InputEvent::Type;

// Records whether the mouse button went down, in each physics step and frame hook.
struct DownReader : engine::Component {
    VANTLE_COMPONENT(DownReader)
  public:
    // One entry per hook call, in the order of the calls, so its length also tells how many hooks
    // ran.
    std::vector<bool> downs;
    void OnPhysicsStep() override { downs.push_back(In().GetMouseButtonDown()); }
    void OnFrame() override { downs.push_back(In().GetMouseButtonDown()); }
    const engine::Input& In() { return GetEngine().Service<engine::Input>(); }
};

// Each test gets a fresh engine with a loaded scene. The helpers only queue events; nothing is
// visible through In() until Frame() has run.
class InputSystemTest : public ::testing::Test {
  protected:
    InputSystemTest() : input(eng) { eng.GetScene().Load(); }

    void Frame() { eng.RunFrame(1.0 / 60); }
    const engine::Input& In() { return eng.Service<engine::Input>(); }

    void TouchDown(int finger, float x, float y) {
        input.Push({Type::TouchDown, {x, y}, finger, {}});
    }
    void TouchMove(int finger, float x, float y) {
        input.Push({Type::TouchMove, {x, y}, finger, {}});
    }
    // Releases and cancels carry no position, so an ended touch has to report the place it was
    // last seen.
    void TouchUp(int finger) { input.Push({Type::TouchUp, {}, finger, {}}); }
    void TouchCancel(int finger) { input.Push({Type::TouchCancel, {}, finger, {}}); }
    void MouseDown(float x, float y) { input.Push({Type::MouseDown, {x, y}, 0, {}}); }
    void MouseMove(float x, float y) { input.Push({Type::MouseMove, {x, y}, 0, {}}); }
    void MouseUp() { input.Push({Type::MouseUp, {}, 0, {}}); }
    void KeyDown(const char* k) { input.Push({Type::KeyDown, {}, 0, k}); }
    void KeyUp(const char* k) { input.Push({Type::KeyUp, {}, 0, k}); }

    // The engine must be declared before the input system, which is constructed from it and is
    // destroyed first.
    engine::Engine eng;
    engine::InputSystem input;
};

TEST_F(InputSystemTest, TouchEdgesHoldForExactlyOneFrame) {
    TouchDown(3, 10, 20);
    Frame();
    ASSERT_EQ(In().TouchCount(), 1u);
    EXPECT_EQ(In().GetTouch(0).fingerId, 3);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{10, 20}));

    // Nothing was pushed for this frame: the finger is still down, so the touch stays listed, but
    // its beginning is over.
    Frame();
    ASSERT_EQ(In().TouchCount(), 1u);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Stationary);

    TouchMove(3, 15, 20);
    TouchMove(3, 30, 40);
    Frame();
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{30, 40})) << "moves merge: the last wins";

    TouchUp(3);
    Frame();
    ASSERT_EQ(In().TouchCount(), 1u);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{30, 40})) << "ends where last seen";

    // An ended touch is listed for the one frame that reports its end, then it is gone.
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u);
}

TEST_F(InputSystemTest, EdgesAreSeenByEveryHookOfTheFrame) {
    // Input is sampled before any hook, and the state does not change while the frame runs.
    auto& reader = eng.GetScene().CreateObject("reader").AddComponent<DownReader>();
    eng.Settings().fixedDeltaTime = 1.0f / 120;  // two physics steps per frame
    MouseDown(1, 1);
    Frame();
    // A frame of 1/60 s holds two steps of 1/120 s, and with the frame hook that makes three
    // readings. All three must agree: an edge cleared after the first step would give true, false,
    // false.
    EXPECT_EQ(reader.downs, (std::vector<bool>{true, true, true}));
    reader.downs.clear();
    Frame();
    EXPECT_EQ(reader.downs, (std::vector<bool>{false, false, false}));
}

// Follows one press of the mouse through both views of it, the button state and the touch list,
// which must change in the same frame.
TEST_F(InputSystemTest, HeldMouseButtonIsTouchZero) {
    MouseMove(5, 5);
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u) << "a mouse without its button is no touch";
    EXPECT_EQ(In().MousePosition(), (engine::Vec2{5, 5}));

    MouseDown(100, 200);
    Frame();
    EXPECT_TRUE(In().GetMouseButtonDown());
    EXPECT_TRUE(In().GetMouseButton());
    ASSERT_EQ(In().TouchCount(), 1u);
    EXPECT_EQ(In().GetTouch(0).fingerId, engine::Input::MOUSE_FINGER_ID);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{100, 200}));

    MouseMove(110, 200);
    Frame();
    EXPECT_FALSE(In().GetMouseButtonDown());
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{110, 200}));

    Frame();
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Stationary);

    // In the frame of the release the button already reads as up, while its touch is still listed
    // once more as ended.
    MouseUp();
    Frame();
    EXPECT_TRUE(In().GetMouseButtonUp());
    EXPECT_FALSE(In().GetMouseButton());
    ASSERT_EQ(In().TouchCount(), 1u);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_FALSE(In().GetMouseButtonUp());
    EXPECT_EQ(In().TouchCount(), 0u);
}

TEST_F(InputSystemTest, MouseTouchComesBeforeFingers) {
    TouchDown(7, 1, 1);
    Frame();
    // The mouse goes down a frame after the finger and is still listed first, so its place does
    // not depend on when it began.
    MouseDown(2, 2);
    Frame();
    ASSERT_EQ(In().TouchCount(), 2u);
    EXPECT_EQ(In().GetTouch(0).fingerId, engine::Input::MOUSE_FINGER_ID);
    EXPECT_EQ(In().GetTouch(1).fingerId, 7);
}

// A tap shorter than a frame: the frame sees the beginning, the next frame the end.
TEST_F(InputSystemTest, DownAndUpWithinOneFrameKeepTheTap) {
    TouchDown(0, 50, 60);
    // The move is merged into the press that is still waiting, so the touch begins at 55 and not
    // at 50. Only the release has to wait.
    TouchMove(0, 55, 60);
    TouchUp(0);
    MouseDown(1, 1);
    MouseUp();
    KeyDown("Return");
    KeyUp("Return");
    Frame();
    // Index 0 is the mouse and index 1 the finger, although the finger's events were pushed first.
    ASSERT_EQ(In().TouchCount(), 2u);
    EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(In().GetTouch(1).position, (engine::Vec2{55, 60}));
    EXPECT_TRUE(In().GetMouseButtonDown());
    EXPECT_FALSE(In().GetMouseButtonUp());
    EXPECT_TRUE(In().GetKeyDown("Return"));
    EXPECT_FALSE(In().GetKeyUp("Return"));

    Frame();
    ASSERT_EQ(In().TouchCount(), 2u);
    EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(In().GetMouseButtonUp());
    EXPECT_TRUE(In().GetKeyUp("Return"));
    EXPECT_FALSE(In().GetKey("Return"));

    // The third frame shows that the delayed releases were used up and did not leave a touch or an
    // event behind.
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u);
    EXPECT_EQ(input.PendingCount(), 0u);
}

TEST_F(InputSystemTest, TypedTextIsTheFramesTextInOrderAndNeverWaits) {
    KeyDown("A");
    KeyUp("A");  // waits a frame; the text behind it does not
    input.Push({Type::TextInput, {}, 0, "a"});
    input.Push({Type::TextInput, {}, 0, "\u00e9"});
    Frame();
    EXPECT_EQ(In().TypedText(), "a\u00e9");
    // Pushed while the release of "A" may still be waiting; the text must show up in the same
    // frame as that release.
    input.Push({Type::TextInput, {}, 0, "b"});
    Frame();
    EXPECT_EQ(In().TypedText(), "b");
    EXPECT_TRUE(In().GetKeyUp("A"));
    Frame();
    EXPECT_EQ(In().TypedText(), "");
}

// Each frame takes at most one edge of a finger, so down, up, down, up is spread over four frames
// in the order pushed. Folding them together would lose a tap.
TEST_F(InputSystemTest, TwoTapsOfOneFingerInOneFrameTakeFourFrames) {
    TouchDown(0, 1, 1);
    TouchUp(0);
    TouchDown(0, 2, 2);
    TouchUp(0);
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (TouchPhase phase : expected) {
        Frame();
        ASSERT_EQ(In().TouchCount(), 1u);
        EXPECT_EQ(In().GetTouch(0).phase, phase);
    }
    // The state of the fourth frame is still readable here, and it belongs to the second tap at
    // {2, 2}.
    EXPECT_EQ(In().GetTouch(0).position, (engine::Vec2{2, 2}));
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u);
}

TEST_F(InputSystemTest, FingersKeepTheOrderTheyBegan) {
    TouchDown(5, 1, 0);
    TouchDown(2, 2, 0);
    Frame();
    TouchDown(9, 3, 0);
    // A cancelled touch keeps its place for the frame that reports it, so finger 5 is still first
    // and the new finger 9 goes to the end.
    TouchCancel(5);
    Frame();
    ASSERT_EQ(In().TouchCount(), 3u);
    EXPECT_EQ(In().GetTouch(0).fingerId, 5);
    EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(In().GetTouch(1).fingerId, 2);
    EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(In().GetTouch(2).fingerId, 9);
    EXPECT_EQ(In().GetTouch(2).phase, TouchPhase::Began);

    TouchDown(5, 4, 0);  // the finger id comes back: a new touch, last in order
    Frame();
    ASSERT_EQ(In().TouchCount(), 3u);
    EXPECT_EQ(In().GetTouch(0).fingerId, 2);
    EXPECT_EQ(In().GetTouch(1).fingerId, 9);
    EXPECT_EQ(In().GetTouch(2).fingerId, 5);
    EXPECT_EQ(In().GetTouch(2).phase, TouchPhase::Began);
    // FindTouch looks up by finger id where GetTouch takes an index: finger 9 is at index 1. The
    // null check comes first because the next line dereferences the result.
    ASSERT_NE(In().FindTouch(9), nullptr);
    EXPECT_EQ(In().FindTouch(9)->position.x, 3);
}

// Each case pushes one key name and asks for another, so names match without regard to case, and
// "AC Back" counts as "Escape". The letter case shows that an ordinary key does not raise the back
// key.
TEST_F(InputSystemTest, BackKeysAreEscapeAndRepeatsMakeNoEdge) {
    struct Case {
        const char* pushed;
        const char* asked;
    };
    for (Case c : {Case{"Escape", "Escape"}, Case{"AC Back", "Escape"}, Case{"escape", "Escape"},
                   Case{"A", "a"}}) {
        SCOPED_TRACE(c.pushed);
        KeyDown(c.pushed);
        Frame();
        EXPECT_TRUE(In().GetKeyDown(c.asked));
        EXPECT_TRUE(In().GetKey(c.asked));
        EXPECT_EQ(In().GetBackKeyDown(), std::string_view(c.asked) == "Escape");
        KeyDown(c.pushed);  // auto-repeat while held
        Frame();
        EXPECT_FALSE(In().GetKeyDown(c.asked));
        EXPECT_TRUE(In().GetKey(c.asked));
        KeyUp(c.pushed);
        Frame();
        EXPECT_TRUE(In().GetKeyUp(c.asked));
        // This frame ends the release edge. The first three cases share one key state, so the next
        // press must start from a key that is up, or it would pass as a repeat.
        Frame();
        EXPECT_FALSE(In().GetKeyUp(c.asked));
    }
}

TEST_F(InputSystemTest, ReleaseAllEndsEverythingHeldIncludingQueuedPresses) {
    TouchDown(1, 0, 0);
    KeyDown("Space");
    Frame();
    MouseDown(3, 3);  // queued, not yet sampled
    input.ReleaseAll();
    // Two frames are needed: the first takes the queued mouse press, the second its release. Had
    // the queued press been overlooked, the button would stay down after ReleaseAll.
    Frame();
    Frame();
    EXPECT_FALSE(In().GetMouseButton());
    EXPECT_TRUE(In().GetMouseButtonUp());
    EXPECT_FALSE(In().GetKey("Space"));
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u);
    EXPECT_EQ(input.PendingCount(), 0u);
}

// An end or a move without a beginning must neither create a touch or an edge nor stay in the
// queue waiting for a press.
TEST_F(InputSystemTest, StrayEventsAreIgnored) {
    TouchUp(4);
    TouchMove(4, 1, 1);
    MouseUp();
    KeyUp("Escape");
    Frame();
    EXPECT_EQ(In().TouchCount(), 0u);
    EXPECT_FALSE(In().GetMouseButtonUp());
    EXPECT_FALSE(In().GetKeyUp("Escape"));
    EXPECT_EQ(input.PendingCount(), 0u);
}

}  // namespace
