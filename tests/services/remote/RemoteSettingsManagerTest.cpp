/*
 * Checks which config origin a RemoteSettingsManager reports once its scene has loaded, and what
 * it sends to the config service. Where a fake service is used, it goes into the engine before the
 * component is added, so that loading the scene sends the fetch to the fake. The fake copies both
 * attribute records into the test's locals and then completes the fetch at once or leaves the
 * completion with the test.
 */
#include "services/remote/RemoteSettingsManager.h"

#include <gtest/gtest.h>

#include "support/HookRecorder.h"

using engine::sdk::ConfigOrigin;
using ZUM::Services::RemoteSettingsManager;

namespace {

/// A service that records the fetch and completes it with a chosen origin, at once or on demand.
class FakeService : public engine::sdk::RemoteConfigService {
  public:
    FakeService(ConfigOrigin origin, bool deferred, nlohmann::json* user, nlohmann::json* app,
                FetchCompleted* pending)
        : origin_(origin), deferred_(deferred), user_(user), app_(app), pending_(pending) {}
    void FetchConfigs(const nlohmann::json& user, const nlohmann::json& app,
                      FetchCompleted done) override {
        *user_ = user;
        *app_ = app;
        engine::sdk::ConfigResponse response;
        response.origin = origin_;
        // The stored callback ignores the response it is called with later and passes on the one
        // built here, so the test can complete it with an empty ConfigResponse.
        if (deferred_) {
            *pending_ = [done, response](const engine::sdk::ConfigResponse&) { done(response); };
        } else {
            done(response);
        }
    }

  private:
    ConfigOrigin origin_;
    bool deferred_;
    // Not owned: these pointers refer to locals of the test, which must still exist when a fetch
    // is made.
    nlohmann::json* user_;
    nlohmann::json* app_;
    FetchCompleted* pending_;
};

class RemoteSettingsManagerTest : public testing_support::EngineTest {};

TEST_F(RemoteSettingsManagerTest, WithoutANetworkTheDefaultsAreReported) {
    engine::LogCapture log;
    auto& m = scene.CreateObject("remote").AddComponent<RemoteSettingsManager>();
    scene.Load();
    EXPECT_EQ(m.LastOrigin(), ConfigOrigin::Default);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug,
                        "No settings loaded this session; using default values."),
              1);
}

class RemoteOriginTest : public RemoteSettingsManagerTest,
                         public testing::WithParamInterface<ConfigOrigin> {};

TEST_P(RemoteOriginTest, TheFetchCarriesBothAttributeRecordsAndItsOriginIsLogged) {
    nlohmann::json user, app;
    engine::sdk::RemoteConfigService::FetchCompleted pending;
    engine.Service<engine::sdk::RemoteConfig>().SetService(
        std::make_unique<FakeService>(GetParam(), false, &user, &app, &pending));
    engine::LogCapture log;
    auto& m = scene.CreateObject("remote").AddComponent<RemoteSettingsManager>();
    scene.Load();
    EXPECT_EQ(user, nlohmann::json({{"expansionFlag", false}}));
    EXPECT_EQ(app, nlohmann::json({{"level", 0}, {"score", 0}, {"appVersion", ""}}));
    EXPECT_EQ(m.LastOrigin(), GetParam());
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, RemoteSettingsManager::OriginMessage(GetParam())),
              1);
}

INSTANTIATE_TEST_SUITE_P(Origins, RemoteOriginTest,
                         testing::Values(ConfigOrigin::Default, ConfigOrigin::Cached,
                                         ConfigOrigin::Remote),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them to be unique, so the origin names must keep to
                             // that.
                             return std::string(engine::sdk::ConfigOriginName(p.param));
                         });

TEST_F(RemoteSettingsManagerTest, AFetchThatCompletesAfterTheManagerIsGoneIsIgnored) {
    nlohmann::json user, app;
    engine::sdk::RemoteConfigService::FetchCompleted pending;
    engine.Service<engine::sdk::RemoteConfig>().SetService(
        std::make_unique<FakeService>(ConfigOrigin::Remote, true, &user, &app, &pending));
    auto& object = scene.CreateObject("remote");
    object.AddComponent<RemoteSettingsManager>();
    scene.Load();
    scene.Destroy(object);
    Frames(1);
    // Capturing starts only now, so lines logged while loading and destroying don't count against
    // the empty log expected below.
    engine::LogCapture log;
    // Shows that a fetch was started and left open; calling an empty std::function would throw.
    ASSERT_TRUE(pending);
    pending(engine::sdk::ConfigResponse{});
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
