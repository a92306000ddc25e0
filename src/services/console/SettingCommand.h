// SettingCommand: one named setting of the developer console. The word typed
// first on a console line picks the command; OnChange applies a value and
// returns the message the console shows; CurrentValue reads the value back.
// The command word is also the suffix of its preferences key
// ("ConsoleManager." + command). Values reach the game only through OnChange,
// which must treat them as untrusted text (parse, range-check, never run or
// open them). Either callback may be unset: an unset CurrentValue reads "",
// an unset OnChange changes nothing.
#pragma once

#include <functional>
#include <string>

namespace ZUM::Managers {

struct SettingCommand {
    std::string command;
    std::string fullName;
    std::string defaultValue;
    std::function<std::string(const std::string& value)> OnChange;
    std::function<std::string()> CurrentValue;

    std::string Current() const { return CurrentValue ? CurrentValue() : std::string(); }
    /// The current value differs (exactly) from the default.
    bool Dirty() const { return Current() != defaultValue; }
};

}  // namespace ZUM::Managers
