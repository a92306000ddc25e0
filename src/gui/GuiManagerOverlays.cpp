// GuiManager, second half: canvas scaling, the two layers, the blur overlay,
// the click blocker, the waiting overlay, remote pictures and pending dialogs.
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "gui/Dialog.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/WaitingOverlayBase.h"

namespace Gui {

namespace {

/// Class-wide settings, kept per engine so that every run (and every test) starts clean.
struct GuiManagerStatics {
    std::function<engine::Vec2()> canvasScaleReferenceResolution;
    std::function<float()> tabletDetectRatioFunc;
};

// Settings live as a service of the running engine, so the references handed out by the two
// accessors below belong to that engine. With no engine running the check fails.
GuiManagerStatics& Statics() {
    engine::Engine* e = engine::Engine::Current();
    VANTLE_CHECK(e != nullptr, "GuiManager: used with no engine running");
    return e->Service<GuiManagerStatics>();
}

}  // namespace

std::function<engine::Vec2()>& GuiManager::CanvasScaleReferenceResolution() {
    return Statics().canvasScaleReferenceResolution;
}

std::function<float()>& GuiManager::TabletDetectRatioFunc() {
    return Statics().tabletDetectRatioFunc;
}

// --- Canvas scaling --------------------------------------------------------------------------

float GuiManager::TabletCanvasScalerFactor() const {
    // The function is asked again on each call, so a changed answer reaches the scalers with the
    // next PrepareCanvasScalers.
    return tabletCanvasScalerFactorFunc ? tabletCanvasScalerFactorFunc()
                                        : TABLET_CANVAS_SCALER_FACTOR_DEFAULT;
}

float GuiManager::PhoneCanvasScalerFactor() const {
    return phoneCanvasScalerFactorFunc ? phoneCanvasScalerFactorFunc()
                                       : PHONE_CANVAS_SCALER_FACTOR_DEFAULT;
}

float GuiManager::TabletDetectRatio() {
    const auto& func = TabletDetectRatioFunc();
    return func ? func() : TABLET_DETECT_RATIO_DEFAULT;
}

bool GuiManager::IsTabletResolution() {
    engine::Engine* e = engine::Engine::Current();
    // Tested before the ratio is looked up, because TabletDetectRatio goes through Statics(),
    // whose check fails without an engine.
    if (!e) return false;
    const engine::Screen& screen = e->Service<engine::Screen>();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    // A screen with no size yet counts as a phone, which also keeps the division below away from
    // zero.
    if (w <= 0 || h <= 0) return false;
    // Long side over short side gives the same answer in portrait and landscape. With the default
    // threshold of 1.444, 2048x1536 gives 1.333 and is a tablet, while 1920x1080 gives 1.778 and
    // is not.
    const float ratio = w > h ? w / h : h / w;
    return ratio < TabletDetectRatio();
}

void GuiManager::PrepareCanvasScalers() {
    PrepareCanvasScalers(IsTabletResolution());
}

void GuiManager::PrepareCanvasScalers(bool isTabletScaling) {
    const float factor = isTabletScaling ? TabletCanvasScalerFactor() : PhoneCanvasScalerFactor();
    std::optional<engine::Vec2> reference;
    // Asked once before the loop so that all scalers get the same resolution. With no function
    // set, reference stays empty and each scaler keeps its own.
    if (const auto& resolution = CanvasScaleReferenceResolution()) reference = resolution();
    for (engine::CanvasScaler* scaler :
         Object().GetComponentsInChildren<engine::CanvasScaler>(false)) {
        scaler->SetMatchWidthOrHeight(factor);
        if (reference) scaler->SetReferenceResolution(*reference);
    }
    std::string line =
        fmt::format("GuiManager.PrepareCanvasScalers. ScaleFactor set to {0} ", factor);
    if (reference)
        line += fmt::format("ReferenceResolution ({0:.1f}, {1:.1f})", reference->x, reference->y);
    engine::log::Debug(line);
}

// --- Layers ----------------------------------------------------------------------------------

namespace {
// Uses one dummy rectangle per layer as a measuring point: the source dummy is put at the world
// position, its anchored position is copied to the target dummy, and the world position that gives
// there is the answer. Both dummies are left moved. The z value passes through, and without both
// dummies the position comes back unchanged.
engine::Vec3 ConvertBetween(engine::RectTransform* from, engine::RectTransform* to,
                            engine::Vec3 position) {
    if (!from || !to) return position;
    from->SetWorldPivot(position.xy());
    to->SetAnchoredPosition(from->AnchoredPosition());
    const engine::Vec2 world = to->WorldPivot();
    return {world.x, world.y, position.z};
}
}  // namespace

engine::Vec3 GuiManager::FirstLayerPosToSecond(engine::Vec3 position) {
    return ConvertBetween(firstLayerDummyObject_.Get(), secondLayerDummyObject_.Get(), position);
}

engine::Vec3 GuiManager::SecondLayerPosToFirst(engine::Vec3 position) {
    return ConvertBetween(secondLayerDummyObject_.Get(), firstLayerDummyObject_.Get(), position);
}

void GuiManager::SetFirstLayerCameraSize(float size) {
    if (engine::Camera* camera = GetElemByName<engine::Camera>("FirstLayerCamera"))
        camera->SetOrthographicSize(size);
}

// --- Blur overlay ----------------------------------------------------------------------------

void GuiManager::ActivateBluringOverlay(bool active, Dialog* context) {
    // The dialog about to open sets the blur itself.
    GuiElement* opening = ElemToOpen();
    if (dynamic_cast<Dialog*>(opening) && opening != context) return;
    if (active)
        TurnOnBluringOverlay(context);
    else
        TurnOffBluringOverlay(context);
}

void GuiManager::ActivateBluringOverlay(bool active, Popup* context) {
    GuiElement* opening = ElemToOpen();
    // While another popup is opening, a request from the one it replaces is dropped, so the
    // leaving popup cannot switch off the blur the new one is about to set.
    if (dynamic_cast<Popup*>(opening) && opening != context) return;
    if (active)
        TurnOnBluringOverlay(context);
    else
        TurnOffBluringOverlay(context);
}

// Has no check for an element being opened. The overload is picked by the pointer's static type,
// so a dialog or popup passed as a GuiElement pointer skips that check too.
void GuiManager::ActivateBluringOverlay(bool active, GuiElement* context) {
    if (active)
        TurnOnBluringOverlay(context);
    else
        TurnOffBluringOverlay(context);
}

// True only while the overlay is both visible and set to blur; the flag alone keeps its value
// after closing and proves nothing.
bool GuiManager::WaitingOverlayBlurs() const {
    const WaitingOverlayBase* overlay = waitingOverlay.Get();
    return overlay && overlay->IsVisible() && overlay->blurBackground;
}

// Dialog is tested first, so a dialog that is also a popup never has its blurBackground consulted.
// A null context fails every cast and ends in the last branch, which blurs.
void GuiManager::TurnOnBluringOverlay(GuiElement* context) {
    // A dialog always blurs (whatever its popup settings say), and so does any other element.
    if (dynamic_cast<Dialog*>(context)) {  // NOLINT(bugprone-branch-clone)
        ToggleBluringOverlay(true);
    } else if (auto* popup = dynamic_cast<Popup*>(context)) {
        // A popup that does not blur must still leave the blur on when there is a current dialog.
        ToggleBluringOverlay(popup->blurBackground || GetCurrentDialog() != nullptr);
    } else if (auto* overlay = dynamic_cast<WaitingOverlayBase*>(context)) {
        // Popups and dialogs go to the first layer, under the blur, before it is switched, so that
        // the waiting overlay's blur covers them as well. They move even when the overlay does not
        // blur.
        TurnBlurForWaitingOverlayOn();
        ToggleBluringOverlay(overlay->blurBackground);
    } else {
        ToggleBluringOverlay(true);
    }
}

// The blur is shared, so it goes off only when nothing else shown still needs it. Each branch asks
// about the other kinds: a dialog closing over a popup with blurBackground set, for example,
// leaves the blur on.
void GuiManager::TurnOffBluringOverlay(GuiElement* context) {
    const Dialog* dialog = GetCurrentDialog();
    const Popup* popup = GetCurrentPopup();
    if (dynamic_cast<Dialog*>(context)) {
        ToggleBluringOverlay(WaitingOverlayBlurs() || (popup && popup->blurBackground));
    } else if (dynamic_cast<Popup*>(context)) {
        // A newer blurring popup that entered while this one left keeps the blur.
        const bool newerPopupBlurs = popup && popup != context && popup->blurBackground;
        ToggleBluringOverlay(WaitingOverlayBlurs() || (dialog && dialog->IsVisible()) ||
                             newerPopupBlurs);
    } else if (dynamic_cast<WaitingOverlayBase*>(context)) {
        // Undoes the move made in TurnOnBluringOverlay, so a popup or dialog that stays open is
        // above the blur again when the blur is kept for it.
        TurnBlurForWaitingOverlayOff();
        ToggleBluringOverlay((dialog && dialog->IsVisible()) || (popup && popup->blurBackground));
    } else {
        ToggleBluringOverlay(false);
    }
}

void GuiManager::ToggleBluringOverlay(bool active) {
    if (customToggleBluringOverlayAction)
        customToggleBluringOverlayAction(active);
    else if (engine::GameObject* overlay = bluringOverlay.Get())
        overlay->SetActive(active);
    // Records the last state asked for, also when a custom action did the switching or there is no
    // overlay object, so it need not match the object's own active state.
    isActiveBluringOverlay_ = active;
}

void GuiManager::ToggleBlurForWaitingOverlay(engine::GameObject* layer) {
    engine::GameObject* popups = popupsContainer.Get();
    engine::GameObject* dialogs = dialogsContainer.Get();
    if (!layer) return;
    if (popups) popups->SetParent(layer);
    if (dialogs) dialogs->SetParent(layer);
    // Dialogs must stay above popups, so their order is set explicitly after both have changed
    // parent.
    if (popups && dialogs) dialogs->SetSiblingIndex(popups->SiblingIndex() + 1);
}

void GuiManager::TurnBlurForWaitingOverlayOn() {
    ToggleBlurForWaitingOverlay(firstLayer.Get());
}

void GuiManager::TurnBlurForWaitingOverlayOff() {
    ToggleBlurForWaitingOverlay(secondLayer.Get());
    // Changing parent does not settle the order against the blur object, so that is restored here.
    MovePopupsContainerAboveBlur();
}

void GuiManager::MovePopupsContainerToFirstLayer() {
    engine::GameObject* popups = popupsContainer.Get();
    engine::GameObject* layer = firstLayer.Get();
    // Skipped when the container is already there, so its place among its siblings is not
    // disturbed.
    if (popups && layer && popups->Parent() != layer) popups->SetParent(layer);
}

void GuiManager::MovePopupsContainerAboveBlur() {
    engine::GameObject* popups = popupsContainer.Get();
    engine::GameObject* layer = secondLayer.Get();
    if (!popups || !layer) return;
    if (popups->Parent() != layer) popups->SetParent(layer);
    engine::GameObject* blur = bluringOverlay.Get();
    if (blur && blur->Parent() == layer) {
        const std::size_t blurIndex = blur->SiblingIndex();
        // Taking the popups out from below the blur moves the blur down by one, hence the two
        // cases. With the blur at 2, popups at 4 go to 3; popups at 0 go to 2, as the blur slips
        // to 1.
        popups->SetSiblingIndex(popups->SiblingIndex() > blurIndex ? blurIndex + 1 : blurIndex);
    }
    // The dialogs stay directly above the popups, so whatever else the layer holds (the
    // waiting overlay) stays above both.
    if (engine::GameObject* dialogs = dialogsContainer.Get();
        dialogs && dialogs->Parent() == layer) {
        // Read only now, because the step above may have moved the popups. With popups at 3,
        // dialogs at 5 go to 4; dialogs at 1 go to 3 while the popups slip to 2.
        const std::size_t popupsIndex = popups->SiblingIndex();
        dialogs->SetSiblingIndex(dialogs->SiblingIndex() > popupsIndex ? popupsIndex + 1
                                                                       : popupsIndex);
    }
}

// --- Click blocker ---------------------------------------------------------------------------

void GuiManager::ActivateGuiClickBlocker(bool value) {
    // A running timer is stopped first, or it would hide a newly shown blocker too early: shown at
    // 0 s and again at 0.6 s, it hides at 1.6 s, not at 1 s.
    StopCoroutineSafe(clickBlockerRelease_);
    clickBlockerRelease_ = {};
    if (value && IsActiveAndEnabled()) {
        // The delayed action holds a weak reference, so it does nothing if the manager is gone by
        // the time it runs.
        engine::Ref<GuiManager> self(this);
        clickBlockerRelease_ = StartDelayedCoroutine(
            [self] {
                if (!self) return;
                if (engine::GameObject* blocker = self->guiClickBlocker.Get())
                    blocker->SetActive(false);
                self->clickBlockerRelease_ = {};
            },
            1.0f, false);
    }
    if (engine::GameObject* blocker = guiClickBlocker.Get()) blocker->SetActive(value);
}

bool GuiManager::IsGuiClickBlockerActive() const {
    const engine::GameObject* blocker = guiClickBlocker.Get();
    return blocker && blocker->ActiveSelf();
}

// --- Waiting overlay -------------------------------------------------------------------------

void GuiManager::OpenWaitingOverlay() {
    if (WaitingOverlayBase* overlay = waitingOverlay.Get())
        OpenWaitingOverlay(overlay->defaultBlurEnabled);
}

void GuiManager::OpenWaitingOverlay(bool activateBlur) {
    WaitingOverlayBase* overlay = waitingOverlay.Get();
    if (!overlay) return;
    // Set before opening, since TurnOnBluringOverlay and WaitingOverlayBlurs read the choice from
    // the overlay itself. It stays until the next call replaces it.
    overlay->blurBackground = activateBlur;
    ForceOpenGuiElement(overlay);
}

void GuiManager::CloseWaitingOverlay() {
    ForceCloseGuiElement(waitingOverlay.Get());
}

bool GuiManager::IsWaitingOverlayOpen() const {
    const WaitingOverlayBase* overlay = waitingOverlay.Get();
    return overlay && overlay->IsVisible();
}

// --- Remote pictures -------------------------------------------------------------------------

void GuiManager::GetRemoteTexture(
    std::string imgUrl, std::function<void(std::shared_ptr<const engine::Image>)> successAction,
    Action failureAction) {
    StartRoutine(RemoteTextureRoutine(std::move(imgUrl), std::move(successAction),
                                      std::move(failureAction)));
}

// The parameters are taken by value because the routine is suspended while the download runs;
// references to the caller's objects could dangle by then.
engine::Routine GuiManager::RemoteTextureRoutine(
    std::string imgUrl, std::function<void(std::shared_ptr<const engine::Image>)> successAction,
    Action failureAction) {
    std::shared_ptr<TextureRequest> request =
        GuiDependencies::Current().StartTextureRequest(imgUrl);
    // The wait holds a plain pointer: the routine's own `request` keeps the download alive
    // (GCC 12 mishandles awaited temporaries that own resources).
    if (TextureRequest* pending = request.get(); pending && !pending->Done())
        co_await engine::WaitUntil{[pending] { return pending->Done(); }};
    // A missing request is turned into an error text, so it takes the same path as a failed
    // download: logged, then failureAction. At most one of the two actions runs.
    const std::string error = request ? request->Error() : std::string("no request was made");
    if (!error.empty()) {
        engine::log::Error(error);
        if (failureAction) failureAction();
    } else if (successAction) {
        successAction(request->Texture());
    }
    request.reset();  // released in every case
}

// --- Pending dialogs -------------------------------------------------------------------------

void GuiManager::DisplayPendingNotificationDialogs(Action action) {
    if (action) action();
}

GuiManager::PendingDialogsBuilder& GuiManager::PendingDialogsBuilder::Then(bool condition,
                                                                           Action showAction) {
    PendingDialog pending;
    pending.condition = condition;
    // An empty action leaves the default that does nothing, so Display can call it untested. Such
    // an entry still counts as shown when its condition is true.
    if (showAction) pending.showAction = std::move(showAction);
    dialogs.push_back(std::move(pending));
    return *this;
}

// Conditions were fixed when Then was called and are not evaluated again here. With false, true,
// true the first entry is dropped, the second runs and the third waits for the next Display,
// leaving Count() at 1.
void GuiManager::PendingDialogsBuilder::Display() {
    while (!dialogs.empty()) {
        // Moved out and removed before it runs, so the action may itself add entries or call
        // Display without disturbing the one in progress.
        PendingDialog pending = std::move(dialogs.front());
        dialogs.pop_front();
        if (!pending.condition) continue;
        pending.showAction();
        return;
    }
}

}  // namespace Gui
