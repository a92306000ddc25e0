// The local record of analytics SDK calls: what this build has instead of the
// platform's event-analytics, attribution and social SDKs. Every call one of
// the local SDKs receives becomes one JSON line in "analytics.jsonl" in the
// data folder:
//
//   {"time":"2026-05-01T12:00:00.123Z","sdk":"eventstats","call":"LogEvent",
//    "event":"ev_death","parameters":{"levelID":"2"}}
//
// Studios read it to check what the game reports; the tests read it too. It
// holds no secret: the local SDKs write whether a key was given, never the
// key, and replace identifying parameter values with a pseudonym (see
// Pseudonym).
//
// Each line opens, appends to and closes the file. Past MAX_FILE_BYTES the file
// is renamed to "analytics.jsonl.1" (replacing an older one) and a new one is
// begun. A failed write is logged once (and again after a later success); the
// game carries on. The folder is the engine's data folder (AppFolders), unless
// SetFolder names another; without an engine nothing is written.
// One per engine: engine.Service<engine::sdk::SdkCallLog>(). Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

class SdkCallLog {
  public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 8u << 20;

    /// Puts the log in `folder` instead of the data folder.
    void SetFolder(std::filesystem::path folder);
    /// The log file: in the folder set, else in the current engine's data folder.
    std::optional<std::filesystem::path> File();

    /// Appends one line: time, sdk, call, then `fields` in their order. False when
    /// nothing could be written.
    bool Append(std::string_view sdk, std::string_view call,
                const nlohmann::ordered_json& fields = {});

    /// A stable stand-in for an identifying value: "sha256:" and the first 16 hex
    /// digits of its SHA-256. Equal values give equal pseudonyms, so events of one
    /// device can still be grouped, but the value itself is not in the file. An empty
    /// value (nothing known) is "none".
    static std::string Pseudonym(std::string_view value);

  private:
    std::optional<std::filesystem::path> folder_;
    bool failureReported_ = false;
};

}  // namespace engine::sdk
