// Whether a windowed run has a display to open its window on, answered before SDL,
// audio or anything else starts: on a machine without one the run's first and only
// line is then "no display: run with --headless", not the noise of SDL's video and
// audio probes that precede their own failures.
#pragma once

namespace backend::sdl {

/// True when the environment names a window system (DISPLAY for X11, WAYLAND_DISPLAY
/// for Wayland) or a video driver by name (SDL_VIDEODRIVER, e.g. "kmsdrm" on a bare
/// console, "offscreen" for tests). Always true in the browser build.
bool DisplayNamed();

}  // namespace backend::sdl
