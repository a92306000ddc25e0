// The game's desktop window: an SDL window and renderer that run the engine's
// frames until the player closes it.
//
// - Portrait 9:16 by default (540x960 points; WindowOptions::width and height
//   otherwise), resizable. The screen takes the window's shape while it is a
//   portrait within `aspects` (9:21 to 3:4) and keeps to the nearest shape in
//   that range beyond it, with black bars that are not part of the screen
//   (Letterbox.h). It is measured in output pixels, so high-DPI displays draw
//   sharp; engine.Service<engine::Screen>() follows every resize, and its safe
//   area leaves out the edges the platform says are covered (PlatformLayout.h).
// - F11 or Alt+Enter toggles fullscreen (these keys are not passed on).
// - Losing focus or being minimised pauses: engine.ApplicationFocus(false) /
//   engine.ApplicationPause(true) run, frames stop (the last picture is shown
//   again when the window needs redrawing); on return the hooks run the other
//   way and the first frame after is one target frame long, so game time does
//   not jump. Held presses are released when focus goes.
// - Frames are paced to engine.Settings().targetFrameRate (60 when unset),
//   with vsync where the renderer offers it.
// - Input goes to `sink` as engine::InputEvents before each frame.
// The window registers its renderer as the Graphics presenter while it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/sdl/Letterbox.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"

namespace backend::sdl {

using InputSink = std::function<void(const engine::InputEvent&)>;

struct WindowOptions {
    std::string title = "Vantle";
    /// Window size in points (pixels on a display without scaling).
    int width = 540;
    int height = 960;
    /// The shapes the screen may take inside the window (beyond them there are bars).
    AspectRange aspects;
    /// Shrink the window (keeping its shape) when it would not fit the display's usable area.
    bool fitToDisplay = true;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    bool highDpi = true;
    /// Draw with SDL's software renderer even when a GPU renderer exists.
    bool softwareRenderer = false;
    bool pauseOnFocusLoss = true;
    /// Stop after this many frames (0: run until closed or a quit is requested).
    std::uint64_t maxFrames = 0;
    /// Called after each frame has been presented (tools and tests: screenshots, checks).
    std::function<void(engine::Engine&)> afterFrame;
};

struct WindowReport {
    /// From process start to the first presented frame.
    double firstFrameMilliseconds = 0;
    std::uint64_t frames = 0;
    std::string rendererName;
};

/// Runs frames in a window until it is closed, the engine asks to quit or maxFrames pass.
/// Returns 0, or 1 when no window could be made (the reason is logged).
int RunWindow(engine::Engine& engine, const WindowOptions& options, const InputSink& sink,
              WindowReport* report = nullptr);

/// The screen a window made with `options` starts with, before it is made (so a
/// scene can be built in its shape): in window points on a desktop, in canvas
/// pixels in the browser. The window sets the real one when it opens.
engine::PixelRect PlannedScreenArea(const WindowOptions& options);

/// Milliseconds since this process started.
double MillisecondsSinceProcessStart();

}  // namespace backend::sdl
