// Gm: the round scene's component. The round's values (RoundValues) belong to
// Round, which alone changes them; the static accessors below read them
// under the names the rest of the game uses.
//
// The component sits on the scene object "gm" (with gmk, Highscores and
// TrybControl). Before its first frame it sets the physics gravity to zero,
// fades the frontground out and draws the empty combo bar; each frame it turns
// mode 3 into 3.5 once the score reaches pointsFor3_5.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/HitScoring.h"
#include "gameplay/Round.h"

namespace Gameplay {

class Gm : public engine::Component {
    VANTLE_COMPONENT(Gm)
  public:
    static constexpr int pointsFor3_5 = Round::POINTS_FOR_3_5;
    static constexpr int COINS_FOR_SPEEDY_MOVEMENT = HitScoring::COINS_FOR_SPEEDY_MOVEMENT;

    static const std::string& mode() { return Round::Values().mode; }
    static float tryb() { return Round::Values().tryb; }
    static int hits() { return Round::Values().hits; }
    static int coins() { return Round::Values().coins; }
    static int coinsIncrease() { return Round::Values().coinsIncrease; }
    static int coinsIndex() { return Round::Values().coinsIndex; }
    static bool InMenu() { return mode() == MODE_MENU; }
    static bool InGame() { return mode() == MODE_GAME; }
    static int Score() { return Round::Values().score; }

    /// Asks the combo bar (ComboBar, on "ComboProgress") to light `activeId` segments and,
    /// when bonusCoins > 0, to show the bonus text for 2 s.
    static void UpdateCoinsComboBar(int activeId, int bonusCoins);
    /// Match factor of the gameplay canvas: 1 on tablets, 0 on phones.
    static void UpdateLevelSelectPosition();

    // Scene-set fields.
    engine::Ref<engine::SpriteRenderer> frontground;
    int frontgroundDisappearingTime = 1;  // seconds (the fade's duration argument)
    engine::Ref<engine::CanvasScaler> legacyCanvasScaler;

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Gameplay
