/*
 * Switches named child objects on and off through a map that is built on first use.
 * ActivateBackground hides the old background before it shows the new one, and Reset returns to
 * the unregistered state, so the next use scans the children again.
 */
#include "core/BackgroundManager.h"

#include "engine/core/Log.h"

namespace ZUM::Managers {

std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>&
BackgroundManager::Backgrounds() {
    if (registered_) return backgrounds;
    // A separate flag, not an empty map, marks the scan as done, so an object without children is
    // not scanned on each call.
    registered_ = true;
    if (activeBackground.empty()) activeBackground = std::string(DEFAULT_BACKGROUND);
    for (engine::GameObject* child : Object().Children()) {
        backgrounds.emplace(child->Name(), engine::Ref<engine::GameObject>(child));
        child->SetActive(child->Name() == activeBackground);
    }
    return backgrounds;
}

void BackgroundManager::SetBackgroundActive(std::string_view name, bool active) {
    auto& map = Backgrounds();
    auto it = map.find(name);
    if (it == map.end()) {
        if (!active) return;  // already reported when it was asked for
        engine::log::Error("BackgroundManager: no background named \"{}\" under {}", name,
                           Object().Name());
        return;
    }
    if (engine::GameObject* background = it->second.Get()) background->SetActive(active);
}

void BackgroundManager::ActivateBackground(std::string_view backgroundName) {
    // Registering first lets the comparison below see the default name instead of an empty one.
    Backgrounds();
    if (backgroundName == activeBackground) return;
    if (!activeBackground.empty()) SetBackgroundActive(activeBackground, false);
    // The name is stored even if no child carries it, so asking for it again returns early and the
    // error is not logged twice in a row.
    activeBackground = std::string(backgroundName);
    if (activeBackground.empty())
        SetBackgroundActive(DEFAULT_BACKGROUND, false);
    else
        SetBackgroundActive(activeBackground, true);
}

void BackgroundManager::Reset() {
    // Going through Backgrounds() registers the children if that has not happened yet, so they are
    // switched on too.
    for (auto& [name, ref] : Backgrounds())
        if (engine::GameObject* background = ref.Get()) background->SetActive(true);
    backgrounds.clear();
    activeBackground.clear();
    registered_ = false;
}

}  // namespace ZUM::Managers
