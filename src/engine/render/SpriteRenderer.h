// Draws one sprite at its object, tinted by a colour.
//
// The sprite's world size is its pixel size over its pixels-per-unit, then the
// object's world scale and rotation (the whole parent chain) apply about the
// sprite's pivot. Flipping mirrors the sprite about its pivot. A renderer
// without a sprite draws nothing; a sprite whose image was missing is the
// checkerboard placeholder (Resources), so the gap shows. Sorting: see Renderer.
#pragma once

#include <memory>

#include "engine/core/Colored.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public Colored {
    VANTLE_COMPONENT(SpriteRenderer)
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    /// The four world corners of the drawn sprite (bottom left, bottom right, top right,
    /// top left before flipping); all at the object's position when there is no sprite.
    void WorldCorners(Vec2 (&corners)[4]) const;

    void Draw(DrawContext& context, const CameraView& view) override;
    /// The pose, the sprite (and its image's pixels), the colour and the flips.
    std::uint64_t LookSignature() const override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
