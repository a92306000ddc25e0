// Gm: the round being played. Its class-wide values (mode string, play mode,
// score, hits, coins, combo counter) are reached through the static accessors
// below; they live once per engine (PerEngine.h) and are not saved.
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

namespace Gameplay {

inline constexpr std::string_view MODE_MENU = "MENU";
inline constexpr std::string_view MODE_GAME = "GAME";

/// The values of the round (one set per engine).
struct RoundValues {
    std::string mode;
    float tryb = 1;
    int score = 0;
    int hits = 0;
    int coins = 0;
    int coinsIncrease = 1;
    int coinsIndex = 0;
    engine::RoutineHandle bonusCoinsCoroutine;
    engine::Ref<engine::CanvasScaler> canvasScaler;
};

class Gm : public engine::Component {
    VANTLE_COMPONENT(Gm)
  public:
    static constexpr int pointsFor3_5 = 20;
    static constexpr int COINS_FOR_SPEEDY_MOVEMENT = 9;

    static RoundValues& Round();
    static std::string& mode() { return Round().mode; }
    static float& tryb() { return Round().tryb; }
    static int& hits() { return Round().hits; }
    static int& coins() { return Round().coins; }
    static int& coinsIncrease() { return Round().coinsIncrease; }
    static int& coinsIndex() { return Round().coinsIndex; }
    static bool InMenu() { return mode() == MODE_MENU; }
    static bool InGame() { return mode() == MODE_GAME; }

    static int Score() { return Round().score; }
    /// Publishes "ScoreUpdate" with the new value first, then stores it.
    static void SetScore(int value);

    /// Lights segments "Status.0" .. "Status.{activeId-1}" of "ComboProgress" and shows
    /// the bonus text for 2 s when bonusCoins > 0.
    static void UpdateCoinsComboBar(int activeId, int bonusCoins);
    /// Match factor of the gameplay canvas: 1 on tablets, 0 on phones.
    static void UpdateLevelSelectPosition();

    /// Plays the ambient bell (the audio on "gm"), when the scene gives one.
    void playBell();

    // Scene-set fields.
    engine::Ref<engine::SpriteRenderer> frontground;
    int frontgroundDisappearingTime = 1;  // seconds (the fade's duration argument)
    engine::Ref<engine::CanvasScaler> legacyCanvasScaler;

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Gameplay
