#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"

namespace engine::net {

namespace {

std::mutex g_curlMutex;  // guards the two below
std::string g_curlFile = CURL_LIBRARY_FILE;
// One entry per file name ever asked for; entries are never removed, so the
// references LoadedCurl hands out stay valid.
std::map<std::string, std::unique_ptr<CurlLibrary>, std::less<>> g_curlLibraries;

std::string DynamicLoaderError() {
    const char* text = dlerror();
    return text != nullptr ? std::string(text) : std::string("no reason given");
}

// Sets `slot` to the named function; false (with the reason in `error`) when
// the library lacks it.
template <typename Function>
bool TakeCurlFunction(void* handle, const std::string& file, const char* name, Function& slot,
                      std::string& error) {
    (void)dlerror();
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        error = fmt::format("{} has no function {}: {}", file, name, DynamicLoaderError());
        return false;
    }
    slot = reinterpret_cast<Function>(symbol);
    return true;
}

std::unique_ptr<CurlLibrary> LoadCurlFrom(const std::string& file) {
    auto library = std::make_unique<CurlLibrary>();
    // Never closed: libcurl keeps process-wide state (TLS, DNS threads) after
    // its last transfer, and later requests reuse it.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        library->error = fmt::format("could not load {}: {}", file, DynamicLoaderError());
        return library;
    }
    CurlFunctions& f = library->functions;
    auto take = [&](const char* name, auto& slot) {
        return TakeCurlFunction(handle, file, name, slot, library->error);
    };
    const bool complete =
        take("curl_global_init", f.globalInit) && take("curl_easy_init", f.easyInit) &&
        take("curl_easy_setopt", f.easySetopt) && take("curl_easy_perform", f.easyPerform) &&
        take("curl_easy_getinfo", f.easyGetinfo) && take("curl_easy_cleanup", f.easyCleanup) &&
        take("curl_easy_strerror", f.easyStrerror) && take("curl_slist_append", f.slistAppend) &&
        take("curl_slist_free_all", f.slistFreeAll) && take("curl_url", f.url) &&
        take("curl_url_set", f.urlSet) && take("curl_url_get", f.urlGet) &&
        take("curl_url_cleanup", f.urlCleanup) && take("curl_free", f.free);
    if (!complete) {
        library->functions = {};
        return library;
    }
    // Not thread-safe in libcurl itself: it runs here, under the load's lock.
    const CURLcode init = f.globalInit(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) {
        library->error = fmt::format("{} did not start: {}", file, f.easyStrerror(init));
        library->functions = {};
        return library;
    }
    library->loaded = true;
    return library;
}

}  // namespace

const CurlLibrary& LoadedCurl() {
    std::lock_guard lock(g_curlMutex);
    auto found = g_curlLibraries.find(g_curlFile);
    if (found == g_curlLibraries.end()) {
        found = g_curlLibraries.emplace(g_curlFile, LoadCurlFrom(g_curlFile)).first;
        if (!*found->second) log::Error("Web requests are unavailable: {}", found->second->error);
    }
    return *found->second;
}

ScopedCurlLibraryFile::ScopedCurlLibraryFile(std::string file) {
    std::lock_guard lock(g_curlMutex);
    previous_ = std::exchange(g_curlFile, std::move(file));
}

ScopedCurlLibraryFile::~ScopedCurlLibraryFile() {
    std::lock_guard lock(g_curlMutex);
    g_curlFile = std::move(previous_);
}

}  // namespace engine::net
