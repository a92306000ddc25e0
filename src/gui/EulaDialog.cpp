/*
 * Reloads the licence before each entry; a failed read sets no text.
 */
#include "gui/EulaDialog.h"

#include "gui/GuiDependencies.h"

namespace Gui {

void EulaDialog::BeforeEnter() {
    SetText("EulaContent", "\n" + GuiDependencies::Current().ReadTextResource(EULA_RESOURCE, "\n"));
}

}  // namespace Gui
