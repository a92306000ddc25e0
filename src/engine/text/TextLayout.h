// Lays rich text out in lines: glyph runs and inline sprites placed in pixels,
// with wrapping, alignment, line spacing, preferred sizes and best fit.
//
// Coordinates here are pixels with the origin at the top left of the layout
// box and y DOWN (the order lines are read in); the text component turns
// them into its own placement. A box width of 0 means unbounded (no wrapping);
// a box height of 0 means unbounded (best fit then only honours the width).
//
// Best fit tries sizes from fontSizeMax down to fontSizeMin (binary search on
// whole pixel sizes) and keeps the largest one whose layout fits the box; when
// none fits it uses fontSizeMin. The size chosen is the layout's fontSizeUsed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichTextParser.h"

namespace engine::text {

class FontLibrary;
class InlineSprites;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
    std::string face;  // empty: FontLibrary::DEFAULT_FACE
    float fontSize = 36;
    float boxWidth = 0;   // 0: unbounded
    float boxHeight = 0;  // 0: unbounded
    bool wordWrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    float lineSpacing = 1.0f;  // times the font's line skip
    bool autoSize = false;     // best fit
    float fontSizeMin = 10;
    float fontSizeMax = 72;
    bool operator==(const TextLayoutSettings&) const = default;
};

struct PlacedRun {
    RichRun::Kind kind = RichRun::Kind::Text;  // Text or Sprite
    std::string text;
    std::optional<Color> color;
    std::string sheet;
    int index = 0;
    float x = 0;    // left edge
    float top = 0;  // top of the line box (text) or of the sprite
    float width = 0;
    float height = 0;  // sprites only
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    int fontSizeUsed = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines
    int lineCount = 0;
    float ascent = 0;
    float lineHeight = 0;
};

/// Lays `runs` out with `settings` (the box and alignment included).
TextLayoutResult LayOut(FontLibrary& fonts, InlineSprites& sprites,
                        const std::vector<RichRun>& runs, const TextLayoutSettings& settings);

/// The size of `runs` laid out at `fontSize` with no box (unbounded width and height).
struct PreferredSize {
    float width = 0, height = 0;
};
PreferredSize Preferred(FontLibrary& fonts, InlineSprites& sprites,
                        const std::vector<RichRun>& runs, const TextLayoutSettings& settings);

}  // namespace engine::text
