// Key names in scripts: the names SDL gives keys ("Escape", "Return", "A", "`",
// "Left Shift", "AC Back"). Scripts may write them in any letter case; events
// always carry SDL's own spelling, which is what the input state compares.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app::harness {

/// SDL's spelling of a key name, or nothing when no key has that name.
/// Needs no SDL initialisation (it reads SDL's fixed name tables).
std::optional<std::string> CanonicalKeyName(std::string_view name);

}  // namespace app::harness
