/*
 * Scales a strip number by its horizontal distance from the pointer and keeps its lock display
 * current. Before the first frame it measures the strip, its own full scale and its text, and
 * picks up its children. Each menu frame then sets the scale from those measurements and, while
 * the padlock is active, checks the lock with TrybControl.
 */
#include "gameplay/ModeNumber.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/Gm.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TrybControl.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

float ModeNumber::ScaleAt(float x, float middle, float fullTransparent, float basic) {
    const float f =
        ZUM::Utils::UsefulMethods::valueAsFactor(std::fabs(x - middle), 0, fullTransparent * 1.5f);
    return basic * (1 - f);
}

void ModeNumber::OnBeforeFirstFrame() {
    // Both positions are read once, so later movement of the strip does not shift them. Without
    // the strip or the child, the defaults 0 and 1 stay.
    if (engine::GameObject* strip = GetScene().Find(SceneNames::MODE_STRIP)) {
        if (strip->ChildCount() > 0) middlePointerX = strip->Child(0)->Position().x;
        if (strip->ChildCount() > 3) fullTransparentPositionX = strip->Child(3)->Position().x;
    }
    // Must be read before OnFrame first writes the scale, or a shrunken size would become the
    // base.
    basicScale = Object().LocalScale().x;
    if (auto* text = Object().GetComponent<engine::text::TextRenderer>()) {
        // std::stoi throws on text without a leading number or out of range; such a label counts
        // as mode 1.
        try {
            number = std::stoi(text->Text());
        } catch (const std::exception&) {
            number = 1;
        }
    }
    if (Object().ChildCount() > 0) {
        padlock_ = engine::Ref<engine::GameObject>(Object().Child(0));
        if (auto* sprite = padlock_->GetComponent<engine::SpriteRenderer>())
            basicPadlockAlpha = sprite->GetColor().a;
    }
    if (Object().ChildCount() > 1)
        pointsToUnlockText_ = engine::Ref<engine::GameObject>(Object().Child(1));
}

void ModeNumber::OnFrame() {
    if (!Gm::InMenu()) return;
    const float s =
        ScaleAt(Object().Position().x, middlePointerX, fullTransparentPositionX, basicScale);
    engine::Vec3 scale = Object().LocalScale();
    Object().SetLocalScale({s, s, scale.z});
    engine::GameObject* padlock = padlock_.Get();
    if (!padlock || !padlock->ActiveSelf()) return;
    if (!TrybControl::IsLocked(static_cast<float>(number))) {
        padlock->SetActive(false);
        if (engine::GameObject* text = pointsToUnlockText_.Get()) text->SetActive(false);
        return;
    }
    engine::GameObject* text = pointsToUnlockText_.Get();
    const auto& stones = TrybControl::mileStones();
    // The number comes from the label's text and indexes the milestones directly, so it is bounded
    // here first.
    if (!text || number < 0 || number >= static_cast<int>(stones.size())) return;
    if (auto* label = text->GetComponent<engine::text::TextRenderer>()) {
        std::string progress =
            std::to_string(TrybControl::sumOfScore()) + "/" + std::to_string(stones[number]);
        if (label->Text() != progress) label->SetText(std::move(progress));
    }
}

}  // namespace Gameplay
