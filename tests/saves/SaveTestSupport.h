// Test helpers for the save system: a fresh temporary folder per test, the
// shipped cipher settings installed, and the save folder pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "saves/SaveCipherSettings.h"
#include "saves/SaveLocation.h"

namespace testing_support {

/// A new empty folder under the system's temporary folder, removed with its content.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vantle-test-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(VANTLE_SOURCE_DIR) / relative;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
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
