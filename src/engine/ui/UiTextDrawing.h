// The UI text's drawing behind one function: lays out a plain text in a box
// (explicit line breaks, word wrap, best fit) and, when asked, draws it as a
// white-on-transparent image that the UI text tints with its colour.
//
// This is a small SDL_ttf stand-in kept apart so that UiText can be switched
// to the engine's rich-text renderer (engine/text) by replacing LayOutUiText
// alone. Fonts are files under the asset folder (Resources::Root()), opened on
// first use per pixel size and kept for the engine's life (engine service); a
// font that cannot be opened is logged once and the text draws nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Engine;

namespace uitext {

enum class HAlign { Left, Center, Right };

struct Request {
    std::string_view text;
    std::string_view font;  // path under the asset folder, e.g. "fonts/DejaVuSans.ttf"
    /// The box in raster pixels; a side of 0 or less is unbounded (no wrap, no fit on it).
    float boxWidth = 0, boxHeight = 0;
    /// Raster pixels per layout unit (sizes are in layout units).
    float rasterScale = 1;
    int fontSize = 32;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool wrap = true;
    HAlign align = HAlign::Center;
};

struct Result {
    /// The font size chosen, in layout units (the font size itself without best fit).
    int sizeUsed = 0;
    /// The laid-out block in raster pixels.
    int width = 0, height = 0;
    /// The drawn block (only when asked for and there is something to draw).
    std::shared_ptr<Image> image;
    /// False when the font could not be opened (nothing is drawn; sizes are the request's).
    bool fontOk = true;
};

/// Lays out `request`; draws the image too when `draw` is set.
Result LayOutUiText(Engine& engine, const Request& request, bool draw);

}  // namespace uitext
}  // namespace engine
