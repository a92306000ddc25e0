/*
 * Hands a clip name to one receiver: the engine's playClip hook if set, else a prepared
 * SoundManager, else the debug log.
 */
#include "gui/seams/GuiSounds.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/SoundManager.h"

namespace Gui::GuiSounds {

void PlayClip(std::string_view clipName) {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    const Player& player = engine->Service<Player>();
    // Prepared() is asked before Instance(), so the manager is used only once it is ready.
    if (player.playClip)
        player.playClip(clipName);
    else if (ZUM::Managers::SoundManager::Prepared())
        ZUM::Managers::SoundManager::Instance()->PlayClip(clipName);
    else
        engine::log::Debug("GUI sound " + std::string(clipName) + " (no sound manager)");
}

void PlayButtonOnClickAction() {
    PlayClip(BUTTON_ON_CLICK);
}
void PlayButtonOnPressAction() {
    PlayClip(BUTTON_ON_PRESSED);
}

}  // namespace Gui::GuiSounds
