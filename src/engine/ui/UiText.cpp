/*
 * Keeps one laid-out, optionally rasterised copy of the string in the mutable cache_ and rebuilds
 * it on demand. The size queries and DrawUi go through Refresh, which compares the current
 * settings, box and scale with the cached key and calls uitext::LayOutUiText when they differ.
 * Measuring calls pass draw = false, so an image is made only once DrawUi asks for one. Cached
 * sizes and offsets are in raster pixels and have to be divided by the key's rasterScale to get
 * layout units.
 */
#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextDrawing.h"

namespace engine {

namespace {

uitext::HAlign ToDrawing(UiText::Align a) {
    switch (a) {
        case UiText::Align::Left:
            return uitext::HAlign::Left;
        case UiText::Align::Right:
            return uitext::HAlign::Right;
        case UiText::Align::Center:
            break;
    }
    return uitext::HAlign::Center;
}

uitext::VAlign ToDrawing(UiText::VerticalAlign a) {
    switch (a) {
        case UiText::VerticalAlign::Top:
            return uitext::VAlign::Top;
        case UiText::VerticalAlign::Bottom:
            return uitext::VAlign::Bottom;
        case UiText::VerticalAlign::Middle:
            break;
    }
    return uitext::VAlign::Middle;
}

// Raster pixels per layout unit: the canvas's scale on screen; world-space text is drawn at
// its layout size and stretched by the camera.
float RasterScale(const RectTransform::Layout& layout) {
    if (layout.worldSpace) return 1.0f;
    const float s = std::abs(layout.scale.y);
    // A zero scale falls back to 1, so the callers can divide by the result.
    return s > 0 ? s : 1.0f;
}

// Takes the rectangle's scale out of a drawn length: 300 drawn at scale 1.5 is 200 layout units. A
// scale of 0 gives 0, which the layout takes as an unbounded side.
float Per(float drawn, float scale) {
    return scale != 0 ? drawn / std::abs(scale) : 0.0f;
}

}  // namespace

// The bookkeeping members keep their defaults too: the copy starts with its own render count of 0
// and with cache_.valid false, which forces a layout at its first Refresh.
UiText::UiText(const UiText& other)
    : UiGraphic(other),
      Colored(other),
      text_(other.text_),
      color_(other.color_),
      fontSize_(other.fontSize_),
      bestFit_(other.bestFit_),
      minSize_(other.minSize_),
      maxSize_(other.maxSize_),
      align_(other.align_),
      valign_(other.valign_),
      wrap_(other.wrap_),
      font_(other.font_) {}  // the cache is not copied: a copy lays itself out

const UiText::Cache& UiText::Refresh(bool draw) const {
    // Without a RectTransform these values stand: scale 1 and a box unbounded on both sides.
    float rasterScale = 1, boxWidth = 0, boxHeight = 0;
    if (const auto* rt = Object().GetComponent<RectTransform>()) {
        const RectTransform::Layout layout = rt->ComputeLayout();
        rasterScale = RasterScale(layout);
        // Both sides use the one raster scale taken from scale.y. With scale (3, 2) a drawn width
        // of 600 is 200 units, so the box is 400 raster pixels wide, and DrawUi stretches the
        // image by 3/2 across.
        boxWidth = Per(layout.rect.width, layout.scale.x) * rasterScale;
        boxHeight = Per(layout.rect.height, layout.scale.y) * rasterScale;
    }
    const CacheKey& k = cache_.key;
    // ScaleStillChanging stands first so that it notes the scale at every refresh. The cache
    // returned here may belong to an older scale, so callers convert with the key's rasterScale. A
    // cache that was only measured does not satisfy a call that draws.
    if (ScaleStillChanging(rasterScale) && (cache_.drawn || !draw)) return cache_;
    const bool same = cache_.valid && SameSettings(k) && k.boxWidth == boxWidth &&
                      k.boxHeight == boxHeight && k.rasterScale == rasterScale;
    if (same && (cache_.drawn || !draw)) return cache_;

    uitext::Request request;
    request.text = text_;
    request.font = font_;
    request.boxWidth = boxWidth;
    request.boxHeight = boxHeight;
    request.rasterScale = rasterScale;
    request.wrap = wrap_;
    request.align = ToDrawing(align_);
    request.valign = ToDrawing(valign_);
    // request.bestFit stays false on this path, so the size search is not repeated just to make
    // the image.
    if (same) {
        // Laid out already: draw at the size chosen.
        request.fontSize = cache_.sizeUsed;
    } else {
        request.fontSize = fontSize_;
        request.bestFit = bestFit_;
        request.minSize = minSize_;
        request.maxSize = maxSize_;
    }
    uitext::Result result = uitext::LayOutUiText(GetEngine(), request, draw);
    if (result.image) ++renderCount_;
    // When only the image was missing, the key and the measured sizes still hold and are left
    // alone.
    if (!same) {
        cache_.key = CacheKey{text_, font_,  fontSize_, minSize_, maxSize_,  bestFit_,
                              wrap_, align_, valign_,   boxWidth, boxHeight, rasterScale};
        cache_.valid = true;
        cache_.sizeUsed = result.sizeUsed;
        cache_.width = result.width;
        cache_.height = result.height;
    }
    // A refresh that only measures stores a null image here, so an image of the old text never
    // stays beside a new key.
    cache_.image = std::move(result.image);
    cache_.offset = result.offset;
    // Set even when no image came back, so a text that yields nothing to draw is not laid out
    // again every frame.
    cache_.drawn = draw;
    return cache_;
}

bool UiText::SameSettings(const CacheKey& k) const {
    return k.text == text_ && k.font == font_ && k.fontSize == fontSize_ && k.minSize == minSize_ &&
           k.maxSize == maxSize_ && k.bestFit == bestFit_ && k.wrap == wrap_ && k.align == align_ &&
           k.valign == valign_;
}

// Notes each new scale with the frame it appeared in. If the scale goes from 1.0 to 1.1 in frame
// 11, seenFrame_ becomes 11 and the old layout stands for that frame; in frame 12, still at 1.1,
// the frames differ, the result is false and Refresh lays out anew.
bool UiText::ScaleStillChanging(float rasterScale) const {
    const std::uint64_t frame = GetEngine().Clock().frameCount;
    if (rasterScale != seenScale_) {
        seenScale_ = rasterScale;
        seenFrame_ = frame;
    }
    if (!cache_.valid || frame != seenFrame_) return false;
    const CacheKey& k = cache_.key;
    // A cache already made at this scale has nothing to postpone; Refresh must still compare the
    // box.
    if (k.rasterScale == rasterScale || k.rasterScale <= 0) return false;
    // The box is left out: while the scale moves, a box fitted to the text (its preferred
    // size, whose pixel rounding moves with the scale) moves with it.
    return SameSettings(k);
}

int UiText::FontSizeUsed() const {
    return Refresh(false).sizeUsed;
}

void UiText::UpdateLayout() const {
    Refresh(false);
}

Vec2 UiText::PreferredSize() const {
    const Cache& c = Refresh(false);
    // Divides by the scale the layout was made at, not the current one, as the two differ while
    // the scale is moving. 300 raster pixels at 1.5 give 200 units.
    const float s = c.key.rasterScale > 0 ? c.key.rasterScale : 1.0f;
    return {c.width / s, c.height / s};
}

void UiText::DrawUi(DrawContext& context) {
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    // Leaves before Refresh, so an empty or fully transparent text costs no layout and no image.
    if (!rt || text_.empty() || color_.a <= 0) return;
    const Cache& c = Refresh(true);
    if (!c.image) return;
    const RectTransform::Layout layout = rt->ComputeLayout();
    const PixelRect& r = layout.rect;
    // Raster pixels back to layout units, then the rectangle's scale; y turns up.
    const float rs = c.key.rasterScale > 0 ? c.key.rasterScale : 1.0f;
    // An image made at raster scale 1.5 and shown at scale 1.8 is stretched by 1.2 until it is
    // drawn anew.
    const float kx = std::abs(layout.scale.x) / rs, ky = std::abs(layout.scale.y) / rs;
    const float w = static_cast<float>(c.image->Width()) * kx;
    const float h = static_cast<float>(c.image->Height()) * ky;
    float x = r.x + c.offset.x * kx;
    // The offset runs down from the box's top while y runs up, so this finds the image's bottom
    // edge: with r.y 100, height 50, offset 10 and h 20 it is 120.
    float y = r.y + r.height - c.offset.y * ky - h;
    const float turn = Object().Rotation();
    if (!layout.worldSpace && turn == 0) {
        // Whole pixels, so the glyphs land 1:1 on the screen's pixels.
        x = std::round(x);
        y = std::round(y);
    }
    Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // Turns about the rectangle's pivot, not the image's centre, so the text keeps its place in a
    // rotated element.
    if (turn != 0)
        for (Vec2& p : corners) p = layout.pivot + (p - layout.pivot).Rotated(turn);
    context.DrawQuad(c.image.get(), corners, {0, 0, 1, 1}, color_);
}

}  // namespace engine
