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

    void OnActivated() override { Refresh(); }
    void Refresh();
};

}  // namespace Gui
