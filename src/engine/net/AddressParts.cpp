/*
 * Parses an absolute address with libcurl's URL functions, reached through the table LoadedCurl
 * returns. ParseAbsoluteAddress yields nothing when the library, the URL handle or the parse
 * fails; otherwise Part copies out the scheme and host. The deleters carry the table because the
 * handle and strings must be freed by that same library.
 */
#include "engine/net/AddressParts.h"

#include <memory>

#include "engine/net/CurlLibrary.h"

namespace engine::net {

namespace {

struct UrlDeleter {
    const CurlFunctions* curl;
    void operator()(CURLU* u) const { curl->urlCleanup(u); }
};
struct CurlStringDeleter {
    const CurlFunctions* curl;
    void operator()(char* s) const { curl->free(s); }
};

std::string Part(const CurlFunctions& curl, CURLU* url, CURLUPart part) {
    char* raw = nullptr;
    // A part the address lacks comes back as an empty string, so the caller must test for it.
    if (curl.urlGet(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) return {};
    std::unique_ptr<char, CurlStringDeleter> owned(raw, CurlStringDeleter{&curl});
    return std::string(raw);
}

}  // namespace

std::optional<AddressParts> ParseAbsoluteAddress(const std::string& text) {
    // Without libcurl nothing parses; LoadedCurl has logged why.
    const CurlLibrary& library = LoadedCurl();
    if (!library) return std::nullopt;
    const CurlFunctions& curl = library.functions;
    std::unique_ptr<CURLU, UrlDeleter> url(curl.url(), UrlDeleter{&curl});
    if (!url) return std::nullopt;
    // No default scheme: "example.com" is refused rather than guessed.
    if (curl.urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return AddressParts{Part(curl, url.get(), CURLUPART_SCHEME),
                        Part(curl, url.get(), CURLUPART_HOST)};
}

}  // namespace engine::net
