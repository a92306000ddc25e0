/*
 * Fills the menu's background with arrows drawn from a fixed pool and fades the menu's captions in
 * and out around each round. OnBeforeFirstFrame builds the pool of inactive copies. OnFrame then
 * polls the game state: in the menu it restyles the arrows when the mode changes and runs
 * StartMenu once, and in a game it runs StartGame once to fade everything out. startItAgain, which
 * arrives as a message, clears those one-time flags so that the cycle can repeat. The fade handles
 * are kept so that a later phase can stop fades still running from an earlier one.
 */
#include "gameplay/MenuSpawner.h"

#include "engine/core/Colored.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "gameplay/BelkaColor.h"
#include "gameplay/ChangingMode.h"
#include "gameplay/Gm.h"
#include "gameplay/MainManager.h"
#include "gameplay/PerEngine.h"
#include "gameplay/PlayModes.h"
#include "gameplay/Round.h"
#include "gameplay/SceneNames.h"
#include "gameplay/szczalka_scr.h"
#include "utils/UsefulMethods.h"

namespace Gameplay {

namespace UM = ZUM::Utils::UsefulMethods;

namespace {
// Kept per engine so the flag can be reached through the static startedMenu(). StartMenu sets it
// and startItAgain clears it.
struct MenuFlags {
    bool startedMenu = false;
};

// Duration arguments of the fades (alpha fades always take UM::ALPHA_FADE_SECONDS).
constexpr float CAPTION_FADE_ARGUMENT = 2;
constexpr float PROGRESS_FADE_ARGUMENT = 3;
constexpr float START_ARROW_FADE_MIN = 2, START_ARROW_FADE_MAX = 4;
constexpr float LEAVING_FADE_MIN = 1, LEAVING_FADE_MAX = 4;

/// The renderer that carries the object's tint: its sprite, else its text.
engine::Component* TintOf(engine::GameObject* o) {
    // A missing object gives null, and so does one with neither renderer, so callers can pass the
    // result of a failed lookup straight in.
    if (!o) return nullptr;
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) return sprite;
    return o->GetComponent<engine::text::TextRenderer>();
}

/// An alpha fade hosted on the object's own renderer; an empty handle for an inactive object.
engine::RoutineHandle FadeAlpha(engine::GameObject* o, engine::Color to, float argument) {
    engine::Component* tint = TintOf(o);
    if (!tint || !tint->IsActiveAndEnabled()) return {};
    return tint->StartRoutine(UM::ChangeAlphaGradually(*tint, to, argument));
}

// Does nothing for a missing object or one without a tint, because dynamic_cast of a null pointer
// is null too.
void SetAlpha(engine::GameObject* o, float alpha) {
    if (auto* tint = dynamic_cast<engine::Colored*>(TintOf(o)))
        tint->SetColor(UM::GetColorWithDifferentAlpha(tint->GetColor(), alpha));
}

// Works depth first through the whole subtree, so nested objects such as a padlock or a progress
// text are covered along with their parent.
void SetAlphaBelow(engine::GameObject& o, float alpha) {
    SetAlpha(&o, alpha);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) SetAlphaBelow(*o.Child(i), alpha);
}

engine::SpriteRenderer* SpriteOf(engine::GameObject& arrow) {
    return arrow.GetComponent<engine::SpriteRenderer>();
}
}  // namespace

bool& MenuSpawner::startedMenu() {
    return PerEngine<MenuFlags>().startedMenu;
}

// Maps the scale factor onto a brightness running from 1 at factor 0 down to maxGrey at factor 1.
// With maxGrey 0.4, a factor of 0.5 gives 1 - 0.5 * 0.6 = 0.7.
float MenuSpawner::GreyLevel(float skala, float from, float to, float maxGrey) {
    return 1.0f - UM::valueAsFactor(skala, from, to) * (1.0f - maxGrey);
}

void MenuSpawner::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(szczalka_pod);
    map.Remap(holdIt);
    map.Remap(objectsContainer);
    map.Remap(modesNumbers);
    map.Remap(modeText);
    map.Remap(pointer);
    map.Remap(highscore);
    for (auto& arrow : menuSzczalki) map.Remap(arrow);
}

// Returning true tells the sender that the message was handled; any name other than startItAgain
// is left to others.
bool MenuSpawner::OnMessage(std::string_view method) {
    if (method != "startItAgain") return false;
    startItAgain();
    return true;
}

void MenuSpawner::OnBeforeFirstFrame() {
    // A negative count is raised to 0 before the cast, since converting it straight to size_t
    // would wrap round to a huge size.
    const auto arrows = static_cast<std::size_t>(std::max(amountOfArrows, 0));
    appearSzczalkiCoroutine.assign(static_cast<std::size_t>(std::max(startArrowsAmount, 0)), {});
    slowlyFadingCoroutines.assign(arrows, {});
    skalaZero = (skalaFrom + skalaTo) / 2;
    engine::Scene& scene = GetScene();
    // These lookups replace whatever references the fields held before, and they must come before
    // PrepareMenuAccordingToGamestate, which hides the objects through them.
    modesNumbers = engine::Ref<engine::GameObject>(scene.Find(SceneNames::MODE_STRIP));
    modeText = engine::Ref<engine::GameObject>(scene.Find("modeText"));
    pointer = engine::Ref<engine::GameObject>(scene.Find("pointer"));
    highscore = engine::Ref<engine::GameObject>(scene.Find("highscore"));

    PrepareMenuAccordingToGamestate();

    // The sample is taken from the strip's second entry, whose first child is the padlock. On a
    // first run its alpha is already 0 by now, which does no harm to StartGame, as that replaces
    // the alpha anyway.
    if (engine::GameObject* strip = modesNumbers.Get(); strip && strip->ChildCount() > 1)
        if (engine::GameObject* number = strip->Child(1); number->ChildCount() > 0)
            if (auto* lock = dynamic_cast<engine::Colored*>(TintOf(number->Child(0))))
                padlockColor = lock->GetColor();

    menuSzczalki.clear();
    // The copies are made under an inactive container, so they are never launched (nor
    // draw on the game's random numbers) before the menu first activates one.
    engine::GameObject* container = objectsContainer.Get();
    // The container's own active flag is remembered, so a container that was inactive to begin
    // with stays inactive after the copies are made.
    const bool containerActive = container && container->ActiveSelf();
    if (containerActive) container->SetActive(false);
    if (engine::GameObject* original = szczalka_pod.Get())
        for (std::size_t i = 0; i < arrows; ++i) {
            engine::GameObject& arrow =
                scene.Instantiate(*original, container, engine::Vec3{0, 0, 0}, 0);
            // Each copy loses its third child, if it has one. The copy is then switched off, and
            // being inactive is what marks a pool entry as free for SpawnRoutine.
            if (arrow.ChildCount() > 2) scene.Destroy(*arrow.Child(2));
            arrow.SetActive(false);
            menuSzczalki.emplace_back(&arrow);
        }
    if (containerActive) container->SetActive(true);
    // Opens the gate for OnFrame and startItAgain, both of which return at once while the pool and
    // the references are not ready.
    scriptIsStarted = true;
}

// On later runs the captions keep the alpha the scene gave them; only a first run hides them here.
void MenuSpawner::PrepareMenuAccordingToGamestate() {
    const bool first = ZUM::Managers::MainManager::IsFirstGameExecution();
    engine::log::Debug("$PrepareMenuAccordingToGamestate, firstTimeExec? {0}",
                       first ? "True" : "False");
    if (!first) return;
    // The hint too: it would show through the privacy policy and the tutorial (the menu's
    // start fades it in).
    SetAlpha(holdIt.Get(), 0);
    SetAlpha(pointer.Get(), 0);
    SetAlpha(highscore.Get(), 0);
    SetAlpha(modeText.Get(), 0);
    if (engine::GameObject* strip = modesNumbers.Get())
        for (std::size_t i = 0; i < strip->ChildCount(); ++i) SetAlphaBelow(*strip->Child(i), 0);
}

void MenuSpawner::OnFrame() {
    if (!scriptIsStarted) return;
    if (Gm::InMenu()) {
        // The styling is checked on every menu frame, while StartMenu runs only on the first one
        // after startedMenu() was cleared.
        StyleForMode();
        if (!startedMenu()) StartMenu();
    } else if (Gm::InGame() && !startedGame) {
        // The latch keeps StartGame from running on each frame of the round; startItAgain releases
        // it.
        startedGame = true;
        StartGame();
    }
}

// Each of the three special modes has a flag recording that its style is applied. Comparing the
// flag with the current mode makes the work run only on the frame a mode is entered or left, not
// on each frame spent in it.
void MenuSpawner::StyleForMode() {
    const float tryb = Gm::tryb();
    engine::Random& rng = GetEngine().Rng();
    // Visits the pool entries that still exist and carry the arrow script, passing on their index
    // as well because FadeToBlack finds its handle by it. With activeOnly set, free entries are
    // skipped.
    auto each = [this](auto&& f, bool activeOnly) {
        for (std::size_t i = 0; i < menuSzczalki.size(); ++i)
            if (engine::GameObject* arrow = menuSzczalki[i].Get())
                if (!activeOnly || arrow->ActiveSelf())
                    if (auto* script = arrow->GetComponent<szczalka_scr>()) f(i, *arrow, *script);
    };
    if (tryb == PlayMode::TUMBLING && !has2ModeStarted) {
        has2ModeStarted = true;
        each([&](std::size_t, engine::GameObject&,
                 szczalka_scr& s) { s.changeRotationSmoothly(rng.Range(0.0f, 360.0f)); },
             true);
    } else if (tryb != PlayMode::TUMBLING && has2ModeStarted) {
        has2ModeStarted = false;
        each([](std::size_t, engine::GameObject&, szczalka_scr& s) { s.straightIt(); }, true);
    }
    if (tryb == PlayMode::DARK && !menuSzczalkiFading) {
        menuSzczalkiFading = true;
        each([this](std::size_t i, engine::GameObject&, szczalka_scr&) { FadeToBlack(i); }, true);
    } else if (tryb != PlayMode::DARK && menuSzczalkiFading) {
        menuSzczalkiFading = false;  // running fades finish; activation recolours
    }
    if (tryb == PlayMode::SPINNING && !menuSzczalkiRotating) {
        menuSzczalkiRotating = true;
        each([this](std::size_t, engine::GameObject& a, szczalka_scr&) { Spin(a); }, true);
    } else if (tryb != PlayMode::SPINNING && menuSzczalkiRotating) {
        menuSzczalkiRotating = false;
        // Leaving this mode visits inactive arrows too, so that a free one does not carry its old
        // angular velocity into its next appearance. Only the active ones are then straightened.
        each(
            [](std::size_t, engine::GameObject& a, szczalka_scr& s) {
                if (auto* body = a.GetComponent<engine::Rigidbody2D>()) body->SetAngularVelocity(0);
                if (a.ActiveSelf()) s.straightIt();
            },
            false);
    }
}

void MenuSpawner::FadeToBlack(std::size_t index) {
    if (index >= menuSzczalki.size()) return;
    engine::GameObject* arrow = menuSzczalki[index].Get();
    engine::SpriteRenderer* sprite = arrow ? SpriteOf(*arrow) : nullptr;
    if (!sprite || !sprite->IsActiveAndEnabled()) return;
    // The arrow's previous darkening is stopped first, so that two routines never write the same
    // sprite's colour. The handle list has one slot per pool entry, so the index check above
    // covers it as well.
    StopRoutine(slowlyFadingCoroutines[index]);
    slowlyFadingCoroutines[index] = sprite->StartRoutine(
        UM::ChangeColorGradually(*sprite, UM::blackSolid, disappearingTimeIn3Tryb));
}

void MenuSpawner::Spin(engine::GameObject& arrow) {
    auto* body = arrow.GetComponent<engine::Rigidbody2D>();
    auto* shape = arrow.GetComponent<engine::Collider>();
    if (body && shape) {
        // A trigger-only body has no inertia to spin with: borrow the solid shape's.
        shape->SetTrigger(false);
        // The inertia has to be read while the collider is solid and written back once it is a
        // trigger again. The message below is sent last, so its receiver finds the inertia in
        // place.
        const float inertia = body->Inertia();
        shape->SetTrigger(true);
        body->SetInertia(inertia);
    }
    arrow.SendMessage("NadajObrot");
}

// Prepares every arrow in the pool but shows only the first few at once, leaving the others to
// SpawnRoutine. The flag is set first, so OnFrame does not call this again until startItAgain
// clears it.
void MenuSpawner::StartMenu() {
    startedMenu() = true;
    engine::Engine& e = GetEngine();
    engine::Random& rng = e.Rng();
    const engine::Screen& screen = e.Service<engine::Screen>();
    engine::Camera* camera = engine::Camera::Main(GetScene());
    for (std::size_t i = 0; i < menuSzczalki.size(); ++i) {
        engine::GameObject* arrow = menuSzczalki[i].Get();
        if (!arrow) continue;
        if (auto* shape = arrow->GetComponent<engine::Collider>()) shape->SetTrigger(true);
        if (engine::GameObject* tip = arrow->FindChild(SceneNames::TIP)) {
            if (auto* tipShape = tip->GetComponent<engine::Collider>()) tipShape->SetEnabled(false);
            // Its red warning overlay would stay lit while the arrow itself fades.
            if (auto* overlay = tip->GetComponent<engine::SpriteRenderer>())
                overlay->SetEnabled(false);
        }
        engine::SpriteRenderer* sprite = SpriteOf(*arrow);
        // White with alpha 0 makes the arrow invisible at the moment it is activated, so that the
        // fade below starts from nothing.
        if (sprite) sprite->SetColor({1, 1, 1, 0});
        auto* script = arrow->GetComponent<szczalka_scr>();
        if (script) {
            // The menu flag and the scale are set while the arrow is still inactive, so anything
            // that runs on its activation already sees them.
            script->isMenu = true;
            script->skala = rng.Range(skalaFrom, skalaTo);
        }
        // The number of start slots limits how many arrows appear right away. With 3 slots and 10
        // arrows, indices 0 to 2 go on to be shown, while 3 to 9 are prepared and stay inactive
        // for the spawner.
        if (i >= appearSzczalkiCoroutine.size() || !script) continue;
        const float g = GreyLevel(script->skala, skalaFrom, skalaTo, maxGreyColor);
        // Activation must come before FadeAlpha, which starts nothing and returns an empty handle
        // when the renderer is inactive.
        arrow->SetActive(true);
        appearSzczalkiCoroutine[i] =
            FadeAlpha(arrow, {g, g, g, 1}, rng.Range(START_ARROW_FADE_MIN, START_ARROW_FADE_MAX));
        // Picks a random point in screen pixels and converts it to world space. The depth is set
        // back to 0 afterwards, because the conversion can leave the camera's depth in z.
        engine::Vec3 at{rng.Range(0.0f, static_cast<float>(screen.width)),
                        rng.Range(0.0f, static_cast<float>(screen.height)), 0};
        if (camera) at = camera->ScreenToWorldPoint(at);
        at.z = 0;
        arrow->SetPosition(at);
    }
    // Stopping the previous loop keeps a single spawner running when the menu is started again
    // before the old one has noticed that the menu was left.
    StopRoutine(spawnRoutine_);
    spawnRoutine_ = StartRoutine(SpawnRoutine());
}

// Wakes every waitForSpawn seconds and brings back at most one free arrow, so no new objects are
// created while the menu is open. When every arrow is active, that turn passes without a spawn.
engine::Routine MenuSpawner::SpawnRoutine() {
    while (true) {
        co_await engine::WaitSeconds{waitForSpawn};
        // Checked after the wait, since the game may have left the menu in the meantime. The loop
        // then ends for good, and StartMenu begins a new one on the next visit.
        if (!Gm::InMenu()) co_return;
        for (std::size_t i = 0; i < menuSzczalki.size(); ++i) {
            engine::GameObject* arrow = menuSzczalki[i].Get();
            if (!arrow || arrow->ActiveSelf()) continue;
            auto* script = arrow->GetComponent<szczalka_scr>();
            if (!script) break;
            script->skala = GetEngine().Rng().Range(skalaFrom, skalaTo);
            const float g = GreyLevel(script->skala, skalaFrom, skalaTo, maxGreyColor);
            // Spawned arrows are opaque from the start, unlike the first ones, which fade in.
            if (engine::SpriteRenderer* sprite = SpriteOf(*arrow)) sprite->SetColor({g, g, g, 1});
            arrow->SetActive(true);
            // StyleForMode acts only when the mode changes, so an arrow activated in the middle of
            // a mode has to be given its darkening or spin here.
            if (Gm::tryb() == PlayMode::DARK) FadeToBlack(i);
            if (Gm::tryb() == PlayMode::SPINNING) Spin(*arrow);
            break;
        }
    }
}

void MenuSpawner::StartGame() {
    engine::Random& rng = GetEngine().Rng();
    // A fade-in still running would keep raising the alpha against the fade-out started below, so
    // the old routines are stopped first.
    for (auto& handle : appearSzczalkiCoroutine) StopRoutine(handle);
    // A mode-3 darkening still under way writes its own alpha each frame and would keep the
    // arrows drawn through the round.
    for (auto& handle : slowlyFadingCoroutines) StopRoutine(handle);
    for (auto& ref : menuSzczalki)
        if (engine::GameObject* arrow = ref.Get(); arrow && arrow->ActiveSelf())
            FadeAlpha(arrow, UM::whiteTransparent, rng.Range(LEAVING_FADE_MIN, LEAVING_FADE_MAX));
    for (auto& handle : appearOtherCoroutine) StopRoutine(handle);
    FadeAlpha(pointer.Get(), UM::whiteTransparent, CAPTION_FADE_ARGUMENT);
    FadeAlpha(modeText.Get(), UM::whiteTransparent, CAPTION_FADE_ARGUMENT);
    if (engine::GameObject* strip = modesNumbers.Get()) {
        // Takes the smaller of the two counts, so a strip with fewer entries than there are modes
        // is not read past its end.
        const std::size_t modes =
            std::min<std::size_t>(ChangingMode::modesAmount, strip->ChildCount());
        for (std::size_t i = 0; i < modes; ++i) {
            engine::GameObject* number = strip->Child(i);
            FadeAlpha(number, UM::whiteTransparent, CAPTION_FADE_ARGUMENT);
            // The first entry fades on its own; only the later ones have their padlock and
            // progress children faded as well.
            if (i == 0) continue;
            if (number->ChildCount() > 0)
                FadeAlpha(number->Child(0), UM::GetColorWithDifferentAlpha(padlockColor, 0),
                          CAPTION_FADE_ARGUMENT);
            if (number->ChildCount() > 1)
                FadeAlpha(number->Child(1), UM::whiteTransparent, PROGRESS_FADE_ARGUMENT);
        }
        // With its collider and ChangingMode switched off, the faded strip cannot change the mode
        // during a round. startItAgain turns both back on.
        if (auto* shape = strip->GetComponent<engine::Collider>()) shape->SetEnabled(false);
        if (auto* changer = strip->GetComponent<ChangingMode>()) changer->SetEnabled(false);
    }
    FadeAlpha(highscore.Get(), UM::whiteTransparent, CAPTION_FADE_ARGUMENT);
}

// Puts the menu back after a round. The round is reset first and the flags are cleared next, so
// the next OnFrame that finds the game in the menu runs StartMenu again. Before the first set-up
// has finished, the call is ignored.
void MenuSpawner::startItAgain() {
    if (!scriptIsStarted) return;
    Round::Reset();

    BelkaColor::startedChanging() = false;
    startedMenu() = false;
    startedGame = false;

    appearOtherCoroutine.clear();
    // Each handle is stored, even an empty one for a missing or inactive object, so that StartGame
    // can stop the fades that are still running if a round begins early.
    auto fadeIn = [this](engine::GameObject* o, float argument) {
        appearOtherCoroutine.push_back(FadeAlpha(o, UM::whiteSolid, argument));
    };
    if (engine::GameObject* strip = modesNumbers.Get()) {
        const std::size_t modes =
            std::min<std::size_t>(ChangingMode::modesAmount, strip->ChildCount());
        for (std::size_t i = 0; i < modes; ++i) fadeIn(strip->Child(i), CAPTION_FADE_ARGUMENT);
        // Starts at 1 to match StartGame, which leaves the first entry's children alone.
        for (std::size_t i = 1; i < modes; ++i) {
            engine::GameObject* number = strip->Child(i);
            if (number->ChildCount() > 0) fadeIn(number->Child(0), CAPTION_FADE_ARGUMENT);
            if (number->ChildCount() > 1) fadeIn(number->Child(1), PROGRESS_FADE_ARGUMENT);
        }
    }
    fadeIn(pointer.Get(), CAPTION_FADE_ARGUMENT);
    fadeIn(modeText.Get(), CAPTION_FADE_ARGUMENT);
    fadeIn(highscore.Get(), CAPTION_FADE_ARGUMENT);

    if (engine::GameObject* strip = modesNumbers.Get()) {
        if (auto* shape = strip->GetComponent<engine::Collider>()) shape->SetEnabled(true);
        if (auto* changer = strip->GetComponent<ChangingMode>()) changer->SetEnabled(true);
    }
    // The hint restarts itself on this message, if it is there at all; it is not among the
    // captions faded in above.
    if (engine::GameObject* hint = holdIt.Get()) hint->SendMessage("reload");
    Object().SendMessage("startSpawning");
}

}  // namespace Gameplay
