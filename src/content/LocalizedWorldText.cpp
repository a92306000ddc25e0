/*
 * Shows a key's text on the text renderer beside it, comparing locales every frame to notice a
 * language change.
 */
#include "content/LocalizedWorldText.h"

#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextRenderer.h"

namespace Gui {

void LocalizedWorldText::OnActivated() {
    Apply();
}

void LocalizedWorldText::OnFrame() {
    if (Language::L10n::Instance().CurrentLocale() != shownLocale_) Apply();
}

void LocalizedWorldText::Apply() {
    Language::L10n& l10n = Language::L10n::Instance();
    // Recorded even without a renderer, so OnFrame does not retry every frame.
    shownLocale_ = l10n.CurrentLocale();
    if (auto* text = Object().GetComponent<engine::text::TextRenderer>())
        text->SetText(l10n.__(key));
}

}  // namespace Gui
