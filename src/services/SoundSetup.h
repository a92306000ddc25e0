// Builds SoundManager on a scene object the way the game ships it: one engine
// audio channel per channel of the sound table ("sounds/SoundTable" in the
// asset folder) and the table's clips. A missing or broken table is logged and
// leaves the manager silent.
#pragma once

namespace engine {
class GameObject;
}

namespace ZUM::Managers {

class SoundManager;

SoundManager& AddShippedSoundManager(engine::GameObject& object);

}  // namespace ZUM::Managers
