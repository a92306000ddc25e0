#include "content/LocalizedImage.h"

#include "content/L10n.h"

namespace Gui {

void LocalizedImage::Refresh() {
    if (!applySprite) return;
    const std::string& locale = Language::L10n::Instance().CurrentLocale();
    for (const auto& entry : images)
        if (entry.language == locale) {
            applySprite(entry.sprite);
            return;
        }
}

}  // namespace Gui
