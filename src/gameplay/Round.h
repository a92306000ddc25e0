// Round: the one owner of the round's values (RoundValues). Everything that
// changes the round goes through a named operation here; everything else
// reads Values(). Operations that change the score publish "ScoreUpdate"
// with the new value before they store it, so a listener still reads the old
// score while the payload carries the new one.
//
// A hit is applied in two steps, so that what happens between them (sounds,
// the combo bar, analytics) sees the round as it stands at that point of the
// hit: CountHit (hits, combo, score) and then PayHit (the hit's coins). The
// arithmetic of both comes from HitScoring::ApplyHit.
#pragma once

#include "gameplay/HitScoring.h"
#include "gameplay/RoundValues.h"

namespace Gameplay {

class Round {
  public:
    /// Score at which mode 3 turns into 3.5 for the rest of the round.
    static constexpr int POINTS_FOR_3_5 = 20;

    static const RoundValues& Values();

    /// A round (or the tutorial) starts: mode "GAME".
    static void Start();
    /// The menu scene shows: mode "MENU"; the other values stay as they are.
    static void ShowMenu();
    /// The gameplay reset on the way back to the menu: mode "MENU", no hits, score 0
    /// ("ScoreUpdate" with "0"), no coins, the combo bar empty and the round's coin counter
    /// at 0. The play mode stays.
    static void Reset();
    /// The mode selector chose `tryb`.
    static void SelectMode(float tryb);
    /// Each frame: mode 3 turns into 3.5 once the score reaches POINTS_FOR_3_5.
    static void AdvanceMode();

    /// A hit's first step: hits, combo counter and score as `hit` says.
    static void CountHit(const HitScoring::HitReport& hit);
    /// A hit's last step: its coins join the round's.
    static void PayHit(const HitScoring::HitReport& hit);

    /// Puts the round into a given state at once, no events (tests and tools stage a
    /// round with it; the game never calls it).
    static void Stage(const RoundValues& values);

  private:
    static RoundValues& Edit();
    static void SetScore(int value);
};

}  // namespace Gameplay
