#include "engine/core/Log.h"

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
    int stderrMutes = 0;
    bool stderrEnabled = true;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::string OneLine(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (char c : message) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

}  // namespace

namespace log {

void Write(LogLevel level, std::string_view message) {
    Registry& r = registry();
    LogEntry entry{level, OneLine(message)};
    if (r.stderrEnabled && r.stderrMutes == 0 && (level != LogLevel::Debug || r.verbose)) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), entry.message.c_str());
    }
    // Copy: a sink may add or remove sinks.
    auto sinks = r.sinks;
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

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
