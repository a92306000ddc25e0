/*
 * Turns one strike into a HitReport and spends it step by step on the round, the GUI, sounds,
 * analytics and the wallet. The order matters, because several steps read Round::Values() as the
 * earlier ones left it.
 */
#include "gameplay/RoundHit.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/GameplaySounds.h"
#include "gameplay/Gm.h"
#include "gameplay/HitScoring.h"
#include "gameplay/Round.h"
#include "gameplay/RoundEconomy.h"
#include "gameplay/szczalka_scr.h"
#include "services/analytics/AnalyticsManager.h"

namespace Gameplay::RoundHit {

void Struck(szczalka_scr& arrow, BelkaMovement* beam) {
    using ZUM::Sounds::AudioClipNames;
    VANTLE_CHECK(beam,
                 "RoundHit: the shape that struck the arrow has no BelkaMovement above it, "
                 "so the hit cannot be a fast spin");
    const bool fastSpin = beam && beam->GetMaxLastAngle() >= beam->bonusMovementAngleTreshold;
    // Computed from the values before this hit, so it must precede CountHit, which overwrites
    // them.
    const HitScoring::HitReport hit = HitScoring::ApplyHit(Round::Values(), fastSpin);
    Gm::UpdateCoinsComboBar(hit.comboLit, 0);
    Round::CountHit(hit);
    GameplaySounds::Play(AudioClipNames::guiHitArrow);
    if (hit.comboBonus) {
        GameplaySounds::Play(AudioClipNames::guiHitArrowBonus);
        Gm::UpdateCoinsComboBar(0, HitScoring::COMBO_BONUS_COINS);
        ZUM::Managers::AnalyticsManager::LogEvent("ev_5hitBonus");
    }
    engine::log::Debug("#cind {0}", Round::Values().coinsIndex);
    if (hit.fastSpin) {
        ZUM::Managers::AnalyticsManager::LogEvent("ev_angle360Bonus");
        beam->ShowBonusTrails();
    }
    arrow.ShowCoinsIncrease(hit.labelCoins);
    Round::PayHit(hit);
    // Follows PayHit so that the counter includes this hit's coins.
    RoundEconomy::UpdateCoinsGuiLocal(Round::Values().coins);
    // The wallet receives this hit's gain alone; passing the round's total would pay earlier hits
    // again.
    RoundEconomy::AddCoins(hit.coinsGained);
}

}  // namespace Gameplay::RoundHit
