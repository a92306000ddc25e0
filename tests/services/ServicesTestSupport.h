// Helpers for the services' tests: a recording analytics SDK wrapper, and a
// fixture with a fresh engine whose service resources come from a temporary
// asset folder and whose data folder is a temporary folder too.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppFolders.h"
#include "engine/resources/Resources.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"
#include "support/HookRecorder.h"
#include "support/TempFolder.h"

namespace services_test {

using testsupport::ReadFile;
using testsupport::TempFolder;

/// Writes `text` to `folder`/`relative`, making the folders on the way.
inline std::filesystem::path WriteText(const TempFolder& folder, const std::string& relative,
                                       const std::string& text) {
    auto file = folder.Path() / relative;
    std::filesystem::create_directories(file.parent_path());
    testsupport::WriteFile(file, text);
    return file;
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// One call a wrapper received.
struct WrapperCall {
    WrapperCall() = default;
    WrapperCall(std::string o, std::string n, std::string c = "")
        : op(std::move(o)), name(std::move(n)), context(std::move(c)) {}

    std::string
        op;  // "LogEvent", "LeaveBreadcrumb", "NotifyException", "ApplicationPaused", "InitSDK"
    std::string name;  // event, breadcrumb or exception message
    std::string context;
    std::optional<engine::sdk::SdkParameters> parameters;  // LogEvent: none when the map was absent
    engine::LogLevel type = engine::LogLevel::Debug;
    bool flag = false;  // ApplicationPaused
};

class RecordingWrapper : public ZUM::Services::Analytics::AnalyticsSdkWrapperBase {
  public:
    explicit RecordingWrapper(std::vector<WrapperCall>& calls, std::string label = "")
        : calls_(calls), label_(std::move(label)) {
        RecordingWrapper::InitSDK();
    }
    void InitSDK() override { Add({"InitSDK", label_}); }
    void ApplicationPaused(bool pause) override {
        WrapperCall c{"ApplicationPaused", label_};
        c.flag = pause;
        Add(std::move(c));
    }
    void LeaveBreadcrumb(const std::string& name) override { Add({"LeaveBreadcrumb", name}); }
    void LogEvent(const std::string& name, const engine::sdk::SdkParameters* pams) override {
        WrapperCall c{"LogEvent", name};
        if (pams) c.parameters = *pams;
        c.context = label_;
        Add(std::move(c));
    }
    void NotifyException(const std::string& name, const std::string& context,
                         engine::LogLevel type) override {
        WrapperCall c{"NotifyException", name, context};
        c.type = type;
        Add(std::move(c));
    }

  private:
    void Add(WrapperCall c) { calls_.push_back(std::move(c)); }
    std::vector<WrapperCall>& calls_;
    std::string label_;
};

/// A fresh engine whose service resources are read from `assets` and whose data
/// folder is `data`.
class ServicesTest : public testing_support::EngineTest {
  protected:
    TempFolder assets;
    TempFolder data;
    ServicesTest() {
        engine.Service<engine::Resources>().SetRoot(assets.Path());
        engine.Service<engine::AppFolders>().SetDataDir(data.Path());
    }
    std::filesystem::path WriteAsset(const std::string& relative, const std::string& text) {
        return WriteText(assets, relative, text);
    }

    /// The repository's own asset folder instead of the temporary one.
    void UseShippedAssets() {
        engine.Service<engine::Resources>().SetRoot(std::filesystem::path(VANTLE_SOURCE_DIR) /
                                                    "assets");
    }
};

}  // namespace services_test
