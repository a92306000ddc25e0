// Facts about the running application: its version name (set by the app,
// which alone knows it) and the device's identifier.
//
// The device identifier is 32 lowercase hex digits drawn from the system's
// random source (never the engine's seeded generator), made on first use and
// kept in the data folder's "device-id" file so it survives restarts. It
// identifies the install, so it is never written to the log.
// Reach it through engine.Service<engine::AppInfo>().
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AppInfo {
  public:
    void SetVersion(std::string version) { version_ = std::move(version); }
    /// The version name; "0.0.0-dev" until the app sets one.
    const std::string& Version() const { return version_; }

    /// The device identifier, read from (or made in) the current engine's data folder.
    const std::string& DeviceId();

  private:
    std::string version_ = "0.0.0-dev";
    std::optional<std::string> deviceId_;
};

/// Reads the identifier kept in `folder`/device-id, or makes and stores a new one when
/// the file is missing or damaged. A failed write is logged; the new identifier is
/// still returned (it then lasts for this run only).
std::string ReadOrCreateDeviceId(const std::filesystem::path& folder);

}  // namespace engine
