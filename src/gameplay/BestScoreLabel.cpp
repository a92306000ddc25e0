/*
 * Picks and fills the record text when the element is about to enter, using the high score table
 * and the last round's score.
 */
#include "gameplay/BestScoreLabel.h"

#include <fmt/format.h>

#include "content/L10n.h"
#include "engine/core/Assert.h"
#include "engine/ui/UiText.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"

namespace Gameplay {

std::string BestScoreLabel::Text(const std::string& format, const std::string& newBestFormat,
                                 int best, int score) {
    // A score of 0 never counts as a record, even while best is 0.
    const std::string& f = score > 0 && score >= best ? newBestFormat : format;
    return fmt::format(fmt::runtime(f), best);
}

void BestScoreLabel::BeforeEnter() {
    auto* text = Object().GetComponent<engine::UiText>();
    VANTLE_CHECK_OR_RETURN_VOID(text, "BestScoreLabel: its object has no UiText to write to");
    const auto& table = Highscores::highscores();
    // Mode 3.5 shares slot 3; a negative mode becomes a huge index, so it shows 0.
    const auto slot = static_cast<std::size_t>(static_cast<int>(Gm::tryb()));
    const int best = slot < table.size() ? table[slot] : 0;
    Language::L10n& l10n = Language::L10n::Instance();
    auto shown = [&l10n](const std::string& f) {
        return Language::L10n::IsTranslationText(f) ? l10n.__(f) : f;
    };
    text->SetText(Text(shown(format), shown(newBestFormat), best, Gm::Score()));
}

}  // namespace Gameplay
