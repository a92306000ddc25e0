// Dialog: opens over the current screen (and over a popup, when one is open),
// one at a time, with an optional cancel action. The manager forgets the cancel
// action whenever the dialog finishes closing, so it never carries over into
// the next opening.
#pragma once

#include "gui/GuiElement.h"

namespace Gui {

class Dialog : public GuiElement {
    VANTLE_COMPONENT(Dialog)
  public:
    /// Plays the dialog sound when it opens.
    bool promptSoundAllowed = false;
    /// Over a blurring popup, the popup goes under the blur as well.
    bool blursPopup = false;
    /// What Cancel() runs once the dialog has closed; none at first.
    Action cancelAction;

    bool PromptSoundAllowed() const { return promptSoundAllowed; }
    /// Open(true).
    void Open() override;
    /// Opens this dialog over the current screen; logs an error when there is none.
    virtual void Open(bool cancelButtonVisible);
    /// GuiManager.CloseDialog(none): closes the current dialog.
    void Close() override;
    /// GuiManager.CloseDialog(cancelAction), then forgets the cancel action.
    void Cancel() override;
    Dialog& SetCancelAction(Action action);
    void ClosePrivacyPolicyDialog();
    /// The base behaviour, then the blur overlay for this dialog.
    void MakeVisible(bool active) override;
};

}  // namespace Gui
