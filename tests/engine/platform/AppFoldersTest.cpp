/*
 * Checks where the engine puts its data, cache and preferences, and that the folders appear only
 * once they are asked for. One test sets the data folder directly; the other leaves it unset and
 * steers the defaults through environment variables. Both work inside a temporary folder, and
 * ScopedEnv restores the process-wide variables afterwards.
 */
#include "engine/platform/AppFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "support/TempFolder.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string, since the pointer from getenv may become invalid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    // An empty optional means the variable did not exist, so it is removed again instead of being
    // left set to an empty value.
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppFolders, DataDirHoldsDataAndCacheAndIsCreatedOnDemand) {
    testsupport::TempFolder tmp;
    engine::AppFolders folders;
    folders.SetDataDir(tmp / "run" / "data");
    EXPECT_FALSE(std::filesystem::exists(tmp / "run")) << "nothing is made before first use";
    EXPECT_EQ(folders.DataFolder(), tmp / "run" / "data");
    EXPECT_EQ(folders.CacheFolder(), tmp / "run" / "data" / "cache");
    EXPECT_EQ(folders.PrefsFile(), tmp / "run" / "data" / "preferences.json");
    EXPECT_TRUE(std::filesystem::is_directory(folders.DataFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(folders.CacheFolder()));
}

TEST(AppFolders, DefaultsFollowTheUsersXdgFolders) {
    testsupport::TempFolder tmp;
    ScopedEnv data("XDG_DATA_HOME", (tmp / "share").string());
    ScopedEnv cache("XDG_CACHE_HOME", (tmp / "cache").string());
    engine::AppFolders folders;
    EXPECT_EQ(std::filesystem::weakly_canonical(folders.DataFolder()),
              std::filesystem::weakly_canonical(tmp / "share" / "Vantle" / "vantle"));
    EXPECT_EQ(folders.CacheFolder(), tmp / "cache" / "vantle");
    EXPECT_TRUE(std::filesystem::is_directory(folders.DataFolder()));
    EXPECT_TRUE(std::filesystem::is_directory(folders.CacheFolder()));
}

}  // namespace
