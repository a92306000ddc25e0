/*
 * Turns each message into a single bounded line and passes it to stderr and to the registered
 * sinks. All settings and sinks sit in one process-wide registry that is used without locking.
 * LogCapture is built on the same parts: it adds a sink of its own and mutes stderr for as long as
 * it lives.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Assert:
            return "assert";
        case LogLevel::Exception:
            return "exception";
    }
    return "?";
}

namespace {

struct Registry {
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool verbose = false;
    // A count rather than a flag, so nested LogCaptures keep stderr muted until the last one ends.
    int stderrMutes = 0;
    bool stderrEnabled = true;
};

Registry& registry() {
    // Built on first use, so logging also works during static initialization elsewhere.
    static Registry r;
    return r;
}

bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Line breaks are written as "\n" / "\r"; a line longer than MAX_LINE_BYTES is cut
// (never inside a UTF-8 character) and ends with how many bytes of the message went.
std::string OneLine(std::string_view message) {
    std::string out;
    out.reserve(std::min(message.size(), log::MAX_LINE_BYTES) + 32);
    std::size_t i = 0;
    for (; i < message.size(); ++i) {
        const char c = message[i];
        // An escaped break counts as two bytes and is therefore never cut in half.
        const std::size_t width = (c == '\n' || c == '\r') ? 2 : 1;
        if (out.size() + width > log::MAX_LINE_BYTES) break;
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    if (i == message.size()) return out;
    // If the first byte left out continues a character, that character's copied bytes are removed
    // too. With 4095 letters and one three-byte character, the lead byte is dropped again and the
    // note says 3 bytes were cut.
    while (i > 0 && IsUtf8Continuation(message[i])) {
        --i;
        out.pop_back();  // continuation bytes are copied one for one
    }
    out += fmt::format(" ... ({} bytes cut)", message.size() - i);
    return out;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view message) {
    Registry& r = registry();
    LogEntry entry{level, OneLine(message)};
    // These conditions affect stderr only; sinks receive debug lines too.
    if (r.stderrEnabled && r.stderrMutes == 0 && (level != LogLevel::Debug || r.verbose)) {
        // Printing data() with %s relies on LogLevelName returning string literals, which end in a
        // null byte.
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), entry.message.c_str());
    }
    // Copy: a sink may add or remove sinks.
    auto sinks = r.sinks;
    // A sink removed during this loop still gets the current entry; one added gets the next.
    for (auto& [id, sink] : sinks) sink(entry);
}

int AddSink(LogSink sink) {
    Registry& r = registry();
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    auto& sinks = registry().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void SetVerbose(bool verbose) {
    registry().verbose = verbose;
}
void SetStderrEnabled(bool enabled) {
    registry().stderrEnabled = enabled;
}

}  // namespace log

LogCapture::LogCapture() {
    registry().stderrMutes++;
    // The sink holds this object's address, so it must be removed before entries_ goes away.
    sinkId_ = log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    log::RemoveSink(sinkId_);
    registry().stderrMutes--;
}

int LogCapture::Count(LogLevel level, std::string_view prefix) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level && std::string_view(e.message).starts_with(prefix)) n++;
    return n;
}

// Entries hold escaped text, so a fragment with a real line break finds nothing.
bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
