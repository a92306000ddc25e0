/*
 * Runs the life of a GUI element: the fixed sequence of steps and hooks around opening and
 * closing, the state machine behind it, and the lookup of texts, buttons and nested elements by
 * object name. A change passes through SetInternalState twice: the first request moves the element
 * to Zombie and starts a wait as long as its animation, and the end of the wait repeats the
 * request, which completes the change. The counter transition_ ties each wait to the change that
 * began it, so a late callback does nothing. The Base methods hold the sequences, and Guarded
 * keeps an exception in a hook from breaking them, except in BaseBeforeLeave. Lookup results are
 * cached on first use.
 */
#include "gui/GuiElement.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "content/TextApplier.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/SingleScreen.h"

namespace Gui {

namespace {

/// A GuiElement, or nullptr: the nested-element walk runs several times per opening.
GuiElement* AsGuiElement(engine::Component& c) {
    return GuiElement::IsA<GuiElement>(c) ? static_cast<GuiElement*>(&c) : nullptr;
}

// Hashes the two type_info addresses that form a key of KnownType's table. Multiplying the first
// by 31 makes the order matter, so (A, B) and (B, A) normally land apart.
struct TypePairHash {
    std::size_t operator()(const std::pair<const std::type_info*, const std::type_info*>& p) const {
        return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
    }
};

}  // namespace

// Copies just the listed scene-set fields. State, transition counter, pending actions and lookup
// caches start afresh, so a copy of an open element does not begin half open and does not find the
// original's children through a cache.
GuiElement::GuiElement(const GuiElement& other)
    : ZUM::Managers::BehaviourWrapper(other),
      canvasGroup(other.canvasGroup),
      background(other.background),
      enableAppearanceAnims(other.enableAppearanceAnims),
      onEnter(other.onEnter),
      onExit(other.onExit),
      animationWithTransition(other.animationWithTransition),
      onExitOffset(other.onExitOffset),
      appearanceAnimsObject(other.appearanceAnimsObject) {}

void GuiElement::RemapReferences(engine::ReferenceRemapper& map) {
    // After copying, these references still point at the original's objects; the map redirects
    // them. A new reference field has to be added both here and to the copy constructor.
    map.Remap(canvasGroup);
    map.Remap(background);
    map.Remap(onEnter);
    map.Remap(onExit);
    map.Remap(appearanceAnimsObject);
}

void GuiElement::OnCreated() {
    // A group assigned in the scene wins over the one on the object. With neither, the visibility
    // methods do nothing and Alpha() reads 0.
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::CanvasGroup>();
}

// --- Base behaviour of the virtual operations ------------------------------------------------

void GuiElement::Open() {
    engine::log::Error(
        "An empty (not implemented) Open() function has just been called from GuiElement: " +
        Object().Name());
}

void GuiElement::Close() {
    engine::log::Error(
        "An empty (not implemented) Close() function has just been called from GuiElement: " +
        Object().Name());
}

void GuiElement::Cancel() {
    engine::log::Error(
        "An empty (not implemented) Cancel() function has just been called from GuiElement: " +
        Object().Name());
}

GuiElement::Action GuiElement::GetRequestAction(
    std::function<void(bool, std::string)>, std::function<void(bool, std::string, std::string)>) {
    return {};
}

void GuiElement::ApiAllProcessingEnded(engine::Component*) {}

void GuiElement::ApiProcessedEntity(engine::Component*, engine::Component*, Action nextApiAction) {
    // The base does nothing with the entity and goes straight on. An override that does not run
    // nextApiAction ends the chain there.
    if (nextApiAction) nextApiAction();
}

void GuiElement::RefreshStatesAndValues() {
    Guarded("Reset", [this] { Reset(); });
    ResetAllButtonsState();
    // The list holds nested elements of all levels, and each one refreshes its own nested ones in
    // turn. With A holding B and B holding C, A's call reaches C directly and again through B, so
    // Reset has to bear being repeated.
    for (GuiElement* nested : GuiElementsInChildren()) nested->RefreshStatesAndValues();
    if (GuiManager* manager = GuiManager::Instance())
        manager->DisplayPendingNotificationDialogs({});
}

void GuiElement::MakeVisible(bool active) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Alpha and input change together, because a group at alpha 0 that still blocked the pointer
    // would swallow clicks meant for what lies behind it.
    group->SetAlpha(active ? 1.0f : 0.0f);
    group->SetInteractable(active);
    group->SetBlocksPointer(active);
    visible_ = active;
}

// --- Hook guard ------------------------------------------------------------------------------

void GuiElement::Guarded(std::string_view hookName, const std::function<void()>& hook) {
    // Each call is one guard: an exception skips the rest of that hook, is reported with the
    // object and hook name, and the calling sequence goes on with its next step.
    try {
        hook();
    } catch (const std::exception& e) {
        GuiDependencies::Current().ReportException(e.what(),
                                                   fmt::format("{} {}", Object().Name(), hookName));
    } catch (...) {
        GuiDependencies::Current().ReportException("unknown exception",
                                                   fmt::format("{} {}", Object().Name(), hookName));
    }
}

// --- Enter and leave sequences ---------------------------------------------------------------

void GuiElement::BaseBeforeEnter() {
    GuiManager* manager = GuiManager::Instance();
    // The start pose is set before the object is activated, so no frame can show the animated
    // parts at their final place first.
    AppearanceAnimation* enter = enableAppearanceAnims ? onEnter.Get() : nullptr;
    // 1-2. Start pose, then the object comes alive (its activation hooks run here).
    if (enter) enter->Prepare();
    Object().SetActive(true);
    // 3-4. Shared reusables; the shared back button shows when back is possible and this
    //      element lists it. A screen that does not list it hides it; a popup or dialog that
    //      does not list it leaves it to the screen beneath.
    GuiDependencies& deps = GuiDependencies::Current();
    deps.ReactivateReusables(*this);
    if (GuiElement* back = deps.GetReusable(BACK_REUSABLE)) {
        if (deps.ShowsReusable(*this, BACK_REUSABLE))
            back->Object().SetActive(manager != nullptr && manager->IsBackable());
        else if (dynamic_cast<SingleScreen*>(this))
            back->Object().SetActive(false);
    }
    // 5-8. Refresh what the element shows.
    UpdateTextSizeGroups();
    RefreshAllGuiRefreshers();
    RefreshStatesAndValues();
    RegisterButtonSounds();
    // 9-11. Visible, but ignoring input until fully open; texts translated.
    MakeVisible(true);
    // MakeVisible(true) has just switched input on as well, so this must come after it.
    // BaseAfterEnter switches input on again.
    Interactable(false);
    // Done before the BeforeEnter hooks: a text that a hook fills in would otherwise be replaced
    // by the translation of its recorded key.
    UpdateLocalizedTexts();
    // 12-13. The hooks.
    Guarded("BeforeEnter", [this] { BeforeEnter(); });
    // Nested elements are guarded one by one here, so a failing one does not keep the others from
    // preparing themselves.
    for (GuiElement* nested : GuiElementsInChildren())
        nested->Guarded("BeforeEnter", [nested] { nested->BeforeEnter(); });
    // 14-15. The entering animation, and the state change that waits for it.
    if (enableAppearanceAnims)
        if (AppearanceAnimation* e = onEnter.Get()) e->Trigger();
    // From Closed this leads to StartEntering. Without an entering animation the whole change, the
    // after-enter hooks included, is finished before this call returns.
    SetInternalState(ElemState::Open);
}

void GuiElement::BaseAfterEnter() {
    // Input comes on before the hook, so an AfterEnter that disables it again has the last word,
    // and one that throws still leaves the element usable.
    Interactable(true);
    // One guard: an exception in the element's own hook skips the nested ones.
    Guarded("AfterEnter", [this] {
        AfterEnter();
        for (GuiElement* nested : GuiElementsInChildren()) nested->AfterEnter();
    });
}

void GuiElement::BaseBeforeLeave() {
    // Not guarded: an exception from BeforeLeave ends the close here.
    BeforeLeave();
    // Not guarded either: when one throws, the state change below is not reached and the element
    // keeps the state it had.
    for (GuiElement* nested : GuiElementsInChildren()) nested->BeforeLeave();
    AppearanceAnimation* exit = enableAppearanceAnims ? onExit.Get() : nullptr;
    // An inactive element (one closed by force) has nothing to animate.
    if (exit && Object().ActiveInHierarchy()) {
        exit->Prepare();
        exit->Trigger();
    }
    // From Open this starts the leaving wait. From Zombie, when the element is still opening or
    // already closing, it finishes the close at once.
    SetInternalState(ElemState::Closed);
}

void GuiElement::BaseAfterLeave() {
    GuiDependencies::Current().DectivateReusables(*this);
    MakeVisible(false);
    // Routines are stopped before the AfterLeave hooks, so none of them goes on working on an
    // element that is being cleaned up.
    StopAllRunningCoroutines();
    Guarded("AfterLeave", [this] { AfterLeave(); });
    for (GuiElement* nested : GuiElementsInChildren())
        nested->Guarded("AfterLeave", [nested] { nested->AfterLeave(); });
    Guarded("Reset", [this] { Reset(); });
    // Comes last, so the hooks and Reset run before the object is deactivated.
    Object().SetActive(false);
}

void GuiElement::BaseFocusLostRefresh() {
    Guarded("FocusLostRefresh", [this] { FocusLostRefresh(); });
}

void GuiElement::BaseFocusRetrievedRefresh() {
    Guarded("FocusRetrievedRefresh", [this] { FocusRetrievedRefresh(); });
}

void GuiElement::BaseAfterResolutionChanged() {
    Guarded("AfterResolutionChanged", [this] { AfterResolutionChanged(); });
}

// --- State machine ---------------------------------------------------------------------------

std::uint64_t GuiElement::BeginTransition() {
    // Gives each state change its own number, which its callbacks capture and compare later. If an
    // opening takes 5, is closed (6) and opened again (7), the state reads Zombie once more, and
    // only the number stops a callback of 5 from completing the new opening.
    return ++transition_;
}

void GuiElement::SetInternalState(ElemState newState) {
    GuiManager* manager = GuiManager::Instance();
    // Open and Closed requests start a change from the opposite state and complete it from Zombie.
    // Asking for the state already held does nothing, so repeated requests are harmless in Open
    // and Closed.
    switch (state_) {
        case ElemState::Closed:
            if (newState == ElemState::Open)
                StartEntering(manager);
            else if (newState == ElemState::Zombie)
                BecomeZombie();
            break;
        // The request alone decides how the transition ends, not the direction it began in: Closed
        // during an opening goes straight to FinishLeaving, with no leaving wait.
        case ElemState::Zombie:
            if (newState == ElemState::Open)
                FinishEntering(manager);
            else if (newState == ElemState::Closed)
                FinishLeaving(manager);
            break;
        case ElemState::Open:
            if (newState == ElemState::Closed)
                StartLeaving(manager);
            else if (newState == ElemState::Zombie)
                BecomeZombie();
            break;
    }
}

void GuiElement::StartEntering(GuiManager* manager) {
    // The manager is told while the state still reads Closed, before the transition has begun.
    if (manager) manager->BeforeOpen(this);
    state_ = ElemState::Zombie;
    entering_ = true;
    const std::uint64_t id = BeginTransition();
    // The callback can run before this call returns, when there is no animation to wait for, so
    // state_, entering_ and the transition number must be set above.
    OnEnterAnimFinished([this, id] {
        if (state_ == ElemState::Zombie && transition_ == id) SetInternalState(ElemState::Open);
    });
}

void GuiElement::FinishEntering(GuiManager* manager) {
    // The after-enter hooks and the post-open action run while the state still reads
    // Zombie; they may close (or reopen) this element, and then the state they left stands.
    const std::uint64_t id = BeginTransition();
    if (manager) {
        manager->AfterOpen(*this);
    } else {
        BaseAfterEnter();
        // Called through a local copy, so the action may set a new post-open action without
        // destroying the function that is running.
        if (Action post = postOpenAction_) post();
    }
    if (state_ == ElemState::Zombie && transition_ == id) state_ = ElemState::Open;
}

void GuiElement::StartLeaving(GuiManager* manager) {
    state_ = ElemState::Zombie;
    entering_ = false;
    const std::uint64_t id = BeginTransition();
    // Completes the close only while it is still the current change; if the element was closed or
    // reopened in the meantime, the request is dropped.
    Action requestClosed = [this, id] {
        if (state_ == ElemState::Zombie && transition_ == id) SetInternalState(ElemState::Closed);
    };
    GuiElement* current = manager ? manager->GetCorrespondingCurrentItem(this) : nullptr;
    // The two animations overlap only when another element has become the current one, both
    // elements allow it and the exit offset is not zero. Otherwise the next element waits for the
    // full close.
    const bool withTransition = current != nullptr && current->animationWithTransition &&
                                animationWithTransition && onExitOffset != 0.0f && current != this;
    Action transition;
    if (withTransition) {
        // The next element may start entering before this one has finished leaving: its
        // opening is this element's post-close action.
        transition = [this, id] {
            if (transition_ != id) return;
            // Taking the action out empties postCloseAction_, so FinishLeaving finds none left and
            // the next element is not opened twice.
            Action post = std::exchange(postCloseAction_, Action{});
            if (GuiManager* m = GuiManager::Instance())
                m->AfterCloseWith(*this, post);
            else if (post)
                post();
        };
    }
    OnExitAnimFinished(std::move(requestClosed), std::move(transition));
}

void GuiElement::FinishLeaving(GuiManager* manager) {
    // Unlike in FinishEntering, the state is final before the hooks and the manager run, so a
    // post-close action may open this element again from Closed. The new transition number also
    // makes any waiting callback out of date.
    state_ = ElemState::Closed;
    BeginTransition();
    BaseAfterLeave();
    if (manager)
        manager->AfterClose(*this);
    else if (Action post = postCloseAction_)
        post();
}

void GuiElement::BecomeZombie() {
    // Marks the element as in transition without starting a wait, and the new number disarms a
    // wait already running. The caller has to request Open or Closed later, since nothing here
    // ends the Zombie state.
    state_ = ElemState::Zombie;
    BeginTransition();
}

// --- Actions ---------------------------------------------------------------------------------

GuiElement& GuiElement::SetNextAction(Action action) {
    nextAction_ = std::move(action);
    return *this;
}

void GuiElement::Next() {
    // Runs a copy, so the action may call SetNextAction on this element while it is executing.
    if (Action next = nextAction_) next();
}

// --- Appearance timing -----------------------------------------------------------------------

void GuiElement::OnEnterAnimFinished(Action postAction) {
    OnGuiElemAppearanceAnimFinish(std::move(postAction),
                                  enableAppearanceAnims ? onEnter.Get() : nullptr, 0.0f, {});
}

void GuiElement::OnExitAnimFinished(Action postAction, Action transitionAction) {
    OnGuiElemAppearanceAnimFinish(std::move(postAction),
                                  enableAppearanceAnims ? onExit.Get() : nullptr, onExitOffset,
                                  std::move(transitionAction));
}

void GuiElement::OnGuiElemAppearanceAnimFinish(Action postAction, AppearanceAnimation* animWrapper,
                                               float offset, Action transitionAction) {
    // An element has one wait at a time: starting a new one drops the old one together with its
    // actions.
    engine::Component::StopRoutine(appearanceWait_);
    // Without an animation, or on an inactive element (nothing to show), the wait is over at
    // once; the transition action never runs, so the post action alone completes the change.
    if (animWrapper == nullptr || !IsActiveAndEnabled()) {
        if (postAction) postAction();
        return;
    }
    // The length is read once, here; a change to the animation's length during the wait has no
    // effect on it.
    appearanceWait_ = StartRoutine(AppearanceWait(
        animWrapper->AnimTimeLength(), offset, std::move(postAction), std::move(transitionAction)));
}

engine::Routine GuiElement::AppearanceWait(float length, float offset, Action postAction,
                                           Action transitionAction) {
    const engine::TimeState& clock = GetEngine().Clock();
    // Runs on unscaled time, so it goes on while game time is slowed or paused. Starting at 10 s
    // with length 0.5 and offset -0.2, the transition action runs once the clock is past 10.3 and
    // the post action once it is past 10.5.
    double until = clock.unscaledTime + static_cast<double>(length) + static_cast<double>(offset);
    co_await engine::WaitUntil{[&clock, until] { return clock.unscaledTime > until; }};
    if (transitionAction) transitionAction();
    until -= static_cast<double>(offset);
    // With a positive offset this second wait is skipped: for length 0.5 and offset 0.2 the first
    // wait ended past 10.7, so 10.5 has gone by and the post action follows at once.
    if (!(clock.unscaledTime > until))
        co_await engine::WaitUntil{[&clock, until] { return clock.unscaledTime > until; }};
    if (postAction) postAction();
}

// --- Visibility ------------------------------------------------------------------------------

void GuiElement::Interactable(bool active) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    // Leaves alpha alone, unlike MakeVisible, so an element can be seen while it ignores input
    // during its animation.
    group->SetInteractable(active);
    group->SetBlocksPointer(active);
}

float GuiElement::Alpha() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

void GuiElement::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

// --- Lookup ----------------------------------------------------------------------------------

engine::Component* GuiElement::FindNamed(std::type_index type, std::string_view shortName,
                                         std::string_view elemName, Matcher matches) {
    NamedDictionary& dict = elems_[type];
    // A filled dictionary is not rebuilt, so objects added or renamed afterwards are not found
    // through it. An empty one is searched for again on the next call.
    if (dict.empty()) {
        // Built once per type, from every matching component at and below the element,
        // inactive ones included, depth-first in child order (the first of a duplicate wins).
        std::map<std::string, int, std::less<>> seen;
        Object().Walk(true, [&](const engine::GameObject& o) {
            const std::string& name = o.Name();
            // Accepts names made of the short name, a dot and a suffix. For "Button", the object
            // "Button.Ok" is stored under "Ok", while "ButtonBig.Ok" fails on the dot and plain
            // "Button" on the length, which is tested first so the index stays in range.
            if (name.size() <= shortName.size() ||
                name.compare(0, shortName.size(), shortName) != 0 || name[shortName.size()] != '.')
                return true;
            for (const auto& c : o.Components()) {
                if (c->IsDestroyed() || !matches(*c)) continue;
                const std::string suffix = name.substr(shortName.size() + 1);
                // Warns once per name, at the second match, however many follow. Two matching
                // components on one object count as duplicates too.
                if (++seen[name] == 2)
                    DebugWarning(
                        fmt::format("We got duplicate: {} inside of {}", name, Object().Name()));
                dict.try_emplace(suffix, engine::Ref<engine::Component>(c.get()));
            }
            return true;
        });
        if (dict.empty()) return nullptr;
    }
    auto it = dict.find(elemName);
    if (it == dict.end()) return nullptr;
    engine::Component* found = it->second.Get();
    // The stored reference can come back null, and the name then counts as not found; the tree is
    // not searched again for a replacement.
    return found && matches(*found) ? found : nullptr;
}

std::vector<engine::Component*> GuiElement::AllOfType(std::type_index type, Matcher matches) {
    std::vector<engine::Ref<engine::Component>>& cached = allElems_[type];
    // As in FindNamed, the first walk that finds something is kept, and an empty result is looked
    // for again next time.
    if (cached.empty()) {
        Object().Walk(true, [&](const engine::GameObject& o) {
            for (const auto& c : o.Components())
                if (!c->IsDestroyed() && matches(*c)) cached.emplace_back(c.get());
            return true;
        });
    }
    std::vector<engine::Component*> out;
    out.reserve(cached.size());
    // Entries whose reference has become null are left out of the result but stay in the cache, so
    // the list can be shorter than the cache.
    for (const auto& ref : cached)
        if (engine::Component* c = ref.Get()) out.push_back(c);
    return out;
}

bool GuiElement::KnownType(const engine::Component& c, const std::type_info& asked,
                           bool (*test)(const engine::Component&)) {
    // Shared by all elements, so the test runs once for each pair of actual and asked type. The
    // test must therefore depend on the type alone, not on the component's state, and calls must
    // stay on one thread because the map has no lock.
    static std::unordered_map<std::pair<const std::type_info*, const std::type_info*>, bool,
                              TypePairHash>
        known;
    const auto key = std::make_pair(&typeid(c), &asked);
    auto it = known.find(key);
    if (it == known.end()) it = known.emplace(key, test(c)).first;
    return it->second;
}

engine::Component* GuiElement::FindLayeredText(std::string_view elemName) {
    return FindNamed(std::type_index(typeid(TextApplier)), TextApplier::kTypeName, elemName,
                     &IsA<TextApplier>);
}

std::vector<engine::Component*> GuiElement::AllLayeredTexts() {
    return AllOfType(std::type_index(typeid(TextApplier)), &IsA<TextApplier>);
}

std::vector<GuiElement*> GuiElement::GuiElementsInChildren() const {
    std::vector<GuiElement*> out;
    const std::string& ownName = Object().Name();
    Object().Walk(true, [&](const engine::GameObject& o) {
        // Comparing names leaves the element itself out; a descendant with the same name is passed
        // over as well, though its children are still visited. The list covers all levels below
        // and is built anew on each call, so elements added later are included.
        if (o.Name() == ownName) return true;
        for (const auto& c : o.Components())
            if (!c->IsDestroyed())
                if (GuiElement* e = AsGuiElement(*c)) out.push_back(e);
        return true;
    });
    return out;
}

std::vector<IGuiRefresher*> GuiElement::GetAllGuiRefreshers() {
    if (refreshers_.empty()) {
        // The interface is cast to its component so that a reference can be cached, and cast back
        // below. An empty cache is searched for again at the next call.
        for (IGuiRefresher* r : Object().GetComponentsInChildren<IGuiRefresher>(false))
            if (auto* c = dynamic_cast<engine::Component*>(r)) refreshers_.emplace_back(c);
    }
    std::vector<IGuiRefresher*> out;
    out.reserve(refreshers_.size());
    for (const auto& ref : refreshers_)
        if (auto* r = dynamic_cast<IGuiRefresher*>(ref.Get())) out.push_back(r);
    return out;
}

void GuiElement::RefreshAllGuiRefreshers() {
    // One guard per refresher, so a failing one does not stop the rest.
    for (IGuiRefresher* r : GetAllGuiRefreshers())
        Guarded("Refresh", [this, r] { r->Refresh(*this); });
}

std::string GuiElement::GetGUIElemName() const {
    const std::string& name = Object().Name();
    // Cuts at the last dot: "SingleScreen.MainMenu" gives "MainMenu" and "Dialog.A.B" gives "B",
    // whereas FindNamed would use "A.B" as the suffix. A name without a dot is returned whole.
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

// --- Content operations ----------------------------------------------------------------------

GuiElement& GuiElement::SetText(std::string_view textName, std::string_view textValue,
                                bool append) {
    // A layered text takes precedence over a plain one of the same name. When neither exists there
    // is only a warning, and the element is still returned so that chained calls go on.
    if (engine::Component* layered = FindLayeredText(textName)) {
        GuiDependencies& deps = GuiDependencies::Current();
        std::string text = append ? deps.LayeredTextOf(*layered) : std::string();
        text.append(textValue);
        deps.SetLayeredText(*layered, std::move(text));
    } else if (engine::UiText* plain = GetElemByName<engine::UiText>(textName)) {
        std::string text = append ? plain->GetText() : std::string();
        text.append(textValue);
        plain->SetText(std::move(text));
    } else {
        DebugWarning(fmt::format("Can't find text with name: {} in GUI context: {}", textName,
                                 Object().Name()));
    }
    return *this;
}

GuiElement& GuiElement::EnableButton(engine::Button* button, bool enabled) {
    if (button) button->SetInteractable(enabled);
    return *this;
}

GuiElement& GuiElement::EnableButton(std::string_view buttonName, bool enabled) {
    if (engine::Button* button = GetElemByName<engine::Button>(buttonName))
        button->SetInteractable(enabled);
    else
        DebugWarning(fmt::format("Can't find button with name: {} in GUI context: {}", buttonName,
                                 Object().Name()));
    return *this;
}

void GuiElement::SetButtonInteractable(std::string_view name, bool state) {
    // Ignores a missing button silently, where EnableButton with a name gives a warning.
    if (engine::Button* button = GetElemByName<engine::Button>(name))
        button->SetInteractable(state);
}

// --- Refresh operations ----------------------------------------------------------------------

void GuiElement::UpdateLocalizedTexts() {
    GuiManager* manager = GuiManager::Prepared() ? GuiManager::Instance() : nullptr;
    GuiDependencies& deps = GuiDependencies::Current();
    // The key recorded at preparation wins (so a text already overwritten by its translation
    // is translated again); else a text that is itself a key is translated.
    auto translated = [&](const engine::Component& text,
                          const std::string& current) -> std::optional<std::string> {
        // With the recorded key "{Ok}", a text already showing its translation is translated from
        // the key again, which a change of language needs. A key with the slot "{0}" is not used,
        // since its arguments are not known here, and the current text is examined instead.
        const std::string key = manager ? manager->GetTextKey(text) : std::string();
        if (!key.empty() && !GuiDependencies::HasInnerValue(key)) return deps.Translate(key);
        if (GuiDependencies::IsTranslationText(current)) return deps.Translate(current);
        // No value means the text is left as it is, such as one set by code to plain words.
        return std::nullopt;
    };
    for (engine::UiText* text : GetAllElems<engine::UiText>())
        if (auto t = translated(*text, text->GetText())) text->SetText(std::move(*t));
    for (engine::Component* layered : AllLayeredTexts())
        if (auto t = translated(*layered, deps.LayeredTextOf(*layered)))
            deps.SetLayeredText(*layered, std::move(*t));
}

void GuiElement::UpdateTextSizeGroups() {
    GuiDependencies::Current().SetTextSizeGroupsMinimal(Object());
}

void GuiElement::ResetAllButtonsState() {
    for (engine::Button* button : GetAllElems<engine::Button>()) {
        // Disabled buttons are passed over because the switch off and on below would enable them.
        // Enabled ones end as they began, having gone through the disabled state once.
        if (!button->Interactable()) continue;
        button->SetInteractable(false);
        button->SetInteractable(true);
        button->SetNavigation(engine::Button::Navigation::None);
    }
}

void GuiElement::RegisterButtonSounds() {
    using ClickCallback = engine::Callback<>;
    for (engine::Button* button : GetAllElems<engine::Button>()) {
        ClickCallback sound = ClickCallback::Bind(*this, &GuiElement::PlayButtonOnClickAction);
        // This runs at each opening; removing the equal callback first keeps one sound per click
        // instead of adding another each time.
        button->OnClick().Remove(sound);
        button->OnClick().Add(std::move(sound));
    }
}

// --- Sounds ----------------------------------------------------------------------------------

void GuiElement::PlayButtonOnClickAction() {
    GuiDependencies::Current().PlayGuiSound(GuiSound::ButtonOnClick);
}

void GuiElement::PlayButtonOnPressAction() {
    GuiDependencies::Current().PlayGuiSound(GuiSound::ButtonOnPressed);
}

void GuiElement::SetTextOf(engine::Component* text, std::string value) {
    if (!text) return;
    // The plain text type is tried first, then the layered one; a component of neither kind is
    // left untouched. TextOf follows the same order and gives an empty string there.
    if (auto* plain = dynamic_cast<engine::UiText*>(text))
        plain->SetText(std::move(value));
    else if (GuiDependencies::Current().IsLayeredText(*text))
        GuiDependencies::Current().SetLayeredText(*text, std::move(value));
}

std::string GuiElement::TextOf(const engine::Component* text) {
    if (!text) return {};
    if (auto* plain = dynamic_cast<const engine::UiText*>(text)) return plain->GetText();
    if (GuiDependencies::Current().IsLayeredText(*text))
        return GuiDependencies::Current().LayeredTextOf(*text);
    return {};
}

void GuiElement::DebugWarning(std::string_view message) const {
    // Warnings are silenced only by a prepared manager with DebugGUIErrors off; before the manager
    // is prepared they are logged.
    if (GuiManager::Prepared() && !GuiManager::Instance()->DebugGUIErrors) return;
    engine::log::Warning(message);
}

}  // namespace Gui
