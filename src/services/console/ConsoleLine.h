// ConsoleLine: how a line typed into the developer console is read. The line
// is outside input: it is only split into a command word and a value, never
// run, never used as a path.
//
// The line is split at every space: the first word is the command; when there
// are more words, the value is every word after the first joined by single
// spaces, which is exactly the text after the first space (so "test a  b"
// gives "a  b", and "test " gives ""). A line of one word has no value.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ZUM::Managers {

struct ConsoleLine {
    std::string line;                     // the whole line as typed
    std::string command;                  // the first word (may be empty)
    std::optional<std::string> argument;  // none for a line of one word
    /// Nothing but spaces (or nothing at all).
    bool Blank() const { return line.find_first_not_of(' ') == std::string::npos; }
};

ConsoleLine ParseConsoleLine(std::string_view text);

/// The time of a console line: UTC, 24-hour "HH:mm:ss".
std::string FormatConsoleTime(std::chrono::system_clock::time_point when);

}  // namespace ZUM::Managers
