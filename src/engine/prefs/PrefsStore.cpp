/*
 * Keeps typed preferences in a map in memory and moves them to and from one JSON file. Open fills
 * the map through LoadText and Parse; setters and deletions only change the map and mark it dirty,
 * and Save, Flush or the destructor writes the whole map atomically. A file unusable as a whole is
 * moved aside, while one with some bad entries is copied and its good entries are used. When that
 * cannot be done, or the file could not be opened, saving is barred until the next Open, so the
 * old contents survive.
 */
#include "engine/prefs/PrefsStore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeCall.h"
#include "engine/json/JsonDepth.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DamagedFileName.h"
#include "engine/platform/ReadFile.h"

namespace engine {

namespace {

// File layout: {"format": "vantle-prefs", "version": 1,
//               "values": {"music": {"float": 1.0}, "sounds": {"int": 1}, "name": {"string": "x"}}}
// Floats that JSON cannot hold (infinities, NaN) are written as the strings "inf", "-inf", "nan".
constexpr const char* kFormat = "vantle-prefs";
// Parse accepts this exact number only, so raising it makes existing files count as damaged unless
// Parse learns to read the older version too.
constexpr int kVersion = 1;

// The JSON library would dump a non-finite number as null, which the next load would skip as
// malformed; hence the strings.
nlohmann::json FloatToJson(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // Widening to double is exact, so narrowing it in FloatFromJson gives the same float back.
    return static_cast<double>(v);
}

// Integers are numbers too, so a hand-edited 1 loads as 1.0. Null, booleans and other strings give
// nullopt, which Parse reports as a malformed entry.
std::optional<float> FloatFromJson(const nlohmann::json& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (j == "inf") return std::numeric_limits<float>::infinity();
    if (j == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

PrefsStore::ValueType TypeOfValue(const PrefsStore::Value& v) {
    // Relies on Value listing its alternatives in the order of the ValueType enumerators. If only
    // one were reordered, WriteFile would pick the wrong std::get, which throws.
    return static_cast<PrefsStore::ValueType>(v.index());
}

}  // namespace

std::string_view PrefsStore::TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
    }
    return "?";
}

PrefsStore::~PrefsStore() {
    if (!IsOpen() || !dirty_) return;
    // Save catches and logs its own failures; only a log sink failing on that very
    // line could still throw, and a destructor must not.
    try {
        Save();
    } catch (...) {
    }
}

// Starts from a clean state whatever was open before: changes not yet saved to an earlier file are
// dropped, so flush them first.
void PrefsStore::Open(std::filesystem::path file) {
    values_.clear();
    typeErrorsReported_.clear();
    dirty_ = false;
    writable_ = true;
    file_ = std::move(file);

    const ReadResult in = ReadFileLimited(*file_, MAX_FILE_BYTES);
    switch (in.status) {
        case ReadStatus::Missing:
            return;  // first run: an empty store
        case ReadStatus::Denied:
        case ReadStatus::NotRegular:
            // Not damage: the file may be fine. Leave it where it is and never write over it.
            writable_ = false;
            notSaved_ = fmt::format("{} could not be opened ({})", file_->string(), in.error);
            log::Error(
                "Preferences file {} cannot be opened ({}); it is left as it is, and preferences "
                "start empty and are not saved this run",
                file_->string(), in.error);
            return;
        // Unlike a refused open, these count as damage: the file is moved out of the way and, if
        // that works, saving stays possible.
        case ReadStatus::TooLarge:
        case ReadStatus::Failed:
            SetAside(fmt::format("it cannot be read: {}", ReadFailureText(in, MAX_FILE_BYTES)));
            return;
        case ReadStatus::Ok:
            break;
    }
    std::string error;
    std::vector<std::string> skipped;
    if (!LoadText(in.bytes, error, &skipped))
        SetAside(error);
    else if (!skipped.empty())
        KeepCopyOfDamaged(skipped);
}

// Replaces the values but leaves dirty_ and the file alone. On failure the store is empty; on
// success `skipped` names the entries left out, or they are dropped silently when the caller
// passes null.
bool PrefsStore::LoadText(std::string_view text, std::string& error,
                          std::vector<std::string>* skipped) {
    values_.clear();
    typeErrorsReported_.clear();
    std::vector<std::string> ignored;
    if (!Parse(text, error, skipped ? *skipped : ignored)) {
        values_.clear();
        return false;
    }
    return true;
}

bool PrefsStore::Parse(std::string_view text, std::string& error,
                       std::vector<std::string>& skipped) {
    // Nesting is measured on the raw text, before a document is built from it.
    if (json::NestsDeeperThan(text)) return error = std::string(json::TooDeepText()), false;
    const nlohmann::json doc = json::ParseOrDiscard(text);
    if (doc.is_discarded()) return error = "it is not valid JSON", false;
    // The object test must come first, because value() throws on anything that is not an object.
    if (!doc.is_object() || doc.value("format", "") != kFormat)
        return error = "it is not a preferences file", false;
    if (!doc.contains("version") || !doc["version"].is_number_integer() ||
        doc["version"] != kVersion)
        return error = "its version is not supported", false;
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) return error = "it has no values", false;
    // An entry that does not fit is left out (its key reads as the caller's default);
    // every other entry is kept.
    for (const auto& [key, entry] : values->items()) {
        // Exactly one member is required, since its name gives the type: {"int": 1, "float": 2}
        // would be ambiguous and is skipped.
        if (!entry.is_object() || entry.size() != 1) {
            skipped.push_back(fmt::format("the entry \"{}\" is malformed", key));
            continue;
        }
        const auto only = entry.begin();
        const std::string& type = only.key();
        const nlohmann::json& v = only.value();
        if (type == "int" && v.is_number_integer()) {
            // Read as 64 bits so that 3000000000 is seen to be out of range; narrowed unchecked it
            // would turn into -1294967296.
            const auto n = v.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::int32_t>::max())
                skipped.push_back(fmt::format("the int \"{}\" is out of range", key));
            else
                values_.emplace(key, static_cast<std::int32_t>(n));
        } else if (type == "float" && FloatFromJson(v)) {
            values_.emplace(key, *FloatFromJson(v));
        } else if (type == "string" && v.is_string()) {
            values_.emplace(key, v.get<std::string>());
        } else {
            skipped.push_back(fmt::format("the entry \"{}\" is malformed", key));
        }
    }
    return true;
}

void PrefsStore::SetAside(std::string_view reason) {
    const std::time_t now = std::time(nullptr);
    std::filesystem::path aside = DamagedFileName(*file_, now);
    // The first name is attempt 1, so the search goes on from 2. Looking for a free name matters
    // because a POSIX rename silently replaces an existing file.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = DamagedFileName(*file_, now, n);
    std::error_code ec;
    std::filesystem::rename(*file_, aside, ec);
    if (ec) {
        // Never overwrite a file we could neither read nor keep.
        writable_ = false;
        notSaved_ = fmt::format("{} is damaged and was kept in place", file_->string());
        log::Error(
            "Preferences file {} is damaged ({}) and cannot be moved aside ({}); starting with "
            "empty preferences that will not be saved",
            file_->string(), reason, ec.message());
        return;
    }
    // writable_ stays true: the path is free now, and the next save creates a new file there.
    log::Error(
        "Preferences file {} is damaged ({}); moved to {} and starting with "
        "empty preferences",
        file_->string(), reason, aside.string());
}

// Copies instead of moving, because the good entries are in use and the original remains the
// stored file until the next save. That save writes only what was loaded, so the copy is then the
// one place where the skipped entries remain.
void PrefsStore::KeepCopyOfDamaged(const std::vector<std::string>& skipped) {
    const std::time_t now = std::time(nullptr);
    std::filesystem::path copy = DamagedFileName(*file_, now);
    for (int n = 2; std::filesystem::exists(copy); ++n) copy = DamagedFileName(*file_, now, n);
    std::error_code ec;
    std::filesystem::copy_file(*file_, copy, ec);
    if (ec) {
        // The left-out entries would be lost with the next save: keep the file as it is.
        writable_ = false;
        notSaved_ = fmt::format("{} is damaged and no copy could be kept", file_->string());
        log::Error(
            "Preferences file {} is damaged ({}): those entries take their defaults and the "
            "others are kept; no copy could be kept ({}), so preferences are not saved this run",
            file_->string(), fmt::join(skipped, "; "), ec.message());
        return;
    }
    log::Error(
        "Preferences file {} is damaged ({}): those entries take their defaults and the others "
        "are kept; a copy is kept as {}",
        file_->string(), fmt::join(skipped, "; "), copy.string());
}

// Each change of a key ends here. Forgetting its reported type error lets a mismatch with the new
// value be logged again.
void PrefsStore::Changed(std::string_view key) {
    dirty_ = true;
    if (auto it = typeErrorsReported_.find(key); it != typeErrorsReported_.end())
        typeErrorsReported_.erase(it);
}

// A value of another type under the same key is replaced and the key changes type, as in the other
// setters.
void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    Changed(key);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    Changed(key);
}

void PrefsStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    Changed(key);
}

// Returns a pointer into the map, valid only until that key changes, so the getters copy from it
// at once. A missing key gives null silently; a value of another type gives null and an error,
// without conversion.
template <class T>
const T* PrefsStore::Typed(std::string_view key, ValueType asked) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    if (const T* v = std::get_if<T>(&it->second)) return v;
    // insert() reports true only for a key not yet in the set, so a getter called every frame logs
    // its mismatch once.
    if (typeErrorsReported_.insert(std::string(key)).second)
        log::Error("Preference \"{}\" holds a {} value, not a {}; the default is used", key,
                   TypeName(TypeOfValue(it->second)), TypeName(asked));
    return nullptr;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* v = Typed<std::int32_t>(key, ValueType::Int);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Typed<float>(key, ValueType::Float);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Typed<std::string>(key, ValueType::String);
    return v ? *v : std::string(defaultValue);
}

// True whatever the type, so GetInt can still return its default for a key that exists.
bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<PrefsStore::ValueType> PrefsStore::TypeOf(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return TypeOfValue(it->second);
}

void PrefsStore::DeleteKey(std::string_view key) {
    // Deleting an absent key leaves the store clean, and a later Flush writes nothing.
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        Changed(key);
    }
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    typeErrorsReported_.clear();
    dirty_ = true;
}

// Writes even when nothing has changed, unlike Flush, and turns exceptions into a logged false.
bool PrefsStore::Save() {
    try {
        return WriteFile();
    } catch (...) {
        // The write is all or nothing: the previous file is still in place.
        LogCaughtException("Preferences not saved");
        return false;
    }
}

bool PrefsStore::WriteFile() {
    // Counts as success, though dirty_ stays set: there is no file to fall behind.
    if (!file_) return true;  // in memory only
    // Reports the reason noted while opening and leaves the file untouched; the values remain
    // usable in memory.
    if (!writable_) {
        SaveFailed(notSaved_);
        return false;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // The type names written here must match those Parse compares with, or the entries would
        // be skipped on the next load.
        switch (TypeOfValue(value)) {
            case ValueType::Int:
                values[key] = {{"int", std::get<std::int32_t>(value)}};
                break;
            case ValueType::Float:
                values[key] = {{"float", FloatToJson(std::get<float>(value))}};
                break;
            case ValueType::String:
                values[key] = {{"string", std::get<std::string>(value)}};
                break;
        }
    }
    const nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"values", values}};
    // Text that is not UTF-8 cannot be stored in JSON: its bad bytes become U+FFFD.
    const std::string text =
        doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (const WriteResult r = WriteFileAtomically(*file_, text); !r) {
        SaveFailed(r.error);
        return false;
    }
    // Cleared only once the write has succeeded; after a failure the store stays dirty, so the
    // next Flush tries again.
    dirty_ = false;
    if (failedSaves_ > 0)
        log::Warning("Preferences saved again, after {} failed save{}", failedSaves_,
                     failedSaves_ == 1 ? "" : "s");
    failedSaves_ = 0;
    return true;
}

// With three failures in a row, the first logs the error, the next two only count, and the save
// that works reports "after 3 failed saves" and resets the count.
void PrefsStore::SaveFailed(const std::string& why) {
    // Once per run of failures (every flush would repeat it), with the count at its end.
    if (failedSaves_++ == 0)
        log::Error("Preferences not saved: {} (further failures are counted until a save works)",
                   why);
}

// Cheap to call often: without changes it returns true and touches no file.
bool PrefsStore::Flush() {
    return dirty_ ? Save() : true;
}

}  // namespace engine
