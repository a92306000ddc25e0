// The preferences store: a small persistent key-value store for settings and
// a few counters, with string keys and int32, float or string values.
//
// Changes live in memory until the store is saved: explicitly (Save), when the
// application goes to the background or loses focus (a PrefsFlusher component
// calls Flush), at quit (the app calls Flush) and when the store ends. Each
// write replaces the whole file atomically (see AtomicFile.h), so a crash
// leaves either the old or the new contents.
//
// Reading a key gives the caller's default when the key is absent. Reading a
// key as the wrong type (an int asked of a float) gives the default and logs an
// error naming the key and both types, once per key until it is written again.
//
// An entry that does not fit (malformed, or an int out of range) costs only
// itself: it is left out (its key reads as the caller's default), the others are
// kept, the file is copied to "<file>.damaged-<time>" and the entries are logged
// in one line.
//
// A file that cannot be read as a preferences file (including one larger than
// MAX_FILE_BYTES, refused before it is read) is moved aside to
// "<file>.damaged-<time>" (kept for inspection, never deleted), the error is
// logged, and the store starts empty. A missing file is simply an empty store.
// A file that may not be opened (no permission) or is not a regular file (a
// FIFO) is not damaged: it is left where it is, the error is logged, and the
// store starts empty and is not saved this run.
//
// One store per engine: engine.Service<engine::PrefsStore>(), opened by the app
// (or on first use by the preferences front) at AppFolders::PrefsFile(). Before
// Open it works in memory and saving does nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PrefsStore {
  public:
    /// Largest preferences file read (a real one is a few hundred bytes).
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1024} * 1024;
    enum class ValueType { Int, Float, String };
    using Value = std::variant<std::int32_t, float, std::string>;

    PrefsStore() = default;
    /// Saves unsaved changes (as at quit). Never throws: a failed save is logged and
    /// the previous file stays.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Loads `file` (replacing what the store held) and saves there from now on.
    void Open(std::filesystem::path file);
    bool IsOpen() const { return file_.has_value(); }
    /// The file saved to (empty before Open).
    std::filesystem::path File() const { return file_.value_or(std::filesystem::path()); }

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    /// The type of the stored value, or nothing when the key is absent.
    std::optional<ValueType> TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    std::size_t Count() const { return values_.size(); }

    /// Writes the store to its file now. False (with the error logged) when the write
    /// failed or threw; the previous file stays, the changes are kept and written by
    /// the next save.
    bool Save();
    /// Saves only when something changed since the last successful save.
    bool Flush();
    /// Changed since the last successful save.
    bool Dirty() const { return dirty_; }

    static std::string_view TypeName(ValueType type);

    /// Replaces the values with those of `text`, a preferences file's contents (Open
    /// uses it; the fuzz target too). On failure the store is left empty and `error`
    /// says why. An entry that does not fit (a malformed one, an int out of range) is
    /// left out and, when `skipped` is given, said there; the others are kept. The
    /// file and the saved state are not touched.
    bool LoadText(std::string_view text, std::string& error,
                  std::vector<std::string>* skipped = nullptr);

  private:
    template <class T>
    const T* Typed(std::string_view key, ValueType asked) const;
    void Changed(std::string_view key);
    bool Parse(std::string_view text, std::string& error, std::vector<std::string>& skipped);
    void SetAside(std::string_view reason);
    void KeepCopyOfDamaged(const std::vector<std::string>& skipped);
    bool WriteFile();
    void SaveFailed(const std::string& why);

    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::filesystem::path> file_;
    bool dirty_ = false;
    bool writable_ = true;  // false when the file could not be opened or moved aside
    std::string notSaved_;  // why, when not writable
    int failedSaves_ = 0;   // failed saves since the last that worked
    mutable std::set<std::string, std::less<>> typeErrorsReported_;
};

}  // namespace engine
