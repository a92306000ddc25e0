// The generic message box: a white card in two layouts, "Normal" (body and
// buttons) and "WithImage" (an icon in a round badge above the body), each with
// a white cancel and a green next button centred in a row.
#include "app/scene/gui/ButtonRow.h"
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "engine/core/CallbackList.h"
#include "gui/NamedButton.h"

namespace app::ui {

namespace {

constexpr engine::Vec2 BUTTON_SIZE{360, 140};

// Builds one card under the shared content. The layout string goes into the names of the card,
// body, buttons and button labels, so the two layouts stay distinguishable inside one box;
// changing it renames all of them.
void AddLayout(Gui::GenericMsgBox& box, engine::GameObject& content, const std::string& layout,
               float height, bool withImage) {
    engine::GameObject& card =
        Placed(content, "RectTransform." + layout, {0.5f, 0.5f}, {0, 0}, {920, height});
    AddImage(Stretched(card, "Panel"), "panel");
    // The body's top inset. The image layout needs more room for the badge, and its card is taller
    // by the same 180 units, so the body is equally tall in both: 640 - 250 - 70 = 320 and 820 -
    // 250 - 250 = 320.
    const float bodyTop = withImage ? 250.0f : 70.0f;
    if (withImage) {
        engine::GameObject& badge = Placed(card, "Badge", {0.5f, 1}, {0, -150}, {190, 200});
        AddImage(badge, "button_round_normal").SetRaycastTarget(false);
        engine::GameObject& icon =
            Placed(badge, "UiImage.WithImage", {0.5f, 0.5f}, {0, 6}, {112, 112});
        AddImage(icon, "icon_info").SetRaycastTarget(false);
    }
    engine::GameObject& body = Stretched(card, "UiText." + layout + "Body");
    // The body stretches with the card, so these are insets: 80 at each side and 250 at the
    // bottom, which keeps text above the button row. The upper offsets are negative because they
    // point inwards.
    body.GetComponent<engine::RectTransform>()->SetOffsetMin({80, 250});
    body.GetComponent<engine::RectTransform>()->SetOffsetMax({-80, -bodyTop});
    AddLabel(body, "", {48, palette::INK, false});

    engine::GameObject& row = Placed(card, "Buttons", {0.5f, 0}, {0, 150}, {840, BUTTON_SIZE.y});
    // Two buttons and the gap take 360 + 36 + 360 = 756 units, which fits the row's 840; a wider
    // button or gap has 84 units to spare.
    row.AddComponent<ButtonRow>().spacing = 36;
    Gui::ZumButton& cancel =
        AddZumPillButton(row, {.name = Gui::NamedButtonObject(layout + "Cancel"),
                               .style = PillStyle::White,
                               .label = "",
                               .anchor = {0.5f, 0.5f},
                               .position = {-200, 0},
                               .size = BUTTON_SIZE,
                               .onClick = {},
                               .labelName = "UiText." + layout + "Cancel"});
    Gui::ZumButton& next = AddZumPillButton(row, {.name = Gui::NamedButtonObject(layout + "Next"),
                                                  .style = PillStyle::Green,
                                                  .label = "",
                                                  .anchor = {0.5f, 0.5f},
                                                  .position = {200, 0},
                                                  .size = BUTTON_SIZE,
                                                  .onClick = {},
                                                  .labelName = "UiText." + layout + "Next"});
    // Both layouts bind to the same box, so Cancel and Next act alike whichever card was tapped.
    cancel.onClick.Add(engine::Callback<>::Bind(box, &Gui::GenericMsgBox::Cancel));
    next.onClick.Add(engine::Callback<>::Bind(box, &Gui::GenericMsgBox::Next));
}

}  // namespace

// Needs gui.dialogs to be set, since it is dereferenced unchecked.
Gui::GenericMsgBox& BuildGenericMsgBox(GuiRoot& gui) {
    auto& box = AddElement<Gui::GenericMsgBox>(*gui.dialogs, "Dialog.GenericMsgBox");
    box.promptSoundAllowed = true;
    // Passes just the name; the button itself comes from BuildReusables.
    ListReusables(box, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& content = AddAppearance(box, POPUP_APPEARANCE);
    AddLayout(box, content, "Normal", 640, false);
    AddLayout(box, content, "WithImage", 820, true);
    return box;
}

}  // namespace app::ui
