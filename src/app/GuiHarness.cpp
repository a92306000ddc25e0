#include "app/GuiHarness.h"

#include "app/harness/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "gui/Dialog.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"
#include "gui/WaitingOverlayBase.h"

namespace app {

namespace {

Gui::GuiManager* Manager() {
    return Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
}

std::string_view GuiName(std::string_view objectName) {
    const std::size_t dot = objectName.rfind('.');
    return dot == std::string_view::npos ? objectName : objectName.substr(dot + 1);
}

bool TakesPointer(const engine::GameObject& o) {
    return o.GetComponent<engine::PointerHandler>() != nullptr;
}

nlohmann::ordered_json NameOf(const Gui::GuiElement* e) {
    return e ? nlohmann::ordered_json(e->GetGUIElemName()) : nlohmann::ordered_json(nullptr);
}

std::string KindOf(const Gui::GuiElement& e) {
    if (dynamic_cast<const Gui::SingleScreen*>(&e)) return "screen";
    if (dynamic_cast<const Gui::Popup*>(&e)) return "popup";
    if (dynamic_cast<const Gui::Dialog*>(&e)) return "dialog";
    if (dynamic_cast<const Gui::WaitingOverlayBase*>(&e)) return "overlay";
    return "element";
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
        else if (GuiName(o.Name()) == name) {
            const bool pointer = TakesPointer(o);
            if (pointer || !byGuiNameTakesPointer) {
                byGuiName = &o;
                byGuiNameTakesPointer = pointer;
            }
        }
        return true;
    };
    if (Gui::GuiManager* manager = Manager())
        manager->Object().Walk(false, visit);
    else
        engine.GetScene().ForEachObject(false, [&](engine::GameObject& o) { visit(o); });
    const engine::GameObject* found = exact ? exact : byGuiName;
    if (!found) return std::nullopt;
    const engine::PixelRect r = found->GetComponent<engine::RectTransform>()->WorldRect();
    return engine::Vec2{r.x + r.width / 2, r.y + r.height / 2};
}

std::optional<nlohmann::ordered_json> DumpGui(engine::Engine&) {
    Gui::GuiManager* manager = Manager();
    if (!manager) return std::nullopt;
    nlohmann::ordered_json gui;
    gui["screen"] = NameOf(manager->GetCurrent());
    gui["popup"] = NameOf(manager->GetCurrentPopup());
    gui["dialog"] = NameOf(manager->GetCurrentDialog());
    gui["elemToOpen"] = NameOf(manager->ElemToOpen());
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (Gui::SingleScreen* s : manager->ScreensStack()) stack.push_back(s->GetGUIElemName());
    gui["stack"] = std::move(stack);
    gui["blur"] = manager->IsActiveBluringOverlay();
    gui["waitingOverlay"] = manager->IsWaitingOverlayOpen();
    gui["clickBlocker"] = manager->IsGuiClickBlockerActive();
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (Gui::GuiElement* e : manager->Object().GetComponentsInChildren<Gui::GuiElement>(true)) {
        if (e == manager) continue;
        const engine::GameObject& o = e->Object();
        nlohmann::ordered_json entry;
        entry["name"] = o.Name();
        entry["kind"] = KindOf(*e);
        entry["state"] = std::string(Gui::ElemStateName(e->State()));
        entry["visible"] = o.ActiveInHierarchy() && e->IsVisible();
        entry["interactable"] = o.ActiveInHierarchy() &&
                                engine::CanvasGroup::EffectiveInteractable(o) &&
                                engine::CanvasGroup::EffectiveBlocksPointer(o);
        nlohmann::ordered_json rect = nlohmann::ordered_json::array();
        if (const auto* rt = o.GetComponent<engine::RectTransform>()) {
            const engine::PixelRect r = rt->WorldRect();
            for (float v : {r.x, r.y, r.width, r.height}) rect.push_back(harness::StableNumber(v));
        }
        entry["rect"] = std::move(rect);
        elements.push_back(std::move(entry));
    }
    gui["elements"] = std::move(elements);
    return gui;
}

}  // namespace app
