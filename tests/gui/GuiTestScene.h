// Test support for the GUI framework: recording elements and animations, a
// recording set of GUI dependencies, and a fixture that builds a GUI root with
// its layers and containers and steps frames.
//
// Every recording element writes "<GUI name>.<hook>" into the fixture's journal
// (BeforeEnter, AfterEnter, BeforeLeave, AfterLeave, FocusLost, FocusRetrieved);
// animations write "<GUI name>.enter.Prepare" / ".Trigger" and the same for "exit".
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gui/AppearanceAnimation.h"
#include "gui/Dialog.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiDependencies.h"
#include "gui/GuiManager.h"
#include "gui/NamedButton.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "gui/WaitingOverlayBase.h"

namespace guitest {

using Journal = std::vector<std::string>;

/// Journal entries of one run, shared by every recording component of a fixture.
inline Journal*& CurrentJournal() {
    // The pointer lives in a function-local static of an inline function, so each source file
    // including this header shares the same one. It is returned by reference so that the fixture
    // can assign it, and it stays null while no fixture exists.
    static Journal* journal = nullptr;
    return journal;
}

// Without an installed journal the note is dropped silently. An element with the GUI name Menu
// reaching AfterEnter adds "Menu.AfterEnter".
inline void Note(const Gui::GuiElement& e, const std::string& what) {
    if (Journal* j = CurrentJournal()) j->push_back(e.GetGUIElemName() + "." + what);
}

/// Throws from the named hook when asked to.
struct HookFaults {
    // Holds one hook name at a time, spelled exactly as the macro below passes it. The focus hooks
    // never consult it, so naming one of them throws nothing.
    std::string throwIn;  // "BeforeEnter", "AfterEnter", "BeforeLeave", "AfterLeave"
    // With throwIn set to "AfterEnter", that hook throws a runtime_error reading "fault in
    // AfterEnter" on each call until the field is changed.
    void Maybe(const char* hook) const {
        if (throwIn == hook) throw std::runtime_error(std::string("fault in ") + hook);
    }
};

// The using class must declare Base first, since BeforeEnter forwards to it; the other hooks
// replace the inherited behaviour without calling it. Each hook writes its note before it may
// throw, so a failing hook still shows up in the journal. The macro leaves the access level at
// public, which also keeps faults reachable from tests.
#define GUITEST_RECORDING_HOOKS             \
  public:                                   \
    HookFaults faults;                      \
    void BeforeEnter() override {           \
        Base::BeforeEnter();                \
        Note(*this, "BeforeEnter");         \
        faults.Maybe("BeforeEnter");        \
    }                                       \
    void AfterEnter() override {            \
        Note(*this, "AfterEnter");          \
        faults.Maybe("AfterEnter");         \
    }                                       \
    void BeforeLeave() override {           \
        Note(*this, "BeforeLeave");         \
        faults.Maybe("BeforeLeave");        \
    }                                       \
    void AfterLeave() override {            \
        Note(*this, "AfterLeave");          \
        faults.Maybe("AfterLeave");         \
    }                                       \
    void FocusLostRefresh() override {      \
        Note(*this, "FocusLost");           \
    }                                       \
    void FocusRetrievedRefresh() override { \
        Note(*this, "FocusRetrieved");      \
    }

// Has no screen, popup or dialog behaviour of its own, for tests that need just the common element
// hooks.
class RecordingElement : public Gui::GuiElement {
    VANTLE_COMPONENT(RecordingElement)
    using Base = Gui::GuiElement;
    GUITEST_RECORDING_HOOKS
};

// BeforeEnter still runs the SingleScreen version before the note is written, so whatever that
// does has already happened when the entry appears.
class RecordingScreen : public Gui::SingleScreen {
    VANTLE_COMPONENT(RecordingScreen)
    using Base = Gui::SingleScreen;
    GUITEST_RECORDING_HOOKS
};

class RecordingPopup : public Gui::Popup {
    VANTLE_COMPONENT(RecordingPopup)
    using Base = Gui::Popup;
    GUITEST_RECORDING_HOOKS
};

class RecordingDialog : public Gui::Dialog {
    VANTLE_COMPONENT(RecordingDialog)
    using Base = Gui::Dialog;
    GUITEST_RECORDING_HOOKS
};

// Can be passed as Box to AddGenericBox to get the full message box hierarchy with recorded hooks.
class RecordingMsgBox : public Gui::GenericMsgBox {
    VANTLE_COMPONENT(RecordingMsgBox)
    using Base = Gui::GenericMsgBox;
    GUITEST_RECORDING_HOOKS
};

/// An appearance animation of a fixed length that records its calls.
class FakeAnimation : public Gui::AppearanceAnimation {
    VANTLE_COMPONENT(FakeAnimation)
  public:
    // Only reported through AnimTimeLength. Nothing here counts time, so the waiting is left to
    // whoever asks for the length.
    float length = 0.5f;
    // Prefix of the journal entries. Two animations left on the default could not be told apart,
    // which is why Animate gives each its own.
    std::string label = "anim";
    void Prepare() override { Record("Prepare"); }
    void Trigger() override { Record("Trigger"); }
    float AnimTimeLength() const override { return length; }

  private:
    void Record(const char* what) {
        if (Journal* j = CurrentJournal()) j->push_back(label + "." + what);
    }
};

/// GUI dependencies that record what the GUI asks of them.
class RecordingDependencies : public Gui::GuiDependencies {
  public:
    // These four lists grow in call order and are never cleared here, so a test that checks a
    // later step has to clear them or account for earlier entries.
    std::vector<std::string> sounds;
    std::vector<std::string> events;
    std::vector<std::string> exceptions;
    std::vector<std::string> ambient;
    // While unset, Translate hands the key back unchanged, so texts can be compared with their
    // keys.
    std::function<std::string(std::string_view)> translate;

    void ReportException(std::string_view message, std::string_view context) override {
        // Stored context first, although the message is the first argument.
        exceptions.push_back(std::string(context) + ": " + std::string(message));
    }
    void LogEvent(std::string_view name, std::string_view parameter,
                  std::string_view value) override {
        // A name "open", parameter "screen" and value "Menu" become "open screen=Menu".
        events.push_back(std::string(name) + " " + std::string(parameter) + "=" +
                         std::string(value));
    }
    std::string Translate(std::string_view key) override {
        return translate ? translate(key) : std::string(key);
    }
    void PlayGuiSound(Gui::GuiSound sound) override {
        // Indexed by the numeric value of the enumerator, so this order has to match GuiSound with
        // values 0 to 4. A sound added there needs a name here at the same position.
        static const char* names[] = {"guiPopupOpened", "guiDialogOpened", "guiSinglescreenOpened",
                                      "guiButtonOnClick", "guiButtonOnPressed"};
        sounds.emplace_back(names[static_cast<int>(sound)]);
    }
    void ToggleAmbient(bool play, std::string_view clip, float volume) override {
        // The volume is stored as a whole percentage with the fraction cut off: playing
        // "Sounds/night" at 0.5 gives "play Sounds/night 50", and 0.125 would give 12.
        ambient.push_back((play ? "play " : "stop ") + std::string(clip) + " " +
                          std::to_string(static_cast<int>(volume * 100)));
    }
};

/// A fresh engine with a GUI root:
///   GuiManager (RectTransform, GuiManager)
///     FirstLayer -> Screens
///     SecondLayer -> Blur, Popups, Dialogs, WaitingOverlay
///     ClickBlocker
/// Elements are added with AddScreen / AddPopup / AddDialog before Load().
class GuiFixture : public ::testing::Test {
  protected:
    // Declared before the engine, so it is destroyed after it and outlives the components that
    // write to it.
    Journal journal;
    engine::Engine engine;
    // Bound from the member above, so the engine has to stay declared first.
    engine::Scene& scene = engine.GetScene();
    // Not owning: the object itself is moved into Install, and this pointer only lets tests read
    // the recordings and set translate.
    RecordingDependencies* deps = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* firstLayer = nullptr;
    engine::GameObject* secondLayer = nullptr;
    engine::GameObject* screens = nullptr;
    engine::GameObject* blur = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* dialogs = nullptr;
    engine::GameObject* clickBlocker = nullptr;
    Gui::WaitingOverlayBase* overlay = nullptr;
    Gui::GuiManager* manager = nullptr;

    GuiFixture() {
        // Installed before any object is created, so that no recording component can run ahead of
        // it.
        CurrentJournal() = &journal;
        auto d = std::make_unique<RecordingDependencies>();
        // The raw pointer has to be taken before the move, which leaves d empty.
        deps = d.get();
        Gui::GuiDependencies::Install(engine, std::move(d));
        root = &scene.CreateObject("GuiManager");
        root->AddComponent<engine::RectTransform>().Stretch();
        firstLayer = &Rect("FirstLayer", *root);
        screens = &Rect("Screens", *firstLayer);
        secondLayer = &Rect("SecondLayer", *root);
        blur = &Rect("Blur", *secondLayer);
        popups = &Rect("Popups", *secondLayer);
        dialogs = &Rect("Dialogs", *secondLayer);
        engine::GameObject& overlayObject = Rect("WaitingOverlay", *secondLayer);
        overlayObject.AddComponent<engine::CanvasGroup>();
        overlay = &overlayObject.AddComponent<Gui::WaitingOverlayBase>();
        // The overlay, the click blocker and the blur start inactive, so a test that finds one
        // active knows that the GUI switched it on.
        overlayObject.SetActive(false);
        clickBlocker = &Rect("ClickBlocker", *root);
        clickBlocker->SetActive(false);
        blur->SetActive(false);
        manager = &root->AddComponent<Gui::GuiManager>();
        // The manager's references are wired by hand, and all of them are in place before a test
        // calls Load.
        manager->firstLayer = firstLayer;
        manager->secondLayer = secondLayer;
        manager->screensContainer = screens;
        manager->popupsContainer = popups;
        manager->dialogsContainer = dialogs;
        manager->bluringOverlay = blur;
        manager->guiClickBlocker = clickBlocker;
        manager->waitingOverlay = engine::Ref<Gui::WaitingOverlayBase>(overlay);
    }
    // The destructor body runs before the members are destroyed, so a hook called while the engine
    // is torn down finds no journal and writes nothing.
    ~GuiFixture() override { CurrentJournal() = nullptr; }

    // The new object goes into the scene of its parent, so the helper needs no fixture state and
    // can stay static.
    static engine::GameObject& Rect(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& o = parent.GetScene().CreateObject(name, &parent);
        o.AddComponent<engine::RectTransform>().Stretch();
        return o;
    }

    template <class T>
    T& AddElement(const std::string& objectName, engine::GameObject& parent) {
        // The element component is added last, when its RectTransform and CanvasGroup are already
        // on the object.
        engine::GameObject& o = Rect(objectName, parent);
        o.AddComponent<engine::CanvasGroup>();
        return o.AddComponent<T>();
    }
    RecordingScreen& AddScreen(const std::string& name, bool stackable = true) {
        // The kind is put before the name, as in "SingleScreen.MainMenu", and the object is placed
        // in the container for that kind. AddPopup and AddDialog do the same with their own prefix
        // and container.
        auto& s = AddElement<RecordingScreen>("SingleScreen." + name, *screens);
        s.stackable = stackable;
        return s;
    }
    RecordingPopup& AddPopup(const std::string& name) {
        return AddElement<RecordingPopup>("Popup." + name, *popups);
    }
    RecordingDialog& AddDialog(const std::string& name) {
        return AddElement<RecordingDialog>("Dialog." + name, *dialogs);
    }
    /// The generic message box with both layouts, their texts, buttons and labels, and the icon.
    template <class Box = Gui::GenericMsgBox>
    Box& AddGenericBox() {
        // For the layout Normal the loops create "RectTransform.Normal" with "UiText.NormalBody"
        // and two buttons, whose labels are "UiText.NormalNext" and "UiText.NormalCancel".
        // WithImage gets the same set under its own prefix.
        Box& box = AddElement<Box>("Dialog.GenericMsgBox", *dialogs);
        engine::GameObject& boxObject = box.Object();
        for (std::string layout : {"Normal", "WithImage"}) {
            engine::GameObject& l = Rect("RectTransform." + layout, boxObject);
            Rect("UiText." + layout + "Body", l).AddComponent<engine::UiText>();
            for (std::string button : {"Next", "Cancel"}) {
                // The object name comes from the GUI's own helper, so the fixture follows its
                // naming of buttons.
                engine::GameObject& b = Rect(Gui::NamedButtonObject(layout + button), l);
                b.AddComponent<Gui::NamedButton>();
                std::string text = "UiText." + layout;
                text += button;
                Rect(text, b).AddComponent<engine::UiText>();
            }
        }
        // Has to come after the loop: FindChild is dereferenced unchecked and relies on the
        // WithImage layout made there.
        Rect("UiImage.WithImage", *boxObject.FindChild("RectTransform.WithImage"))
            .AddComponent<engine::UiImage>();
        return box;
    }
    /// The text of the named UiText below `element`.
    static std::string TextOf(Gui::GuiElement& element, const std::string& name) {
        // A missing text gives a readable mismatch in the comparison instead of a null
        // dereference.
        auto* t = element.GetElemByName<engine::UiText>(name);
        return t ? t->GetText() : "<missing>";
    }

    /// Gives the element entering and leaving animations of these lengths.
    static void Animate(Gui::GuiElement& e, float enter, float exit) {
        // Both animations sit on the element's own object, so onEnter and onExit are what tells
        // them apart. The labels copy the GUI name at this moment.
        e.enableAppearanceAnims = true;
        auto& in = e.Object().AddComponent<FakeAnimation>();
        in.length = enter;
        in.label = e.GetGUIElemName() + ".enter";
        auto& out = e.Object().AddComponent<FakeAnimation>();
        out.length = exit;
        out.label = e.GetGUIElemName() + ".exit";
        e.onEnter = engine::Ref<Gui::AppearanceAnimation>(in);
        e.onExit = engine::Ref<Gui::AppearanceAnimation>(out);
    }

    // Left to the test, so that elements can be added and configured first.
    void Load() { scene.Load(); }
    void Frames(int n) {
        // The step is fixed at a sixtieth of a second, which makes runs independent of real time.
        for (int i = 0; i < n; ++i) engine.RunFrame(1.0 / 60.0);
    }
    /// Runs frames until `seconds` of (unscaled) time have passed since now.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    double Now() const { return engine.Clock().unscaledTime; }
    /// The journal since the last call.
    Journal Take() { return std::exchange(journal, {}); }
};

}  // namespace guitest
