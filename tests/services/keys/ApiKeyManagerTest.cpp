/*
 * Checks where the named API keys come from and what is logged when one is missing. An environment
 * variable wins over the entry in Services/apiKeys.json, and Add can set or replace a key
 * afterwards. Entries are gathered while Prepare creates the component and loads the scene, so a
 * test sets up its assets, variables and log capture before that call and asks for keys after it.
 * Several tests also check that log lines name an entry without giving its value.
 */
#include "services/keys/ApiKeyManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/sdk/SdkCallLog.h"
#include "services/ServicesTestSupport.h"
#include "services/analytics/EventAnalyticsSdkWrapper.h"

using ZUM::Managers::ApiKeyManager;

namespace {

/// Sets an environment variable for the test's duration.
class ScopedEnv {
  public:
    // A null `value` removes the variable. The old text is copied before setenv or unsetenv runs,
    // since either may invalidate the pointer from getenv.
    ScopedEnv(std::string name, const char* value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        if (value) {
            setenv(name_.c_str(), value, 1);
        } else {
            unsetenv(name_.c_str());
        }
    }
    // Scopes on the same variable nest: a test's local one ends first and restores the fixture's
    // state, then the fixture's restores the machine's.
    ~ScopedEnv() {
        if (old_) {
            setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

  private:
    std::string name_;
    // Empty means the variable was not set, which differs from being set to an empty text.
    std::optional<std::string> old_;
};

class ApiKeyManagerTest : public services_test::ServicesTest {
  protected:
    // The machine running the tests may configure keys itself: start from none.
    ScopedEnv e1{"VANTLE_APIKEY_EVENTSTATS", nullptr}, e2{"VANTLE_APIKEY_MEDIATION", nullptr},
        e3{"VANTLE_APIKEY_ATTRIBUTION", nullptr}, e4{"VANTLE_APIKEY_APPID", nullptr};

    // Call it once the assets and variables are in place; later changes to them are not what these
    // tests check.
    void Prepare() {
        scene.CreateObject("keys").AddComponent<ApiKeyManager>();
        scene.Load();
    }
};

TEST_F(ApiKeyManagerTest, TheShippedSettingsGiveEveryEntryAndNoValueIsLogged) {
    UseShippedAssets();
    engine::LogCapture log;
    Prepare();
    EXPECT_EQ(ApiKeyManager::GetKey("appid"), "games.quillfen.vantle");
    EXPECT_EQ(ApiKeyManager::GetKey(ApiKeyManager::APPID_NAME), "games.quillfen.vantle");
    EXPECT_EQ(ApiKeyManager::GetKey("eventstats"), "KXX8FGMUX7OL5MN2VMK8");
    EXPECT_EQ(ApiKeyManager::GetKey("mediation"), "3fa7c21e");
    EXPECT_EQ(ApiKeyManager::GetKey("attribution"), "Tq0NvDmR5gIsYd0iPtBdPm");
    // With every entry configured, start-up and lookups write nothing at any level.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ApiKeyManagerTest, TheEnvironmentWinsOverTheSettingsFile) {
    WriteAsset("Services/apiKeys.json",
               R"({"eventstats": "FROMFILE", "mediation": "m", "attribution": "a",
                                              "appid": "file.app"})");
    ScopedEnv env("VANTLE_APIKEY_EVENTSTATS", "FROMENV");
    Prepare();
    EXPECT_EQ(ApiKeyManager::GetKey("eventstats"), "FROMENV");
    // The choice is made entry by entry: one variable replaces one key, and the rest still come
    // from the file.
    EXPECT_EQ(ApiKeyManager::GetKey("appid"), "file.app");
}

TEST_F(ApiKeyManagerTest, EntriesAllFromTheEnvironmentNeedNoSettingsFile) {
    // No asset is written here. With all four entries set, the absent file causes no complaint.
    ScopedEnv a("VANTLE_APIKEY_EVENTSTATS", "e"), b("VANTLE_APIKEY_MEDIATION", "m"),
        c("VANTLE_APIKEY_ATTRIBUTION", "t"), d("VANTLE_APIKEY_APPID", "games.example");
    engine::LogCapture log;
    Prepare();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(ApiKeyManager::GetKey("appid"), "games.example");
}

TEST_F(ApiKeyManagerTest, UnconfiguredOrBadEntriesAreNamedAndStayMissing) {
    // One case per entry: a number instead of text, an empty text, a valid value, and appid left
    // out.
    WriteAsset("Services/apiKeys.json",
               R"({"eventstats": 12, "mediation": "", "attribution": "a"})");
    engine::LogCapture log;
    Prepare();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "API key setting 'eventstats' in Services/apiKeys must be"),
              1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "API key setting 'mediation'"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "API key entry 'appid' is not configured"), 1);
    EXPECT_TRUE(log.Contains("VANTLE_APIKEY_APPID"));
    log.Clear();
    // A lookup of a missing key returns nullopt and logs an error, in addition to the warning from
    // start-up.
    EXPECT_EQ(ApiKeyManager::GetKey("appid"), std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Missing apikey appid"), 1);
    // Bad neighbours in the same file do not spoil a valid entry.
    EXPECT_EQ(ApiKeyManager::GetKey("attribution"), "a");
}

TEST_F(ApiKeyManagerTest, ADamagedSettingsFileIsReportedAndNoKeyComesFromIt) {
    // The text breaks off inside the value, so the JSON cannot be parsed.
    WriteAsset("Services/apiKeys.json", R"({"eventstats": "KEY)");
    engine::LogCapture log;
    Prepare();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "API key settings Services/apiKeys are damaged"),
              1);
    // One warning for each of the four entries, as the fixture has removed their variables too.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "API key entry"), 4);
    EXPECT_FALSE(log.Contains("KEY\""));
}

TEST_F(ApiKeyManagerTest, AddingAnExistingNameWarnsAndTheLastValueWins) {
    UseShippedAssets();
    Prepare();
    // Starts after Prepare, so it holds what Add and GetKey write.
    engine::LogCapture log;
    ApiKeyManager::Add("mediation", "0badf00d");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Key mediation override"), 1);
    EXPECT_EQ(ApiKeyManager::GetKey("mediation"), "0badf00d");
    EXPECT_FALSE(log.Contains("0badf00d"));
}

TEST_F(ApiKeyManagerTest, AnSdkWithoutItsKeyStartsWithoutOneAfterTheError) {
    // Prepare is not called, so nothing supplies the key. The wrapper's own lookup logs the error,
    // and the start goes on.
    engine::LogCapture log;
    ZUM::Services::Analytics::EventAnalyticsSdkWrapper wrapper;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Missing apikey eventstats"), 1);
    const auto lines = services_test::ReadLines(data.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Index 1 is the start call, which follows the version line.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["apiKeyGiven"], false);
}

}  // namespace
