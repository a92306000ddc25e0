// Logging for the engine and everything above it.
//
// One call is one line: embedded line breaks are written as "\n" so that a
// log file (and a test's captured lines) keep one message per line. A line is
// at most log::MAX_LINE_BYTES long: the rest of a longer message is cut and the
// line ends with " ... (N bytes cut)". Sinks are
// called synchronously on the calling thread, in registration order. The
// default sink writes warnings and worse to stderr (and debug lines too when
// verbose). Tests install a LogCapture to assert on exact lines.
//
// Each level takes either a plain text (`log::Error("no save")`, written as it
// stands, braces included) or a format and its arguments
// (`log::Error("{0} corrupted", path)`); the format is checked at compile time.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error, Assert, Exception };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

using LogSink = std::function<void(const LogEntry&)>;

namespace log {
/// Longest line written, before the note of what was cut.
inline constexpr std::size_t MAX_LINE_BYTES = 4096;

void Write(LogLevel level, std::string_view message);
template <typename First, typename... Rest>
void Write(LogLevel level, fmt::format_string<First, Rest...> format, First&& first,
           Rest&&... rest) {
    Write(level, std::string_view(
                     fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)));
}

inline void Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
template <typename First, typename... Rest>
void Debug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Debug, format, std::forward<First>(first), std::forward<Rest>(rest)...);
}

inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
template <typename First, typename... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Warning, format, std::forward<First>(first), std::forward<Rest>(rest)...);
}

inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
template <typename First, typename... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Error, format, std::forward<First>(first), std::forward<Rest>(rest)...);
}

inline void Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}
template <typename First, typename... Rest>
void Exception(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Write(LogLevel::Exception, format, std::forward<First>(first), std::forward<Rest>(rest)...);
}

/// Adds a sink; returns an id for RemoveSink.
int AddSink(LogSink sink);
void RemoveSink(int id);
/// Debug lines on stderr or not (warnings and errors always go there).
void SetVerbose(bool verbose);
/// Silences the stderr sink (tests that expect errors keep their output clean).
void SetStderrEnabled(bool enabled);
}  // namespace log

/// Collects every line written while it lives. Also mutes stderr meanwhile.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// Number of lines at the given level whose text starts with `prefix`.
    int Count(LogLevel level, std::string_view prefix = {}) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    int sinkId_;
};

}  // namespace engine
