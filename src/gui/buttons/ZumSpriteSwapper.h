// ZumSpriteSwapper: changes a button's image sprite per state and per button
// type (sprites[currentIdx] is the row of the current type).
//
// The image is that of spriteContainer (or of this object), found when the
// swapper is created; the normal sprite is shown then. A state without a
// sprite shows the normal one. SwitchType shows the recorded state with the
// new row at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "gui/buttons/ZumButtonEffects.h"

namespace Gui {

/// One button type's sprites per state (none: the normal sprite).
struct ButtonSpriteStates {
    std::shared_ptr<const engine::Sprite> normalState;
    std::shared_ptr<const engine::Sprite> pressedState;
    std::shared_ptr<const engine::Sprite> selectedState;
    std::shared_ptr<const engine::Sprite> lockedState;
};

enum class SpriteSwapperState : std::int32_t { Normal = 0, Pressed = 1, Selected = 2, Locked = 3 };

class ZumSpriteSwapper : public engine::Component, public IZumGuiSwapper {
    VANTLE_COMPONENT(ZumSpriteSwapper)
  public:
    std::vector<ButtonSpriteStates> sprites;
    engine::Ref<engine::UiImage> image;
    std::int32_t currentIdx = 0;
    engine::Ref<engine::GameObject> spriteContainer;
    SpriteSwapperState state = SpriteSwapperState::Normal;

    void ApplyNormalState() override { Show(SpriteSwapperState::Normal); }
    void ApplyPressedState() override { Show(SpriteSwapperState::Pressed); }
    void ApplySelectedState() override { Show(SpriteSwapperState::Selected); }
    void ApplyLockedState() override { Show(SpriteSwapperState::Locked); }
    void SwitchType(std::int32_t newType) override;

    void OnCreated() override;
    void RemapReferences(engine::ReferenceRemapper& map) override;

  private:
    void Show(SpriteSwapperState newState);
};

}  // namespace Gui
