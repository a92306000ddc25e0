// Test helpers for the save system: a fresh temporary folder per test, the
// shipped cipher settings installed, and the save folder pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveLocation.h"
#include "support/TempFolder.h"

namespace testing_support {

using testsupport::ReadFile;
using testsupport::TempFolder;
using testsupport::WriteFile;

inline std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(VANTLE_SOURCE_DIR) / relative;
}

/// Installs the shipped cipher settings and points the save folder at a fresh
/// temporary folder; undoes both on destruction.
class SaveEnvironment {
  public:
    SaveEnvironment() {
        std::string error;
        auto settings = ZUM::Saves::SaveCipherSettings::FromFile(
            SourcePath("assets/Config/save_cipher.json"), &error);
        EXPECT_TRUE(settings.has_value()) << error;
        if (settings) ZUM::Saves::SaveCipherSettings::Install(*settings);
        ZUM::Saves::SaveLocation::SetPersistentDataFolder(folder.Path());
        ZUM::Saves::SaveLocation::SetApplicationVersion("1.0.0");
    }
    ~SaveEnvironment() {
        ZUM::Saves::SaveLocation::SetPersistentDataFolder({});
        ZUM::Saves::SaveLocation::SetApplicationVersion("1.0.0");
        ZUM::Saves::SaveCipherSettings::Uninstall();
    }
    SaveEnvironment(const SaveEnvironment&) = delete;
    SaveEnvironment& operator=(const SaveEnvironment&) = delete;

    std::filesystem::path SaveFile() const { return folder / "GAMESAVE.json"; }
    std::filesystem::path BackupFile() const { return folder / "GAMESAVE.json.bak"; }

    TempFolder folder;
};

/// Save files without an engine.
class SaveFileTest : public ::testing::Test {
  protected:
    SaveEnvironment env;
};

/// Save files with a fresh engine; the environment outlives the engine, so
/// writes made while the scene is torn down still find their folder.
class SaveEngineTest : public ::testing::Test {
  protected:
    SaveEnvironment env;
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.RunFrame(dt);
    }
};

}  // namespace testing_support
