/*
 * Creates the two canvases of a scene's GUI and hands their parts to the managers that run them.
 * The background canvas is made first and the GUI canvas second, with its layers created from
 * bottom to top. The GUI manager is added once all the layers exist, and then receives pointers to
 * them. The caller gets some of the same pointers, so later builders can add elements to the
 * containers.
 */
#include "app/scene/gui/GuiRoot.h"

#include "app/scene/gui/UiKit.h"
#include "core/BackgroundManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace app::ui {

GuiRoot BuildGuiRoot(engine::Scene& scene, const GuiRootOptions& options) {
    // The backgrounds, each a full-screen image named as the screens ask for it.
    engine::GameObject& backgrounds = scene.CreateObject("Backgrounds");
    backgrounds.AddComponent<engine::Canvas>();
    backgrounds.AddComponent<engine::RectTransform>().Stretch();
    backgrounds.AddComponent<ZUM::Managers::BackgroundManager>();
    engine::GameObject& defaultBackground = Stretched(backgrounds, "Default");
    if (options.drawnDefaultBackground)
        AddImage(defaultBackground, "background").SetRaycastTarget(false);

    GuiRoot gui;
    engine::GameObject& root = scene.CreateObject("GuiRoot");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::RectTransform>().Stretch();
    root.AddComponent<engine::CanvasScaler>();  // 1080 x 1920; the manager sets the match
    gui.root = &root;

    engine::GameObject& first = Stretched(root, "FirstLayer");
    gui.screens = &Stretched(first, "Screens");
    engine::GameObject& second = Stretched(root, "SecondLayer");
    // Created before its siblings "Popups" and "Dialogs", so it shades the first layer and not
    // their content.
    engine::GameObject& blur = Stretched(second, "Blur");
    AddFill(blur, palette::SHADE);  // darkens, and keeps taps from what lies below
    blur.SetActive(false);
    gui.popups = &Stretched(second, "Popups");
    gui.dialogs = &Stretched(second, "Dialogs");
    // Last child of the root at this point, so it covers both layers while it is active.
    engine::GameObject& blocker = Stretched(root, "ClickBlocker");
    AddFill(blocker, {0, 0, 0, 0});  // invisible, but it catches every tap
    blocker.SetActive(false);

    auto& manager = root.AddComponent<Gui::GuiManager>();
    manager.firstLayer = &first;
    manager.secondLayer = &second;
    manager.screensContainer = gui.screens;
    manager.popupsContainer = gui.popups;
    manager.dialogsContainer = gui.dialogs;
    manager.bluringOverlay = &blur;
    manager.guiClickBlocker = &blocker;
    manager.fixedBackground = &backgrounds;
    gui.manager = &manager;
    // Returned by value, but it holds plain pointers to scene objects: they are usable only as
    // long as those objects exist.
    return gui;
}

}  // namespace app::ui
