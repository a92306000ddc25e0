/*
 * Ties a group of world objects to the stages of a popup: they are switched on before it enters,
 * some burst after it has entered, and all are hidden once it has left.
 */
#include "gameplay/TutorialIllustration.h"

#include "gameplay/TutorialSzczalka.h"

namespace Gameplay {

void TutorialIllustration::RemapReferences(engine::ReferenceRemapper& map) {
    Gui::GuiElement::RemapReferences(map);
    map.Remap(illustration);
    for (auto& arrow : burstOnOpen) map.Remap(arrow);
}

void TutorialIllustration::BeforeEnter() {
    if (engine::GameObject* o = illustration.Get()) o->SetActive(true);
}

void TutorialIllustration::AfterEnter() {
    // The delayed routine works on its own copy of the list. Each reference is resolved when the
    // delay is over, so an arrow that is gone by then is skipped.
    std::vector<engine::Ref<engine::GameObject>> arrows = burstOnOpen;
    StartDelayedCoroutine(
        [arrows] {
            for (const auto& arrow : arrows)
                if (engine::GameObject* o = arrow.Get()) o->SendMessage("boom");
        },
        burstDelay, true);
}

void TutorialIllustration::AfterLeave() {
    engine::GameObject* o = illustration.Get();
    if (!o) return;
    // What the illustration's arrows left in the world goes with it: the round starts clean.
    if (auto* tutorial = o->GetComponent<Tutorial>()) tutorial->ClearLeftovers();
    o->SetActive(false);
}

}  // namespace Gameplay
