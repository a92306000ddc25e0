// The GUI root of a scene and the framework's shared GUI pieces, as scene data:
//
//   Backgrounds (Canvas, BackgroundManager)     drawn first
//     Default                                   the playfield background, full screen
//   GuiRoot (Canvas, CanvasScaler 1080 x 1920, GuiManager)
//     FirstLayer > Screens                      screens; popups/dialogs move here under the blur
//     FirstLayer > Reusables                    the shared pieces screens show (the back button)
//     SecondLayer > Blur, Popups, Dialogs, WaitingOverlay
//     ClickBlocker                              full screen, swallows input while active
//
// BuildGuiRoot makes the skeleton; the other builders add the shared reusables,
// the generic message box (under Dialogs) and the waiting overlay (on the
// second layer). Elements
// are added with AddElement, which gives them the naming convention's object
// name, a full-screen rectangle and an alpha group. Nothing runs until load.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/Dialog.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/WaitingOverlayBase.h"
#include "services/console/Console.h"

namespace app::ui {

struct GuiRoot {
    engine::GameObject* root = nullptr;
    Gui::GuiManager* manager = nullptr;
    engine::GameObject* screens = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* dialogs = nullptr;
};

struct GuiRootOptions {
    /// "Default" shows the background art over the whole screen. A scene that draws its
    /// own backdrop in the world (the game's playfield, which screen-space art would
    /// cover) turns it off; "Default" then stays as an empty, named background.
    bool drawnDefaultBackground = true;
};

GuiRoot BuildGuiRoot(engine::Scene& scene, const GuiRootOptions& options = {});

/// An element object "<objectName>" under `parent`: full screen, with an alpha group and T.
template <class T>
T& AddElement(engine::GameObject& parent, std::string objectName) {
    engine::GameObject& o = Stretched(parent, std::move(objectName));
    auto& group = o.AddComponent<engine::CanvasGroup>();
    T& element = o.AddComponent<T>();
    element.canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    return element;
}

/// The "Reusables" layer above the screens with the shared back button.
void BuildReusables(GuiRoot& gui);
/// Adds the named reusables to those `element` shows with it.
void ListReusables(Gui::GuiElement& element, std::initializer_list<std::string_view> names);

/// The generic message box "Dialog.GenericMsgBox" with both layouts.
Gui::GenericMsgBox& BuildGenericMsgBox(GuiRoot& gui);
/// The store-review prompt "Dialog.StoreReview" (rate now, later, never).
Gui::Dialog& BuildStoreReviewDialog(GuiRoot& gui);
/// The waiting overlay: a dark card with a spinner and "Please wait".
Gui::WaitingOverlayBase& BuildWaitingOverlay(GuiRoot& gui);
/// The developer console's panel "Console.Console" above every other layer, hidden; add it
/// after the other layers (a ConsoleManager shows it with the back-quote key).
ZUM::Managers::Console& BuildConsolePanel(GuiRoot& gui);

}  // namespace app::ui
