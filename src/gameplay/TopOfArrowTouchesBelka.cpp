/*
 * Turns tip contacts into either a lost round or a burst arrow. A beam contact just sets
 * pendingDeath_; ResolvePendingDeath, run from both the physics and the frame hook, checks again
 * that the round and the arrow are still live before it stores the score and changes the state.
 * isDead is also set by szczalka_scr::ReportHit, so whichever side sets it first shuts the other
 * out.
 */
#include "gameplay/TopOfArrowTouchesBelka.h"

#include "engine/core/Assert.h"
#include "engine/core/Contact.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "gameplay/GameplaySounds.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"
#include "gameplay/MainManager.h"
#include "gameplay/SceneNames.h"

namespace Gameplay {

void TopOfArrowTouchesBelka::OnBeforeFirstFrame() {
    gm_ = engine::Ref<engine::GameObject>(GetScene().Find(SceneNames::GM));
}

// Arrows are switched off and on again between flights, so a loss still pending from the last one
// must not carry over. isDead is reset by szczalka_scr::OnActivated, not here.
void TopOfArrowTouchesBelka::OnActivated() {
    pendingDeath_ = false;
}

void TopOfArrowTouchesBelka::OnContactBegin(const engine::Contact& contact) {
    if (isDead || !contact.otherObject) return;
    engine::GameObject* arrow = Object().Parent();
    engine::GameObject& other = *contact.otherObject;
    if (other.CompareTag(SceneNames::BEAM) && contact.enabled && Gm::InGame() && arrow &&
        arrow->ActiveInHierarchy())
        pendingDeath_ = true;
    if ((other.Name() == SceneNames::ARROW_COPY || other.Name() == SceneNames::TIP) &&
        contact.enabled && arrow) {
        engine::log::Debug("Boom");
        // Sent by name, so the same watcher works under a szczalka_scr and under a
        // TutorialSzczalka.
        arrow->SendMessage("boom");
    }
}

void TopOfArrowTouchesBelka::OnPhysicsStep() {
    ResolvePendingDeath();
}

void TopOfArrowTouchesBelka::OnFrame() {
    ResolvePendingDeath();
}

void TopOfArrowTouchesBelka::ResolvePendingDeath() {
    if (!pendingDeath_) return;
    // A pause tapped in the frame of the contact (UI events run between the physics steps
    // and the frame hooks) holds the loss until the round resumes; a round left for the menu
    // drops it with "GAME".
    auto* main = ZUM::Managers::MainManager::Instance();
    if (main && main->state == ZUM::Managers::GameState::Pause) return;
    // Cleared before the checks below: a loss that fails them is dropped, not tried again at the
    // next hook.
    pendingDeath_ = false;
    engine::GameObject* arrow = Object().Parent();
    if (isDead || !Gm::InGame() || !arrow || !arrow->ActiveInHierarchy()) return;
    isDead = true;
    GameplaySounds::Play(ZUM::Sounds::AudioClipNames::guiDeath);
    if (!gm_) gm_ = engine::Ref<engine::GameObject>(GetScene().Find(SceneNames::GM));
    Highscores* scores = gm_ ? gm_->GetComponent<Highscores>() : nullptr;
    // Without a Highscores just the saving is skipped; the state still becomes YouLose.
    if (VANTLE_CHECK(scores,
                     "TopOfArrowTouchesBelka: the round is lost but \"gm\" has no "
                     "Highscores: the score is not recorded"))
        scores->saveHighscore(Gm::Score(), static_cast<int>(Gm::tryb()));
    if (main) main->ChangeState(ZUM::Managers::GameState::YouLose);
}

}  // namespace Gameplay
