// The save notice: a small text in the upper part of the screen (under the
// round's score and combo bar), over every layer, that says for a few seconds
// that progress can't be saved (and later that it is saved again). It shows
// the text of the save manager's "SaveNotice" GUI event (meta/save/SaveNotice.h)
// and hides itself after NOTICE_SECONDS of real time, so a pause does not keep
// it up. It takes no touches.
#pragma once

#include "app/scene/gui/GuiRoot.h"
#include "core/BehaviourWrapper.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/UiText.h"

namespace app::ui {

class SaveNoticeShower : public ZUM::Managers::BehaviourWrapper {
    VANTLE_COMPONENT(SaveNoticeShower)
  public:
    static constexpr float NOTICE_SECONDS = 4.0f;

    /// The child that holds the notice (its panel and text), hidden between notices.
    engine::Ref<engine::UiText> text;

    /// Shows `notice` and starts its time again.
    void Show(const std::string& notice);

  private:
    engine::RoutineHandle hide_;
};

/// Adds the notice to the GUI root, above every layer.
SaveNoticeShower& BuildSaveNotice(GuiRoot& gui);

}  // namespace app::ui
