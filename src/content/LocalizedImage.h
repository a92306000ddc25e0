// LocalizedImage: swaps an image's sprite by locale.
//
// Refresh (on activation, and whenever the localisation changes: the event
// bus's plain event "LocalizationChanged" calls Refresh) gives the image the
// sprite of the first entry whose language is the current locale; with none,
// the sprite stays. The image is reached through `applySprite`, which the
// scene builder binds to the image component on the same object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/ContentSprite.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

namespace Gui {

struct LocalizedImageData {
    ZUM::Content::ContentSpritePtr sprite;
    std::string language = "en-US";
};

class LocalizedImage : public engine::Component {
    VANTLE_COMPONENT(LocalizedImage)
  public:
    static constexpr const char* LOCALIZATION_CHANGED_EVENT = "LocalizationChanged";

    std::vector<LocalizedImageData> images;
    std::function<void(const ZUM::Content::ContentSpritePtr&)> applySprite;

    LocalizedImage() = default;
    /// A copy has the entries and the binding; it subscribes on its own activation.
    LocalizedImage(const LocalizedImage& other)
        : engine::Component(other), images(other.images), applySprite(other.applySprite) {}

    /// Refreshes, and subscribes to "LocalizationChanged" once the event bus exists (the
    /// subscription ends with the component).
    void OnActivated() override;
    void Refresh();

  private:
    engine::ScopedConnection localizationChanged_;
};

}  // namespace Gui
