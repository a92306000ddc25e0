/*
 * Waits for the beam to be held, then fades the hint and may start a round. The flag
 * isChangingColor is shared per engine and lets the start step run once; reload clears it for the
 * next time.
 */
#include "gameplay/HoldItText.h"

#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/MainManager.h"
#include "gameplay/PerEngine.h"
#include "gameplay/Round.h"
#include "gameplay/TrybControl.h"
#include "services/analytics/AnalyticsManager.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace {
struct HoldItFlags {
    bool isChangingColor = false;
};
constexpr float FADE_IN_ARGUMENT = 0.5f;   // seconds (alpha fades always take 0.7 s)
constexpr float FADE_OUT_ARGUMENT = 2.0f;  // seconds (alpha fades always take 0.7 s)
}  // namespace

bool& HoldItText::isChangingColor() {
    return PerEngine<HoldItFlags>().isChangingColor;
}

void HoldItText::reload() {
    isChangingColor() = false;
    StartRoutine(ZUM::Utils::UsefulMethods::ChangeAlphaGradually(
        *this, ZUM::Utils::UsefulMethods::whiteSolid, FADE_IN_ARGUMENT));
}

bool HoldItText::OnMessage(std::string_view method) {
    // False tells the sender that the name was not handled here.
    if (method != "reload") return false;
    reload();
    return true;
}

void HoldItText::OnFrame() {
    using ZUM::Managers::MainManager;
    // Instance is asked for only once the manager is prepared; without one the hint still fades,
    // but no round starts.
    MainManager* main = MainManager::Prepared() ? MainManager::Instance() : nullptr;
    if (main && main->VantleIsBlocking()) return;
    // All of these must clear first: a blocked beam, no rotation, a hint already faded, or a
    // locked mode.
    if (BelkaMovement::isBlocked() || !BelkaMovement::rotationEnabled() || isChangingColor() ||
        TrybControl::IsLocked(Gm::tryb()))
        return;
    StartRoutine(ZUM::Utils::UsefulMethods::ChangeAlphaGradually(
        *this, ZUM::Utils::UsefulMethods::whiteTransparent, FADE_OUT_ARGUMENT));
    // Set even when no round starts below; otherwise a new fade would begin each frame.
    isChangingColor() = true;
    if (Gm::InMenu() && main && main->CanStartGameplayFromMainMenu()) {
        // The round is started before the state change, so its values are ready when Gameplay
        // opens.
        Round::Start();
        ZUM::Managers::AnalyticsManager::LogEvent("ev_level_start");
        main->ChangeState(ZUM::Managers::GameState::Gameplay);
    }
}

}  // namespace Gameplay
