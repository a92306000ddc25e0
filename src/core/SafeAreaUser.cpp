/*
 * Hands the object's rectangle to the shared safe-area handler once, then polls that handler every
 * frame so later screen changes reach it.
 */
#include "core/SafeAreaUser.h"

#include "core/SafeAreaHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace ZUM::Managers {

void SafeAreaUser::OnBeforeFirstFrame() {
    auto* rect = Object().GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::log::Error("SafeAreaUser on {}: the object has no RectTransform", Object().Path());
        return;
    }
    Gui::SafeAreaHandler::Register(*rect);
    // Refresh refits only after a change, so without this first Fit a newly registered rectangle
    // could keep its old anchors.
    Gui::SafeAreaHandler::Fit(*rect);
}

void SafeAreaUser::OnFrame() {
    Gui::SafeAreaHandler::Refresh();  // only a comparison while nothing changed
}

}  // namespace ZUM::Managers
