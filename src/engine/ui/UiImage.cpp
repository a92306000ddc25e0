/*
 * Builds the triangles of a UI image from its object's computed layout: a flat quad without a
 * usable image, a textured quad, or a 4 by 4 vertex grid for a sliced sprite. All three turn their
 * vertices about the layout's pivot before handing them to the DrawContext. Sprite pixels become
 * layout units through one shared conversion, used for the native size and for the border widths.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Sprite pixels to layout units: the canvas's reference is 100 pixels per unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

// A sprite with 50 pixels per unit gives 2 layout units per pixel, one with 200 gives 0.5. Zero or
// negative values count as 100, which gives 1 and avoids a division by zero.
float LayoutUnitsPerSpritePixel(const Sprite& sprite) {
    const float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : kReferencePixelsPerUnit;
    return kReferencePixelsPerUnit / ppu;
}

void Turn(DrawVertex* v, std::size_t n, Vec2 pivot, float degrees) {
    if (degrees == 0) return;
    for (std::size_t i = 0; i < n; ++i)
        v[i].position = pivot + (v[i].position - pivot).Rotated(degrees);
}

// Two triangles over corners listed from the bottom left, counterclockwise with y up.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

void UiImage::SetNativeSize() {
    auto* rt = Object().GetComponent<RectTransform>();
    if (!rt || !sprite_) return;
    // A 64 by 32 sprite at 50 pixels per unit becomes 128 by 64. The border multiplier plays no
    // part here.
    const float k = LayoutUnitsPerSpritePixel(*sprite_);
    rt->SetSizeDelta({sprite_->rect.width * k, sprite_->rect.height * k});
}

void UiImage::DrawUi(DrawContext& context) {
    const RectTransform* rt = Object().GetComponent<RectTransform>();
    if (!rt) return;
    const RectTransform::Layout layout = rt->ComputeLayout();
    const PixelRect& r = layout.rect;
    if (r.width <= 0 || r.height <= 0) return;
    const float turn = Object().Rotation();

    // A sprite without an image, or with an empty one, is drawn like no sprite; this also keeps
    // zero sizes out of the divisions below.
    const Image* image =
        sprite_ && sprite_->image && !sprite_->image->Empty() ? sprite_->image.get() : nullptr;
    if (!image) {
        DrawVertex v[4] = {{{r.x, r.y}, color_, {}},
                           {{r.x + r.width, r.y}, color_, {}},
                           {{r.x + r.width, r.y + r.height}, color_, {}},
                           {{r.x, r.y + r.height}, color_, {}}};
        Turn(v, 4, layout.pivot, turn);
        context.DrawTriangles(static_cast<const Image*>(nullptr), v, kQuad);
        return;
    }

    const Sprite& s = *sprite_;
    const float iw = static_cast<float>(image->Width()), ih = static_cast<float>(image->Height());
    // Texture coordinates run from the top left; the sprite's rect is in image pixels.
    const float u0 = s.rect.x / iw, u1 = (s.rect.x + s.rect.width) / iw;
    // v grows downwards while the rectangle's y grows upwards, so the bottom corners take the
    // larger v. A sprite at y 20, 30 high, in an image 100 high has vTop 0.2 and vBottom 0.5.
    const float vTop = s.rect.y / ih, vBottom = (s.rect.y + s.rect.height) / ih;

    const bool sliced = mode_ == Mode::Sliced && (s.borderLeft > 0 || s.borderRight > 0 ||
                                                  s.borderTop > 0 || s.borderBottom > 0);
    if (!sliced) {
        DrawVertex v[4] = {{{r.x, r.y}, color_, {u0, vBottom}},
                           {{r.x + r.width, r.y}, color_, {u1, vBottom}},
                           {{r.x + r.width, r.y + r.height}, color_, {u1, vTop}},
                           {{r.x, r.y + r.height}, color_, {u0, vTop}}};
        Turn(v, 4, layout.pivot, turn);
        context.DrawTriangles(image, v, kQuad);
        return;
    }

    // Borders in drawn units; when the two borders of an axis are wider than the
    // rectangle they shrink together so the corners meet.
    const float k = LayoutUnitsPerSpritePixel(s) / ppuMultiplier_;
    // A border of 56 at 100 pixels per unit, multiplier 2 and scale 1.5 is drawn 42 wide. The
    // absolute value keeps widths positive under a mirrored scale.
    float left = s.borderLeft * k * std::abs(layout.scale.x);
    float right = s.borderRight * k * std::abs(layout.scale.x);
    float bottom = s.borderBottom * k * std::abs(layout.scale.y);
    float top = s.borderTop * k * std::abs(layout.scale.y);
    // Borders of 30 and 50 in a width of 40 get the factor 0.5 and become 15 and 25. The width is
    // above zero here, so the sum divided by is too.
    if (left + right > r.width) {
        const float f = r.width / (left + right);
        left *= f;
        right *= f;
    }
    if (bottom + top > r.height) {
        const float f = r.height / (bottom + top);
        bottom *= f;
        top *= f;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture cuts use the full sprite borders even when the drawn ones shrank, so a corner is
    // squeezed and not cropped.
    const float us[4] = {u0, u0 + s.borderLeft / iw, u1 - s.borderRight / iw, u1};
    const float vs[4] = {vBottom, vBottom - s.borderBottom / ih, vTop + s.borderTop / ih, vTop};

    DrawVertex v[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            v[row * 4 + col] = {{xs[col], ys[row]}, color_, {us[col], vs[row]}};
    Turn(v, 16, layout.pivot, turn);
    // Nine cells of two triangles need 54 indices; without the centre only 48 are filled, and n
    // limits the span passed on.
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            // Row 0 is the bottom row and a row holds four vertices: for row 1, column 2 the
            // corners are 6, 7, 10 and 11.
            const int bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            for (int i : {bl, br, tr, bl, tr, tl}) indices[n++] = i;
        }
    context.DrawTriangles(image, v, std::span<const int>(indices, static_cast<std::size_t>(n)));
}

}  // namespace engine
