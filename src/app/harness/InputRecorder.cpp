/*
 * Turns input events into script lines in one open file. ok_ drops to false at the first failed
 * open or write and never recovers, and finished_ shuts the recorder for good. Lines may sit in
 * the stdio buffer until Flush, and Finish adds the closing quit line before it closes the file.
 */
#include "app/harness/InputRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>

#include "app/harness/Script.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenForWriting.h"

namespace app::harness {

InputRecorder::InputRecorder(std::filesystem::path path, std::string_view header)
    : path_(std::move(path)) {
    out_ = engine::OpenForWriting(path_, engine::WriteOpen::Truncate, openError_);
    ok_ = out_ != nullptr;
    if (!ok_) return;
    // A header "a\nb" becomes "# a" and "# b". For the last line find returns npos, which min
    // turns into the end of the text.
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        Put(fmt::format("# {}\n", header.substr(start, end - start)));
        start = end + 1;
    }
    ok_ = std::fflush(out_) == 0 && ok_;
}

InputRecorder::~InputRecorder() {
    if (out_) std::fclose(out_);
}

bool InputRecorder::Put(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) ok_ = false;
    return ok_;
}

void InputRecorder::Record(const engine::InputEvent& event, std::uint64_t frame) {
    if (!ok_ || finished_) return;
    Put(FormatCommand(CommandFromEvent(event, frame)) + '\n');
}

void InputRecorder::Flush() {
    if (!out_ || finished_) return;
    // Put only lowers ok_ without logging, so its failure is reported here; flushFailed_ keeps
    // later frames from repeating the message.
    if (!ok_ || std::fflush(out_) != 0) {
        if (ok_ || !flushFailed_) engine::log::Error("record: writing '{}' failed", path_.string());
        ok_ = false;
        flushFailed_ = true;
    }
}

bool InputRecorder::Finish(std::uint64_t lastFrame) {
    if (finished_) return ok_;
    if (ok_) {
        ScriptCommand quit;
        quit.frame = lastFrame;
        quit.kind = CommandKind::Quit;
        Put(FormatCommand(quit) + '\n');
        Flush();
    }
    finished_ = true;
    if (out_ && std::fclose(out_) != 0 && ok_) {
        ok_ = false;
        engine::log::Error("record: writing '{}' failed", path_.string());
    }
    // The destructor closes a non-null out_, so clearing it prevents a second fclose.
    out_ = nullptr;
    return ok_;
}

}  // namespace app::harness
