// Writes the input of a run as a script (see Script.h), so the run can be
// replayed with --script. Every event handed to the game is one line, tagged
// with the frame it arrived before; the end of the run is written as
// "at N quit" with N the last frame run, so a replay stops where the run did.
//
// Lines go to the file as they come and are flushed at each frame's end, so a
// run that crashes still leaves its input behind. The file may be a FIFO or a
// terminal (/dev/stdout); a FIFO that no process reads is refused at once
// rather than waited on.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/InputEvent.h"

namespace app::harness {

class InputRecorder {
  public:
    /// Opens (and truncates) the file and writes `header` as comment lines.
    /// Check Ok() afterwards.
    InputRecorder(std::filesystem::path path, std::string_view header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool Ok() const { return ok_; }
    /// Why the file could not be opened ("" when it was).
    const std::string& OpenError() const { return openError_; }
    const std::filesystem::path& Path() const { return path_; }

    /// Records an event handed to the game before frame `frame` runs.
    void Record(const engine::InputEvent& event, std::uint64_t frame);
    void Flush();
    /// Writes "at lastFrame quit" and closes the file. Later calls do nothing.
    /// Returns false when any write failed.
    bool Finish(std::uint64_t lastFrame);

  private:
    bool Put(std::string_view text);

    std::filesystem::path path_;
    std::FILE* out_ = nullptr;
    bool ok_ = false;
    bool finished_ = false;
    bool flushFailed_ = false;  // the failure is logged once
    std::string openError_;
};

}  // namespace app::harness
