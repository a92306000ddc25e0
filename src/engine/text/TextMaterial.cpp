/*
 * Converts the underlay colour to bytes and back.
 */
#include "engine/text/TextMaterial.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

TextMaterial::Rgba8 TextMaterial::UnderlayColor32() const {
    // Clamping first keeps 1.2 at 255 instead of wrapping in the byte; 0.5 gives 127.5, rounded to
    // 128.
    auto b = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {b(underlayColor.r), b(underlayColor.g), b(underlayColor.b), b(underlayColor.a)};
}

void TextMaterial::SetUnderlayColor32(Rgba8 c) {
    underlayColor = Color::FromBytes(c.r, c.g, c.b, c.a);
}

}  // namespace engine::text
