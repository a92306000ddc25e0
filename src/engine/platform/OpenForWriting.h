// Opening a file to write into it as a stream, without ever waiting.
//
// Every stream the program writes (the analytics log, a recording of input)
// is opened here; whole-file replacements go through WriteFileAtomically
// (AtomicFile.h). The open never blocks: a FIFO that no process reads fails at
// once instead of waiting for a reader for ever.
//  - Append (a log kept in the data folder): regular files only; a FIFO, a
//    device, a folder or a socket in its place is refused.
//  - Truncate (a file the user names): a regular file is started afresh; a
//    FIFO with a reader, a terminal or another character device is written
//    into, as a shell redirection would; a folder or socket is refused.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

enum class WriteOpen { Truncate, Append };

/// The open stream (the caller closes it with std::fclose), or nullptr with `error`
/// saying why.
std::FILE* OpenForWriting(const std::filesystem::path& path, WriteOpen how, std::string& error);

}  // namespace engine
