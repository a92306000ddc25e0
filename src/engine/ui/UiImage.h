// A UI image: a sprite drawn over its RectTransform, tinted (Colored), turned
// with its object's world rotation about the rectangle's pivot, optionally
// 9-sliced by the sprite's borders so panels and buttons stretch without
// distorting their corners. No sprite: a flat rectangle of the colour.
//
// Sizes: one sprite pixel is 100 / pixelsPerUnit units of the rectangle's
// space (1 at the default 100), times PixelsPerUnitMultiplier's inverse, so a
// sliced border of 56 sprite pixels is 56 layout units wide and scales with the
// canvas. Borders that do not fit the rectangle shrink in proportion (corners
// keep their shape, the middle vanishes).
#pragma once

#include <memory>

#include "engine/core/Colored.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class UiImage : public UiGraphic, public Colored {
    VANTLE_COMPONENT(UiImage)
  public:
    enum class Mode { Simple, Sliced };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    Mode GetMode() const { return mode_; }
    void SetMode(Mode m) { mode_ = m; }

    /// Sliced only: whether the middle part is drawn (true by default).
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    /// Sliced only: borders are drawn 1 / multiplier as large (1 by default).
    float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0 ? m : 1.0f; }
    /// Sets the RectTransform's size to the sprite's (in layout units); nothing without either.
    void SetNativeSize();

    void DrawUi(DrawContext& context) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    Mode mode_ = Mode::Simple;
    bool fillCenter_ = true;
    float ppuMultiplier_ = 1.0f;
};

}  // namespace engine
