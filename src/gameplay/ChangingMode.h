// ChangingMode: the menu's strip of mode numbers ("modesNumbers", children 1
// to 5 left to right at equal spacing). A cursor entering its trigger starts a
// drag that moves the strip one to one with touch 0; once the cursor is gone
// the strip eases into the slot that holds its x (10 % of the distance a
// frame) and `tryb` is the mode under the pointer. Works only in "MENU".
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"

namespace Gameplay {

class ChangingMode : public engine::Component {
    VANTLE_COMPONENT(ChangingMode)
  public:
    static constexpr int modesAmount = 5;
    float movingSpeed = 0.1f;  // fraction of the remaining distance per frame
    bool movingEnabled = false;
    bool mouse = false;
    engine::Vec3 fingerPos{};
    engine::Ref<engine::GameObject> kursor;
    float startPosX = 0;
    float interval = 1;
    engine::Ref<engine::GameObject> modeText;
    float prevMode = 1;

    /// The mode whose slot holds strip position `x`.
    static int ModeForPosition(float x, float startPosX, float interval);
    /// x of mode `mode`'s slot.
    static float SlotX(int mode, float startPosX, float interval);

    void CheckForModeChange(bool modifyTransform);
    void changeMode(float newModeVal);

    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnBeforeFirstFrame() override;
    void OnTriggerBegin(const engine::Contact& contact) override;
    void OnFrame() override;

  private:
    bool PointerPosition(engine::Vec2& out) const;
};

}  // namespace Gameplay
