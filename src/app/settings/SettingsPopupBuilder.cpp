/*
 * Assembles two settings popups from UI kit elements and wires their controls in both directions.
 * A press or drag calls a method on the popup; the popup answers through its events, whose
 * listeners here set the labels, pills and slider, so a click does not set a switch's on or off
 * look itself. AddSwitchRow makes the rows of both popups and picks the listener: a SwitchLook for
 * a switch, BindPlainLabel for a choice. The callbacks outlive the build functions, so they hold
 * engine::Ref handles and test them at each call. Value labels start empty and get their words
 * from the first event.
 */
#include "app/settings/SettingsPopupBuilder.h"

#include <memory>
#include <string>

#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "engine/ui/Slider.h"
#include "gui/GuiDependencies.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumSpriteSwapper.h"

namespace app::settings {

namespace {

using namespace app::ui;
using Popup = Gui::VantleSettingsPopup;

// The height has to hold five rows and the privacy button: the last row sits at -290 - 4 * 150 =
// -890 and the button 150 above the foot, at -1090, so two boxes 130 high keep 70 units between
// them.
constexpr engine::Vec2 CARD_SIZE{920, 1240};
constexpr engine::Vec2 SWITCH_SIZE{300, 130};
constexpr float SWITCH_ICON = 56;  // the tick or cross on a switch

/// Shows a switch's "{On}" / "{Off}" on `label`, translated.
void BindLabel(::StringGuiEvent& list, engine::UiText& label) {
    // Translation happens when the event arrives, not when the popup is built, so each key is
    // looked up in the GuiDependencies current at that moment.
    list.Add([text = engine::Ref<engine::UiText>(label)](const std::string& key) {
        if (engine::UiText* t = text.Get())
            t->SetText(Gui::GuiDependencies::Current().Translate(key));
    });
}

/// Shows a text as it is sent (a name, not a key) on `label`.
void BindPlainLabel(::StringGuiEvent& list, engine::UiText& label) {
    list.Add([text = engine::Ref<engine::UiText>(label)](const std::string& shown) {
        if (engine::UiText* t = text.Get()) t->SetText(shown);
    });
}

/// A switch's two looks, told apart by shape as well as colour: on, the orange pill with a
/// tick and white "On"; off, the white pill with a cross and dark "Off".
struct SwitchLook {
    // Its sprite rows are picked by index in Show: 0 is the orange look, 1 the white one that
    // AddSwitchRow appends.
    engine::Ref<Gui::ZumSpriteSwapper> pill;
    engine::Ref<engine::UiText> label;
    engine::Ref<engine::UiImage> icon;
    // Both are fetched once and held here, so the one not on display stays loaded and Show only
    // swaps them.
    std::shared_ptr<const engine::Sprite> tick, cross;

    void Show(const std::string& key) const {
        // Compares the raw key, before translation, as a translated word would not match. Whatever
        // is not exactly "{Off}", even an empty text, shows the on look.
        const bool on = key != "{Off}";
        if (Gui::ZumSpriteSwapper* p = pill.Get()) p->SwitchType(on ? 0 : 1);
        if (engine::UiText* t = label.Get()) {
            t->SetText(Gui::GuiDependencies::Current().Translate(key));
            t->SetColor(on ? palette::WHITE : palette::INK);
        }
        if (engine::UiImage* i = icon.Get()) {
            i->SetSprite(on ? tick : cross);
            i->SetColor(on ? palette::WHITE : palette::INK);
        }
    }
};

/// One row: the switch's name on the left, its on/off pill on the right.
template <class P>
Gui::ZumButton& AddSwitchRow(P& popup, engine::GameObject& card, const std::string& row, float y,
                             ::StringGuiEvent& list, void (P::*flip)(), bool plainValue = false) {
    // Centred on 290 and 420 wide, the name spans 80 to 500 of the 920-wide card; the pill,
    // centred 230 in from the right edge, spans 540 to 840, so 40 units stay free between them.
    engine::GameObject& name =
        Placed(card, "UiText." + row + "Name", {0, 1}, {290, y}, {420, SWITCH_SIZE.y});
    AddLabel(name, "{" + row + "}", {52, palette::INK, true, engine::UiText::Align::Left});
    engine::Ref<P> target(popup);
    Gui::ZumButton& button = AddZumPillButton(card, {.name = "Button." + row,
                                                     .style = PillStyle::Orange,
                                                     .label = "",
                                                     .anchor = {1, 1},
                                                     .position = {-230, y},
                                                     .size = SWITCH_SIZE,
                                                     .onClick =
                                                         [target, flip] {
                                                             // Only asks the popup to flip its value. The pill
                                                             // changes when the popup sends the new state through
                                                             // `list`.
                                                             if (P* p = target.Get()) (p->*flip)();
                                                         },
                                                     .labelName = "UiText." + row + "Value"});
    engine::GameObject& pill = button.Object();
    // Must be the same name as `labelName` above, because both branches below use the label found
    // here.
    engine::GameObject* value = pill.FindChild("UiText." + row + "Value");
    if (plainValue) {
        // A choice, not a switch: the orange pill shows the choice's own name.
        BindPlainLabel(list, *value->GetComponent<engine::UiText>());
        // Leaves before the second sprite row and the icon are added, so this kind of row has no
        // off look to switch to.
        return button;
    }
    engine::Engine& engine = card.GetScene().GetEngine();
    // The off look: the white pill (the swapper's second row).
    auto* swapper = pill.GetComponent<Gui::ZumSpriteSwapper>();
    Gui::ButtonSpriteStates off;
    off.normalState = UiSprite(engine, "button_secondary_normal");
    off.pressedState = UiSprite(engine, "button_secondary_pressed");
    // Has to land at index 1, the number SwitchLook::Show passes for off, so no other row may be
    // appended before it.
    swapper->sprites.push_back(off);
    // The icon left of the word; the word moves over to make room.
    value->GetComponent<engine::RectTransform>()->SetOffsetMin({SWITCH_ICON + 40, 10});
    // The icon runs from 40 to 40 + 56 = 96 units from the pill's left edge, and the word's left
    // inset is also 96, so the two meet without overlapping. Both follow SWITCH_ICON when it
    // changes.
    engine::GameObject& icon =
        Placed(pill, "Icon", {0, 0.5f}, {40 + SWITCH_ICON / 2, 3}, {SWITCH_ICON, SWITCH_ICON});
    engine::UiImage& iconImage = AddImage(icon, "icon_check");
    // The icon lies on top of the pill; out of raycasts, it leaves presses on it to the button.
    iconImage.SetRaycastTarget(false);
    // Filled in field order. The last two have the same type, so swapping tick and cross would
    // still compile and show the wrong icon.
    SwitchLook look{engine::Ref<Gui::ZumSpriteSwapper>(swapper),
                    engine::Ref<engine::UiText>(value->GetComponent<engine::UiText>()),
                    engine::Ref<engine::UiImage>(iconImage), UiSprite(engine, "icon_check"),
                    UiSprite(engine, "icon_close")};
    // The listener keeps its own copy of `look`, since the local one ends with this function.
    list.Add([look](const std::string& key) { look.Show(key); });
    return button;
}

}  // namespace

Gui::VantleSettingsPopup& BuildVantleSettingsPopup(engine::GameObject& popupsContainer) {
    Popup& popup = AddElement<Popup>(popupsContainer, "Popup.Settings");
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    engine::GameObject& card =
        Placed(content, "RectTransform.Card", {0.5f, 0.5f}, {0, 0}, CARD_SIZE);
    AddImage(Stretched(card, "Panel"), "panel");
    engine::GameObject& title = Placed(card, "UiText.Title", {0.5f, 1}, {0, -120}, {700, 120});
    AddLabel(title, "{Settings}", {72, palette::INK});

    // Five rows, ROW_STEP apart from the first; the privacy button keeps the card's foot.
    constexpr float FIRST_ROW = -290, ROW_STEP = 150;
    AddSwitchRow(popup, card, "Music", FIRST_ROW, popup.OnMusicChanged,
                 &Popup::OnMusicValueChanged);
    Gui::ZumButton& sounds = AddSwitchRow(popup, card, "Sounds", FIRST_ROW - ROW_STEP,
                                          popup.OnSoundsChanged, &Popup::OnSoundsValueChanged);
    // The one row whose button the popup itself gets a handle to; the buttons returned for the
    // other rows are not kept.
    popup.soundsZumButton = engine::Ref<Gui::ZumButton>(sounds);
    AddSwitchRow(popup, card, "Vibrations", FIRST_ROW - 2 * ROW_STEP, popup.OnVibrationChanged,
                 &Popup::OnVibrationValueChanged);
    AddSwitchRow(popup, card, "Notifications", FIRST_ROW - 3 * ROW_STEP,
                 popup.OnNotificationChanged, &Popup::OnNotificationValueChanged);
    // The final `true` makes this a choice: the event's text is shown as it comes, without a
    // translation or an on/off test.
    AddSwitchRow(popup, card, "Language", FIRST_ROW - 4 * ROW_STEP, popup.OnLanguageChanged,
                 &Popup::OnLanguageValueChanged, true);

    engine::Ref<Popup> target(popup);
    AddPillButton(card, {.name = "Button.Privacy",
                         .style = PillStyle::White,
                         .label = "{PrivacyPolicy}",
                         .anchor = {0.5f, 0},
                         .position = {0, 150},
                         .size = {560, 130},
                         .onClick = [target] {
                             if (Popup* p = target.Get()) p->OpenPrivacyPolicyPopup();
                         }});
    AddRoundButton(card, {.name = "Button.Close",
                          .icon = "icon_close",
                          .secondary = true,
                          .anchor = {1, 1},
                          .position = {-40, -40},
                          .diameter = 130,
                          .onClick = [target] {
                              if (Popup* p = target.Get()) p->Close();
                          }});
    return popup;
}

Gui::SettingsPopup& BuildSettingsPopup(engine::GameObject& popupsContainer) {
    using Generic = Gui::SettingsPopup;
    Generic& popup = AddElement<Generic>(popupsContainer, "Popup.GenericSettings");
    engine::GameObject& content = AddAppearance(popup, POPUP_APPEARANCE);
    engine::GameObject& card =
        Placed(content, "RectTransform.Card", {0.5f, 0.5f}, {0, 0}, {920, 1000});
    AddImage(Stretched(card, "Panel"), "panel");
    AddLabel(Placed(card, "UiText.Title", {0.5f, 1}, {0, -120}, {700, 120}), "{Settings}",
             {72, palette::INK});

    AddLabel(Placed(card, "UiText.VolumeName", {0, 1}, {290, -300}, {420, 130}), "{Music}",
             {52, palette::INK, true, engine::UiText::Align::Left});
    engine::UiText& percent =
        AddLabel(Placed(card, "UiText.VolumeValue", {1, 1}, {-150, -300}, {200, 130}), "",
                 {52, palette::INK});
    // The volume text takes the same path as a switch's word, so it too passes through Translate
    // before it is shown.
    BindLabel(popup.OnVolumeChanged, percent);
    engine::GameObject& track = Placed(card, "Slider.Volume", {0.5f, 1}, {0, -430}, {760, 60});
    AddImage(track, "panel_inset");
    engine::GameObject& fill = Stretched(track, "Fill");
    // Fill and handle give up raycasts, so a press on either reaches the track, the object that
    // carries the Slider.
    AddImage(fill, "panel", palette::GOLD).SetRaycastTarget(false);
    engine::GameObject& handle = Placed(track, "Handle", {0, 0.5f}, {0, 0}, {90, 90});
    AddImage(handle, "button_round_normal").SetRaycastTarget(false);
    // Added once the fill and handle exist, as it is given their rects to move with the value.
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetRange(0, 1);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
    engine::Ref<Generic> target(popup);
    (void)slider.OnValueChanged().Add([target](float value) {
        // The user's direction: a drag hands the new value, 0 to 1, to the popup.
        if (Generic* p = target.Get()) p->OnVolumeValueChanged(value);
    });
    (void)popup.OnVolumeSliderSetup.Add([s = engine::Ref<engine::Slider>(slider)](float value) {
        // The popup's direction. With a notifying setter, the value would come straight back
        // through OnValueChanged as if the user had dragged the slider.
        if (engine::Slider* sl = s.Get()) sl->SetValueWithoutNotify(value);
    });

    // These rows are 170 apart, not 150 as in the other popup. The lower one ends at -750 - 65 =
    // -815, inside the 1000-high card.
    AddSwitchRow(popup, card, "Vibrations", -580, popup.OnVibrationChanged,
                 &Generic::OnVibrationValueChanged);
    AddSwitchRow(popup, card, "Notifications", -750, popup.OnNotificationChanged,
                 &Generic::OnNotificationValueChanged);
    AddRoundButton(card, {.name = "Button.Close",
                          .icon = "icon_close",
                          .secondary = true,
                          .anchor = {1, 1},
                          .position = {-40, -40},
                          .diameter = 130,
                          .onClick = [target] {
                              if (Generic* p = target.Get()) p->Close();
                          }});
    return popup;
}

}  // namespace app::settings
