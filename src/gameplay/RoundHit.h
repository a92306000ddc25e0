// RoundHit: the one place that applies a hit. An arrow whose body the beam's
// face struck reports it here (once: its tip watcher's isDead already set),
// and this runs the hit's consequences in their order:
//   the combo bar lights, the score rises (Round::CountHit), the hit sound
//   (the game has no ambient bell: the hit sounds carry the feedback); on a sixth hit the bonus sound, the bar's bonus and
//   "ev_5hitBonus"; the "#cind" debug line; on a fast spin "ev_angle360Bonus"
//   and the beam's trails; the coin label over the arrow (1 or 10, never the
//   combo bonus); the coins join the round (Round::PayHit), the round's coin
//   counter redraws and the wallet is paid.
// Analytics logged on the way therefore carry the score of this hit and the
// coins before it. The arrow bursts afterwards.
#pragma once

namespace Gameplay {

class BelkaMovement;
class szczalka_scr;

namespace RoundHit {

/// `arrow` was struck by `beam` (the beam's rotation component; null when the struck
/// shape has none: then no fast spin).
void Struck(szczalka_scr& arrow, BelkaMovement* beam);

}  // namespace RoundHit
}  // namespace Gameplay
