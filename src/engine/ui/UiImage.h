// A UI image: a sprite drawn over its RectTransform, tinted (Colored), rotated
// with its object, optionally 9-sliced by the sprite's borders so panels and
// buttons stretch without distorting their corners. No sprite: a flat rectangle
// of the colour.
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

    void DrawUi(DrawContext& context) override;

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    Mode mode_ = Mode::Simple;
};

}  // namespace engine
