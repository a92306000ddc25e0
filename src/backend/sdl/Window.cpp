/*
 * Opens an SDL window and runs the engine's frames in it until something asks the loop to stop.
 * RunWindow builds a loop object whose Open makes the window, the renderer and the scene renderer;
 * Run then hands RunFrameLoop a pass that polls events, forwards input, runs a frame and presents
 * it. Window events set the focus and minimized flags, from which the pause state follows; a
 * paused pass runs no frame. Scene, renderer, window and SDL's subsystems must be torn down in
 * that order.
 */
#include "backend/sdl/Window.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "backend/sdl/EventTranslator.h"
#include "backend/sdl/FrameLoop.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/PlatformLayout.h"
#include "backend/sdl/TouchCancels.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StopSignal.h"
#include "engine/render/Graphics.h"
#include "engine/render/SceneRenderer.h"

namespace backend::sdl {

namespace {

// Set when the program's globals are initialised; the process age is counted from here where the
// kernel's start time can't be read.
const auto kLoadedAt = std::chrono::steady_clock::now();

// Seconds from process start, from the kernel's start time (covers dynamic loading).
std::optional<double> KernelProcessAge() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The name may itself hold spaces and brackets, so the last ')' is the one that ends it.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // After "pid (name) " the fields start at number 3; the start time is number 22.
    for (int n = 3; n < 22 && fields >> field;) ++n;
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) return std::nullopt;
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return std::nullopt;
    const long ticks = sysconf(_SC_CLK_TCK);
    if (ticks <= 0) return std::nullopt;
    const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
    // Start ticks count from boot, as CLOCK_BOOTTIME does: 12345 ticks at 100 a second are 123.45
    // s, so at 124.00 s since boot the process is 0.55 s old.
    const double age = now - static_cast<double>(startTicks) / static_cast<double>(ticks);
    return age >= 0 ? std::optional<double>(age) : std::nullopt;
}

// SDL falls back to drivers that draw nowhere when no window system answers; the
// game would then run unseen for ever. They are only used when asked for by name.
bool HasDisplay() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    return name != "offscreen" && name != "dummy" && !name.empty();
}

// Owns both handles, so an early return from Open still destroys what was made. The renderer goes
// first because it belongs to the window.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// State of one window run. The engine, options and sink are held by reference and must outlive it.
// scene_ is declared after sdl_, so it is destroyed before the renderer it draws with.
class WindowLoop {
  public:
    WindowLoop(engine::Engine& engine, const WindowOptions& options, const InputSink& sink)
        : engine_(engine), options_(options), sink_(sink) {}

    int Run(WindowReport* report);

  private:
    bool Open();
    void UpdateLayout();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdatePause();
    void ToggleFullscreen();
    void Forward(std::vector<engine::InputEvent>& events);
    void Redraw();
    double TargetPeriod() const;

    engine::Engine& engine_;
    const WindowOptions& options_;
    const InputSink& sink_;
    SdlWindow sdl_;
    std::unique_ptr<engine::SceneRenderer> scene_;
    EventTranslator translator_;
    std::vector<engine::InputEvent> pending_;
    bool quit_ = false;
    bool focused_ = true;
    bool minimized_ = false;
    bool paused_ = false;
    bool resumed_ = false;
    bool vsync_ = false;
};

bool WindowLoop::Open() {
    // Fingers are reported as fingers; no made-up mouse events from touches or the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A software-drawn window writes straight into the window system's buffer; otherwise SDL
    // would load a GL driver just to show the finished picture.
    if (options_.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const double openedAt = MillisecondsSinceProcessStart();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log::Error("Window: SDL video could not start - {}", SDL_GetError());
        return false;
    }
    if (!HasDisplay()) {
        engine::log::Error("no display: run with --headless");
        return false;
    }
    Uint32 flags = 0;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int width = std::max(1, options_.width), height = std::max(1, options_.height);
    SDL_Rect usable{};
    if (options_.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
        usable.h > 0) {
        // Leave room for the title bar; keep the window's shape.
        const double scale = std::min({1.0, (usable.h - 48) / static_cast<double>(height),
                                       usable.w / static_cast<double>(width)});
        // For example, 1080 x 1920 on a usable area of 1920 x 1008 gives (1008 - 48) / 1920 = 0.5,
        // so a window of 540 x 960. The window is never enlarged here, and a usable height of 48
        // or less leaves the size as asked.
        if (scale > 0 && scale < 1.0) {
            width = std::max(90, static_cast<int>(width * scale));
            height = std::max(160, static_cast<int>(height * scale));
        }
    }
    sdl_.window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!sdl_.window) {
        engine::log::Error("Window: no window could be made - {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(sdl_.window, 90, 160);
    const double windowAt = MillisecondsSinceProcessStart();
    if (!options_.softwareRenderer) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options_.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, rflags);
    }
    if (!sdl_.renderer) sdl_.renderer = SDL_CreateRenderer(sdl_.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_.renderer) {
        engine::log::Error("Window: no renderer could be made - {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_.renderer, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    engine::log::Debug(
        "Window: renderer {}{}; from {:.0f} ms after start, video and window took "
        "{:.0f} ms, the renderer {:.0f} ms",
        info.name ? info.name : "?", vsync_ ? " with vsync" : "", openedAt, windowAt - openedAt,
        MillisecondsSinceProcessStart() - windowAt);
    scene_ = std::make_unique<engine::SceneRenderer>(sdl_.renderer);
    translator_.SetTouchCancelType(RouteTouchCancels());
    UpdateLayout();
    return true;
}

// Recomputes what depends on the window's size, so it must run after each change of it. The same
// area goes to the scene, the event translator and the page, so that a press lands on what is
// drawn under it.
void WindowLoop::UpdateLayout() {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(sdl_.window, &winW, &winH);
    if (SDL_GetRendererOutputSize(sdl_.renderer, &outW, &outH) != 0) {
        outW = winW;
        outH = winH;
    }
    const engine::PixelRect area = FitAspectRange(outW, outH, options_.aspects);
    scene_->SetScreenArea(area);
    translator_.SetLayout(winW, winH, outW, outH, area);
    PublishScreenArea(area, outW, outH);
    engine::Screen& screen = engine_.Service<engine::Screen>();
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    // Resize only on a real change, since one resize of the window can bring several events that
    // lead here.
    if (screen.width != w || screen.height != h) screen.Resize(w, h);
    // The covered edges, from window points to whole output pixels.
    const float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
    const float sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1.0f;
    const EdgeInsets points = PlatformSafeInsets();
    // Rounded up, so that a partly covered pixel counts as covered: 47 points at scale 2.625 are
    // 123.375 pixels and become 124.
    const EdgeInsets pixels{std::ceil(points.top * sy), std::ceil(points.right * sx),
                            std::ceil(points.bottom * sy), std::ceil(points.left * sx)};
    screen.safeArea = SafeAreaOnScreen(area, outW, outH, pixels);
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(sdl_.window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        screen.dpi = ddpi * (winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f);
}

void WindowLoop::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(sdl_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        engine::log::Warning("Window: fullscreen could not be toggled - {}", SDL_GetError());
    UpdateLayout();
}

// Being minimized pauses whatever the options say; losing the focus does so only with
// pauseOnFocusLoss. When both hold, the engine is told once and resumes only after both have
// ended. resumed_ then makes the next frame use the target period as its time step.
void WindowLoop::UpdatePause() {
    const bool shouldPause = minimized_ || (options_.pauseOnFocusLoss && !focused_);
    if (shouldPause == paused_) return;
    paused_ = shouldPause;
    engine_.ApplicationPause(paused_);
    if (!paused_) resumed_ = true;
}

void WindowLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!focused_) return;
            focused_ = false;
            // End held presses first: the releases follow earlier input in pending_ and reach the
            // sink before the engine hears of the lost focus or pauses.
            translator_.ReleaseAll(pending_);
            Forward(pending_);
            engine_.ApplicationFocus(false);
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (focused_) return;
            focused_ = true;
            engine_.ApplicationFocus(true);
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimized_ = true;
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            UpdateLayout();
            UpdatePause();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateLayout();
            // No frames run while paused, so without a redraw here the new size would not be drawn
            // until the game resumes.
            if (paused_) Redraw();
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            if (paused_) Redraw();
            return;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        default:
            return;
    }
}

void WindowLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            minimized_ = true;
            UpdatePause();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            minimized_ = false;
            UpdatePause();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool altEnter =
                (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
            // Handled here and not passed to Translate. Only the first press toggles; key repeats
            // would flip the mode back and forth while the key is held.
            if (key == SDLK_F11 || altEnter) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat) ToggleFullscreen();
                return;
            }
            break;
        }
        default:
            break;
    }
    translator_.Translate(event, pending_);
}

// Hands the collected events to the sink in order, then empties the list, even without a sink, so
// that it can't grow or deliver an event twice.
void WindowLoop::Forward(std::vector<engine::InputEvent>& events) {
    if (sink_)
        for (const engine::InputEvent& e : events)
            engine::CallSafely("Window input sink", [&] { sink_(e); });
    events.clear();
}

// Draws the scene without RunFrame, so the picture is renewed while the engine's frames stand
// still.
void WindowLoop::Redraw() {
    scene_->DrawFrame(engine_);
    SDL_RenderPresent(sdl_.renderer);
}

double WindowLoop::TargetPeriod() const {
    const int fps = engine_.Settings().targetFrameRate;
    return 1.0 / (fps > 0 ? fps : 60);
}

int WindowLoop::Run(WindowReport* report) {
    if (!Open()) return 1;
    engine_.AddModule(*scene_);
    engine::Graphics& graphics = engine::Graphics::Of(engine_);
    graphics.SetPresenter(scene_.get());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::uint64_t frames = 0;
    // The pass refers to this function's locals, which must live as long as the loop. Quit
    // requests are checked before the events, and quit_ once more after them, so closing the
    // window runs no further frame.
    RunFrameLoop([&]() -> FramePass {
        if (quit_ || engine_.QuitRequested() || engine::stop_signal::Received())
            return {FramePass::Next::Stop};
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
        Forward(pending_);
        if (quit_) return {FramePass::Next::Stop};
        // Events were still handled above, so the one that ends the pause is seen. last isn't
        // moved on here, which is why the first frame afterwards can't use the measured time.
        if (paused_) return {FramePass::Next::Idle};

        const auto frameStart = Clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        if (resumed_ || frames == 0) dt = TargetPeriod();  // no jump after a pause or at start
        resumed_ = false;
        last = frameStart;
        engine_.RunFrame(dt);
        SDL_RenderPresent(sdl_.renderer);
        if (++frames == 1 && report)
            report->firstFrameMilliseconds = MillisecondsSinceProcessStart();
        if (frames == 1)
            engine::log::Debug("Window: first frame after {:.0f} ms",
                               MillisecondsSinceProcessStart());
        if (options_.afterFrame)
            engine::CallSafely("Window afterFrame", [&] { options_.afterFrame(engine_); });
        if (options_.maxFrames && frames >= options_.maxFrames)
            return {FramePass::Next::Stop, 0, true};

        // Pace to the target frame rate (vsync may already have waited).
        const double spent = std::chrono::duration<double>(Clock::now() - frameStart).count();
        // At 60 frames a second, a pass that took 5 ms asks for a rest of about 11.7 ms. A late
        // frame gives a negative rest, and the desktop loop then goes straight on.
        return {FramePass::Next::Frame, TargetPeriod() - spent, true};
    });

    // Graphics and the engine were given the scene before the loop, so both let go of it before it
    // is destroyed. In the browser RunFrameLoop doesn't return and none of this runs.
    graphics.SetPresenter(nullptr);
    engine_.RemoveModule(*scene_);
    if (report) {
        report->frames = frames;
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl_.renderer, &info) == 0 && info.name)
            report->rendererName = info.name;
    }
    scene_.reset();  // its textures before the renderer
    return 0;
}

}  // namespace

double MillisecondsSinceProcessStart() {
    if (auto age = KernelProcessAge()) return *age * 1000.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoadedAt)
        .count();
}

// Works before a window exists, from the canvas's pixels where they are known, else from the size
// asked for. With a widest aspect of 3:4, 1920 x 1080 gives an area 810 wide starting at x = 555.
// Sizes below 1 are raised to 1, because FitAspectRange returns an empty area for them.
engine::PixelRect PlannedScreenArea(const WindowOptions& options) {
    if (const auto canvas = PlannedOutputSize())
        return FitAspectRange(canvas->first, canvas->second, options.aspects);
    return FitAspectRange(std::max(1, options.width), std::max(1, options.height), options.aspects);
}

int RunWindow(engine::Engine& engine, const WindowOptions& options, const InputSink& sink,
              WindowReport* report) {
    // The inner block destroys the window and renderer before SDL's subsystems are shut down. The
    // result is 1 when Open failed, otherwise 0.
    int result = 0;
    {
        WindowLoop loop(engine, options, sink);
        result = loop.Run(report);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return result;
}

}  // namespace backend::sdl
