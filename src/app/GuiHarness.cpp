/*
 * Turns an element's name into the point at its centre, and reports the GUI's state as JSON. Both
 * jobs start from the GUI manager when one is prepared and fall back to the scene alone when it is
 * not. The lookup keeps an exact match and a match by shortened name apart and chooses between
 * them at the end. The dump fills a header with names and two callbacks, has the harness build the
 * common block from it, then adds the values it asks the manager for.
 */
#include "app/GuiHarness.h"

#include "app/harness/GuiDump.h"
#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "gui/Dialog.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "gui/buttons/ZumButton.h"

namespace app {

namespace {

Gui::GuiManager* Manager() {
    return Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
}

// Cuts at the last dot, so "ZumButton.Tab.splashes" gives "splashes"; a name without a dot comes
// back whole. The result is a view into the caller's string and must not outlive it.
std::string_view GuiName(std::string_view objectName) {
    const std::size_t dot = objectName.rfind('.');
    return dot == std::string_view::npos ? objectName : objectName.substr(dot + 1);
}

/// The name without its type prefix: "Tab.splashes" for an object named
/// "ZumButton.Tab.splashes" (whose GUI name is only "splashes").
std::string_view UnprefixedName(std::string_view objectName) {
    const std::size_t dot = objectName.find('.');
    return dot == std::string_view::npos ? objectName : objectName.substr(dot + 1);
}

bool TakesPointer(const engine::GameObject& o) {
    return o.GetComponent<engine::PointerHandler>() != nullptr;
}

nlohmann::ordered_json NameOf(const Gui::GuiElement* e) {
    return e ? nlohmann::ordered_json(e->GetGUIElemName()) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::optional<engine::Vec2> LocateGuiElement(engine::Engine& engine, std::string_view name) {
    const engine::GameObject* exact = nullptr;
    const engine::GameObject* byGuiName = nullptr;
    bool byGuiNameTakesPointer = false;
    auto visit = [&](const engine::GameObject& o) {
        if (!o.GetComponent<engine::RectTransform>()) return true;
        // Later objects draw on top, so the last match in walking order is the topmost.
        if (o.Name() == name)
            exact = &o;
        else if (GuiName(o.Name()) == name || UnprefixedName(o.Name()) == name) {
            const bool pointer = TakesPointer(o);
            // Once a match that takes the pointer is held, only another such match may replace it:
            // a plain label met later under the same short name does not displace its button.
            if (pointer || !byGuiNameTakesPointer) {
                byGuiName = &o;
                byGuiNameTakesPointer = pointer;
            }
        }
        return true;
    };
    if (Gui::GuiManager* manager = Manager()) {
        manager->Object().Walk(false, visit);
        // What a platform SDK draws over the GUI (a test advert and its close button) lives
        // outside it: found by its exact name.
        if (!exact && !byGuiName)
            engine.GetScene().ForEachObject(false, [&](engine::GameObject& o) {
                if (o.Name() == name && o.GetComponent<engine::RectTransform>()) exact = &o;
            });
    } else {
        engine.GetScene().ForEachObject(false, [&](engine::GameObject& o) { visit(o); });
    }
    // An exact name wins even when it takes no pointer and the short-name match does. Both
    // pointers are set only for objects with a RectTransform, so the component can be read below
    // without a null check.
    const engine::GameObject* found = exact ? exact : byGuiName;
    if (!found) return std::nullopt;
    const engine::PixelRect r = found->GetComponent<engine::RectTransform>()->WorldRect();
    return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

std::optional<nlohmann::ordered_json> DumpGui(engine::Engine& engine) {
    Gui::GuiManager* manager = Manager();
    harness::GuiDumpHeader header;
    if (manager) {
        if (const Gui::GuiElement* screen = manager->GetCurrent())
            header.screen.emplace(screen->GetGUIElemName());
        if (const Gui::GuiElement* popup = manager->GetCurrentPopup())
            header.popup.emplace(popup->GetGUIElemName());
        if (const Gui::GuiElement* dialog = manager->GetCurrentDialog())
            header.dialog.emplace(dialog->GetGUIElemName());
        header.stateOf = [manager](engine::GameObject& o) -> std::optional<std::string> {
            const auto* e = o.GetComponent<Gui::GuiElement>();
            // The manager can turn up here as an element too; it gets no state, like objects that
            // are not GUI elements.
            if (!e || e == manager) return std::nullopt;
            return std::string(Gui::ElemStateName(e->State()));
        };
        header.refusesTaps = [](engine::GameObject& o) {
            const auto* button = o.GetComponent<Gui::ZumButton>();
            return button != nullptr && !button->Interactable();
        };
    }
    // The header has to be complete by this point, names and callbacks alike; a name is left unset
    // when the manager has no current screen, popup or dialog.
    nlohmann::ordered_json gui = harness::BuildGuiBlock(engine, header);
    if (!manager) return gui;
    // Written as null when no element is waiting, so the key is present whenever there is a
    // manager.
    gui["elemToOpen"] = NameOf(manager->ElemToOpen());
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (Gui::SingleScreen* s : manager->ScreensStack()) stack.push_back(s->GetGUIElemName());
    gui["stack"] = std::move(stack);
    gui["blur"] = manager->IsActiveBluringOverlay();
    gui["waitingOverlay"] = manager->IsWaitingOverlayOpen();
    gui["clickBlocker"] = manager->IsGuiClickBlockerActive();
    return gui;
}

}  // namespace app
