// A sprite: a rectangle of an image with a pivot and a pixels-per-unit scale.
//
// A sprite is immutable once made and shared (shared_ptr<const Sprite>);
// swapping a renderer's sprite swaps the pointer. Its size in world units is
// its pixel size divided by pixelsPerUnit, before the object's scale.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "engine/render/Image.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<const Image> image;
    /// The sprite's pixels in the image: x from the left, y from the TOP of the image.
    PixelRect rect{};
    /// Point the sprite turns and scales about, as fractions of its size from its bottom left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    /// Nine-slice borders in pixels (left, bottom, right, top); zero when none.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    /// True for the stand-in that marks a missing image.
    bool placeholder = false;

    /// Size in world units (before the object's scale).
    Vec2 WorldSize() const {
        const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        return {rect.width / ppu, rect.height / ppu};
    }

    /// A sprite covering the whole image.
    static std::shared_ptr<const Sprite> FromImage(std::shared_ptr<const Image> image,
                                                   float pixelsPerUnit = 100.0f,
                                                   Vec2 pivot = {0.5f, 0.5f},
                                                   std::string name = {}) {
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        if (image)
            s->rect = {0, 0, static_cast<float>(image->Width()),
                       static_cast<float>(image->Height())};
        s->image = std::move(image);
        s->pixelsPerUnit = pixelsPerUnit;
        s->pivot = pivot;
        return s;
    }

    /// The magenta and black checkerboard drawn where an image is missing (1 world unit square).
    static std::shared_ptr<const Sprite> Placeholder(std::string name = {}) {
        static const auto image = std::make_shared<const Image>(Image::Checkerboard(64, 64, 16));
        auto s = std::make_shared<Sprite>();
        s->name = std::move(name);
        s->image = image;
        s->rect = {0, 0, 64, 64};
        s->pixelsPerUnit = 64;
        s->placeholder = true;
        return s;
    }
};

}  // namespace engine
