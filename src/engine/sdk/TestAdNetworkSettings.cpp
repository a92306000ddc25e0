/*
 * Reads the test adverts' timings and rates from a JSON file, checking each number's range.
 * LoadTestAdNetworkSettings finds and reads the file, ParseTestAdNetworkSettings checks the text,
 * and ReadKind and ReadNumber handle one block and one value. Absent blocks and keys keep their
 * defaults, but a single bad value rejects the whole file, so settings are never half applied.
 */
#include "engine/sdk/TestAdNetworkSettings.h"

#include "engine/json/JsonObject.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ReadFile.h"
#include "engine/resources/Resources.h"

namespace engine::sdk {

namespace {

/// Reads `key` of `block` into `out` when present; false with `error` set when it is not a
/// number within [0, max].
bool ReadNumber(const nlohmann::json& block, std::string_view kind, const char* key, float max,
                float& out, std::string& error) {
    auto it = block.find(key);
    if (it == block.end()) return true;
    if (!it->is_number()) {
        error = fmt::format("\"{}\".\"{}\" must be a number", kind, key);
        return false;
    }
    const double value = it->get<double>();
    // NaN compares false with both bounds, so it needs the separate finite test. A fillRate of 1.5
    // under "rewarded" gives: "rewarded"."fillRate" must be from 0 to 1, not 1.5.
    if (!std::isfinite(value) || value < 0 || value > max) {
        error = fmt::format("\"{}\".\"{}\" must be from 0 to {}, not {}", kind, key, max, value);
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

// A missing block is fine, but one of another type is an error. Keys that are not looked up here
// are ignored.
bool ReadKind(const nlohmann::json& doc, const char* kind, bool shown, TestAdKindSettings& out,
              std::string& error) {
    auto it = doc.find(kind);
    if (it == doc.end()) return true;
    if (!it->is_object()) {
        error = fmt::format("\"{}\" must be an object", kind);
        return false;
    }
    constexpr float SECONDS = TestAdNetworkSettings::MAX_SECONDS;
    if (!ReadNumber(*it, kind, "loadSeconds", SECONDS, out.loadSeconds, error) ||
        !ReadNumber(*it, kind, "fillRate", 1, out.fillRate, error))
        return false;
    // The banner has no countdown and no show step that can fail, so those two keys are not read
    // for it.
    if (!shown) return true;
    return ReadNumber(*it, kind, "countdownSeconds", SECONDS, out.countdownSeconds, error) &&
           ReadNumber(*it, kind, "showFailRate", 1, out.showFailRate, error);
}

}  // namespace

TestAdNetworkSettingsParse ParseTestAdNetworkSettings(std::string_view text) {
    TestAdNetworkSettingsParse result;
    const std::optional<nlohmann::json> parsed = engine::json::ParseJsonObject(text, result.error);
    if (!parsed) return result;
    const nlohmann::json& doc = *parsed;
    // Values collect in a local copy and reach the result only after all three kinds pass. On
    // failure result.settings stays empty and result.error says why.
    TestAdNetworkSettings settings;
    if (!ReadKind(doc, "interstitial", true, settings.interstitial, result.error) ||
        !ReadKind(doc, "rewarded", true, settings.rewarded, result.error) ||
        !ReadKind(doc, "banner", false, settings.banner, result.error))
        return result;
    result.settings = settings;
    return result;
}

// A file named by the caller is the only one tried: if it cannot be used, the result is the
// built-in defaults, not the bundled resource. With neither a file nor an engine the path stays
// empty and is refused below.
TestAdNetworkSettings LoadTestAdNetworkSettings(const std::optional<std::filesystem::path>& file) {
    std::filesystem::path path;
    if (file) {
        path = *file;
    } else if (Engine* engine = Engine::Current()) {
        path = engine->Service<Resources>().Locate(TestAdNetworkSettings::RESOURCE,
                                                   Resources::Kind::Data);
    }
    // The log needs a name even when nothing was located, so it falls back to the resource's own.
    const std::string shown =
        path.empty() ? std::string(TestAdNetworkSettings::RESOURCE) : path.string();
    // Every failure leaves through here, so callers always receive usable settings and the log
    // holds the reason.
    auto refuse = [&](std::string_view why) {
        log::Error("Test ad network settings '{0}': {1}; using the defaults", shown, why);
        return TestAdNetworkSettings{};
    };
    if (path.empty()) return refuse("not found in the assets");
    // The size limit applies while reading, before any text reaches the parser.
    const ReadResult read = ReadFileLimited(path, TestAdNetworkSettings::MAX_FILE_BYTES);
    switch (read.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::Missing:
            return refuse("no such file");
        case ReadStatus::TooLarge:
            return refuse(
                fmt::format("larger than {} bytes", TestAdNetworkSettings::MAX_FILE_BYTES));
        case ReadStatus::NotRegular:
            return refuse("not a regular file");
        case ReadStatus::Denied:
            return refuse("no permission to read it");
        case ReadStatus::Failed:
            return refuse(read.error);
    }
    TestAdNetworkSettingsParse parsed = ParseTestAdNetworkSettings(read.bytes);
    if (!parsed.settings) return refuse(parsed.error);
    return *parsed.settings;
}

}  // namespace engine::sdk
