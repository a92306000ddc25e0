// Small helpers shared by the render tests: solid and patterned test images
// made in code (no asset files needed) and a fixed-size screen.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace rendertest {

inline std::shared_ptr<const engine::Sprite> SolidSprite(engine::Image::Rgba color, int w, int h,
                                                         float pixelsPerUnit = 10.0f) {
    auto image = std::make_shared<engine::Image>(w, h);
    image->Fill(color);
    image->SetFilter(engine::TextureFilter::Nearest);
    return engine::Sprite::FromImage(std::move(image), pixelsPerUnit);
}

/// A sprite whose quadrants differ (red top left, green top right, blue bottom left,
/// yellow bottom right), so flips and turns show in the picture.
inline std::shared_ptr<const engine::Sprite> QuadrantSprite(int size, float pixelsPerUnit = 10.0f) {
    auto image = std::make_shared<engine::Image>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool right = x >= size / 2, bottom = y >= size / 2;
            engine::Image::Rgba c = !bottom ? (right ? engine::Image::Rgba{0, 200, 0, 255}
                                                     : engine::Image::Rgba{220, 0, 0, 255})
                                            : (right ? engine::Image::Rgba{240, 220, 0, 255}
                                                     : engine::Image::Rgba{0, 0, 230, 255});
            image->SetPixel(x, y, c);
        }
    image->SetFilter(engine::TextureFilter::Nearest);
    return engine::Sprite::FromImage(std::move(image), pixelsPerUnit);
}

inline void SetScreen(engine::Engine& e, int w, int h) {
    e.Service<engine::Screen>().Resize(w, h);
}

}  // namespace rendertest
