/*
 * Changes the round's values through one per-engine RoundValues that Edit hands out and Values
 * exposes read-only. Score changes from Reset and CountHit pass through SetScore, which also
 * notifies the GUI; Stage overwrites the whole set silently.
 */
#include "gameplay/Round.h"

#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/PlayModes.h"
#include "gameplay/RoundEconomy.h"
#include "gameplay/SceneNames.h"
#include "services/EventManager.h"

namespace Gameplay {

RoundValues& Round::Edit() {
    return PerEngine<RoundValues>();
}

const RoundValues& Round::Values() {
    return Edit();
}

void Round::SetScore(int value) {
    ZUM::Managers::EventManager::TriggerGuiEvent(SceneNames::SCORE_UPDATE, std::to_string(value));
    Edit().score = value;
}

void Round::Start() {
    Edit().mode = std::string(MODE_GAME);
}

void Round::ShowMenu() {
    Edit().mode = std::string(MODE_MENU);
}

void Round::Reset() {
    RoundValues& round = Edit();
    round.mode = std::string(MODE_MENU);
    round.hits = 0;
    // Listeners to this event already see the menu mode and zero hits, but still the old coins,
    // which are cleared next.
    SetScore(0);
    round.coins = 0;
    round.coinsIncrease = 1;
    round.coinsIndex = 0;
    Gm::UpdateCoinsComboBar(0, 0);
    RoundEconomy::UpdateCoinsGuiLocal(0);
}

void Round::SelectMode(float tryb) {
    Edit().tryb = tryb;
}

void Round::AdvanceMode() {
    RoundValues& round = Edit();
    // Happens once per selection: 3.5 no longer equals DARK, and only SelectMode or Stage sets
    // another mode.
    if (round.tryb == PlayMode::DARK && round.score >= POINTS_FOR_3_5)
        round.tryb = PlayMode::DARK_DOUBLE;
}

void Round::CountHit(const HitScoring::HitReport& hit) {
    RoundValues& round = Edit();
    round.hits = hit.hits;
    round.coinsIndex = hit.coinsIndex;
    // Holds the label's amount only until PayHit replaces it with the coins actually gained.
    round.coinsIncrease = hit.labelCoins;
    SetScore(hit.score);
}

void Round::PayHit(const HitScoring::HitReport& hit) {
    RoundValues& round = Edit();
    round.coinsIncrease = hit.coinsGained;
    round.coins += hit.coinsGained;
}

void Round::Stage(const RoundValues& values) {
    Edit() = values;
}

}  // namespace Gameplay
