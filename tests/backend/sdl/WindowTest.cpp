// The window loop under SDL's dummy video driver: frames, screen size, input
// delivery, and pause / resume without a time jump.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "backend/sdl/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace {

// Records the application hooks in the order they arrive. The list belongs to the test and must be
// set before a hook can run, since the pointer is used unchecked.
struct HookLog : engine::Component {
    VANTLE_COMPONENT(HookLog)
  public:
    std::vector<std::string>* lines = nullptr;
    void OnApplicationPause(bool paused) override { lines->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { lines->push_back(focused ? "focus" : "blur"); }
};

// SDL copies the event into its queue, so a by-value parameter is enough. A failed assertion here
// leaves this helper, not the test that called it.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class Window : public ::testing::Test {
  protected:
    // No window pops up on a developer's desktop: the dummy driver makes windows in memory.
    void SetUp() override { SDL_setenv("SDL_VIDEODRIVER", "dummy", 1); }
};

TEST_F(Window, RunsFramesAtTheDefaultPortraitSizeAndDeliversInput) {
    engine::Engine e;
    e.GetScene().Load();
    std::vector<engine::InputEvent> received;
    backend::sdl::WindowOptions options;
    // The loop has no other end in this test: nothing asks the window to quit.
    options.maxFrames = 3;
    options.vsync = false;
    options.fitToDisplay = false;  // the dummy display is only 1024x768
    int after = 0;
    bool presenterSet = false;
    options.afterFrame = [&](engine::Engine& engine) {
        presenterSet = engine::Graphics::Of(engine).Presenter() != nullptr;
        // The press is queued after the first frame, so the loop still has two frames in which to
        // pick it up.
        if (++after == 1) {
            SDL_Event down{};
            down.type = SDL_MOUSEBUTTONDOWN;
            down.button.button = SDL_BUTTON_LEFT;
            down.button.x = 100;
            down.button.y = 200;
            Push(down);
        }
    };
    backend::sdl::WindowReport report;
    ASSERT_EQ(
        backend::sdl::RunWindow(
            e, options, [&](const engine::InputEvent& ev) { received.push_back(ev); }, &report),
        0);
    EXPECT_EQ(report.frames, 3u);
    EXPECT_EQ(after, 3);
    EXPECT_GT(report.firstFrameMilliseconds, 0);
    EXPECT_TRUE(presenterSet);
    // The presenter was set during the frames and must not be left pointing at a window that is
    // gone.
    EXPECT_EQ(engine::Graphics::Of(e).Presenter(), nullptr) << "unregistered when the window goes";
    EXPECT_EQ(e.Clock().frameCount, 3u);
    const engine::Screen& screen = e.Service<engine::Screen>();
    EXPECT_EQ(screen.width, 540);
    EXPECT_EQ(screen.height, 960);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].type, engine::InputEvent::Type::MouseDown);
    // The window has the screen's shape, so x stays 100, and y is flipped: 960 - 200 = 760.
    EXPECT_EQ(received[0].position, (engine::Vec2{100, 760}));
}

TEST_F(Window, FocusLossPausesAndResumesWithoutATimeJump) {
    engine::Engine e;
    // The frame length expected after the pause comes from this rate.
    e.Settings().targetFrameRate = 60;
    std::vector<std::string> hooks;
    e.GetScene().CreateObject("log").AddComponent<HookLog>().lines = &hooks;
    e.GetScene().Load();
    backend::sdl::WindowOptions options;
    options.maxFrames = 3;
    options.vsync = false;
    int after = 0;
    std::vector<float> deltas;
    options.afterFrame = [&](engine::Engine& engine) {
        deltas.push_back(engine.Clock().unscaledDeltaTime);
        if (++after == 2) {
            // 150 ms is about nine frames at 60 per second; if that time were counted, the third
            // delta would show it.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));  // a long time away
            // Both events are queued before the third frame, so the loop sees the loss and the
            // return together and must still run every hook.
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
            Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        }
    };
    ASSERT_EQ(backend::sdl::RunWindow(e, options, {}), 0);
    // Each focus change is reported before the pause or resume that goes with it.
    EXPECT_EQ(hooks, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_FLOAT_EQ(deltas[2], 1.0f / 60) << "the first frame after a pause is one frame long";
}

}  // namespace

namespace {

// Resized to a portrait shape in the range, the screen fills the window; beyond it (here a
// window wider than 3:4) the screen keeps the nearest shape and presses in the bars are dropped.
TEST_F(Window, ResizeFillsPortraitShapesAndBarsOnlyBeyondThem) {
    engine::Engine e;
    e.GetScene().Load();
    backend::sdl::WindowOptions options;
    options.maxFrames = 4;
    options.vsync = false;
    options.fitToDisplay = false;
    int after = 0;
    std::vector<engine::InputEvent> received;
    std::vector<std::pair<int, int>> screens;
    // The screen size is recorded before the resize below, so each entry shows the effect of the
    // previous callback.
    options.afterFrame = [&](engine::Engine& engine) {
        const engine::Screen& screen = engine.Service<engine::Screen>();
        screens.emplace_back(screen.width, screen.height);
        // The first window SDL creates has id 1; if no window has that id, the current GL window
        // is taken.
        SDL_Window* window = SDL_GetWindowFromID(1);
        if (!window) window = SDL_GL_GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        SDL_Event down{};
        down.type = SDL_MOUSEBUTTONDOWN;
        down.button.button = SDL_BUTTON_LEFT;
        if (++after == 1) {
            // 450 / 1000 = 0.45 lies between 9:21 (about 0.43) and 3:4 (0.75), so no bars are
            // needed.
            SDL_SetWindowSize(window, 450, 1000);  // 9:20, a tall phone
        } else if (after == 2) {
            // At 960 high the widest shape is 960 * 3 / 4 = 720, which leaves bars of (1000 - 720)
            // / 2 = 140 on each side. The press at x = 100 falls in one of them.
            SDL_SetWindowSize(window, 1000, 960);  // wider than 3:4
            down.button.x = 100;                   // in the left bar of the wide window
            down.button.y = 100;
            Push(down);
            down.button.x = 500;  // the middle of the screen
            Push(down);
        }
    };
    ASSERT_EQ(backend::sdl::RunWindow(
                  e, options, [&](const engine::InputEvent& ev) { received.push_back(ev); }),
              0);
    EXPECT_EQ(screens,
              (std::vector<std::pair<int, int>>{{540, 960}, {450, 1000}, {720, 960}, {720, 960}}));
    const engine::Screen& screen = e.Service<engine::Screen>();
    EXPECT_EQ(screen.safeArea, (engine::PixelRect{0, 0, 720, 960}));
    ASSERT_EQ(received.size(), 1u) << "the press in the bar is not part of the screen";
    // The second press is 500 - 140 = 360 from the screen's left and 960 - 100 = 860 from its
    // bottom.
    EXPECT_EQ(received[0].position, (engine::Vec2{360, 860}));
}

TEST_F(Window, PlannedScreenHasTheWindowsShape) {
    backend::sdl::WindowOptions options;
    options.width = 390;
    options.height = 844;
    // 390 / 844 is about 0.46, inside the range, so the whole window is used.
    EXPECT_EQ(backend::sdl::PlannedScreenArea(options), (engine::PixelRect{0, 0, 390, 844}));
    options.width = 844;  // landscape: the widest portrait shape, boxed
    options.height = 390;
    // 390 * 3 / 4 = 292.5 is rounded to 293, and half of the remaining 551 pixels, cut to 275, is
    // the left bar.
    EXPECT_EQ(backend::sdl::PlannedScreenArea(options), (engine::PixelRect{275, 0, 293, 390}));
}

// The display fit stays at its default here, while the tests that need exact sizes turn it off.
TEST_F(Window, TooTallWindowShrinksToTheDisplayKeepingItsShape) {
    engine::Engine e;
    e.GetScene().Load();
    backend::sdl::WindowOptions options;
    options.maxFrames = 1;
    options.vsync = false;
    ASSERT_EQ(backend::sdl::RunWindow(e, options, {}), 0);
    const engine::Screen& screen = e.Service<engine::Screen>();
    EXPECT_LT(screen.height, 960) << "the dummy display is 768 pixels high";
    // Width and height are whole pixels, so the ratio can only come close to 9:16.
    EXPECT_NEAR(static_cast<double>(screen.width) / screen.height, 9.0 / 16.0, 0.01);
}

}  // namespace
