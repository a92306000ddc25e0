// How one text layer is drawn: the face colour, an optional outline and an
// optional underlay (a shadow of the glyphs, offset and thickened).
//
// Sizes are fractions of the font size, so a material suits every size.
// Materials are shared: a text holds a shared_ptr, and a change made to the
// shared material shows on every text that uses it (at their next draw, since
// texts compare the material's values with those they last drew).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine::text {

struct TextMaterial {
    std::string name;
    /// Multiplies every glyph's colour (colour runs and the text's own colour).
    Color faceColor{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    /// Outline thickness as a fraction of the font size; 0: no outline.
    float outlineWidth = 0;
    /// Underlay (shadow) colour; alpha 0: no underlay.
    Color underlayColor{0, 0, 0, 0};
    /// Underlay offset as fractions of the font size (x right, y up).
    Vec2 underlayOffset{0, 0};
    /// Underlay thickening as a fraction of the font size.
    float underlayDilate = 0;
    /// Draw only the outline and underlay, not the face (for layers that only ring a text).
    bool hideFace = false;

    bool operator==(const TextMaterial&) const = default;

    /// Underlay colour as RGBA bytes.
    struct Rgba8 {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Rgba8 UnderlayColor32() const;
    void SetUnderlayColor32(Rgba8 c);
};

using TextMaterialPtr = std::shared_ptr<TextMaterial>;

}  // namespace engine::text
