#include "backend/sdl/PlatformLayout.h"

namespace backend::sdl {

std::optional<std::pair<int, int>> PlannedOutputSize() {
    return std::nullopt;  // the window's size in points decides
}

EdgeInsets PlatformSafeInsets() {
    return {};  // a desktop window covers none of its edges
}

void PublishScreenArea(const engine::PixelRect&, int, int) {}

}  // namespace backend::sdl
