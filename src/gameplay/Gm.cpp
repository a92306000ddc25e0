/*
 * Prepares the round scene and drives the per-frame mode step. The canvas scaler is copied from
 * the component into per-engine storage, because the static UpdateLevelSelectPosition has no
 * component to read it from. Combo changes leave as an event, so the bar need not be known here.
 */
#include "gameplay/Gm.h"

#include "engine/physics/PhysicsWorld.h"
#include "gameplay/ComboBar.h"
#include "gameplay/PerEngine.h"
#include "gui/GuiManager.h"
#include "services/EventManager.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace {
/// The gameplay canvas's scaler, taken from the scene's Gm when the round scene starts.
struct RoundCanvas {
    engine::Ref<engine::CanvasScaler> scaler;
};
}  // namespace

void Gm::UpdateCoinsComboBar(int activeId, int bonusCoins) {
    // The event is a local, so a listener must not keep the pointer it receives.
    const ComboBarEvent event(activeId, bonusCoins);
    ZUM::Managers::EventManager::TriggerEvent(ComboBar::COMBO_EVENT, event);
}

void Gm::UpdateLevelSelectPosition() {
    engine::CanvasScaler* scaler = PerEngine<RoundCanvas>().scaler.Get();
    // Until a Gm has stored its scaler, the call does nothing.
    if (!scaler) return;
    scaler->SetMatchWidthOrHeight(Gui::GuiManager::IsTabletResolution() ? 1.0f : 0.0f);
}

void Gm::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(frontground);
    map.Remap(legacyCanvasScaler);
}

void Gm::OnBeforeFirstFrame() {
    // Must come before the next call, which reads the stored scaler.
    PerEngine<RoundCanvas>().scaler = legacyCanvasScaler;
    UpdateLevelSelectPosition();
    if (auto* world = engine::PhysicsWorld::Of(GetEngine())) world->SetGravity({0, 0});
    if (engine::SpriteRenderer* cover = frontground.Get()) {
        // Starts the cover fully opaque, whatever colour the scene gave it.
        cover->SetColor(ZUM::Utils::UsefulMethods::whiteSolid);
        cover->StartRoutine(ZUM::Utils::UsefulMethods::ChangeAlphaGradually(
            *cover, ZUM::Utils::UsefulMethods::whiteTransparent,
            static_cast<float>(frontgroundDisappearingTime)));
    }
    UpdateCoinsComboBar(0, 0);
}

void Gm::OnFrame() {
    Round::AdvanceMode();
}

}  // namespace Gameplay
