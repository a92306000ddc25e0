#include "app/settings/SettingsPopupBuilder.h"

#include <string>

#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/UiKit.h"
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

/// One row: the switch's name on the left, its on/off pill on the right.
Gui::ZumButton& AddSwitchRow(Popup& popup, engine::GameObject& card, const std::string& row,
                             float y, ::StringGuiEvent& list, void (Popup::*flip)()) {
    engine::GameObject& name =
        Placed(card, "UiText." + row + "Name", {0, 1}, {290, y}, {420, SWITCH_SIZE.y});
    AddLabel(name, "{" + row + "}", {52, palette::INK, true, engine::UiText::Align::Left});
    engine::Ref<Popup> target(popup);
    engine::Button& button = AddPillButton(
        card, "Button." + row, PillStyle::Orange, "", {1, 1}, {-230, y}, SWITCH_SIZE,
        [target, flip] {
            if (Popup* p = target.Get()) (p->*flip)();
        },
        "UiText." + row + "Value");
    auto& zum = button.Object().AddComponent<Gui::ZumButton>();
    BindLabel(
        list,
        *button.Object().FindChild("UiText." + row + "Value")->GetComponent<engine::UiText>());
    return zum;
}

}  // namespace

Gui::VantleSettingsPopup& BuildVantleSettingsPopup(engine::GameObject& popupsContainer) {
    Popup& popup = AddElement<Popup>(popupsContainer, "Popup.Settings");
    engine::GameObject& card =
        Placed(popup.Object(), "RectTransform.Card", {0.5f, 0.5f}, {0, 0}, CARD_SIZE);
    AddImage(Stretched(card, "Panel"), "panel");
    engine::GameObject& title = Placed(card, "UiText.Title", {0.5f, 1}, {0, -120}, {700, 120});
    AddLabel(title, "{Settings}", {72, palette::INK});

    AddSwitchRow(popup, card, "Music", -300, popup.OnMusicChanged, &Popup::OnMusicValueChanged);
    Gui::ZumButton& sounds = AddSwitchRow(popup, card, "Sounds", -470, popup.OnSoundsChanged,
                                          &Popup::OnSoundsValueChanged);
    popup.soundsZumButton = engine::Ref<Gui::ZumButton>(sounds);
    AddSwitchRow(popup, card, "Vibrations", -640, popup.OnVibrationChanged,
                 &Popup::OnVibrationValueChanged);
    AddSwitchRow(popup, card, "Notifications", -810, popup.OnNotificationChanged,
                 &Popup::OnNotificationValueChanged);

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

}  // namespace app::settings
