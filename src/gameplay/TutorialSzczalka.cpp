/*
 * Poses and bursts the tutorial's demonstration arrows and removes what they drop. Labels, bursts
 * and stains are recorded in leftovers on the Tutorial found among the arrow's parents, because
 * hiding or destroying the arrow does not take them along. ClearLeftovers then destroys whatever
 * is still there.
 */
#include "gameplay/TutorialSzczalka.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/ArrowBurst.h"
#include "gameplay/CoinLabel.h"

namespace Gameplay {

void TutorialSzczalka::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(pizdPod);
    map.Remap(sladPod);
    map.Remap(xd);
    map.Remap(plusjeden);
}

bool TutorialSzczalka::OnMessage(std::string_view method) {
    if (method != "boom") return false;
    boom();
    return true;
}

void TutorialSzczalka::OnBeforeFirstFrame() {
    plusjeden = engine::Ref<engine::GameObject>(CoinLabel::Take(Object()));
    // The turn is relative to the rotation set in the scene: an arrow placed at 90 ends at 0, one
    // placed at 0 ends at -90.
    Object().SetLocalRotation(Object().LocalRotation() - 90);
    if (auto* sprite = Object().GetComponent<engine::SpriteRenderer>())
        sprite->SetColor({0, 0, 0, 1});
    if (auto* body = Object().GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    Tutorial* tutorial = Object().GetComponentInParent<Tutorial>();
    // Listed before the explodeAtStart branch, so the label is still cleared later when this arrow
    // destroys itself below.
    if (engine::GameObject* label = plusjeden.Get(); label && tutorial)
        tutorial->leftovers.emplace_back(label);
    if (!explodeAtStart) return;
    if (engine::GameObject* label = plusjeden.Get()) CoinLabel::Show(*label, Object().Position());
    GetScene().Destroy(Object());
}

void TutorialSzczalka::boom() {
    // The arrow is switched off at the end of a burst, so a second boom stops here and adds no
    // further leftovers.
    if (!Object().ActiveInHierarchy()) return;
    engine::Random& rng = GetEngine().Rng();
    const float r = rng.Value();
    const float g = rng.Value();
    const float b = rng.Value();
    kolor = {r, g, b, 1};
    const ArrowBurst::Made made =
        ArrowBurst::Burst(Object(), pizdPod.Get(), sladPod.Get(), kolor, false);
    if (Tutorial* tutorial = Object().GetComponentInParent<Tutorial>()) {
        if (made.burst) tutorial->leftovers.emplace_back(made.burst);
        for (engine::GameObject* stain : made.stains) tutorial->leftovers.emplace_back(stain);
    }
    Object().SetActive(false);
}

}  // namespace Gameplay

namespace Gameplay {

void Tutorial::ClearLeftovers() {
    for (const auto& ref : leftovers) {
        engine::GameObject* o = ref.Get();
        // A leftover may have been removed already, or be marked as destroyed while its reference
        // still resolves; both cases are passed over.
        if (o && !o->IsDestroyed()) GetScene().Destroy(*o);
    }
    leftovers.clear();
}

}  // namespace Gameplay
