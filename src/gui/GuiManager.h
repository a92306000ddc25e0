// GuiManager: the one owner of the game's GUI, itself a GuiElement on the root
// object of the UI canvas. Every screen, popup and dialog is an object below it.
//
// It keeps at most one current screen, one current popup over it and one current
// dialog over both, and sequences every request so that a new element of a kind
// starts entering only after the element it replaces has finished leaving: a
// request that finds something in the way starts closing it and re-issues itself
// as that element's post-close action. The last request of a kind wins: a
// re-issued request that a newer request of the same kind has overtaken gives way.
//
// Decisions where the sequencing rules leave room (kept apart so they can be read):
// - Elements without leaving animations close inside the close request. So that a
//   re-issued request finds the way clear, a dialog is forgotten as current before
//   its leave sequence starts, a popup that the re-issued request has already
//   opened is not entered a second time, and the screen or popup underneath is not
//   given focus back when a newer element has taken its place meanwhile.
// - Asking to close an element that is already Closed runs its post-close action at
//   once; a post-close action set on an element that is already leaving runs after
//   the one it already had; an element that is leaving finishes leaving before it is
//   opened again.
// - Opening the current screen while it is Open closes it and enters it again (its
//   hooks run; executeAfter runs once it is open); while it is entering, executeAfter
//   joins the post-open action.
// - The privacy dialog is forgotten as current and set back to Closed when it is
//   force-closed, so the generic box opens normally afterwards.
//
// Singleton: Instance() finds the active GuiManager and prepares it on first use
// (its creation hook prepares it too); with none an error is logged and nullptr
// returned. Class-wide settings (reference resolution, tablet ratio) are kept per
// engine.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "gui/GuiElement.h"

namespace Gui {

class SingleScreen;
class Popup;
class Dialog;
class GenericMsgBox;
class WaitingOverlayBase;

class GuiManager : public GuiElement {
    VANTLE_COMPONENT(GuiManager)
  public:
    GuiManager() = default;
    GuiManager(const GuiManager& other);
    void RemapReferences(engine::ReferenceRemapper& map) override;
    void OnCreated() override;
    /// Connects managers that came after the GUI's preparation (see ConnectManagers).
    void OnBeforeFirstFrame() override;

    /// The manager, found and prepared on first use; nullptr (error logged) when the scene has
    /// no active GuiManager.
    static GuiManager* Instance();
    /// A live manager is the instance (never searches).
    static bool Prepared();
    /// The back key's action: Instance()->Back() when a manager exists.
    static std::function<void()> BackKeyAction();

    // --- Scene-set fields ------------------------------------------------------------------
    engine::Ref<engine::GameObject> screensContainer;
    engine::Ref<engine::GameObject> popupsContainer;
    engine::Ref<engine::GameObject> dialogsContainer;
    engine::Ref<engine::GameObject> scoreSharer;
    engine::Ref<engine::GameObject> defaultOnEnterAnimationComponents;
    engine::Ref<engine::GameObject> defaultOnExitAnimationComponents;
    engine::Ref<engine::GameObject> fixedBackground;
    engine::Ref<engine::UiText> settingsText;
    engine::Ref<engine::InputField> consoleInputField;
    /// Enables the lookup warnings of the elements.
    bool DebugGUIErrors = true;
    /// A flag other parts set and read; the manager only stores it.
    bool DropNotification = false;

    /// The two GUI layers; the second holds the blur overlay, the popups container and the
    /// dialogs container in this sibling order, the first lies under the blur.
    engine::Ref<engine::GameObject> firstLayer;
    engine::Ref<engine::GameObject> secondLayer;
    engine::Ref<engine::GameObject> bluringOverlay;
    engine::Ref<WaitingOverlayBase> waitingOverlay;
    /// A full-screen object that swallows all input while active.
    engine::Ref<engine::GameObject> guiClickBlocker;

    static constexpr float TABLET_CANVAS_SCALER_FACTOR_DEFAULT = 0.2f;
    static constexpr float PHONE_CANVAS_SCALER_FACTOR_DEFAULT = 1.0f;
    static constexpr float TABLET_DETECT_RATIO_DEFAULT = 1.444f;
    std::function<float()> tabletCanvasScalerFactorFunc;
    std::function<float()> phoneCanvasScalerFactorFunc;
    /// When set, replaces the default switching of the blur overlay object.
    std::function<void(bool)> customToggleBluringOverlayAction;
    /// When set, every canvas scaler's reference resolution is taken from it (per engine).
    static std::function<engine::Vec2()>& CanvasScaleReferenceResolution();
    /// Overrides the tablet aspect-ratio threshold (per engine).
    static std::function<float()>& TabletDetectRatioFunc();

    // --- Lookups ---------------------------------------------------------------------------
    SingleScreen* GetScreenByName(std::string_view screenName);
    Popup* GetPopup(std::string_view popupName);
    Dialog* GetDialog(std::string_view dialogName);
    /// The screen named by the start-up's first screen.
    SingleScreen* GetMainMenuScreen();
    SingleScreen* GetCurrent() const { return currentScreen_.Get(); }
    Popup* GetCurrentPopup() const { return currentPopup_.Get(); }
    Dialog* GetCurrentDialog() const { return currentDialog_.Get(); }
    /// A current screen and neither a current popup nor a current dialog.
    bool CurrentScreenFocused() const;
    /// The current dialog for a dialog, popup for a popup, screen for a screen; else nullptr.
    GuiElement* GetCorrespondingCurrentItem(const GuiElement* guiElement) const;
    /// The key recorded for a text at preparation ("" when none).
    std::string GetTextKey(const engine::Component& text) const;
    /// The element whose opening is under way, from the open request until it is open.
    GuiElement* ElemToOpen() const { return elemToOpen_.Get(); }
    GuiElement* SelectedTile() const { return selectedTile_.Get(); }
    engine::GameObject* FixedBackground() const { return fixedBackground.Get(); }

    // --- Screens ---------------------------------------------------------------------------
    using GuiElement::Close;
    using GuiElement::Open;
    SingleScreen* Open(std::string_view newScreenName, Action executeAfter);
    SingleScreen* Open(SingleScreen* newScreen, Action executeAfter);
    /// Closes the current screen (the current-screen field does not change).
    void Close(Action executeAfter);
    void Back();
    bool IsBackable() const override;
    bool IsOnScreenStack(const SingleScreen* screen) const;
    void ClearScreensStack() { screensStack_.clear(); }
    /// Pushes when the screen is stackable and not already on top.
    void TryAddScreenToStack(SingleScreen* screen);
    /// Empties the stack, then offers the main menu to it.
    void CleanupScreenStack();
    /// Bottom first.
    std::vector<SingleScreen*> ScreensStack() const;

    // --- Popups ----------------------------------------------------------------------------
    Popup* OpenPopup(std::string_view popupName);
    Popup* OpenPopup(Popup* popup);
    /// Closes the current popup (through its virtual Close), or runs the action at once.
    void ClosePopup(Action afterCloseAction = {});
    void ClosePopup(Popup* popup, Action executeAfter);

    // --- Dialogs ---------------------------------------------------------------------------
    Dialog* OpenDialog(std::string_view dialogName, bool cancelButtonVisible);
    Dialog* OpenDialog(Dialog* dialog, bool cancelButtonVisible);
    /// Closes the current dialog, or runs the action at once.
    void CloseDialog(Action afterCloseAction = {});
    /// The dialog "GenericMsgBox", cleared for reuse; nullptr when missing.
    GenericMsgBox* GetGenericDialog(bool cancelButtonVisible);

    // --- Lifecycle callbacks of the elements' state machine -----------------------------------
    void BeforeOpen(GuiElement* element);
    void AfterOpen(GuiElement& element);
    void AfterClose(GuiElement& element);
    /// AfterClose with the post-close action given instead of the element's own (the
    /// overlapped transition takes the action out of the element before it runs it).
    void AfterCloseWith(GuiElement& element, const Action& postClose);

    // --- Forced open and close, first start -----------------------------------------------------
    GuiElement* ForceOpenGuiElement(GuiElement* element);
    GuiElement* ForceCloseGuiElement(GuiElement* element);
    Popup* OpenPrivacyPolicyScreen();
    void ClosePrivacyPolicyScreen();
    void OpenPrivacyPolicyDialog();
    void ClosePrivacyPolicyDialog();
    /// Records the texts below an element made at run time, with their current texts.
    void AddTextsReferences(GuiElement& dynamicElement);

    // --- Canvas scaling -------------------------------------------------------------------------
    float TabletCanvasScalerFactor() const;
    float PhoneCanvasScalerFactor() const;
    static float TabletDetectRatio();
    /// Long side over short side strictly below TabletDetectRatio().
    static bool IsTabletResolution();
    void PrepareCanvasScalers();
    void PrepareCanvasScalers(bool isTabletScaling);

    // --- Layers ---------------------------------------------------------------------------------
    engine::Vec3 FirstLayerPosToSecond(engine::Vec3 position);
    engine::Vec3 SecondLayerPosToFirst(engine::Vec3 position);
    /// The orthographic size of the camera "Camera.FirstLayerCamera" below the manager.
    void SetFirstLayerCameraSize(float size);

    // --- Blur overlay, click blocker, waiting overlay -------------------------------------------
    void ActivateBluringOverlay(bool active, Dialog* context);
    void ActivateBluringOverlay(bool active, Popup* context);
    void ActivateBluringOverlay(bool active, GuiElement* context);
    bool IsActiveBluringOverlay() const { return isActiveBluringOverlay_; }
    /// Shows or hides the click blocker; shown, it hides itself after 1 s of game time.
    void ActivateGuiClickBlocker(bool value);
    bool IsGuiClickBlockerActive() const;
    void OpenWaitingOverlay();
    void OpenWaitingOverlay(bool activateBlur);
    void CloseWaitingOverlay();
    bool IsWaitingOverlayOpen() const;

    /// Downloads a picture in a routine on the manager; failureAction on any error.
    void GetRemoteTexture(std::string imgUrl,
                          std::function<void(std::shared_ptr<const engine::Image>)> successAction,
                          Action failureAction);
    /// Runs `action` if given.
    void DisplayPendingNotificationDialogs(Action action);

    /// Shows the first of several pending dialogs whose condition holds.
    class PendingDialogsBuilder {
      public:
        struct PendingDialog {
            bool condition = false;
            Action showAction = [] {};
        };
        PendingDialogsBuilder& Then(bool condition, Action showAction);
        /// Drops leading entries whose condition is false, runs the first true one and stops.
        void Display();
        std::size_t Count() const { return dialogs.size(); }

      private:
        std::deque<PendingDialog> dialogs;
    };

  protected:
    void Prepare();
    /// Binds the back key to Back() and gives the sound manager the current screen's ambient
    /// wishes, for whichever of those managers is prepared and not yet connected.
    void ConnectManagers();

  private:
    SingleScreen* OpenScreen(SingleScreen* newScreen, Action executeAfter,
                             bool addCurrentScreenToStack, std::uint64_t request);
    void Close(SingleScreen* screen, Action executeAfter);
    void LeaveScreen(SingleScreen& screen);
    Popup* OpenPopup(Popup* popup, std::uint64_t request);
    void LeavePopup(Popup& popup);
    Dialog* OpenDialog(Dialog* dialog, bool cancelButtonVisible, std::uint64_t request);
    void CloseDialog(Dialog* dialog, Action executeAfter);
    /// Sets an element's post-close action; one already leaving keeps its old action first.
    static void SetPostClose(GuiElement& element, Action action);
    void TurnOnBluringOverlay(GuiElement* context);
    void TurnOffBluringOverlay(GuiElement* context);
    void ToggleBluringOverlay(bool active);
    void ToggleBlurForWaitingOverlay(engine::GameObject* layer);
    void TurnBlurForWaitingOverlayOn();
    void TurnBlurForWaitingOverlayOff();
    bool WaitingOverlayBlurs() const;
    void MovePopupsContainerToFirstLayer();
    void MovePopupsContainerAboveBlur();
    void RecordTextKey(engine::Component& text, std::string key, bool layered);
    /// Gives the sound manager (if the scene has one) the current screen's music wishes.
    void ProvideScreenAmbient();
    engine::Routine RemoteTextureRoutine(
        std::string imgUrl, std::function<void(std::shared_ptr<const engine::Image>)> successAction,
        Action failureAction);

    struct TextKey {
        engine::Ref<engine::Component> text;
        std::string key;
    };

    engine::Ref<SingleScreen> currentScreen_;
    engine::Ref<Popup> currentPopup_;
    engine::Ref<Dialog> currentDialog_;
    std::vector<engine::Ref<SingleScreen>> screensStack_;
    engine::Ref<GuiElement> elemToOpen_;
    engine::Ref<GuiElement> selectedTile_;
    std::unordered_map<const engine::Component*, TextKey> textKeysDict_;
    std::unordered_map<const engine::Component*, TextKey> meshTextKeysDict_;
    engine::Ref<engine::RectTransform> firstLayerDummyObject_;
    engine::Ref<engine::RectTransform> secondLayerDummyObject_;
    engine::RoutineHandle clickBlockerRelease_;
    std::uint64_t screenRequests_ = 0;
    std::uint64_t popupRequests_ = 0;
    std::uint64_t dialogRequests_ = 0;
    bool isActiveBluringOverlay_ = false;
    bool prepared_ = false;

    static inline engine::Ref<GuiManager> instance_;
};

}  // namespace Gui
