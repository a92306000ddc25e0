/*
 * Shows the sprite that belongs to the current locale, on activation and again at each
 * localisation change event.
 */
#include "content/LocalizedImage.h"

#include "content/L10n.h"
#include "engine/core/Scene.h"
#include "services/EventManager.h"

namespace Gui {

void LocalizedImage::OnActivated() {
    using ZUM::Managers::EventManager;
    // Without an event manager no listener is made and the next activation tries again; once
    // connected, reactivating adds no second one.
    if (!localizationChanged_.Connected() &&
        (EventManager::Prepared() || GetScene().FindFirstActive<EventManager>()))
        localizationChanged_ =
            EventManager::Listen(LOCALIZATION_CHANGED_EVENT, [this] { Refresh(); });
    Refresh();
}

void LocalizedImage::Refresh() {
    if (!applySprite) return;
    const std::string& locale = Language::L10n::Instance().CurrentLocale();
    // The first matching entry wins; with no match, applySprite isn't called.
    for (const auto& entry : images)
        if (entry.language == locale) {
            applySprite(entry.sprite);
            return;
        }
}

}  // namespace Gui
