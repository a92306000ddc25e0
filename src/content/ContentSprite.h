// The sprite that content records refer to (icons, stains): named by its
// resource path ("Sprites/Icons/icon_error") and checked when the content is
// loaded. Drawing code turns the path into the engine's sprite through the
// resource cache; records keep only the reference, so content loads without a
// renderer (headless runs, tests, the fuzzer).
#pragma once

#include <memory>
#include <string>

namespace ZUM::Content {

struct ContentSprite {
    std::string path;
    bool operator==(const ContentSprite&) const = default;
};
using ContentSpritePtr = std::shared_ptr<const ContentSprite>;

/// The type name content listings show for sprite fields (the content editor's preview type).
inline constexpr const char* SPRITE_TYPE_NAME = "engine::Sprite";

}  // namespace ZUM::Content
