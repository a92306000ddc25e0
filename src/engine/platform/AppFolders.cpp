/*
 * Resolves the data and cache folders on first request, creates them and keeps each result in its
 * slot, so later calls return the same path without touching the disk. A folder set by the caller
 * wins over the platform defaults, and setting one empties both slots so that the next request
 * resolves again.
 */
#include "engine/platform/AppFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kOrg = "Vantle";
constexpr const char* kApp = "vantle";

std::filesystem::path FromEnvironment(const char* xdgVariable, const char* homeRelative) {
    // A variable that is set but empty counts as unset, so the search moves on to HOME and then to
    // the temporary folder.
    if (const char* xdg = std::getenv(xdgVariable); xdg && *xdg) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / homeRelative;
    return std::filesystem::temp_directory_path();
}

std::filesystem::path DefaultData() {
    if (char* pref = SDL_GetPrefPath(kOrg, kApp)) {
        std::filesystem::path p(pref);
        SDL_free(pref);
        return p;
    }
    return FromEnvironment("XDG_DATA_HOME", ".local/share") / kOrg / kApp;
}

std::filesystem::path DefaultCache() {
    return FromEnvironment("XDG_CACHE_HOME", ".cache") / kApp;
}

const std::filesystem::path& Ensure(std::optional<std::filesystem::path>& slot,
                                    std::filesystem::path path, const char* what) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A failure is only logged: the path is still kept and returned, so later calls do not try to
    // create the folder again.
    if (ec) log::Error("Cannot create the {} folder {}: {}", what, path.string(), ec.message());
    slot = std::move(path);
    return *slot;
}

}  // namespace

void AppFolders::SetDataDir(std::filesystem::path dir) {
    if (data_ || cache_)
        log::Warning(
            "AppFolders: the data folder is set after first use; files already opened stay where "
            "they are");
    override_ = std::move(dir);
    // References handed out earlier point into these slots and must not be used after the reset.
    data_.reset();
    cache_.reset();
}

const std::filesystem::path& AppFolders::DataFolder() {
    if (data_) return *data_;
    return Ensure(data_, override_ ? *override_ : DefaultData(), "data");
}

const std::filesystem::path& AppFolders::CacheFolder() {
    if (cache_) return *cache_;
    return Ensure(cache_, override_ ? *override_ / "cache" : DefaultCache(), "cache");
}

}  // namespace engine
