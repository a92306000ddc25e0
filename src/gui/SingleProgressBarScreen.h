// SingleProgressBarScreen: a loading screen with a progress bar and a text
// that reads loadingText while it enters and loadedText once it leaves.
#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "gui/SingleScreen.h"

namespace Gui {

class SingleProgressBarScreen : public SingleScreen {
    VANTLE_COMPONENT(SingleProgressBarScreen)
  public:
    SingleProgressBarScreen() = default;
    SingleProgressBarScreen(const SingleProgressBarScreen& other) = default;
    void RemapReferences(engine::ReferenceRemapper& map) override;

    engine::Ref<engine::Slider> progressBar;
    /// A plain or layered text.
    engine::Ref<engine::Component> progressText;
    /// Translation keys.
    std::string loadingText;
    std::string loadedText;

    void SetProgress(float progress);
    /// Value 0, minimum 0, maximum 1.
    void Reset() override;
    void BeforeEnter() override;
    void BeforeLeave() override;
};

}  // namespace Gui
