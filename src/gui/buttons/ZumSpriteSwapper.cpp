/*
 * Puts the sprite of the current type and state on an image and remembers the state, so that a
 * type change can redraw it at once.
 */
#include "gui/buttons/ZumSpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Gui {

void ZumSpriteSwapper::OnCreated() {
    engine::GameObject* container = spriteContainer.Get();
    image = (container ? *container : Object()).GetComponent<engine::UiImage>();
    ApplyNormalState();
}

void ZumSpriteSwapper::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(image);
    map.Remap(spriteContainer);
}

void ZumSpriteSwapper::SwitchType(std::int32_t newType) {
    currentIdx = newType;
    Show(state);
}

void ZumSpriteSwapper::Show(SpriteSwapperState newState) {
    // Recorded before the checks, so a state applied under a bad type is not lost: a later
    // SwitchType to a valid row shows it.
    state = newState;
    if (currentIdx < 0 || static_cast<std::size_t>(currentIdx) >= sprites.size()) {
        engine::log::Warning("ZumSpriteSwapper on \"{}\": type {} has no sprites ({} types)",
                             Object().Name(), currentIdx, sprites.size());
        return;
    }
    const ButtonSpriteStates& row = sprites[static_cast<std::size_t>(currentIdx)];
    // The normal sprite is the fallback for the other three, so a row without it is refused even
    // when the wanted state has its own sprite.
    if (!row.normalState) {
        engine::log::Warning("ZumSpriteSwapper - NormalState doesn't exists!");
        return;
    }
    std::shared_ptr<const engine::Sprite> sprite;
    switch (newState) {
        case SpriteSwapperState::Normal:
            sprite = row.normalState;
            break;
        case SpriteSwapperState::Pressed:
            sprite = row.pressedState;
            break;
        case SpriteSwapperState::Selected:
            sprite = row.selectedState;
            break;
        case SpriteSwapperState::Locked:
            sprite = row.lockedState;
            break;
    }
    if (engine::UiImage* target = image.Get()) target->SetSprite(sprite ? sprite : row.normalState);
}

}  // namespace Gui
