// The round's sounds through the scene's SoundManager (silent when the scene has none).
#pragma once

#include "services/AudioClipNames.h"

namespace Gameplay::GameplaySounds {

void Play(ZUM::Sounds::AudioClipNames clip);

}  // namespace Gameplay::GameplaySounds
