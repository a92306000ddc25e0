// Test support for the meta-game: a GUI root (with its click blocker), the
// save system pointed at a temporary folder, a temporary asset folder for the
// content data and text resources, a fixed wall clock, a recording analytics
// wrapper, and the managers added in start-up order.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "engine/resources/Resources.h"
#include "gui/GuiTestScene.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "saves/FileSerializer.h"
#include "meta/save/ProjectSaveManager.h"
#include "saves/SaveTestSupport.h"
#include "services/EventManager.h"
#include "services/ServicesTestSupport.h"
#include "services/analytics/AnalyticsManager.h"
#include "utils/TimeUtils.h"

namespace metatest {

/// Holds the save environment so that it outlives the fixture's engine.
struct SaveEnvironmentHolder {
    testing_support::SaveEnvironment env;
};

/// One splash definition for the content data.
struct SplashDef {
    std::string id;
    int parts = 1;
    bool autounlock = false;
};

/// `count` splashes "s0", "s1", ...: the first `autoUnlocked` free, the rest of one part.
inline std::vector<SplashDef> Splashes(int count, int autoUnlocked = 1) {
    std::vector<SplashDef> out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) out.push_back({fmt::format("s{}", i), 1, i < autoUnlocked});
    return out;
}

inline std::string InventoryContent(const std::vector<SplashDef>& splashes) {
    std::string list;
    for (const auto& s : splashes) {
        if (!list.empty()) list += ",";
        list += fmt::format(R"({{"id":"{}","parts":{},"autounlock":{},"color":"#FF8800"}})", s.id,
                            s.parts, s.autounlock ? "true" : "false");
    }
    return R"({"type":"InventoryContentData","splashes":[)" + list + "]}";
}

class MetaFixture : protected SaveEnvironmentHolder, public guitest::GuiFixture {
  protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    testsupport::TempFolder assets;
    std::int64_t now = NOW;
    std::vector<services_test::WrapperCall> analytics;
    engine::GameObject* managers = nullptr;

    MetaFixture() {
        engine.Service<engine::Resources>().SetRoot(assets.Path());
        engine.Service<ZUM::Utils::WallClock>().now = [this] {
            return std::chrono::system_clock::time_point{std::chrono::seconds{now}};
        };
        WriteAsset("Services/analyticsSchema.json",
                   testing_support::ReadFile(
                       testing_support::SourcePath("assets/Services/analyticsSchema.json")));
        SetSplashes(Splashes(4));
    }

    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets.Path() / path).parent_path());
        testsupport::WriteFile(assets.Path() / path, text);
    }
    void SetSplashes(const std::vector<SplashDef>& splashes) {
        WriteAsset("Content/InventoryContentData.json", InventoryContent(splashes));
        ZUM::Managers::ContentManager::ForgetOpenedContent();
    }
    /// Ships `json` as the enciphered achievement definitions.
    void SetAchievementResource(const std::string& json) {
        WriteAsset("Achievements/achievements_en-US.txt",
                   ZUM::Saves::FileSerializer::PrepareText(json));
    }

    /// The managers of start-up, in its order (the GUI root comes with the fixture).
    void AddManagers(bool withInventory = true) {
        if (!scene.Loaded()) scene.Load();
        managers = &scene.CreateObject("MainManager");
        managers->AddComponent<ZUM::Managers::EventManager>();
        auto& a = managers->AddComponent<ZUM::Managers::AnalyticsManager>();
        a.AddAnalyticsSDK(std::make_unique<services_test::RecordingWrapper>(analytics));
        a.SetCurrentParamValueFunc([](const std::string&) { return std::string(); });
        managers->AddComponent<ZUM::Managers::ProjectSaveManager>();
        managers->AddComponent<ZUM::Managers::AchievementManager>();
        managers->AddComponent<ZUM::Managers::CurrencyManager>();
        if (withInventory) managers->AddComponent<ZUM::Managers::InventoryManager>();
        analytics.clear();
    }

    /// Removes the managers and the save file (for a table that starts over per case).
    void RemoveManagers() {
        scene.Destroy(*managers);
        Frames(1);
        std::filesystem::remove(env.SaveFile());
        std::filesystem::remove(env.BackupFile());
    }

    ZUM::Managers::ProjectSaveManager& Saves() {
        return *ZUM::Managers::ProjectSaveManager::Current();
    }
    ZUM::Managers::CurrencyManager& Coins() { return *ZUM::Managers::CurrencyManager::Instance(); }
    ZUM::Managers::InventoryManager& Inventory() {
        return *ZUM::Managers::InventoryManager::Instance();
    }
    ZUM::Managers::AchievementManager& Achievements() {
        return *ZUM::Managers::AchievementManager::Instance();
    }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.RunFrame(dt);
    }
    /// Runs frames until `done` holds or `limit` seconds have passed; the seconds it took.
    template <class Pred>
    double RunUntil(Pred done, double limit = 30, double dt = 1.0 / 60.0) {
        const double start = engine.Clock().unscaledTime;
        while (!done() && engine.Clock().unscaledTime - start < limit) engine.RunFrame(dt);
        return engine.Clock().unscaledTime - start;
    }

    /// A parameter of a sent event ("<none>" when absent).
    static std::string Param(const services_test::WrapperCall& call, std::string_view name) {
        if (!call.parameters) return "<none>";
        auto copy = *call.parameters;
        const std::string* v = copy.Find(name);
        return v ? *v : "<none>";
    }
    /// The analytics events sent with this name.
    std::vector<services_test::WrapperCall> Sent(const std::string& name) const {
        std::vector<services_test::WrapperCall> out;
        for (const auto& c : analytics)
            if (c.op == "LogEvent" && c.name == name) out.push_back(c);
        return out;
    }
};

/// Records the payloads of GUI events by name, in order.
class GuiEventLog {
  public:
    explicit GuiEventLog(const std::vector<std::string>& names) {
        for (const auto& name : names)
            connections_.push_back(
                ZUM::Managers::EventManager::Listen(name, [this, name](const std::string& text) {
                    events.push_back(fmt::format("{}:{}", name, text));
                }));
    }
    std::vector<std::string> events;
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), entry));
    }

  private:
    std::vector<engine::ScopedConnection> connections_;
};

}  // namespace metatest
