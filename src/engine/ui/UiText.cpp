#include "engine/ui/UiText.h"

#include <cmath>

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

// Raster pixels per layout unit: the canvas's scale on screen; world-space text is drawn at
// its layout size and stretched by the camera.
float RasterScale(const RectTransform::Layout& layout) {
    if (layout.worldSpace) return 1.0f;
    const float s = std::abs(layout.scale.y);
    return s > 0 ? s : 1.0f;
}

float Per(float drawn, float scale) {
    return scale != 0 ? drawn / std::abs(scale) : 0.0f;
}

}  // namespace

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
    CacheKey key{text_, font_, fontSize_, minSize_, maxSize_, bestFit_, wrap_, 0, 0, 1};
    if (const auto* rt = Object().GetComponent<RectTransform>()) {
        const RectTransform::Layout layout = rt->ComputeLayout();
        key.rasterScale = RasterScale(layout);
        key.boxWidth = Per(layout.rect.width, layout.scale.x) * key.rasterScale;
        key.boxHeight = Per(layout.rect.height, layout.scale.y) * key.rasterScale;
    }
    if (!cache_.valid || !(cache_.key == key)) {
        uitext::Request request;
        request.text = key.text;
        request.font = key.font;
        request.boxWidth = key.boxWidth;
        request.boxHeight = key.boxHeight;
        request.rasterScale = key.rasterScale;
        request.fontSize = key.fontSize;
        request.bestFit = key.bestFit;
        request.minSize = key.minSize;
        request.maxSize = key.maxSize;
        request.wrap = key.wrap;
        request.align = ToDrawing(align_);
        uitext::Result result = uitext::LayOutUiText(GetEngine(), request, draw);
        cache_.key = std::move(key);
        cache_.valid = true;
        cache_.sizeUsed = result.sizeUsed;
        cache_.width = result.width;
        cache_.height = result.height;
        cache_.image = std::move(result.image);
        cache_.drawn = draw;
        cache_.align = align_;
        return cache_;
    }
    if (draw && (!cache_.drawn || cache_.align != align_)) {
        uitext::Request request;
        request.text = cache_.key.text;
        request.font = cache_.key.font;
        request.boxWidth = cache_.key.boxWidth;
        request.boxHeight = cache_.key.boxHeight;
        request.rasterScale = cache_.key.rasterScale;
        // The size is known: lay out at it directly.
        request.fontSize = cache_.sizeUsed;
        request.wrap = cache_.key.wrap;
        request.align = ToDrawing(align_);
        uitext::Result result = uitext::LayOutUiText(GetEngine(), request, true);
        cache_.image = std::move(result.image);
        cache_.drawn = true;
        cache_.align = align_;
    }
    return cache_;
}

int UiText::FontSizeUsed() const {
    return Refresh(false).sizeUsed;
}

void UiText::UpdateLayout() const {
    Refresh(false);
}

Vec2 UiText::PreferredSize() const {
    const Cache& c = Refresh(false);
    const float s = c.key.rasterScale > 0 ? c.key.rasterScale : 1.0f;
    return {static_cast<float>(c.width) / s, static_cast<float>(c.height) / s};
}

void UiText::DrawUi(DrawContext& context) {
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt || text_.empty() || color_.a <= 0) return;
    const Cache& c = Refresh(true);
    if (!c.image) return;
    const RectTransform::Layout layout = rt->ComputeLayout();
    const PixelRect& r = layout.rect;
    // The block's drawn size: raster pixels back to layout units, then the rectangle's scale.
    const float rs = c.key.rasterScale > 0 ? c.key.rasterScale : 1.0f;
    const float w = static_cast<float>(c.image->Width()) / rs * std::abs(layout.scale.x);
    const float h = static_cast<float>(c.image->Height()) / rs * std::abs(layout.scale.y);
    float x = r.x;
    if (align_ == Align::Center) x = r.x + (r.width - w) * 0.5f;
    if (align_ == Align::Right) x = r.x + r.width - w;
    float y = r.y + r.height - h;  // top
    if (valign_ == VerticalAlign::Middle) y = r.y + (r.height - h) * 0.5f;
    if (valign_ == VerticalAlign::Bottom) y = r.y;
    const float turn = Object().Rotation();
    if (!layout.worldSpace && turn == 0) {
        // Whole pixels, so the glyphs land 1:1 on the screen's pixels.
        x = std::round(x);
        y = std::round(y);
    }
    Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    if (turn != 0)
        for (Vec2& p : corners) p = layout.pivot + (p - layout.pivot).Rotated(turn);
    context.DrawQuad(c.image.get(), corners, {0, 0, 1, 1}, color_);
}

}  // namespace engine
