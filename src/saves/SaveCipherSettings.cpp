/*
 * Parses the cipher settings from JSON text or a file, checks them as a whole and keeps one
 * installed set for the process. FromFile passes the file's text to FromJsonText, and the result
 * takes effect only when given to Install. Parsing reports failure by returning nothing, while
 * Current throws when nothing is installed.
 */
#include "saves/SaveCipherSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/json/JsonDepth.h"
#include "engine/platform/ReadFile.h"
#include "saves/SaveErrors.h"

namespace ZUM::Saves {

namespace {

// Current hands out references into this value, so they must not be held across Install or
// Uninstall.
std::optional<SaveCipherSettings> g_installed;

// Returns false so a caller can report and fail in one statement; a null `error` drops the
// message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool Take(const nlohmann::json& j, const char* key, std::string& out, std::string* error) {
    auto it = j.find(key);
    if (it == j.end())
        return Fail(error, fmt::format("save cipher settings: \"{}\" is missing", key));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        return Fail(error,
                    fmt::format("save cipher settings: \"{}\" must be a non-empty string", key));
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<SaveCipherSettings> SaveCipherSettings::FromJsonText(std::string_view text,
                                                                   std::string* error) {
    nlohmann::json j = engine::json::ParseOrDiscard(text);
    if (j.is_discarded() || !j.is_object()) {
        Fail(error, "save cipher settings: not a JSON object");
        return std::nullopt;
    }
    SaveCipherSettings s;
    // Evaluation stops at the first failure, so `error` names the first bad key in this order.
    if (!Take(j, "password", s.password, error) || !Take(j, "hashSuffix", s.hashSuffix, error) ||
        !Take(j, "salt", s.salt, error) || !Take(j, "iv", s.iv, error))
        return std::nullopt;
    // CBC needs an IV of one AES block. size() counts bytes, so a character that takes two bytes
    // in UTF-8 counts twice.
    if (s.iv.size() != 16) {
        Fail(error, fmt::format("save cipher settings: \"iv\" must be exactly 16 bytes, not {}",
                                s.iv.size()));
        return std::nullopt;
    }
    return s;
}

std::optional<SaveCipherSettings> SaveCipherSettings::FromFile(const std::filesystem::path& file,
                                                               std::string* error) {
    engine::ReadResult r = engine::ReadFileLimited(file, std::size_t{64} * 1024);
    if (r.status != engine::ReadStatus::Ok) {
        Fail(error, fmt::format("save cipher settings: cannot read {}: {}", file.string(),
                                r.status == engine::ReadStatus::TooLarge ? "too large" : r.error));
        return std::nullopt;
    }
    // The reason is collected locally so the file name can be added to it, even when the caller's
    // `error` is null.
    std::string why;
    auto s = FromJsonText(r.bytes, &why);
    if (!s) Fail(error, fmt::format("{} (in {})", why, file.string()));
    return s;
}

void SaveCipherSettings::Install(SaveCipherSettings settings) {
    g_installed = std::move(settings);
}
void SaveCipherSettings::Uninstall() {
    g_installed.reset();
}
bool SaveCipherSettings::Installed() {
    return g_installed.has_value();
}

const SaveCipherSettings& SaveCipherSettings::Current() {
    if (!g_installed)
        throw SaveSetupError(
            "save cipher settings are not installed (the app loads assets/Config/save_cipher.json "
            "at start-up)");
    return *g_installed;
}

}  // namespace ZUM::Saves
