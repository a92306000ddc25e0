/*
 * Keeps at most one current screen, popup and dialog, and moves between them in a fixed order: a
 * dialog closes before a popup, and a popup before a screen. An open request that meets something
 * in its way closes it and passes itself on as the post-close action, so the same method runs
 * again from the top until the way is clear. Request numbers, counted separately for screens,
 * popups and dialogs, make an overtaken request stop. Elements report back through BeforeOpen,
 * AfterOpen and AfterClose, which update the current references and run the stored actions. The
 * manager must be prepared first, by Instance or OnCreated, which closes all elements and records
 * the translation keys of the texts.
 */
#include "gui/GuiManager.h"

#include <utility>

#include "content/TextApplier.h"
#include "core/BackgroundManager.h"
#include "core/InputManager.h"
#include "core/SafeAreaHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gui/Dialog.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiDependencies.h"
#include "gui/NamedButton.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "gui/WaitingOverlayBase.h"
#include "services/SoundManager.h"

namespace Gui {

namespace {

// These three tests return false for null, because dynamic_cast of a null pointer gives null.
// Callers rely on this when no element is waiting to open.
bool IsScreen(const GuiElement* e) {
    return dynamic_cast<const SingleScreen*>(e) != nullptr;
}
bool IsPopup(const GuiElement* e) {
    return dynamic_cast<const Popup*>(e) != nullptr;
}
bool IsDialog(const GuiElement* e) {
    return dynamic_cast<const Dialog*>(e) != nullptr;
}

/// What the current screen asks of the background music (none without a GUI or a screen).
std::optional<ZUM::Managers::ScreenAmbient> CurrentScreenAmbient() {
    // Prepared is asked first because Instance would search the scene and log an error when there
    // is no manager, which is too much for a mere query about music.
    GuiManager* manager = GuiManager::Prepared() ? GuiManager::Instance() : nullptr;
    SingleScreen* screen = manager ? manager->GetCurrent() : nullptr;
    if (!screen) return std::nullopt;
    ZUM::Managers::ScreenAmbient ambient;
    ambient.ambientAllowed = screen->AmbientAllowed();
    // With an empty sound name the clip stays unset, while the allowed flag and the volume are
    // still reported.
    if (!screen->AmbientSound().empty())
        ambient.ambientClip = std::make_shared<const ZUM::Sounds::SoundClip>(
            ZUM::Sounds::SoundClip{screen->AmbientSound()});
    ambient.ambientVolume = screen->AmbientVolume();
    return ambient;
}

// This one name is used for both a screen and a popup. The lookups tell them apart by type, so
// both objects have to carry it.
constexpr std::string_view PRIVACY_POLICY = "PrivacyPolicy";
constexpr std::string_view GENERIC_MSG_BOX = "GenericMsgBox";

}  // namespace

// Copies the configured references, flags and functions only. Runtime state such as prepared_, the
// current elements, the screen stack, the request counters and the recorded text keys is left out,
// so a copy starts unprepared with nothing open. A new configured member has to be added here by
// hand, or copies silently lose it.
GuiManager::GuiManager(const GuiManager& other)
    : GuiElement(other),
      screensContainer(other.screensContainer),
      popupsContainer(other.popupsContainer),
      dialogsContainer(other.dialogsContainer),
      scoreSharer(other.scoreSharer),
      defaultOnEnterAnimationComponents(other.defaultOnEnterAnimationComponents),
      defaultOnExitAnimationComponents(other.defaultOnExitAnimationComponents),
      fixedBackground(other.fixedBackground),
      settingsText(other.settingsText),
      consoleInputField(other.consoleInputField),
      DebugGUIErrors(other.DebugGUIErrors),
      firstLayer(other.firstLayer),
      secondLayer(other.secondLayer),
      bluringOverlay(other.bluringOverlay),
      waitingOverlay(other.waitingOverlay),
      guiClickBlocker(other.guiClickBlocker),
      tabletCanvasScalerFactorFunc(other.tabletCanvasScalerFactorFunc),
      phoneCanvasScalerFactorFunc(other.phoneCanvasScalerFactorFunc),
      customToggleBluringOverlayAction(other.customToggleBluringOverlayAction) {}

// The copy constructor leaves these references pointing at the objects of the source, and this
// step redirects them. A new reference member belongs in both places. The flag and the function
// members are copied but hold no reference to remap here.
void GuiManager::RemapReferences(engine::ReferenceRemapper& map) {
    GuiElement::RemapReferences(map);
    map.Remap(screensContainer);
    map.Remap(popupsContainer);
    map.Remap(dialogsContainer);
    map.Remap(scoreSharer);
    map.Remap(defaultOnEnterAnimationComponents);
    map.Remap(defaultOnExitAnimationComponents);
    map.Remap(fixedBackground);
    map.Remap(settingsText);
    map.Remap(consoleInputField);
    map.Remap(firstLayer);
    map.Remap(secondLayer);
    map.Remap(bluringOverlay);
    map.Remap(waitingOverlay);
    map.Remap(guiClickBlocker);
}

// --- Singleton and preparation ---------------------------------------------------------------

GuiManager* GuiManager::Instance() {
    // The fast path returns the cached manager. Once that one is gone the reference reads as null,
    // and the scene is searched again.
    if (GuiManager* manager = instance_.Get()) return manager;
    engine::Engine* e = engine::Engine::Current();
    GuiManager* found = e ? e->GetScene().FindFirstActive<GuiManager>() : nullptr;
    if (!found) {
        engine::log::Error(
            "GuiManager: one active GuiManager must be present on an object of the scene");
        return nullptr;
    }
    // Cached before Prepare runs, so a call to Instance made during the preparation returns this
    // manager instead of searching the scene again.
    instance_ = engine::Ref<GuiManager>(found);
    found->Prepare();
    return found;
}

// Looks only at the cached reference and never searches the scene. It already returns true while
// Prepare is still running, since the reference is set first.
bool GuiManager::Prepared() {
    return instance_.Get() != nullptr;
}

// The manager is looked up on each key press rather than captured, so the action stays valid when
// the manager is replaced.
std::function<void()> GuiManager::BackKeyAction() {
    return [] {
        if (GuiManager* manager = Instance()) manager->Back();
    };
}

void GuiManager::OnCreated() {
    GuiElement::OnCreated();
    // The first manager created claims the role. A second one does not take over while the first
    // is alive, and is not prepared here.
    if (!instance_.Get()) {
        instance_ = engine::Ref<GuiManager>(this);
        Prepare();
    }
}

void GuiManager::OnBeforeFirstFrame() {
    ConnectManagers();
}

// Runs from Prepare and again before the first frame, because the other managers may not be ready
// the first time. Each hook is set only if it is still empty, so the second run changes nothing
// already connected and a handler installed elsewhere is kept.
void GuiManager::ConnectManagers() {
    using ZUM::Managers::InputManager;
    using ZUM::Managers::SoundManager;
    if (InputManager::Prepared() && !InputManager::Instance()->defaultBinds->backAction)
        InputManager::Instance()->SetBackAction(BackKeyAction());
    // The music follows the current screen's wishes (the settings' music switch asks).
    if (SoundManager::Prepared() && !SoundManager::Instance()->currentScreenAmbient)
        SoundManager::Instance()->currentScreenAmbient = CurrentScreenAmbient;
}

void GuiManager::Prepare() {
    // The flag is set before any work is done, so both repeated calls and calls made from within
    // the preparation return at once.
    if (prepared_) return;
    prepared_ = true;
    engine::GameObject& root = Object();
    // Every screen, popup and dialog starts closed and inactive.
    for (SingleScreen* s : root.GetComponentsInChildren<SingleScreen>(true))
        s->Object().SetActive(false);
    for (Popup* p : root.GetComponentsInChildren<Popup>(true)) p->Object().SetActive(false);
    for (Dialog* d : root.GetComponentsInChildren<Dialog>(true)) d->Object().SetActive(false);
    // The translation key each text carries in the scene, so it can be translated again
    // after it has been overwritten by its translation.
    GuiDependencies& deps = GuiDependencies::Current();
    root.Walk(true, [&](const engine::GameObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* text = dynamic_cast<engine::UiText*>(c.get())) {
                // Only texts that begin with a brace are taken as keys here. Plain texts in the
                // scene get no entry, and GetTextKey returns an empty string for them.
                if (!text->GetText().empty() && text->GetText().front() == '{')
                    RecordTextKey(*text, text->GetText(), false);
            } else if (deps.IsLayeredText(*c)) {
                std::string current = deps.LayeredTextOf(*c);
                if (!current.empty() && current.front() == '{')
                    RecordTextKey(*c, std::move(current), true);
            }
        }
        return true;
    });
    deps.PrepareReusables();
    ProvideScreenAmbient();
    PrepareCanvasScalers();
    // A marker object is created only for a layer that is set, so the marker references stay empty
    // when the layer is missing.
    if (firstLayer) {
        engine::GameObject& marker =
            GetScene().CreateObject("firstLayerDummyObject", firstLayer.Get());
        firstLayerDummyObject_ =
            engine::Ref<engine::RectTransform>(marker.AddComponent<engine::RectTransform>());
    }
    if (secondLayer) {
        engine::GameObject& marker =
            GetScene().CreateObject("secondLayerDummyObject", secondLayer.Get());
        secondLayerDummyObject_ =
            engine::Ref<engine::RectTransform>(marker.AddComponent<engine::RectTransform>());
    }
    SafeAreaHandler::SetCanvasScalerPreparer([] {
        if (GuiManager* manager = Instance()) manager->PrepareCanvasScalers();
    });
    ConnectManagers();
}

void GuiManager::ProvideScreenAmbient() {
    using ZUM::Managers::SoundManager;
    // Gives up only if the sound manager is neither prepared nor active in the scene. Unlike
    // ConnectManagers, the assignment below replaces a provider that is already there.
    if (!SoundManager::Prepared() && !GetScene().FindFirstActive<SoundManager>()) return;
    // The sound manager asks for the current screen's music whenever it starts the music
    // itself (the music switch turned on, a resume).
    SoundManager::Instance()->currentScreenAmbient = CurrentScreenAmbient;
}

void GuiManager::RecordTextKey(engine::Component& text, std::string key, bool layered) {
    if (auto* applier = dynamic_cast<TextApplier*>(&text);
        applier && GuiDependencies::IsTranslationText(key))
        applier->translationKey = key;
    auto& dict = layered ? meshTextKeysDict_ : textKeysDict_;
    // A layered text fills the slot of its key itself, so it keeps the key too.
    if (auto* applier = dynamic_cast<TextApplier*>(&text)) applier->translationKey = key;
    // The map is keyed by address, and the reference stored beside the key lets GetTextKey check
    // that the address still belongs to the same component. Recording a text again replaces its
    // key. The key is moved only here, after the applier has received its copy.
    dict[&text] = TextKey{engine::Ref<engine::Component>(text), std::move(key)};
}

// For elements added after Prepare has walked the tree. Whatever a text shows now is recorded as
// its key, with or without a brace, so this has to run before the texts are translated. Otherwise
// the translation itself would be stored as the key.
void GuiManager::AddTextsReferences(GuiElement& dynamicElement) {
    GuiDependencies& deps = GuiDependencies::Current();
    dynamicElement.Object().Walk(true, [&](const engine::GameObject& o) {
        for (const auto& c : o.Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* text = dynamic_cast<engine::UiText*>(c.get()))
                RecordTextKey(*text, text->GetText(), false);
            else if (deps.IsLayeredText(*c))
                RecordTextKey(*c, deps.LayeredTextOf(*c), true);
        }
        return true;
    });
}

std::string GuiManager::GetTextKey(const engine::Component& text) const {
    for (const auto* dict : {&textKeysDict_, &meshTextKeysDict_}) {
        auto it = dict->find(&text);
        // A destroyed component can leave its entry behind, and a new one may later get the same
        // address. Comparing the stored reference with the text asked for rejects such a stale
        // entry.
        if (it != dict->end() && it->second.text.Get() == &text) return it->second.key;
    }
    return {};
}

// --- Lookups ---------------------------------------------------------------------------------

SingleScreen* GuiManager::GetScreenByName(std::string_view screenName) {
    return GetElemByName<SingleScreen>(screenName);
}

Popup* GuiManager::GetPopup(std::string_view popupName) {
    return GetElemByName<Popup>(popupName);
}

Dialog* GuiManager::GetDialog(std::string_view dialogName) {
    return GetElemByName<Dialog>(dialogName);
}

SingleScreen* GuiManager::GetMainMenuScreen() {
    return GetScreenByName(GuiDependencies::Current().FirstScreenName());
}

bool GuiManager::CurrentScreenFocused() const {
    return GetCurrent() != nullptr && GetCurrentPopup() == nullptr && GetCurrentDialog() == nullptr;
}

// Returns whatever is current of the same kind as the argument, not the argument itself. Null, or
// an element of another kind, gives null.
GuiElement* GuiManager::GetCorrespondingCurrentItem(const GuiElement* guiElement) const {
    if (IsDialog(guiElement)) return GetCurrentDialog();
    if (IsPopup(guiElement)) return GetCurrentPopup();
    if (IsScreen(guiElement)) return GetCurrent();
    return nullptr;
}

// --- Post-close actions ----------------------------------------------------------------------

void GuiManager::SetPostClose(GuiElement& element, Action action) {
    // An element already leaving keeps the continuation it has, and runs this one after it,
    // so that neither request is lost.
    if (element.IsLeaving() && element.postCloseAction_) {
        // An empty action adds nothing and leaves the stored one as it is. Chaining can repeat:
        // with A stored, requests B and C give A, then B, then C. Both parts are known to be
        // callable, so neither is tested again inside the lambda.
        if (action)
            element.postCloseAction_ = [first = std::move(element.postCloseAction_),
                                        then = std::move(action)] {
                first();
                then();
            };
        return;
    }
    // Also assigns an empty action, which clears a leftover continuation from an earlier close.
    element.postCloseAction_ = std::move(action);
}

// --- Screens ---------------------------------------------------------------------------------

SingleScreen* GuiManager::Open(std::string_view newScreenName, Action executeAfter) {
    return Open(GetScreenByName(newScreenName), std::move(executeAfter));
}

SingleScreen* GuiManager::Open(SingleScreen* newScreen, Action executeAfter) {
    if (!newScreen) return nullptr;
    // Each new request raises the counter, which makes all older screen requests stale. If request
    // 5 is waiting for a popup to close when request 6 arrives, number 5 stops when it is issued
    // again.
    return OpenScreen(newScreen, std::move(executeAfter), true, ++screenRequests_);
}

SingleScreen* GuiManager::OpenScreen(SingleScreen* newScreen, Action executeAfter,
                                     bool addCurrentScreenToStack, std::uint64_t request) {
    // Only the newest request goes on. A stale one returns without opening anything, and its
    // executeAfter is dropped.
    if (request != screenRequests_) {
        engine::log::Debug("GuiManager: the request to open {} gave way to a newer one",
                           newScreen->Object().Name());
        return newScreen;
    }
    engine::Ref<GuiManager> self(this);
    engine::Ref<SingleScreen> target(newScreen);
    // Keeps the same request number, so a repeated pass does not count as a new request. Opening B
    // over screen A with a popup and a dialog takes up to four passes: close the dialog, close the
    // popup, make B current and close A, then enter B. The Refs are tested because the action may
    // run after either object is gone, and executeAfter is copied because this pass may still need
    // it below.
    Action reissue = [self, target, executeAfter, addCurrentScreenToStack, request] {
        if (self && target)
            self->OpenScreen(target.Get(), executeAfter, addCurrentScreenToStack, request);
    };

    SingleScreen* current = GetCurrent();
    if (current) current->Interactable(false);
    elemToOpen_ = engine::Ref<GuiElement>(newScreen);
    // A: a dialog closes first; B: then a popup; C: then the old screen, the new one being
    // current from now on (which lets the old one's leave overlap the new one's entry).
    if (GetCurrentDialog()) {
        CloseDialog(std::move(reissue));
        return newScreen;
    }
    if (GetCurrentPopup()) {
        ClosePopup(std::move(reissue));
        return newScreen;
    }
    if (current && current != newScreen) {
        // Back passes false here. If the screen being left were pushed, the next Back would return
        // to it and the two screens would alternate.
        if (addCurrentScreenToStack) TryAddScreenToStack(current);
        // Must come before Close, which can run the reissued request at once. That pass then finds
        // the new screen current and goes on to enter it, rather than closing the old one a second
        // time.
        currentScreen_ = engine::Ref<SingleScreen>(newScreen);
        Close(current, std::move(reissue));
        return newScreen;
    }
    // D: no current screen, or the current screen is this one.
    if (current == newScreen) {
        if (newScreen->IsLeaving()) {  // it enters again once it has finished leaving
            SetPostClose(*newScreen, std::move(reissue));
            return newScreen;
        }
        if (newScreen->IsEntering()) {  // already on its way in: executeAfter joins the opening
            if (executeAfter) {
                GuiElement& entering = *newScreen;
                // The action already stored runs first and the new one after it, so the earlier
                // caller is still served. The entry itself is not started again.
                Action opening = std::move(entering.postOpenAction_);
                entering.postOpenAction_ = [opening = std::move(opening), executeAfter] {
                    if (opening) opening();
                    executeAfter();
                };
            }
            return newScreen;
        }
        if (newScreen->IsInState(ElemState::Open)) {  // re-enter: close it, then enter again
            Close(newScreen, std::move(reissue));
            return newScreen;
        }
    }
    // executeAfter runs before the event is logged, and the event names the screen that is current
    // by then. If executeAfter opens another screen, that one's name can be logged instead.
    newScreen->SetPostOpenAction([self, executeAfter] {
        if (executeAfter) executeAfter();
        if (self)
            if (SingleScreen* now = self->GetCurrent())
                GuiDependencies::Current().LogEvent("ev_gui_open_screen", "name", now->Object().Name());
    });
    // Set before the entry begins, so code called during the entry already sees this screen as
    // current.
    currentScreen_ = engine::Ref<SingleScreen>(newScreen);
    newScreen->BaseBeforeEnter();
    return newScreen;
}

void GuiManager::Close(Action executeAfter) {
    Close(GetCurrent(), std::move(executeAfter));
}

void GuiManager::Close(SingleScreen* screen, Action executeAfter) {
    if (!screen) {
        if (executeAfter) executeAfter();
        return;
    }
    // Stored before the popup closes, because the leave further down may finish at once and look
    // for it. The screen leaves only after the current popup has closed, or immediately if there
    // is none.
    SetPostClose(*screen, std::move(executeAfter));
    engine::Ref<GuiManager> self(this);
    engine::Ref<SingleScreen> target(screen);
    ClosePopup([self, target] {
        if (self && target) self->LeaveScreen(*target);
    });
}

void GuiManager::LeaveScreen(SingleScreen& screen) {
    // Nothing to leave: the post-close action runs at once.
    if (screen.IsInState(ElemState::Closed))
        AfterClose(screen);
    else
        screen.BaseBeforeLeave();
}

// A screen needs both its own permission and a non-empty stack to return to. For a popup or a
// dialog its own flag is enough, since going back merely closes it.
bool GuiManager::IsBackable() const {
    const SingleScreen* screen = GetCurrent();
    if (!ScreensStack().empty() && screen && screen->IsBackable()) return true;
    if (const Popup* popup = GetCurrentPopup(); popup && popup->IsBackable()) return true;
    if (const Dialog* dialog = GetCurrentDialog(); dialog && dialog->IsBackable()) return true;
    return false;
}

void GuiManager::Back() {
    // Only the topmost element reacts. A dialog or popup that is not backable swallows the key,
    // and nothing beneath it is touched.
    if (Dialog* dialog = GetCurrentDialog()) {
        if (dialog->IsBackable()) CloseDialog({});
        return;
    }
    if (Popup* popup = GetCurrentPopup()) {
        if (popup->IsBackable()) ClosePopup({});
        return;
    }
    // A screen never returns to itself.
    std::vector<SingleScreen*> stack = ScreensStack();
    // With the stack Menu, Shop and Shop current, Shop is dropped here and Menu is opened below.
    // The current screen may be dereferenced because, with no dialog or popup open, IsBackable is
    // true only if a screen exists.
    if (IsBackable() && !stack.empty() &&
        stack.back()->Object().Name() == GetCurrent()->Object().Name())
        screensStack_.pop_back();
    // Checked again because the pop above may have emptied the stack. If it passes, the stack
    // holds at least one screen and back() is valid.
    if (!IsBackable()) return;
    stack = ScreensStack();
    SingleScreen* previous = stack.back();
    screensStack_.pop_back();
    OpenScreen(previous, {}, false, ++screenRequests_);
}

bool GuiManager::IsOnScreenStack(const SingleScreen* screen) const {
    for (SingleScreen* s : ScreensStack())
        if (s == screen) return true;
    return false;
}

void GuiManager::TryAddScreenToStack(SingleScreen* screen) {
    if (!screen || !screen->stackable) return;
    std::vector<SingleScreen*> stack = ScreensStack();
    // Only a repeat of the top entry is refused. With Menu, Shop on the stack, adding Shop changes
    // nothing, while adding Menu gives Menu, Shop, Menu.
    if (stack.empty() || stack.back() != screen) screensStack_.emplace_back(screen);
}

void GuiManager::CleanupScreenStack() {
    ClearScreensStack();
    // Leaves the first screen as the one place to go back to. If it is missing or not stackable,
    // the stack stays empty.
    TryAddScreenToStack(GetMainMenuScreen());
}

std::vector<SingleScreen*> GuiManager::ScreensStack() const {
    std::vector<SingleScreen*> out;
    out.reserve(screensStack_.size());
    // Entries whose screen no longer exists are skipped, so the result can be shorter than the
    // stored stack.
    for (const auto& ref : screensStack_)
        if (SingleScreen* s = ref.Get()) out.push_back(s);
    return out;
}

// --- Popups ----------------------------------------------------------------------------------

Popup* GuiManager::OpenPopup(std::string_view popupName) {
    return OpenPopup(GetPopup(popupName));
}

Popup* GuiManager::OpenPopup(Popup* popup) {
    if (!popup) return nullptr;
    return OpenPopup(popup, ++popupRequests_);
}

Popup* GuiManager::OpenPopup(Popup* popup, std::uint64_t request) {
    if (request != popupRequests_) return popup;  // a newer popup request took over
    // Stops a repeated request for a popup that is already current. The request passed on below
    // relies on this when the popup was entered while the old one was still leaving.
    if (popup == GetCurrentPopup() && !popup->IsLeaving()) return popup;
    elemToOpen_ = engine::Ref<GuiElement>(popup);
    engine::Ref<GuiManager> self(this);
    engine::Ref<Popup> target(popup);
    Action repeat = [self, target, request] {
        if (self && target) self->OpenPopup(target.Get(), request);
    };
    if (GetCurrentDialog()) {
        CloseDialog(std::move(repeat));
        return popup;
    }
    if (popup->IsLeaving()) {  // it opens again once it has finished leaving
        SetPostClose(*popup, std::move(repeat));
        return popup;
    }
    SingleScreen* context = GetCurrent();
    if (GetCurrentPopup()) {
        // If the old popup needs time to leave, the code carries on and enters the new one
        // alongside it. The repeated request comes later and finds nothing more to do.
        ClosePopup(std::move(repeat));
        // An old popup without a leaving animation has closed already, and the repeated
        // request has opened this one: it is not entered twice.
        if (GetCurrentPopup() == popup) return popup;
        // Read again because closing the old popup may have run actions that changed the current
        // screen.
        context = GetCurrent();
    } else if (context) {
        // Told only when no popup was open. Otherwise the screen already lost its focus to the
        // earlier popup.
        context->BaseFocusLostRefresh();
    }
    popup->SetContext(context);
    currentPopup_ = engine::Ref<Popup>(popup);
    if (context) context->Interactable(false);
    GuiDependencies::Current().LogEvent("ev_gui_open_popup", "name", popup->Object().Name());
    popup->BaseBeforeEnter();
    return popup;
}

void GuiManager::ClosePopup(Action afterCloseAction) {
    if (Popup* popup = GetCurrentPopup())
        popup->Close(std::move(afterCloseAction));
    else if (afterCloseAction)
        afterCloseAction();
}

void GuiManager::ClosePopup(Popup* popup, Action executeAfter) {
    if (!popup) {
        if (executeAfter) executeAfter();
        return;
    }
    // Remembered because closing can run post-close actions at once, and these may open another
    // screen. The comparison below then leaves the focus alone.
    SingleScreen* screenBefore = GetCurrent();
    SetPostClose(*popup, std::move(executeAfter));
    engine::Ref<GuiManager> self(this);
    engine::Ref<Popup> target(popup);
    CloseDialog([self, target] {
        // The popup leaves only after the dialog has closed, or right away if there is no dialog.
        if (self && target) self->LeavePopup(*target);
    });
    // The screen gets its focus back, unless another popup or screen took over meanwhile.
    SingleScreen* screen = GetCurrent();
    Popup* now = GetCurrentPopup();
    // The popup may still be the current one here, because its leave can take time. That counts as
    // nobody having taken over.
    if (screen && screen == screenBefore && (now == nullptr || now == popup)) {
        // The screen stays blocked if another popup is waiting to open, which would otherwise
        // leave it clickable for a moment between the two.
        if (!IsPopup(ElemToOpen())) screen->Interactable(true);
        screen->BaseFocusRetrievedRefresh();
        screen->RefreshStatesAndValues();
    }
}

void GuiManager::LeavePopup(Popup& popup) {
    // A popup that is already closed has no leave to wait for, so its post-close action runs
    // directly. Without this the request waiting on it would never continue.
    if (popup.IsInState(ElemState::Closed))
        AfterClose(popup);
    else
        popup.BaseBeforeLeave();
}

// --- Dialogs ---------------------------------------------------------------------------------

Dialog* GuiManager::OpenDialog(std::string_view dialogName, bool cancelButtonVisible) {
    return OpenDialog(GetDialog(dialogName), cancelButtonVisible);
}

Dialog* GuiManager::OpenDialog(Dialog* dialog, bool cancelButtonVisible) {
    if (!dialog) return nullptr;
    return OpenDialog(dialog, cancelButtonVisible, ++dialogRequests_);
}

Dialog* GuiManager::OpenDialog(Dialog* dialog, bool cancelButtonVisible, std::uint64_t request) {
    if (request != dialogRequests_) return dialog;  // a newer dialog request took over
    Popup* popup = GetCurrentPopup();
    // A blurring popup stays sharp above the blur unless the dialog blurs popups too.
    if (!popup || !popup->blurBackground || dialog->blursPopup) MovePopupsContainerToFirstLayer();
    elemToOpen_ = engine::Ref<GuiElement>(dialog);
    engine::Ref<GuiManager> self(this);
    engine::Ref<Dialog> target(dialog);
    Action repeat = [self, target, cancelButtonVisible, request] {
        if (self && target) self->OpenDialog(target.Get(), cancelButtonVisible, request);
    };
    // Dialogs do not stack. The open one closes first, and this request runs again as its
    // post-close action.
    if (GetCurrentDialog()) {
        CloseDialog(std::move(repeat));
        return dialog;
    }
    if (dialog->IsLeaving()) {  // it opens again once it has finished leaving
        SetPostClose(*dialog, std::move(repeat));
        return dialog;
    }
    // Only the element directly beneath the dialog is told that it lost focus: the popup if there
    // is one, otherwise the screen.
    if (popup)
        popup->BaseFocusLostRefresh();
    else if (SingleScreen* screen = GetCurrent())
        screen->BaseFocusLostRefresh();
    dialog->Object().SetLocalPosition({0, 0, 0});
    if (auto* rect = dialog->Object().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    // This method does not set currentDialog_, whereas OpenPopup sets currentPopup_ before the
    // entry. AfterOpen records the dialog once it has entered.
    dialog->BaseBeforeEnter();
    SingleScreen* context = GetCurrent();
    if (context) context->Interactable(false);
    dialog->SetContext(context);
    // The button is found by its object name, and a dialog without one is left as it is.
    if (NamedButton* cancel = dialog->GetElemByName<NamedButton>("Cancel"))
        cancel->Object().SetActive(cancelButtonVisible);
    return dialog;
}

void GuiManager::CloseDialog(Action afterCloseAction) {
    if (Dialog* dialog = GetCurrentDialog()) {
        // Undoes the move to the first layer that OpenDialog may have made, so popups are above
        // the blur again once the dialog goes.
        MovePopupsContainerAboveBlur();
        CloseDialog(dialog, std::move(afterCloseAction));
    } else if (afterCloseAction) {
        afterCloseAction();
    }
}

void GuiManager::CloseDialog(Dialog* dialog, Action executeAfter) {
    // The dialog must not be null here. The overload without a dialog argument handles the case
    // where none is open.
    SetPostClose(*dialog, std::move(executeAfter));
    SingleScreen* screenBefore = GetCurrent();
    Popup* popupBefore = GetCurrentPopup();
    // Forgotten before its leave: a dialog without a leaving animation closes inside the
    // leave, and a request re-issued from its post-close action must find the way clear.
    const bool wasCurrent = currentDialog_.Get() == dialog;
    if (wasCurrent) currentDialog_.Reset();
    if (dialog->IsInState(ElemState::Closed)) {
        AfterClose(*dialog);
    } else {
        try {
            dialog->BaseBeforeLeave();
        } catch (...) {
            // If the leave throws, the dialog is still there and becomes current again, unless a
            // newer dialog has taken the place meanwhile. The exception is passed on.
            if (wasCurrent && !currentDialog_) currentDialog_ = engine::Ref<Dialog>(dialog);
            throw;
        }
    }
    // A newer element took over while this one closed: it has done its own refreshing.
    if (GetCurrentDialog() || GetCurrent() != screenBefore || GetCurrentPopup() != popupBefore)
        return;
    // With a popup beneath, only the popup regains focus. The screen stays blocked until that
    // popup closes too.
    if (Popup* popup = GetCurrentPopup()) {
        popup->RefreshStatesAndValues();
        popup->BaseFocusRetrievedRefresh();
        return;
    }
    if (SingleScreen* screen = GetCurrent()) {
        // The screen is not made clickable while another dialog is waiting to open.
        if (!IsDialog(ElemToOpen())) screen->Interactable(true);
        screen->BaseFocusRetrievedRefresh();
        screen->RefreshStatesAndValues();
    }
}

GenericMsgBox* GuiManager::GetGenericDialog(bool cancelButtonVisible) {
    Dialog* dialog = GetDialog(GENERIC_MSG_BOX);
    auto* box = dynamic_cast<GenericMsgBox*>(dialog);
    if (!box) {
        if (dialog)
            engine::log::Error("GuiManager: the dialog {} must be a GenericMsgBox",
                               dialog->Object().Name());
        return nullptr;
    }
    // There is a single shared box, and each call clears it. Callers must fill it in after this
    // call, and anything set earlier is lost.
    box->ClearContent(cancelButtonVisible);
    return box;
}

// --- Lifecycle callbacks ---------------------------------------------------------------------

void GuiManager::BeforeOpen(GuiElement* element) {
    if (!element) return;
    GuiDependencies& deps = GuiDependencies::Current();
    // Dialogs and popups only play a sound, and only if they allow it. A screen also sets up the
    // safe area, background and ambient music, and its opening sound is played without asking.
    if (auto* dialog = dynamic_cast<Dialog*>(element)) {
        if (dialog->PromptSoundAllowed()) deps.PlayGuiSound(GuiSound::DialogOpened);
    } else if (auto* popup = dynamic_cast<Popup*>(element)) {
        if (popup->PromptSoundAllowed()) deps.PlayGuiSound(GuiSound::PopupOpened);
    } else if (auto* screen = dynamic_cast<SingleScreen*>(element)) {
        SafeAreaHandler::HandOverScreen(screen->Object().GetComponent<engine::RectTransform>(),
                                        screen->useSafeArea);
        using ZUM::Managers::BackgroundManager;
        // A scene-placed background manager prepares itself when the scene loads.
        if (BackgroundManager::Prepared())
            BackgroundManager::Instance()->ActivateBackground(screen->screenBackground);
        deps.ToggleAmbient(screen->AmbientAllowed(), screen->AmbientSound(),
                           screen->AmbientVolume());
        deps.PlayGuiSound(GuiSound::SinglescreenOpened);
    }
}

void GuiManager::AfterOpen(GuiElement& element) {
    element.BaseAfterEnter();
    if (auto* dialog = dynamic_cast<Dialog*>(&element))
        currentDialog_ = engine::Ref<Dialog>(dialog);
    else if (auto* popup = dynamic_cast<Popup*>(&element))
        currentPopup_ = engine::Ref<Popup>(popup);
    else if (auto* screen = dynamic_cast<SingleScreen*>(&element))
        currentScreen_ = engine::Ref<SingleScreen>(screen);
    // Cleared before the post-open action runs, since that action may request another element.
    // Clearing it afterwards would wipe out the new request's mark.
    elemToOpen_.Reset();
    if (Action post = element.PostOpenAction()) post();
}

void GuiManager::AfterClose(GuiElement& element) {
    AfterCloseWith(element, element.PostCloseAction());
}

void GuiManager::AfterCloseWith(GuiElement& element, const Action& postClose) {
    if (auto* popup = dynamic_cast<Popup*>(&element)) {
        // Reset before the post-close action, because a request waiting there must no longer find
        // this popup in its way. The comparison protects a newer popup that became current while
        // this one was leaving. A closed screen has no branch here and remains the current one.
        if (currentPopup_.Get() == popup) currentPopup_.Reset();
    } else if (auto* dialog = dynamic_cast<Dialog*>(&element)) {
        // The cancel action belongs to one opening only, and the next user of the dialog must not
        // inherit it.
        dialog->SetCancelAction({});
    }
    // Runs from a local copy, because the action may open the element again and replace the stored
    // action while it is still running.
    if (Action post = postClose) post();
}

// --- Forced open and close -------------------------------------------------------------------

GuiElement* GuiManager::ForceOpenGuiElement(GuiElement* element) {
    if (!element) return nullptr;
    // Opens the element in one go, outside the request system: no request number, no closing of
    // other elements and no entry on the screen stack. This method does not record the element as
    // current, so a caller that needs that must do it.
    element->Object().SetActive(true);
    GuiDependencies& deps = GuiDependencies::Current();
    // Only texts still holding a key in braces are translated. Opening the element a second time
    // leaves texts already translated untouched.
    for (engine::UiText* text : element->GetAllElems<engine::UiText>())
        if (!text->GetText().empty() && text->GetText().front() == '{')
            text->SetText(deps.Translate(text->GetText()));
    element->UpdateTextSizeGroups();
    element->BaseBeforeEnter();
    element->MakeVisible(true);
    element->Interactable(true);
    element->ForceState(ElemState::Open);
    element->BaseAfterEnter();
    return element;
}

GuiElement* GuiManager::ForceCloseGuiElement(GuiElement* element) {
    if (!element) return nullptr;
    // Closes at once, whatever state the element is in. The current references are not reset by
    // this method, so a caller that set one has to clear it, as ClosePrivacyPolicyDialog does.
    element->BaseAfterLeave();
    element->MakeVisible(false);
    element->Interactable(false);
    element->Object().SetActive(false);
    return element;
}

Popup* GuiManager::OpenPrivacyPolicyScreen() {
    // The screen is opened first and the popup after it. Either may be missing, as the forced open
    // ignores null, and the returned popup is null in that case.
    ForceOpenGuiElement(GetScreenByName(PRIVACY_POLICY));
    Popup* popup = GetPopup(PRIVACY_POLICY);
    ForceOpenGuiElement(popup);
    return popup;
}

void GuiManager::ClosePrivacyPolicyScreen() {
    // Closes in the reverse order of opening, the popup before the screen beneath it.
    ForceCloseGuiElement(GetPopup(PRIVACY_POLICY));
    ForceCloseGuiElement(GetScreenByName(PRIVACY_POLICY));
}

void GuiManager::OpenPrivacyPolicyDialog() {
    GenericMsgBox* box = GetGenericDialog(false);
    if (!box) return;
    engine::Ref<GuiManager> self(this);
    box->SetIcon(GuiDependencies::Current().GetIconSprite("icon_error"))
        .SetBody("{PrivacyPolicyForceing}")
        // The continue button force-closes the box again; the privacy popup stays.
        .SetNext(
            [self] {
                if (self) self->ClosePrivacyPolicyDialog();
            },
            "{Continue}");
    box->UpdateLocalizedTexts();
    // Recorded by hand because the forced open does not do it. Back and later dialog requests then
    // find this box as the current dialog.
    currentDialog_ = engine::Ref<Dialog>(box);
    ForceOpenGuiElement(box);
}

void GuiManager::ClosePrivacyPolicyDialog() {
    // Fetching the box also clears its content, so the continue action and the text do not carry
    // over to the next use.
    GenericMsgBox* box = GetGenericDialog(false);
    if (!box) return;
    ForceCloseGuiElement(box);
    // Forgotten and set back to Closed, so that the next request for a dialog neither leaves
    // this inactive box again nor finds it already "open".
    if (currentDialog_.Get() == box) currentDialog_.Reset();
    GuiElement& element = *box;
    element.state_ = ElemState::Closed;
    element.BeginTransition();
    box->SetCancelAction({});
}

}  // namespace Gui
