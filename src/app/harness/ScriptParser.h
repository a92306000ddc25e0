// Reads automation scripts (grammar in Script.h). Parsing is all or nothing:
// every line that cannot be read is reported with its line number and the
// reason, and a script with any such line must not run at all.
//
// Accepted forms, one per line ('#' starts a comment line; blank lines are fine):
//   at FRAME touch-down X Y [FINGER]     at FRAME touch-move X Y [FINGER]
//   at FRAME touch-up [FINGER]           at FRAME touch-cancel [FINGER]
//   at FRAME mouse-down X Y              at FRAME mouse-move X Y
//   at FRAME mouse-up                    at FRAME key-down NAME / key-up NAME
//   at FRAME tap ELEMENT                 at FRAME dump FILE
//   at FRAME screenshot FILE             at FRAME quit
// X and Y are screen pixels (origin bottom left, y up); FINGER defaults to 0.
// NAME, ELEMENT and FILE are the rest of the line (they may contain spaces).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/Script.h"

namespace app::harness {

struct ScriptError {
    int line = 0;  // 1-based; 0 when the file itself could not be read
    std::string reason;
    bool operator==(const ScriptError&) const = default;
};

struct ScriptParseResult {
    Script script;                    // meaningful only when errors is empty
    std::vector<ScriptError> errors;  // in line order
    bool Ok() const { return errors.empty(); }
};

ScriptParseResult ParseScript(std::string_view text);

/// Largest script file read (a recorded hour of play is a few MB).
inline constexpr std::size_t MAX_SCRIPT_BYTES = std::size_t{64} * 1024 * 1024;

/// Reads and parses a script file. A file that cannot be read (missing, not a
/// regular file, too large, no permission) gives one error at line 0.
ScriptParseResult LoadScript(const std::filesystem::path& path);

/// "SOURCE:LINE: REASON" (or "SOURCE: REASON" for line 0), as compilers print errors.
std::string FormatScriptError(std::string_view source, const ScriptError& error);

}  // namespace app::harness
