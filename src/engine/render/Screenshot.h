// Screenshots: what the window would show at the current frame, drawn with the
// software renderer (no window needed; the same pixels under every video
// driver), written as a 24-bit RGB PNG of the screen's size.
#pragma once

#include <string>

namespace engine {

class Engine;

/// Returns false (and logs why) when the picture cannot be drawn or written.
bool SaveScreenshot(Engine& engine, const std::string& path);

}  // namespace engine
