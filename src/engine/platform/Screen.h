// The screen as the game sees it: size in pixels and the safe area, with the
// origin at the bottom left and y up. The window backend (or the harness's
// --size) writes it; everything else reads it through engine.Service<Screen>().
// Letterbox bars are not part of the screen.
#pragma once

namespace engine {

struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

enum class ScreenOrientation { Portrait, Landscape };

struct Screen {
    int width = 1080;
    int height = 1920;
    /// Area not covered by notches or system bars; the whole screen on desktop.
    PixelRect safeArea{0, 0, 1080, 1920};
    float dpi = 96.0f;

    ScreenOrientation Orientation() const {
        return height >= width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    void Resize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
};

}  // namespace engine
