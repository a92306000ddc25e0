// The sampler's settings popup: a white card over the blurred screen with three
// switches (music, sounds, vibration), a close button and an About button that
// opens the message box over the popup.
#include "app/scene/gui/UiKit.h"
#include "app/scene/sampler/SamplerScene.h"
#include "engine/core/Engine.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"

namespace app::sampler {

using namespace app::ui;

namespace {

/// A labelled switch: an orange round button with the "on" icon, white with the "off" one.
void AddSwitchRow(engine::GameObject& card, const std::string& name, const std::string& caption,
                  const char* onIcon, const char* offIcon, float y) {
    // The row hangs from the card's top edge, so y is negative and a lower value puts the row
    // further down.
    engine::GameObject& row = Placed(card, name + "Row", {0.5f, 1}, {0, y}, {720, 150});
    // Anchor and pivot both sit at the left middle, so the captions of all rows start at the same
    // left edge whatever their length.
    AddLabel(Placed(row, "UiText." + name, {0, 0.5f}, {0, 0}, {420, 100}, {0, 0.5f}), caption,
             {56, palette::INK, true, engine::UiText::Align::Left});
    // No onClick is given here: the handler needs a reference to the button's own object, which
    // exists only once this call returns.
    engine::Button& toggle = AddRoundButton(row, {.name = "Button." + name,
                                                  .icon = onIcon,
                                                  .anchor = {1, 0.5f},
                                                  .position = {-75, 0},
                                                  .diameter = 150});
    engine::Ref<engine::GameObject> self(toggle.Object());
    // The state is on the heap because the lambda's captures are const and a copied handler must
    // share one value. It starts as true to match the "on" icon given above.
    auto on = std::make_shared<bool>(true);
    // The icon names are captured as bare pointers, so callers must pass strings that outlive the
    // button, as literals do. A press changes only the look of the row.
    toggle.OnClick().Add([self, on, onIcon, offIcon] {
        // Checked before anything is touched, as the handler may outlast the object it refers to.
        if (!self) return;
        *on = !*on;
        engine::Engine& e = self->GetScene().GetEngine();
        self->GetComponent<engine::UiImage>()->SetSprite(
            UiSprite(e, *on ? "button_round_normal" : "button_round_secondary_normal"));
        // The icon is found by its name, so the button's child must stay called "Icon".
        auto* icon = self->FindChild("Icon")->GetComponent<engine::UiImage>();
        icon->SetSprite(UiSprite(e, *on ? onIcon : offIcon));
        icon->SetColor(*on ? palette::WHITE : palette::INK_SOFT);
    });
}

}  // namespace

void BuildSettingsPopup(GuiRoot& gui) {
    auto& popup = AddElement<Gui::Popup>(*gui.popups, "Popup.Settings");
    popup.blurBackground = true;
    popup.promptSoundAllowed = true;
    ListReusables(popup, {Gui::GuiElement::BACK_REUSABLE});
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    engine::GameObject& card = Placed(content, "Card", {0.5f, 0.5f}, {0, 0}, {880, 1040});
    AddImage(card, "panel");
    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, {0, -120}, {600, 100}), "SETTINGS",
             {72, palette::INK});
    AddRoundButton(card, {.name = "Button.Close",
                          .icon = "icon_close",
                          .anchor = {1, 1},
                          .position = {-70, -70},
                          .diameter = 130,
                          .onClick = [] {
                              if (auto* m = Gui::GuiManager::Instance()) m->ClosePopup({});
                          }});
    // Rows are 150 high and 170 apart (300, 470, 640 below the top), which leaves gaps of 20; a
    // further row would go at -810.
    AddSwitchRow(card, "Music", "Music", "icon_music", "icon_music_off", -300);
    AddSwitchRow(card, "Sounds", "Sounds", "icon_sound_on", "icon_sound_off", -470);
    AddSwitchRow(card, "Vibration", "Vibration", "icon_vibration", "icon_vibration_off", -640);
    // Placed from the bottom edge, unlike the rows: 150 up in a card 1040 high is 890 below the
    // top, so a change of the card's height moves it against the switches.
    AddPillButton(card, {.name = "Button.AboutGame",
                         .style = PillStyle::White,
                         .label = "About",
                         .anchor = {0.5f, 0},
                         .position = {0, 150},
                         .size = {440, 140},
                         .onClick = [] { ShowMessageDialog(); }});
}

}  // namespace app::sampler
