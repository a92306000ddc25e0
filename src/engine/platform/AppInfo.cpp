/*
 * Supplies the device identifier: the first request reads it from the data folder or draws and
 * stores a new one, and later requests return the copy in memory. Stored text is accepted only if
 * it has exactly the form the generator writes, so the two must change together.
 */
#include "engine/platform/AppInfo.h"

#include <openssl/rand.h>

#include <fmt/format.h>
#include <array>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ReadFile.h"

namespace engine {

namespace {

constexpr std::size_t kIdBytes = 16;

bool IsDeviceId(const std::string& s) {
    if (s.size() != kIdBytes * 2) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // OpenSSL without entropy is very unusual; the C++ library's source is the fallback.
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    }
    std::string out;
    // Padding to two digits keeps the length fixed: byte 10 becomes "0a", while a bare "a" would
    // give a shorter text that IsDeviceId rejects at the next start.
    for (unsigned char b : bytes) out += fmt::format("{:02x}", b);
    return out;
}

}  // namespace

// GCC 12 at -O3 reports a false out-of-bounds memcpy when the short string read
// below is moved into the return value (a known libstdc++ inlining issue).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
std::string ReadOrCreateDeviceId(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "device-id";
    const ReadResult in = ReadFileLimited(file, 4096);
    if (in.status != ReadStatus::Missing) {
        // Only the first line counts, which drops the newline written below. Without a newline,
        // find returns npos and substr takes the whole text.
        std::string text = in.bytes.substr(0, in.bytes.find('\n'));
        if (IsDeviceId(text)) return text;
        log::Error("The device identifier file {} is damaged; a new identifier is made",
                   file.string());
    }
    // Reached for a missing file and for rejected text alike; in the second case the write
    // replaces the old contents.
    std::string id = NewDeviceId();
    if (WriteResult r = WriteFileAtomically(file, id + "\n"); !r)
        log::Error("Cannot store the device identifier ({}); it lasts for this run only", r.error);
    return id;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

const std::string& AppInfo::DeviceId() {
    if (!deviceId_) {
        Engine* engine = Engine::Current();
        VANTLE_CHECK(engine != nullptr,
                     "AppInfo::DeviceId needs a running engine (for its data folder)");
        // With no engine there is no folder to use, so the identifier is made in memory and not
        // stored; this object still keeps it for later calls.
        deviceId_ = engine ? ReadOrCreateDeviceId(engine->Service<AppFolders>().DataFolder())
                           : NewDeviceId();
    }
    return *deviceId_;
}

}  // namespace engine
