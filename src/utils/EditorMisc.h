// Editor-only conveniences that the framework's code may call unconditionally;
// in the application they do nothing.
#pragma once

#include <string_view>

namespace ZUM::Utils::EditorMisc {

/// Shows a modal dialog in the editor. Does nothing in the application.
inline void DisplayDialog(std::string_view title, std::string_view message, std::string_view ok,
                          std::string_view cancel) {
    (void)title;
    (void)message;
    (void)ok;
    (void)cancel;
}

}  // namespace ZUM::Utils::EditorMisc
