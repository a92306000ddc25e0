// Turns a laid-out text into an RGBA image with one material: the underlay
// first, then the outline, then the face (glyphs in their colour-run colours,
// inline sprites in their own colours), each pass over the one before.
//
// The image is cropped to what is drawn plus the outline and underlay reach;
// `offset` is where its top-left pixel lies relative to the layout box's top
// left (pixels, y down), so the caller can place it.
#pragma once

#include <string>

#include "engine/text/Bitmap.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMaterial.h"

namespace engine::text {

struct RenderedText {
    Bitmap image;
    Vec2 offset;  // image top-left relative to the layout box top-left, y down
};

/// `color` is the text's own colour: it multiplies runs without a colour tag and, in
/// alpha, everything drawn.
RenderedText Rasterize(FontLibrary& fonts, InlineSprites& sprites, const TextLayoutResult& layout,
                       const std::string& face, const TextMaterial& material, Color color);

}  // namespace engine::text
