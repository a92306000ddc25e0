/*
 * Turns a sprite's pixel rectangle, pivot and flips into a textured quad. Draw takes the world
 * corners from WorldCorners, maps them to pixels through the camera view and passes them on with
 * the matching part of the image. LookSignature folds the same inputs into one value, so a new
 * field that changes the picture belongs in both.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/LookSignature.h"

namespace engine {

void SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    if (!sprite_) {
        for (Vec2& c : corners) c = Object().Position().xy();
        return;
    }
    const Vec2 size = sprite_->WorldSize();
    float left = -sprite_->pivot.x * size.x, right = left + size.x;
    float bottom = -sprite_->pivot.y * size.y, top = bottom + size.y;
    // Negating both edges mirrors about the pivot: a width of 2 with pivot x 0.25 spans -0.5 to
    // 1.5, and flipped 0.5 to -1.5. The corner order stays, so the image is mirrored too.
    if (flipX_) {
        left = -left;
        right = -right;
    }
    if (flipY_) {
        bottom = -bottom;
        top = -top;
    }
    const GameObject& o = Object();
    corners[0] = o.TransformPoint({left, bottom});
    corners[1] = o.TransformPoint({right, bottom});
    corners[2] = o.TransformPoint({right, top});
    corners[3] = o.TransformPoint({left, top});
}

std::uint64_t SpriteRenderer::LookSignature() const {
    LookSignatureBuilder look(Renderer::LookSignature());
    look.Add(sprite_.get()).Add(color_.r).Add(color_.g).Add(color_.b).Add(color_.a);
    look.Add(flipX_).Add(flipY_);
    // The sprite pointer stays the same when the image's pixels change, so the revision is added
    // as well.
    if (sprite_ && sprite_->image) look.Add(sprite_->image->Revision());
    return look.Value();
}

void SpriteRenderer::Draw(DrawContext& context, const CameraView& view) {
    if (!sprite_ || !sprite_->image || color_.a <= 0) return;
    Vec2 corners[4];
    WorldCorners(corners);
    for (Vec2& c : corners) c = view.WorldToPixel(c);
    const Image& image = *sprite_->image;
    const float w = static_cast<float>(image.Width()), h = static_cast<float>(image.Height());
    // Pixels become fractions of the image: x 64 and width 32 in a 256 wide image give 0.25 and
    // 0.125.
    const PixelRect uv{sprite_->rect.x / w, sprite_->rect.y / h, sprite_->rect.width / w,
                       sprite_->rect.height / h};
    context.DrawQuad(&image, corners, uv, color_);
}

}  // namespace engine
