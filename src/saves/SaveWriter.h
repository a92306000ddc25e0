// SaveWriter: writes save files off the main thread, one write at a time.
//
// The save manager turns its record into JSON on the main thread (the record
// is live there) and hands the text over; Submit enciphers it there (about
// 0.05 ms; the cipher's key cache is not shared between threads) and the
// durable write (FileSerializer::WritePrepared: temporary file, sync, backup,
// rename, folder sync) runs on a thread of its own, so a frame that saves costs
// only the JSON and the cipher. Texts handed over while a write runs wait for it; a newer text
// for the same file replaces one that has not begun (only the last state is
// written). Flush() waits until everything handed over is written: at quit and
// before the file is read again. The file format and the crash safety are
// FileSerializer's and do not change.
//
// In the browser build the page has one thread: Submit writes at once (the
// copy to the browser's storage that follows a durable write is already in
// the background there).
//
// One writer per process (Shared()). Results are read on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "saves/FileSerializer.h"

namespace ZUM::Saves {

class SaveWriter {
  public:
    /// What the latest finished write gave: its ticket, and "" or why it failed.
    struct Result {
        std::uint64_t ticket = 0;
        std::string error;
    };

    static SaveWriter& Shared();

    /// Enciphers `json` and hands it over to be written to `file`; returns its ticket
    /// (tickets grow). Throws what FileSerializer::PrepareText throws.
    std::uint64_t Submit(const FileSerializer& file, std::string_view json);
    /// Waits until every text handed over has been written (or has failed).
    void Flush();
    /// The latest finished write (ticket 0 before any).
    Result LastFinished() const;

    /// Tests: false makes Submit write at once on the caller's thread (the default is
    /// true, except in the browser build, which always writes at once).
    static void SetInBackground(bool background);
    /// Tests: runs on the writing thread just before each write.
    static void SetBeforeWrite(std::function<void()> hook);

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

  private:
    SaveWriter();
    struct State;
    State* state_;
};

}  // namespace ZUM::Saves
