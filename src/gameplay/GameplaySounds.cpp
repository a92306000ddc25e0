/*
 * Forwards a clip to the sound manager after checking that one is prepared, so callers need no
 * check of their own.
 */
#include "gameplay/GameplaySounds.h"

#include "services/SoundManager.h"

namespace Gameplay::GameplaySounds {

void Play(ZUM::Sounds::AudioClipNames clip) {
    if (ZUM::Managers::SoundManager::Prepared())
        ZUM::Managers::SoundManager::Instance()->PlayClip(clip);
}

}  // namespace Gameplay::GameplaySounds
