// ComboBar: the round's combo bar on the HUD ("ComboProgress": segments
// "Status.0" .. "Status.4" and the text "BonusCoins"). It draws what the round
// publishes with Gm::UpdateCoinsComboBar (the data event COMBO_EVENT), as the
// score label draws "ScoreUpdate": the round does not look the bar up.
//
// A draw hides every segment, then lights the first `activeId` (those above
// the last segment are skipped); with bonus coins it shows "+N" and the coin
// sprite for 2 s of scaled game time (a second bonus restarts the 2 s),
// otherwise it hides the text. Missing segments or text are skipped.
#pragma once

#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"
#include "services/ZumEventData.h"

namespace Gameplay {

/// The payload of COMBO_EVENT.
class ComboBarEvent : public ZUM::Managers::ZumEventData {
  public:
    ComboBarEvent(int activeSegments, int bonus) : activeId(activeSegments), bonusCoins(bonus) {}
    int activeId = 0;
    int bonusCoins = 0;
};

class ComboBar : public engine::Component {
    VANTLE_COMPONENT(ComboBar)
  public:
    static constexpr std::string_view COMBO_EVENT = "ComboBarUpdate";
    static constexpr float BONUS_LABEL_SECONDS = 2.0f;

    void Draw(int activeId, int bonusCoins);
    /// Subscribes to COMBO_EVENT (once). The scene calls it when it builds the bar: the
    /// HUD is inactive until the round's screen opens, and the bar is drawn before that.
    void Listen();

    void OnCreated() override;

  private:
    void OnComboEvent(const ZUM::Managers::ZumEventData* data);
    bool listening_ = false;
    engine::RoutineHandle hideBonus_;
};

}  // namespace Gameplay
