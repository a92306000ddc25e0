// The sprite type content records refer to (icons, stains): the engine's
// sprite, loaded through the resource cache when the content is loaded, so
// a shipped icon is one shared sprite for every user.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace ZUM::Content {

using ContentSpritePtr = std::shared_ptr<const engine::Sprite>;

/// The type name content listings show for sprite fields (the content editor's preview type).
inline constexpr const char* SPRITE_TYPE_NAME = "engine::Sprite";

}  // namespace ZUM::Content
