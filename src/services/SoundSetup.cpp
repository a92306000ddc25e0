/*
 * Attaches the sound manager first and then loads the table into it, with a factory that puts an
 * audio channel component on the same object for each channel asked for.
 */
#include "services/SoundSetup.h"

#include "engine/audio/AudioChannel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "services/EngineSoundChannel.h"
#include "services/SoundManager.h"

namespace ZUM::Managers {

SoundManager& AddShippedSoundManager(engine::GameObject& object) {
    engine::Engine& engine = object.GetScene().GetEngine();
    auto& resources = engine.Service<engine::Resources>();
    auto& sound = object.AddComponent<SoundManager>();
    auto table = resources.LoadData("sounds/SoundTable");
    // The manager is already attached, so the caller gets a valid reference even without a table.
    if (!table) return sound;
    const auto root = resources.Root();
    // The factory borrows the local root by reference, so it may only run before this function
    // returns.
    sound.LoadTables(*table, "sounds/SoundTable", [&](Sounds::AudioSourceNames) {
        auto& channel = object.AddComponent<engine::AudioChannel>();
        return std::make_shared<Sounds::EngineSoundChannel>(channel, root);
    });
    return sound;
}

}  // namespace ZUM::Managers
