// Helpers for the services' tests: a temporary folder that removes itself, a
// recording analytics SDK wrapper, and a fixture with a fresh engine whose
// service resources come from a temporary asset folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ServiceResources.h"
#include "services/analytics/AnalyticsSdkWrapperBase.h"
#include "support/HookRecorder.h"

namespace services_test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantle-services-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& relative, const std::string& text) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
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

/// A fresh engine whose service resources are read from `assets`.
class ServicesTest : public testing_support::EngineTest {
  protected:
    TempFolder assets;
    ServicesTest() { engine.Service<ZUM::Services::ServiceResources>().SetRoot(assets.Path()); }

    /// The repository's own asset folder instead of the temporary one.
    void UseShippedAssets() {
        engine.Service<ZUM::Services::ServiceResources>().SetRoot(
            std::filesystem::path(VANTLE_SOURCE_DIR) / "assets");
    }
};

}  // namespace services_test
