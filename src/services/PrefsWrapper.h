// PrefsWrapper: the framework's static front to the engine's preferences
// store (engine/prefs/PrefsStore.h): typed reads with defaults, booleans stored
// as the integers 1 and 0, writes that save the store at once when asked, and
// if-needed writes that touch the store only when the value changes.
//
// It works on the current engine's store, which it opens on first use at
// AppFolders::PrefsFile(), so the app sets --data-dir before anything reads a
// preference. A stored boolean is true only when the stored integer equals 1.
// Reading a key stored with another type gives the default (the store logs it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class PrefsStore;
}

namespace ZUM {

class PrefsWrapper {
  public:
    PrefsWrapper() = delete;

    static void SetFloat(std::string_view name, float value, bool save = false);
    static void SetInt(std::string_view name, std::int32_t value, bool save = false);
    static void SetString(std::string_view name, std::string value, bool save = false);
    static void SetBool(std::string_view name, bool value, bool save = false);
    /// Writes the stored integer (0 when absent) plus one; it stays at the largest int32.
    static void IncrementInt(std::string_view name, bool save = false);

    /// Write (and save if asked) only when `value` differs from `property`, the caller's
    /// current value. Always returns `value`, for the caller to assign to its field.
    static float SetFloatIfNeeded(std::string_view name, float value, float property,
                                  bool save = false);
    static std::int32_t SetIntIfNeeded(std::string_view name, std::int32_t value,
                                       std::int32_t property, bool save = false);
    static bool SetBoolIfNeeded(std::string_view name, bool value, bool property,
                                bool save = false);

    static std::string GetString(std::string_view name);
    static std::int32_t GetInt(std::string_view name);
    static float GetFloat(std::string_view name);
    static bool GetBool(std::string_view name);
    static std::int32_t GetInt(std::string_view name, std::int32_t defaultValue);
    static float GetFloat(std::string_view name, float defaultValue);
    static bool GetBool(std::string_view name, bool defaultValue);

    /// Saves the store to disk.
    static void Save();
    static void DeleteKey(std::string_view name);
    static bool HasKey(std::string_view name);

    /// The current engine's store, opened on first use.
    static engine::PrefsStore& Store();
};

}  // namespace ZUM
