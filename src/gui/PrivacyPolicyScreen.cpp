/*
 * Derives acceptance from the save file being a regular file; with the error code overload, a
 * failed file query reads as false instead of throwing.
 */
#include "gui/PrivacyPolicyScreen.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/platform/AppFolders.h"

namespace Gui {

bool PrivacyPolicyScreen::PrivacyPolicyAccepted() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(
        e->Service<engine::AppFolders>().DataFolder() / SAVE_FILE_NAME, ec);
}

}  // namespace Gui
