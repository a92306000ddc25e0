// A UI graphic that shows a whole texture (a render target or an image)
// stretched over its object's RectTransform, tinted by a colour.
//
// Used to show a camera's render target on screen (CameraTextureAttacher).
// Without a RectTransform, or without a texture, it draws nothing. A released
// render target shows nothing.
#pragma once

#include <memory>

#include "engine/core/Colored.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class RawImage : public UiGraphic, public Colored {
    VANTLE_COMPONENT(RawImage)
  public:
    /// Shows a render target (replaces any image).
    void SetTexture(std::shared_ptr<RenderTarget> target) {
        target_ = std::move(target);
        image_.reset();
    }
    /// Shows an image (replaces any render target).
    void SetImage(std::shared_ptr<const Image> image) {
        image_ = std::move(image);
        target_.reset();
    }
    const std::shared_ptr<RenderTarget>& Texture() const { return target_; }
    const std::shared_ptr<const Image>& GetImage() const { return image_; }

    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }

    /// The part of the texture shown, as fractions (x from the left, y from the top).
    PixelRect UvRect() const { return uv_; }
    void SetUvRect(PixelRect uv) { uv_ = uv; }

    void DrawUi(DrawContext& context) override;

  private:
    std::shared_ptr<RenderTarget> target_;
    std::shared_ptr<const Image> image_;
    Color color_{1, 1, 1, 1};
    PixelRect uv_{0, 0, 1, 1};
};

}  // namespace engine
