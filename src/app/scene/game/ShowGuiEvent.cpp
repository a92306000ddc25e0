/*
 * Keeps a label's text in step with a named string event, through a listener added to the label's
 * own object.
 */
#include "app/scene/game/GameGui.h"
#include "services/StringGuiEventListener.h"

namespace app::game {

void ShowGuiEvent(engine::UiText& label, std::string eventName,
                  std::function<std::string(const std::string&)> format) {
    auto& listener = label.Object().AddComponent<StringGuiEventListener>();
    listener.updateEventName = std::move(eventName);
    listener.alwaysListen = true;
    listener.guiEvent.Add([text = engine::Ref<engine::UiText>(label),
                           format = std::move(format)](const std::string& value) {
        // Without a `format` the value is shown as it came; a label that no longer exists is
        // skipped.
        if (engine::UiText* t = text.Get()) t->SetText(format ? format(value) : value);
    });
}

}  // namespace app::game
