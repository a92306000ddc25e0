// Text resources of the services (the analytics schema, the SDK key settings),
// read by path from the application's asset folder.
//
// A path names a file under the asset folder without its extension, as
// resources are named: "Services/analyticsSchema" is read from
// "<assets>/Services/analyticsSchema.json" (then ".txt", then the bare name).
// The asset folder is set once by the application (or a test) through
// engine.Service<ZUM::Services::ServiceResources>().SetRoot(...). A missing
// resource logs "<path> - not found in Resources", an empty one
// "<path> - is empty or invalid"; both give nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ZUM::Services {

class ServiceResources {
  public:
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::optional<std::filesystem::path>& Root() const { return root_; }

  private:
    std::optional<std::filesystem::path> root_;
};

/// The whole text of the resource at `path`, or nothing (with the error logged).
std::optional<std::string> ReadResourceText(std::string_view path);

}  // namespace ZUM::Services
