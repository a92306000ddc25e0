// libcurl, loaded when the first web request or address check needs it.
//
// The program does not link libcurl: the library and the two dozen it pulls in
// (TLS, HTTP/2, IDN, Kerberos, LDAP ...) would cost every start several
// milliseconds of loading for requests that most runs never make. The first
// call of LoadedCurl() opens the shared library with dlopen, takes every
// function the engine calls from it and runs curl_global_init; the result,
// success or failure, is kept for the life of the process and the library is
// never closed. Concurrent first calls (requests start on worker threads) wait
// for one load.
//
// A CurlLibrary and its function table live until the process ends: keep
// references freely. Only the engine's net units use it.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::net {

/// The file opened when no test seam names another.
inline constexpr const char* CURL_LIBRARY_FILE = "libcurl.so.4";

/// Every libcurl function the engine calls, named after the function (camel case, without
/// its "curl_" prefix).
struct CurlFunctions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) urlSet = nullptr;
    decltype(&curl_url_get) urlGet = nullptr;
    decltype(&curl_url_cleanup) urlCleanup = nullptr;
    decltype(&curl_free) free = nullptr;
};

struct CurlLibrary {
    /// Every pointer is set when `loaded`; none may be called otherwise.
    CurlFunctions functions;
    bool loaded = false;
    /// Why the library cannot be used ("" when loaded), naming the file and
    /// carrying the loader's own text.
    std::string error;
    explicit operator bool() const { return loaded; }
};

/// libcurl, loaded on the first call (see above). Logs the reason once when
/// it cannot be loaded.
const CurlLibrary& LoadedCurl();

/// Test seam: while it lives, LoadedCurl() answers with the library found in
/// `file` instead (loaded once per file name, like the default). Lets a test
/// see how requests fail when libcurl is missing. Make it before the requests
/// it is for start and keep it until they have ended.
class ScopedCurlLibraryFile {
  public:
    explicit ScopedCurlLibraryFile(std::string file);
    ~ScopedCurlLibraryFile();
    ScopedCurlLibraryFile(const ScopedCurlLibraryFile&) = delete;
    ScopedCurlLibraryFile& operator=(const ScopedCurlLibraryFile&) = delete;

  private:
    std::string previous_;
};

}  // namespace engine::net
