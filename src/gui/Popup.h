// Popup: opens over the current screen, one at a time; may darken what lies
// under it (blurBackground). Its visibility switches the blur overlay through
// the GUI manager, so the blur comes on when the popup starts entering and
// goes off (or to what the remaining elements need) when it has left.
#pragma once

#include "gui/GuiElement.h"

namespace Gui {

class Popup : public GuiElement {
    VANTLE_COMPONENT(Popup)
  public:
    /// The blur overlay shows under this popup.
    bool blurBackground = false;
    /// Plays the popup sound when it opens.
    bool promptSoundAllowed = false;
    bool PromptSoundAllowed() const { return promptSoundAllowed; }

    /// GuiManager.OpenPopup(this), over the current screen.
    void Open() override;
    /// GuiManager.ClosePopup(this, none).
    void Close() override;
    /// GuiManager.ClosePopup(this, afterCloseAction).
    virtual void Close(Action afterCloseAction);
    /// The base behaviour, then the blur overlay for this popup.
    void MakeVisible(bool active) override;
};

}  // namespace Gui
