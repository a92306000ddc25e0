#include "app/harness/InputRecorder.h"

#include "app/harness/Script.h"
#include "engine/core/Log.h"

namespace app::harness {

InputRecorder::InputRecorder(std::filesystem::path path, std::string_view header)
    : path_(std::move(path)), out_(path_, std::ios::binary | std::ios::trunc) {
    ok_ = static_cast<bool>(out_);
    if (!ok_) return;
    std::size_t start = 0;
    while (start < header.size()) {
        const std::size_t end = std::min(header.find('\n', start), header.size());
        out_ << "# " << header.substr(start, end - start) << '\n';
        start = end + 1;
    }
    out_.flush();
    ok_ = static_cast<bool>(out_);
}

InputRecorder::~InputRecorder() {
    if (out_.is_open()) out_.flush();
}

void InputRecorder::Record(const engine::InputEvent& event, std::uint64_t frame) {
    if (!ok_ || finished_) return;
    out_ << FormatCommand(CommandFromEvent(event, frame)) << '\n';
}

void InputRecorder::Flush() {
    if (!ok_ || finished_) return;
    out_.flush();
    if (!out_) {
        ok_ = false;
        engine::log::Error("record: writing '{}' failed", path_.string());
    }
}

bool InputRecorder::Finish(std::uint64_t lastFrame) {
    if (finished_) return ok_;
    if (ok_) {
        ScriptCommand quit;
        quit.frame = lastFrame;
        quit.kind = CommandKind::Quit;
        out_ << FormatCommand(quit) << '\n';
        Flush();
    }
    finished_ = true;
    out_.close();
    return ok_;
}

}  // namespace app::harness
