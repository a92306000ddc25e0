// BestScoreLabel: a text inside a GUI element that shows the selected mode's
// high score each time the element enters ("BEST 42"), or NEW_BEST_TEXT when
// the round just played set it.
#pragma once

#include <string>

#include "gui/GuiElement.h"

namespace Gameplay {

class BestScoreLabel : public Gui::GuiElement {
    VANTLE_COMPONENT(BestScoreLabel)
  public:
    /// Translation keys (or plain formats) of the two texts.
    std::string format = "{BestCaps{0}}";
    std::string newBestFormat = "{NewBestCaps{0}}";

    /// The text for a record `best` after a round of `score` points.
    static std::string Text(const std::string& format, const std::string& newBestFormat, int best,
                            int score);

    void BeforeEnter() override;
};

}  // namespace Gameplay
