/*
 * Drags the mode strip with the pointer and turns its x into the selected mode. A trigger contact
 * stores the cursor and the pointer's position; the frame step then shifts the strip by the
 * pointer's movement. Once the cursor object is gone, the strip eases towards its slot, and every
 * mode choice passes through changeMode to Round.
 */
#include "gameplay/ChangingMode.h"

#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "gameplay/GameplaySounds.h"
#include "gameplay/Gm.h"
#include "gameplay/PrimaryPointer.h"
#include "gameplay/Round.h"
#include "gameplay/SceneNames.h"
#include "gameplay/gmk.h"

namespace Gameplay {

// Slots run leftwards from the start, each one spacing wide. With start 0 and spacing 2, mode 2
// sits at -2 and holds -3 to -1, so x = -2.5 gives 2. Anything further right is mode 1, and
// whatever no slot claims is the last mode.
int ChangingMode::ModeForPosition(float x, float start, float spacing) {
    if (x >= start - spacing / 2) return 1;
    for (int i = 2; i < modesAmount; ++i) {
        const float slot = SlotX(i, start, spacing);
        if (slot - spacing / 2 <= x && x <= slot + spacing / 2) return i;
    }
    return modesAmount;
}

float ChangingMode::SlotX(int mode, float start, float spacing) {
    return start - static_cast<float>(mode - 1) * spacing;
}

void ChangingMode::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(kursor);
    map.Remap(modeText);
}

void ChangingMode::OnBeforeFirstFrame() {
    startPosX = Object().LocalPosition().x;
    // With fewer than two children the spacing keeps its default of 1.
    if (Object().ChildCount() >= 2)
        interval = Object().Child(1)->LocalPosition().x - Object().Child(0)->LocalPosition().x;
    if (engine::GameObject* gm = GetScene().Find(SceneNames::GM))
        if (auto* touch = gm->GetComponent<gmk>()) mouse = touch->mouse;
}

bool ChangingMode::PointerPosition(engine::Vec2& out) const {
    return PrimaryPointer(GetEngine().Service<engine::Input>(), mouse, out);
}

void ChangingMode::OnTriggerBegin(const engine::Contact& contact) {
    if (!contact.otherObject || !contact.otherObject->CompareTag(SceneNames::CURSOR_TAG)) return;
    movingEnabled = true;
    engine::Vec2 pointer;
    if (PointerPosition(pointer)) fingerPos = {pointer.x, pointer.y, 0};
    kursor = engine::Ref<engine::GameObject>(contact.otherObject);
}

void ChangingMode::OnFrame() {
    if (!Gm::InMenu()) return;
    // The reference empties when the cursor is destroyed, which is how a drag ends.
    if (!kursor) {
        movingEnabled = false;
        CheckForModeChange(true);
    }
    if (!movingEnabled) return;
    engine::Camera* camera = engine::Camera::Main(GetScene());
    engine::Vec2 pointer;
    if (!camera || !PointerPosition(pointer)) return;
    // Both points are converted with the same camera, so their difference is the drag in world
    // units.
    const float before = camera->ScreenToWorldPoint({fingerPos.x, 0, 0}).x;
    const float now = camera->ScreenToWorldPoint({pointer.x, 0, 0}).x;
    engine::Vec3 p = Object().LocalPosition();
    p.x += now - before;
    Object().SetLocalPosition(p);
    fingerPos = {pointer.x, pointer.y, 0};
    // With touch, the mode is chosen only after release.
    if (mouse) CheckForModeChange(false);
}

void ChangingMode::CheckForModeChange(bool modifyTransform) {
    engine::Vec3 p = Object().LocalPosition();
    const int mode = ModeForPosition(p.x, startPosX, interval);
    if (modifyTransform) {
        const float target = SlotX(mode, startPosX, interval);
        // At 0.1, a distance of 1 becomes 0.9, then 0.81; the step counts frames, not time.
        p.x += (target - p.x) * movingSpeed;
        Object().SetLocalPosition(p);
    }
    changeMode(static_cast<float>(mode));
}

void ChangingMode::changeMode(float newModeVal) {
    // Read before SelectMode overwrites it: this runs on many frames, and the swipe should sound
    // only on a change.
    prevMode = Gm::tryb();
    Round::SelectMode(newModeVal);
    if (prevMode != newModeVal) GameplaySounds::Play(ZUM::Sounds::AudioClipNames::guiSwipeWorld);
}

}  // namespace Gameplay
