// Fault injection for WriteFileAtomically, for tests only.
//
// While a ScopedWriteFaults lives, every atomic write consults it before each
// step: it may go on, fail the step as an I/O error would (the writer cleans up
// and reports), or "crash" (SimulatedCrash is thrown and nothing is cleaned up,
// leaving the files exactly as a killed process would). Writes of the temporary
// file can be cut into short chunks and crashed after a given byte count.
// Single-threaded; one scope at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>

namespace engine::io::faults {

enum class WriteStep {
    OpenTemp,
    WriteTemp,
    SyncTemp,
    CloseTemp,
    Backup,
    ReplaceTarget,
    SyncFolder
};
inline constexpr int WRITE_STEP_COUNT = 7;

enum class FaultAction { Proceed, Fail, Crash };

/// Thrown for FaultAction::Crash. Deliberately not a std::exception.
struct SimulatedCrash {
    WriteStep step;
    std::size_t bytesWritten;
};

struct WriteFaults {
    std::function<FaultAction(WriteStep)> beforeStep;
    /// The most bytes one write() call may take (0: no cap), to exercise short writes.
    std::size_t maxWriteChunk = 0;
    /// Crash once this many bytes of the temporary file have been written.
    std::size_t crashAfterBytes = std::numeric_limits<std::size_t>::max();
};

class ScopedWriteFaults {
  public:
    explicit ScopedWriteFaults(WriteFaults faults);
    ~ScopedWriteFaults();
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;
};

/// The faults in force, or nullptr (used by the writer).
const WriteFaults* ActiveWriteFaults();

}  // namespace engine::io::faults
