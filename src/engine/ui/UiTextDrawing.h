// The UI text's drawing behind one function: lays out a text in a box
// (explicit line breaks, word wrap, alignment, best fit in layout units) and,
// when asked, draws it as an image that the UI text tints with its colour.
//
// It goes through the engine's text renderer (engine/text): its markup
// (colour runs, inline sprites), fonts (FontLibrary: faces by file name in the
// font folders; a missing face is logged there once and draws nothing),
// layout and rasteriser with the plain material. Layout happens at the raster
// scale (screen pixels per layout unit), so text on a scaled canvas is drawn
// at the pixels it covers; best fit searches whole sizes in layout units.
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
enum class VAlign { Top, Middle, Bottom };

struct Request {
    std::string_view text;
    std::string_view font;  // a face: a font file name in the font folders ("DejaVuSans.ttf")
    /// The box in raster pixels; a side of 0 or less is unbounded (no wrap, no fit on it).
    float boxWidth = 0, boxHeight = 0;
    /// Raster pixels per layout unit (sizes are in layout units).
    float rasterScale = 1;
    int fontSize = 32;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool wrap = true;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
};

struct Result {
    /// The font size chosen, in layout units (the font size itself without best fit).
    int sizeUsed = 0;
    /// The laid-out lines' size in raster pixels.
    float width = 0, height = 0;
    /// The drawn text (only when asked for and there is something to draw): white glyphs
    /// (colour runs in their colours) on transparent, and where its top-left pixel lies
    /// relative to the box's top-left corner (raster pixels, y down).
    std::shared_ptr<Image> image;
    Vec2 offset{};
    /// False when the face could not be opened (nothing is drawn; sizes are the request's).
    bool fontOk = true;
};

/// Lays out `request`; draws the image too when `draw` is set.
Result LayOutUiText(Engine& engine, const Request& request, bool draw);

}  // namespace uitext
}  // namespace engine
