#include "backend/sdl/PlatformRumbler.h"

namespace backend::sdl {

engine::Haptics::Rumbler PlatformRumbler() {
    return {};  // SDL's haptic devices are all a desktop has
}

}  // namespace backend::sdl
