// LocalizedWorldText: keeps a world text (engine::text::TextRenderer on the same
// object, such as the menu's "MODE" caption) in the language in use: it shows
// the text of `key` when it starts and again in the first frame after the
// language changed. World texts are not the GUI's, so the GUI's own
// translation of recorded keys does not reach them.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Gui {

class LocalizedWorldText : public engine::Component {
    VANTLE_COMPONENT(LocalizedWorldText)
  public:
    std::string key;  // a translation key, "{ModeCaption}"

    void OnActivated() override;
    void OnFrame() override;

  private:
    void Apply();
    std::string shownLocale_;
};

}  // namespace Gui
