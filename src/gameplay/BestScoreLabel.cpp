#include "gameplay/BestScoreLabel.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/ui/UiText.h"
#include "gameplay/Gm.h"
#include "gameplay/Highscores.h"

namespace Gameplay {

std::string BestScoreLabel::Text(const std::string& format, const std::string& newBestFormat,
                                 int best, int score) {
    const std::string& f = score > 0 && score >= best ? newBestFormat : format;
    return fmt::format(fmt::runtime(f), best);
}

void BestScoreLabel::BeforeEnter() {
    auto* text = Object().GetComponent<engine::UiText>();
    VANTLE_CHECK_OR_RETURN_VOID(text, "BestScoreLabel: its object has no UiText to write to");
    const auto& table = Highscores::highscores();
    const auto slot = static_cast<std::size_t>(static_cast<int>(Gm::tryb()));
    const int best = slot < table.size() ? table[slot] : 0;
    text->SetText(Text(format, newBestFormat, best, Gm::Score()));
}

}  // namespace Gameplay
