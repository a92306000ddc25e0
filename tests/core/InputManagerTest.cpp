/*
 * Feeds raw key and touch events into the engine's input and checks what the manager makes of
 * them. Events are queued with Key and Touch and take effect when Frame runs, so each test pushes
 * first, runs frames and then looks at counters or reports. Keys go to bound actions. Touches go
 * to a tracker that can be switched off, and an active InputFilter decides which of them may
 * start.
 */
#include "core/InputManager.h"

#include <gtest/gtest.h>

#include "core/InputFilter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace {

using ZUM::Managers::InputFilter;
using ZUM::Managers::InputManager;
using Type = engine::InputEvent::Type;

class InputManagerTest : public ::testing::Test {
  protected:
    // The input system is built on the engine, so eng must stay declared before input. The manager
    // belongs to the scene, and the fixture just points to it.
    InputManagerTest() : input(eng) {
        manager = &eng.GetScene().CreateObject("main").AddComponent<InputManager>();
        eng.GetScene().Load();
    }
    void Frame() { eng.RunFrame(1.0 / 60); }
    void Key(Type type, const char* key) { input.Push({type, {}, 0, key}); }
    // Up and cancel events are usually pushed without a position and carry (0, 0), so an end
    // reported elsewhere must come from the tracker's stored position.
    void Touch(Type type, int finger, float x = 0, float y = 0) {
        input.Push({type, {x, y}, finger, {}});
    }
    // Records the tracker's reports as text.
    void Track() {
        // Switches the tracker on as well as setting the callbacks. A test that wants it off must
        // do so after this call.
        manager->SetTouchControllersEnabled(true);
        manager->onTouchEventStartedAction = [this](engine::Vec2 p) {
            reports.push_back(fmt::format("start {} {}", p.x, p.y));
        };
        manager->onPositionChangedAction = [this](engine::Vec2 p, engine::Vec2 prev) {
            reports.push_back(fmt::format("move {} {} from {} {}", p.x, p.y, prev.x, prev.y));
        };
        manager->onTouchEventEndedAction = [this](engine::Vec2 p) {
            reports.push_back(fmt::format("end {} {}", p.x, p.y));
        };
    }

    engine::Engine eng;
    engine::InputSystem input;
    InputManager* manager = nullptr;
    std::vector<std::string> reports;
};

TEST_F(InputManagerTest, BackKeyCallsTheBackActionOncePerPress) {
    int backs = 0;
    manager->SetBackAction([&] { ++backs; });  // set after preparation, as the GUI will
    for (const char* key : {"Escape", "AC Back"}) {
        SCOPED_TRACE(key);
        backs = 0;
        Key(Type::KeyDown, key);
        Frame();
        EXPECT_EQ(backs, 1);
        // A second KeyDown without a KeyUp between them is what a held key sends, so it must not
        // count as a new press.
        Key(Type::KeyDown, key);  // auto-repeat
        Frame();
        Frame();
        EXPECT_EQ(backs, 1) << "holding the key is one press";
        Key(Type::KeyUp, key);
        Frame();
        EXPECT_EQ(backs, 1);
    }
    backs = 0;
    Key(Type::KeyDown, "Escape");
    Key(Type::KeyUp, "Escape");
    Key(Type::KeyDown, "Escape");
    Key(Type::KeyUp, "Escape");
    // Several frames leave room for queued presses of one key to be reported one after the other.
    // The exact count of 2 also rules out repeats.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(backs, 2) << "two quick presses in one frame are two presses";
}

TEST_F(InputManagerTest, BackKeyWithoutAnActionAndTheConsoleKeyDoNothing) {
    int toggles = 0;
    manager->SetToggleConsoleAction([&] { ++toggles; });
    engine::LogCapture log;
    Key(Type::KeyDown, "Escape");
    Key(Type::KeyDown, "`");
    Frame();
    EXPECT_EQ(toggles, 0) << "test bindings are never examined";
    EXPECT_EQ(log.Entries().size(), 0u);
    // Runs the test binds by hand while the key still counts as pressed from the last frame, which
    // proves that the console action was stored though Frame never calls it.
    manager->defaultBinds->TriggerTestBinds(eng.Service<engine::Input>());
    EXPECT_EQ(toggles, 1) << "but they are bound";
}

TEST_F(InputManagerTest, AThrowingBindIsLoggedAndTheOthersRun) {
    int other = 0;
    // The exception must be caught around each single bind. Caught further out, it would keep
    // "Return" from running, and left uncaught it would end the frame.
    manager->SetBackAction([] { throw std::runtime_error("boom"); });
    manager->defaultBinds->binds["Return"] = [&] { ++other; };
    engine::LogCapture log;
    Key(Type::KeyDown, "Escape");
    Key(Type::KeyDown, "Return");
    Frame();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "DefaultBinds \"Escape\": boom"), 1);
}

TEST_F(InputManagerTest, TrackerIsOffUnlessSwitchedOn) {
    Track();
    manager->SetTouchControllersEnabled(false);
    Touch(Type::TouchDown, 1, 10, 10);
    Frame();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(manager->inputEvents.empty());
}

TEST_F(InputManagerTest, TrackerReportsStartHorizontalMovesAndEnd) {
    Track();
    Touch(Type::TouchDown, 1, 10, 10);
    Frame();
    // Not reported, but still remembered: the next move gives 10 30 as its previous position, not
    // 10 10.
    Touch(Type::TouchMove, 1, 10, 30);  // vertical only: not reported
    Frame();
    Touch(Type::TouchMove, 1, 20, 30);
    Frame();
    Frame();  // stationary
    // Carries no position, so "end 20 30" repeats the last place the touch was seen.
    Touch(Type::TouchUp, 1);
    Frame();
    EXPECT_EQ(reports,
              (std::vector<std::string>{"start 10 10", "move 20 30 from 10 30", "end 20 30"}));
    EXPECT_TRUE(manager->inputEvents.empty());
}

TEST_F(InputManagerTest, QuickTapStartsAndEnds) {
    Track();
    Touch(Type::TouchDown, 1, 10, 10);
    // Down and up arrive before the same frame. Neither may swallow the other, so both reports
    // must still come, in order.
    Touch(Type::TouchUp, 1);
    Frame();
    Frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"start 10 10", "end 10 10"}));
}

TEST_F(InputManagerTest, FifthTouchAndCancelledTouchReportNoEnd) {
    Track();
    // Fingers 0 to 4 go down in turn. The first four get order indexes 0 to 3 and start, while the
    // fifth is left out.
    for (int f = 0; f < 5; ++f) Touch(Type::TouchDown, f, 10.0f + static_cast<float>(f), 10);
    Frame();
    EXPECT_EQ(reports.size(), 4u) << "order index 4 never starts";
    reports.clear();
    Touch(Type::TouchMove, 4, 50, 10);
    Touch(Type::TouchUp, 4);
    Touch(Type::TouchCancel, 0);
    Frame();
    EXPECT_TRUE(reports.empty()) << "the fifth never reports; a cancel has no end";
    // Finger 0 was cancelled and finger 4 has lifted, which leaves fingers 1, 2 and 3.
    EXPECT_EQ(manager->inputEvents.size(), 3u);
}

TEST_F(InputManagerTest, FilterLetsOnlyTouchesThatHitItStart) {
    Track();
    auto& filterObject = eng.GetScene().CreateObject("filter");
    auto& filter = filterObject.AddComponent<InputFilter>();
    EXPECT_TRUE(manager->InputFilterEnabled());
    // Nothing told the filter about this touch, so it counts as a miss and gets neither a start
    // nor an end.
    Touch(Type::TouchDown, 1, 10, 10);
    Frame();
    Touch(Type::TouchUp, 1);
    Frame();
    EXPECT_TRUE(reports.empty()) << "missed the filter";

    // Stands in for the UI reporting a hit. It must come before the frame that handles the touch,
    // because the tracker checks the click when a touch starts.
    filter.OnPointerDown();
    Touch(Type::TouchDown, 2, 30, 30);
    Frame();
    Touch(Type::TouchUp, 2);
    Frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"start 30 30", "end 30 30"}));
    EXPECT_FALSE(manager->InputFilterClick()) << "an end clears the click";

    filterObject.SetActive(false);
    EXPECT_FALSE(manager->InputFilterEnabled());
}

TEST_F(InputManagerTest, CallbackMayResetTheTracker) {
    Track();
    // Empties inputEvents while the tracker is working through the touches of this frame. The
    // tracker must not rely on an entry after a callback returns, and the second touch must not
    // leave one behind.
    manager->onTouchEventStartedAction = [this](engine::Vec2) { manager->ResetInput(); };
    Touch(Type::TouchDown, 1, 10, 10);
    Touch(Type::TouchDown, 2, 20, 20);
    Frame();
    EXPECT_EQ(manager->inputEvents.size(), 0u);
    manager->ResetCallbacks();
    EXPECT_FALSE(manager->onTouchEventStartedAction);
}

TEST(InputFilter, DeactivatedAfterTheManagerIsGoneDoesNotSearch) {
    engine::Engine eng;
    auto& filterObject = eng.GetScene().CreateObject("filter");
    // Created before the manager, yet the two are connected once the scene has loaded.
    filterObject.AddComponent<InputFilter>();
    auto& m = eng.GetScene().CreateObject("main").AddComponent<InputManager>();
    eng.GetScene().Load();
    EXPECT_TRUE(m.InputFilterEnabled());
    eng.GetScene().Destroy(m.Object());
    engine::LogCapture log;
    // Deactivating normally tells the manager. With the manager destroyed, the filter must neither
    // use it nor look for another, and the empty log shows that nothing was complained about.
    filterObject.SetActive(false);
    EXPECT_EQ(log.Entries().size(), 0u);
}

}  // namespace
