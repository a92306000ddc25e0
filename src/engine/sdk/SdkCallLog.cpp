/*
 * Turns each SDK call into one line of compact JSON and appends it to a file that is open only
 * during that call. Append asks File for the path, builds the line, moves a full file aside and
 * then writes. Between calls only the folder and the flag that silences repeated error messages
 * are kept.
 */
#include "engine/sdk/SdkCallLog.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/OpenForWriting.h"

namespace engine::sdk {

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // strftime has no field for milliseconds, so they are taken from the same instant and padded
    // to three digits: 7 becomes ".007Z".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", buffer, millis);
}

}  // namespace

void SdkCallLog::SetFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    // A failure in the new folder is logged even if one in the old folder already was.
    failureReported_ = false;
}

std::optional<std::filesystem::path> SdkCallLog::File() {
    if (!folder_) {
        Engine* engine = Engine::Current();
        if (!engine) return std::nullopt;
        // Kept for later calls; without an engine nothing is kept, so the next call asks again.
        folder_ = engine->Service<AppFolders>().DataFolder();
    }
    return *folder_ / FILE_NAME;
}

bool SdkCallLog::Append(std::string_view sdk, std::string_view call,
                        const nlohmann::ordered_json& fields) {
    const auto file = File();
    if (!file) return false;

    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["sdk"] = sdk;
    line["call"] = call;
    // The default argument is a JSON null, which adds no fields.
    if (fields.is_object()) {
        for (const auto& [key, value] : fields.items()) line[key] = value;
    }
    // Invalid UTF-8 from a caller is replaced rather than making the dump throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    // file_size returns the largest value on failure, so without the ec test a missing file would
    // count as full.
    if (std::filesystem::file_size(*file, ec) >= MAX_FILE_BYTES && !ec) {
        std::filesystem::path previous = *file;
        previous += ".1";
        // If the rename fails, the line still goes to the full file and the next call tries again.
        std::filesystem::rename(*file, previous, ec);
    }

    // Opened afresh for each line, never waiting: a FIFO or device in its place is refused.
    std::string error;
    std::FILE* out = OpenForWriting(*file, WriteOpen::Append, error);
    bool written = out != nullptr;
    if (out) {
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        // Buffered bytes may reach the disk only here, so a full disk can first show in fclose.
        if (std::fclose(out) != 0) written = false;
        if (!written) error = std::strerror(errno);
    }
    if (!written) {
        if (!failureReported_) {
            log::Error(
                "Could not write the analytics log {} ({}); analytics calls are not "
                "recorded until it can be written",
                file->string(), error);
            failureReported_ = true;
        }
        return false;
    }
    failureReported_ = false;
    return true;
}

std::string SdkCallLog::Pseudonym(std::string_view value) {
    // The hash of nothing would look like an identifier; an empty value says so instead.
    if (value.empty()) return "none";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(value.data(), value.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        return "sha256:unavailable";
    }
    std::string out = "sha256:";
    for (unsigned int i = 0; i < 8 && i < length; ++i) out += fmt::format("{:02x}", digest[i]);
    return out;
}

}  // namespace engine::sdk
