#include "app/settings/SettingsPopupBuilder.h"

#include <string>

#include "app/scene/gui/Appearance.h"
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
#include "engine/ui/Slider.h"
#include "gui/GuiDependencies.h"
#include "gui/buttons/ZumButton.h"

namespace app::settings {

namespace {

using namespace app::ui;
using Popup = Gui::VantleSettingsPopup;

constexpr engine::Vec2 CARD_SIZE{920, 1240};
constexpr engine::Vec2 SWITCH_SIZE{300, 130};

/// Shows a switch's "{On}" / "{Off}" on `label`, translated.
void BindLabel(::StringGuiEvent& list, engine::UiText& label) {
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

/// One row: the switch's name on the left, its on/off pill on the right.
template <class P>
Gui::ZumButton& AddSwitchRow(P& popup, engine::GameObject& card, const std::string& row, float y,
                             ::StringGuiEvent& list, void (P::*flip)(), bool plainValue = false) {
    engine::GameObject& name =
        Placed(card, "UiText." + row + "Name", {0, 1}, {290, y}, {420, SWITCH_SIZE.y});
    AddLabel(name, "{" + row + "}", {52, palette::INK, true, engine::UiText::Align::Left});
    engine::Ref<P> target(popup);
    Gui::ZumButton& button = AddZumPillButton(
        card, "Button." + row, PillStyle::Orange, "", {1, 1}, {-230, y}, SWITCH_SIZE,
        [target, flip] {
            if (P* p = target.Get()) (p->*flip)();
        },
        "UiText." + row + "Value");
    auto& value =
        *button.Object().FindChild("UiText." + row + "Value")->GetComponent<engine::UiText>();
    if (plainValue)
        BindPlainLabel(list, value);
    else
        BindLabel(list, value);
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
    popup.soundsZumButton = engine::Ref<Gui::ZumButton>(sounds);
    AddSwitchRow(popup, card, "Vibrations", FIRST_ROW - 2 * ROW_STEP, popup.OnVibrationChanged,
                 &Popup::OnVibrationValueChanged);
    AddSwitchRow(popup, card, "Notifications", FIRST_ROW - 3 * ROW_STEP,
                 popup.OnNotificationChanged, &Popup::OnNotificationValueChanged);
    AddSwitchRow(popup, card, "Language", FIRST_ROW - 4 * ROW_STEP, popup.OnLanguageChanged,
                 &Popup::OnLanguageValueChanged, true);

    engine::Ref<Popup> target(popup);
    AddPillButton(card, "Button.Privacy", PillStyle::White, "{PrivacyPolicy}", {0.5f, 0}, {0, 150},
                  {560, 130}, [target] {
                      if (Popup* p = target.Get()) p->OpenPrivacyPolicyPopup();
                  });
    AddRoundButton(card, "Button.Close", "icon_close", true, {1, 1}, {-40, -40}, 130, [target] {
        if (Popup* p = target.Get()) p->Close();
    });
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
    BindLabel(popup.OnVolumeChanged, percent);
    engine::GameObject& track = Placed(card, "Slider.Volume", {0.5f, 1}, {0, -430}, {760, 60});
    AddImage(track, "panel_inset");
    engine::GameObject& fill = Stretched(track, "Fill");
    AddImage(fill, "panel", palette::GOLD).SetRaycastTarget(false);
    engine::GameObject& handle = Placed(track, "Handle", {0, 0.5f}, {0, 0}, {90, 90});
    AddImage(handle, "button_round_normal").SetRaycastTarget(false);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetRange(0, 1);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
    engine::Ref<Generic> target(popup);
    (void)slider.OnValueChanged().Add([target](float value) {
        if (Generic* p = target.Get()) p->OnVolumeValueChanged(value);
    });
    (void)popup.OnVolumeSliderSetup.Add([s = engine::Ref<engine::Slider>(slider)](float value) {
        if (engine::Slider* sl = s.Get()) sl->SetValueWithoutNotify(value);
    });

    AddSwitchRow(popup, card, "Vibrations", -580, popup.OnVibrationChanged,
                 &Generic::OnVibrationValueChanged);
    AddSwitchRow(popup, card, "Notifications", -750, popup.OnNotificationChanged,
                 &Generic::OnNotificationValueChanged);
    AddRoundButton(card, "Button.Close", "icon_close", true, {1, 1}, {-40, -40}, 130, [target] {
        if (Generic* p = target.Get()) p->Close();
    });
    return popup;
}

}  // namespace app::settings
