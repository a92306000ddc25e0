/*
 * Builds the notice panel under the GUI root and wires it to the save notice event. The listener
 * hands the event's string to the shower, which translates it, shows the panel and starts the
 * timer that hides it again.
 */
#include "app/scene/gui/SaveNoticeBuilder.h"

#include "content/L10n.h"
#include "engine/core/GameObject.h"
#include "meta/save/SaveNotice.h"
#include "services/StringGuiEventListener.h"

namespace app::ui {

void SaveNoticeShower::Show(const std::string& notice) {
    engine::UiText* label = text.Get();
    if (!label) return;
    label->SetText(Language::L10n::Of(GetEngine()).__(notice));
    // The panel is found as the label's parent, so the label has to stay its direct child.
    engine::GameObject& panel = *label->Object().Parent();
    panel.SetActive(true);
    // Without this, a second notice arriving 3 seconds into the first would be hidden after 1
    // second by the old timer.
    StopCoroutineSafe(hide_);
    engine::Ref<engine::GameObject> shown(panel);
    hide_ = StartDelayedCoroutine(
        [shown] {
            if (engine::GameObject* p = shown.Get()) p->SetActive(false);
        },
        NOTICE_SECONDS, true);
}

SaveNoticeShower& BuildSaveNotice(GuiRoot& gui) {
    engine::GameObject& holder = Stretched(*gui.root, "SaveNoticeHolder");
    auto& shower = holder.AddComponent<SaveNoticeShower>();
    engine::GameObject& panel =
        Placed(holder, "SaveNotice", {0.5f, 1.0f}, {0, -380}, {980, 96}, {0.5f, 1.0f});
    AddFill(panel, {0.05f, 0.05f, 0.08f, 0.82f}).SetRaycastTarget(false);
    engine::GameObject& label = Stretched(panel, "Text.SaveNotice");
    shower.text = engine::Ref<engine::UiText>(AddLabel(label, "", {.size = 38, .bold = false}));
    panel.SetActive(false);

    // Listener and shower sit on the holder, which stays active while the panel is hidden.
    auto& listener = holder.AddComponent<StringGuiEventListener>();
    listener.updateEventName = std::string(ZUM::Managers::SAVE_NOTICE_EVENT);
    listener.alwaysListen = true;
    listener.guiEvent.Add([target = engine::Ref<SaveNoticeShower>(shower)](const std::string& v) {
        if (SaveNoticeShower* s = target.Get()) s->Show(v);
    });
    return shower;
}

}  // namespace app::ui
