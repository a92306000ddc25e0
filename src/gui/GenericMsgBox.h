// GenericMsgBox: the reusable message box (found by the manager as the dialog
// "GenericMsgBox"). Take it with GuiManager::GetGenericDialog (which clears it),
// set icon, body and buttons, and open it; every setter returns the box:
//
//   manager.GetGenericDialog(false)->SetBody("{NoAdToDisplay}").ConfirmToClose("{Ok}").Open();
//
// Two layouts, "Normal" and "WithImage" (rectangles RectTransform.Normal and
// RectTransform.WithImage); each has a body text (NormalBody / WithImageBody),
// a next button and label (NormalNext / WithImageNext) and a cancel button and
// label (NormalCancel / WithImageCancel); the image layout has the icon image
// UiImage.WithImage. SetIcon chooses the layout: with a sprite "WithImage",
// without one "Normal". The box's next buttons call Next(), its cancel buttons
// Cancel().
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "gui/Dialog.h"

namespace Gui {

class GenericMsgBox : public Dialog {
    VANTLE_COMPONENT(GenericMsgBox)
  public:
    static constexpr std::string_view IMAGE_LAYER = "WithImage";
    static constexpr std::string_view NORMAL = "Normal";
    static constexpr std::string_view NEXT = "Next";
    static constexpr std::string_view CANCEL = "Cancel";
    static constexpr std::string_view BODY = "Body";

    /// Which layout is used: NORMAL or IMAGE_LAYER.
    std::string dialogTypePrefix = std::string(NORMAL);

    /// Both layouts hidden, no icon, empty body and labels, the next buttons shown, the cancel
    /// buttons shown exactly when `cancelButtonVisible`; the appearance animations move the
    /// "Normal" layout.
    GenericMsgBox& ClearContent(bool cancelButtonVisible);
    /// With a sprite: the image layout with that icon; without: the normal layout.
    GenericMsgBox& SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    /// Both body texts become the translation of `body`.
    GenericMsgBox& SetBody(std::string_view body);
    /// Next() runs `nextAction`; both next labels become the translation of `next`.
    GenericMsgBox& SetNext(Action nextAction, std::string_view next);
    /// Cancel() runs `cancelAction` once the box has closed; both cancel labels are set.
    GenericMsgBox& SetCancel(Action cancelCallback, std::string_view cancel);
    /// The next button closes the box.
    GenericMsgBox& ConfirmToClose(std::string_view closeBtnLabel);
    /// The next button closes the box, then runs `closeAction`.
    GenericMsgBox& ConfirmToClose(Action closeAction, std::string_view closeBtnLabel);

    /// GuiManager.OpenDialog(this, false).
    void Open() override;
    /// Shows exactly the layout of the prefix.
    void BeforeEnter() override;
};

}  // namespace Gui
