// GuiElement: the base of every piece of GUI that opens and closes as a unit
// (screens, popups, dialogs, the waiting overlay, the GUI manager itself, and
// small elements such as a score box). A component on a UI object.
//
// State machine (SetInternalState), Closed -> Zombie -> Open -> Zombie -> Closed:
//   Closed + Open    manager BeforeOpen; Zombie; wait for the entering animation,
//                    then request Open again
//   Zombie + Open    manager AfterOpen (after-enter hooks, current item, post-open
//                    action) while the state still reads Zombie; then Open
//   Open   + Closed  Zombie; wait for the leaving animation (with or without the
//                    overlapped transition), then request Closed again
//   Zombie + Closed  Closed; BaseAfterLeave; manager AfterClose (post-close action)
//   any    + Zombie  Zombie only. Every other request does nothing.
// So a close requested while opening (or an open while closing) completes at
// once; the pending wait belongs to the transition it was started for and ends
// without effect once another one has begun.
//
// Enter and leave sequences (BaseBeforeEnter, BaseAfterEnter, BaseBeforeLeave,
// BaseAfterLeave) run in a fixed order and fan the virtual hooks out to the
// GuiElements below the element's object (only the hooks: nested elements get
// no state change of their own). Exceptions from BeforeEnter, AfterEnter,
// AfterLeave (and the other hooks the sequences call) are reported through
// GuiDependencies::ReportException and swallowed, so a faulty hook never leaves
// an element half open or half closed; BeforeLeave is deliberately not guarded:
// its exception ends the close where it was raised.
//
// Appearance waits run in unscaled (real) time as routines on the element; an
// element whose object is inactive has nothing to show and completes at once.
//
// Children are looked up by the naming convention "<short type name>.<name>"
// (a Button looked up as "Cancel" lives on "Button.Cancel"; a derived component
// is found under its base type's name). Each element caches one dictionary per
// component type the first time it finds any, and never rebuilds it: objects
// named later are not found through it. References are weak: destroyed
// children read as not found.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/BehaviourWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "gui/AppearanceAnimation.h"
#include "gui/ElemState.h"
#include "gui/IGuiRefresher.h"
#include "gui/widgets/IGuiApiContext.h"

namespace Gui {

class GuiManager;

class GuiElement : public ZUM::Managers::BehaviourWrapper, public IGuiApiContext {
    VANTLE_COMPONENT(GuiElement)
  public:
    using Action = std::function<void()>;

    /// The shared back button: the reusable every entering element shows exactly when back
    /// is possible.
    static constexpr std::string_view BACK_REUSABLE = "ZumButton.Back";

    GuiElement() = default;
    GuiElement(const GuiElement& other);
    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnCreated() override;

    // --- Scene-set fields ----------------------------------------------------------------
    /// Alpha, interactable and blocks-pointer of the element. Every element that opens and
    /// closes needs one; when none is set, the one on the element's own object is taken.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Not used by the base class.
    engine::Ref<engine::UiImage> background;
    /// Whether onEnter / onExit are used at all.
    bool enableAppearanceAnims = false;
    engine::Ref<AppearanceAnimation> onEnter;
    engine::Ref<AppearanceAnimation> onExit;
    /// Allows the overlapped screen change (see OnExitAnimFinished).
    bool animationWithTransition = false;
    /// Shift of the transition point from the end of the leaving animation (negative: earlier).
    float onExitOffset = 0;
    /// The part of the element the appearance animations move (set by the generic box).
    engine::Ref<engine::GameObject> appearanceAnimsObject;

    // --- Virtual operations (base behaviour in the comments) -------------------------------
    /// True: the back action may close or leave this element.
    virtual bool IsBackable() const { return true; }
    virtual bool IsCurrencyPopupAllowed() const { return true; }
    virtual bool IsLevelUpDialogAllowed() const { return true; }
    virtual bool IsGiftDialogAllowed() const { return false; }
    /// Called when the element is shown (through RefreshStatesAndValues) and at the end of closing.
    virtual void Reset() {}
    /// Log "An empty (not implemented) ...() function has just been called from GuiElement: ".
    virtual void Open();
    virtual void Close();
    virtual void Cancel();
    virtual void BeforeEnter() {}
    virtual void AfterEnter() {}
    virtual void BeforeLeave() {}
    virtual void AfterLeave() {}
    virtual void AfterResolutionChanged() {}
    virtual void FocusLostRefresh() {}
    virtual void FocusRetrievedRefresh() {}
    /// No callback.
    virtual Action GetRequestAction(std::function<void(bool, std::string)> onSuccess,
                                    std::function<void(bool, std::string, std::string)> onFailure);
    /// Callbacks of the animated counters on their context element.
    void ApiAllProcessingEnded(engine::Component* guiApiInstance) override;
    /// Runs nextApiAction.
    void ApiProcessedEntity(engine::Component* guiApiInstance, engine::Component* processedEntity,
                            Action nextApiAction) override;
    /// Reset, ResetAllButtonsState, the same on every nested element, then the manager's
    /// pending notification dialogs.
    virtual void RefreshStatesAndValues();
    /// With an alpha group: alpha 1/0, interactable and blocks-pointer as `active`.
    virtual void MakeVisible(bool active);
    /// Does nothing in the base.
    virtual void RefreshPlayerStatsUI() {}

    // --- Lifecycle entry points used by the manager ------------------------------------------
    void BaseBeforeEnter();
    void BaseAfterEnter();
    void BaseBeforeLeave();
    void BaseAfterLeave();
    void BaseFocusLostRefresh();
    void BaseFocusRetrievedRefresh();
    void BaseAfterResolutionChanged();
    /// SetInternalState(newState), for the manager's forced open.
    void ForceState(ElemState newState) { SetInternalState(newState); }

    // --- State ---------------------------------------------------------------------------
    ElemState State() const { return state_; }
    bool IsInState(ElemState state) const { return state_ == state; }
    /// In transition towards Open (entering) or towards Closed (leaving).
    bool IsEntering() const { return state_ == ElemState::Zombie && entering_; }
    bool IsLeaving() const { return state_ == ElemState::Zombie && !entering_; }

    // --- Actions -------------------------------------------------------------------------
    const Action& PostOpenAction() const { return postOpenAction_; }
    const Action& PostCloseAction() const { return postCloseAction_; }
    void SetPostOpenAction(Action action) { postOpenAction_ = std::move(action); }
    void SetPostCloseAction(Action action) { postCloseAction_ = std::move(action); }
    GuiElement& SetNextAction(Action action);
    /// Runs the next action if one is set.
    void Next();

    // --- Appearance timing -----------------------------------------------------------------
    /// Waits for the entering animation (if used), then runs postAction.
    void OnEnterAnimFinished(Action postAction);
    /// Waits for the leaving animation (if used) shifted by onExitOffset; transitionAction
    /// runs at length + offset, postAction at the later of length and length + offset.
    void OnExitAnimFinished(Action postAction, Action transitionAction);

    // --- Visibility ------------------------------------------------------------------------
    bool IsVisible() const { return visible_; }
    /// Interactable and blocks-pointer of the alpha group, both `active`.
    void Interactable(bool active);
    float Alpha() const;
    void SetAlpha(float alpha);
    void SetContext(GuiElement* context) { context_ = engine::Ref<GuiElement>(context); }
    GuiElement* Context() const { return context_.Get(); }

    // --- Lookup ----------------------------------------------------------------------------
    /// The child component of type T on the object "<T short name>.<elemName>", or nullptr.
    template <class T>
    T* GetElemByName(std::string_view elemName) {
        return dynamic_cast<T*>(
            FindNamed(std::type_index(typeid(T)), T::kTypeName, elemName, &IsA<T>));
    }
    /// Every component of type T on the element's object and below, inactive included.
    template <class T>
    std::vector<T*> GetAllElems() {
        std::vector<T*> out;
        for (engine::Component* c : AllOfType(std::type_index(typeid(T)), &IsA<T>))
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    /// Whether `c` is a T; decided once per concrete component type (lookups walk every
    /// component below an element, and a failing dynamic_cast is costly).
    template <class T>
    static bool IsA(const engine::Component& c) {
        return KnownType(c, typeid(T), [](const engine::Component& x) {
            return dynamic_cast<const T*>(&x) != nullptr;
        });
    }
    static bool KnownType(const engine::Component& c, const std::type_info& asked,
                          bool (*test)(const engine::Component&));
    /// Every GuiElement on the element's object and below (inactive included) except those
    /// on objects named like this element's own object. Computed anew each time.
    std::vector<GuiElement*> GuiElementsInChildren() const;
    /// The first cached refresher that is a T, or nullptr.
    template <class T>
    T* GetGuiRefresher() {
        for (IGuiRefresher* r : GetAllGuiRefreshers())
            if (T* t = dynamic_cast<T*>(r)) return t;
        return nullptr;
    }
    std::vector<IGuiRefresher*> GetAllGuiRefreshers();
    void RefreshAllGuiRefreshers();
    /// The part of the object's name after the last "." (the whole name without one).
    std::string GetGUIElemName() const;

    // --- Content operations ------------------------------------------------------------------
    /// Sets (or with `append` extends) the layered text named textName, else the plain text of
    /// that name; warns when there is neither.
    GuiElement& SetText(std::string_view textName, std::string_view textValue, bool append = false);
    GuiElement& AppendText(std::string_view textName, std::string_view textValue) {
        return SetText(textName, textValue, true);
    }
    template <class T>
    GuiElement& ActivateElement(std::string_view elemName, bool active) {
        if (T* t = GetElemByName<T>(elemName)) t->Object().SetActive(active);
        return *this;
    }
    template <class T>
    void SetElementState(std::string_view elemName, bool state) {
        ActivateElement<T>(elemName, state);
    }
    /// Sets the alpha of the alpha group on the found child's object, if it has one.
    template <class T>
    GuiElement& SetAlphaToElement(std::string_view elemName, float alpha) {
        if (T* t = GetElemByName<T>(elemName))
            if (auto* group = t->Object().template GetComponent<engine::CanvasGroup>())
                group->SetAlpha(alpha);
        return *this;
    }
    GuiElement& EnableButton(engine::Button* button, bool enabled);
    GuiElement& EnableButton(std::string_view buttonName, bool enabled);
    /// EnableButton by name, silent when the button is missing.
    void SetButtonInteractable(std::string_view name, bool state);

    // --- Refresh operations ------------------------------------------------------------------
    void UpdateLocalizedTexts();
    void UpdateTextSizeGroups();
    void ResetAllButtonsState();

    // --- Sounds ------------------------------------------------------------------------------
    void PlayButtonOnClickAction();
    void PlayButtonOnPressAction();

    /// Sets the text of a plain or layered text component (nothing for anything else).
    static void SetTextOf(engine::Component* text, std::string value);
    /// The text of a plain or layered text component ("" for anything else).
    static std::string TextOf(const engine::Component* text);

    /// A lookup warning: logged only while the manager's DebugGUIErrors is set.
    void DebugWarning(std::string_view message) const;

  protected:
    void SetInternalState(ElemState newState);
    /// Runs `hook` and reports (then swallows) what it throws, naming the element and the hook.
    void Guarded(std::string_view hookName, const std::function<void()>& hook);

  private:
    friend class GuiManager;
    using Matcher = bool (*)(const engine::Component&);

    engine::Component* FindNamed(std::type_index type, std::string_view shortName,
                                 std::string_view elemName, Matcher matches);
    std::vector<engine::Component*> AllOfType(std::type_index type, Matcher matches);
    engine::Component* FindLayeredText(std::string_view elemName);
    std::vector<engine::Component*> AllLayeredTexts();
    void RegisterButtonSounds();
    void OnGuiElemAppearanceAnimFinish(Action postAction, AppearanceAnimation* animWrapper,
                                       float offset, Action transitionAction);
    engine::Routine AppearanceWait(float length, float offset, Action postAction,
                                   Action transitionAction);
    /// Bumps the transition counter; a wait started for an older transition does nothing.
    std::uint64_t BeginTransition();
    // SetInternalState's transitions (see the table at the top; `manager` may be null).
    void StartEntering(GuiManager* manager);   // Closed + Open
    void FinishEntering(GuiManager* manager);  // Zombie + Open
    void StartLeaving(GuiManager* manager);    // Open + Closed
    void FinishLeaving(GuiManager* manager);   // Zombie + Closed
    void BecomeZombie();                       // Closed or Open + Zombie

    // Runtime state (not copied).
    using NamedDictionary = std::map<std::string, engine::Ref<engine::Component>, std::less<>>;
    std::unordered_map<std::type_index, NamedDictionary> elems_;
    std::unordered_map<std::type_index, std::vector<engine::Ref<engine::Component>>> allElems_;
    std::vector<engine::Ref<engine::Component>> refreshers_;
    Action nextAction_;
    Action postOpenAction_;
    Action postCloseAction_;
    engine::Ref<GuiElement> context_;
    ElemState state_ = ElemState::Closed;
    bool entering_ = false;
    bool visible_ = false;
    std::uint64_t transition_ = 0;
    engine::RoutineHandle appearanceWait_;
};

}  // namespace Gui
