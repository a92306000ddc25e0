// Command-line options of the `vantle` executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> frames;  // run this many frames, then exit
    std::uint64_t seed = 1;
    bool verbose = false;
};

struct ParseResult {
    std::optional<Options> options;  // empty: exit with `exitCode`
    int exitCode = 0;
};

/// Parses argv. Prints help (exit 0) or a clear error (exit 2) when there is nothing to run.
ParseResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace app
