#include "engine/input/KeyNames.h"

namespace engine {

namespace {
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool KeyNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view CanonicalKeyName(std::string_view name) {
    if (KeyNamesEqual(name, "AC Back")) return "Escape";
    return name;
}

}  // namespace engine
