#include "backend/sdl/TouchCancels.h"

namespace backend::sdl {

std::uint32_t RouteTouchCancels() {
    return 0;  // SDL's desktop drivers report no cancelled touches
}

}  // namespace backend::sdl
