/*
 * Formats the score at activation; the pattern is a runtime field, so an invalid one makes fmt
 * throw.
 */
#include "gameplay/ScoreCaption.h"

#include <fmt/format.h>

#include "engine/text/TextRenderer.h"
#include "gameplay/Gm.h"

namespace Gameplay {

void ScoreCaption::OnActivated() {
    if (auto* text = Object().GetComponent<engine::text::TextRenderer>())
        text->SetText(fmt::format(fmt::runtime(format), Gm::Score()));
}

}  // namespace Gameplay
