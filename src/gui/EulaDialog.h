// EulaDialog: shows the licence text, the resource "Text/Eula", in the text
// EulaContent when it opens.
#pragma once

#include <string_view>

#include "gui/Dialog.h"

namespace Gui {

class EulaDialog : public Dialog {
    VANTLE_COMPONENT(EulaDialog)
  public:
    static constexpr std::string_view EULA_RESOURCE = "Text/Eula";
    void BeforeEnter() override;
};

}  // namespace Gui
