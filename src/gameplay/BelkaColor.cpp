/*
 * Polls each frame for a running mode-3 round and then starts one routine that fades this object's
 * colour. The flag is shared by the engine's instances, so the first to set it keeps the others
 * from fading.
 */
#include "gameplay/BelkaColor.h"

#include "engine/core/Colored.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/PlayModes.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace {
struct BelkaColorFlags {
    bool startedChanging = false;
};
}  // namespace

bool& BelkaColor::startedChanging() {
    return PerEngine<BelkaColorFlags>().startedChanging;
}

// The flag stays set, so a stopped fade does not start again by itself.
void BelkaColor::stopColorChanging() {
    StopRoutine(colorRoutine_);
}

bool BelkaColor::OnMessage(std::string_view method) {
    if (method != "stopColorChanging") return false;
    stopColorChanging();
    return true;
}

void BelkaColor::OnFrame() {
    if (!Gm::InGame() || Gm::tryb() != PlayMode::DARK || startedChanging()) return;
    engine::log::Debug("CZenDX KOLOR");
    startedChanging() = true;
    colorRoutine_ = StartRoutine(ZUM::Utils::UsefulMethods::ChangeColorGradually(
        *this, ZUM::Utils::UsefulMethods::blackSolid, secondsToDisappear));
}

}  // namespace Gameplay
