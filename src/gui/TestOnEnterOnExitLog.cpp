/*
 * Writes one debug line per call from the element's object name and the given hook name.
 */
#include "gui/TestOnEnterOnExitLog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "gui/GuiElement.h"

namespace Gui {

void LogTestOnEnterOnExitHook(const GuiElement& element, std::string_view hook) {
    engine::log::Debug("TestOnEnterOnExit {} {}", element.Object().Name(), hook);
}

}  // namespace Gui
