/*
 * Decides which addresses may be fetched or opened, and hands accepted ones to an installed
 * launcher. CheckWebAddress runs from cheap tests to parsing and stops at the first failure,
 * leaving `ok` false and a reason in `error`. WebAddresses::Open runs that check before it looks
 * at the launcher, so a bad address is refused even when none is installed.
 */
#include "engine/net/WebAddress.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/AddressParts.h"

namespace engine::net {

WebAddressCheck CheckWebAddress(std::string_view address) {
    WebAddressCheck check;
    if (address.empty()) {
        check.error = "the address is empty";
        return check;
    }
    // Spaces and control characters are never part of a well-formed address; letting
    // them through would let text change what a launcher or a request line sees.
    const bool badCharacter = std::any_of(address.begin(), address.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20; as unsigned it is 195 and passes.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (badCharacter) {
        check.error = "the address contains spaces or control characters";
        return check;
    }
    const std::optional<AddressParts> parts = ParseAbsoluteAddress(std::string(address));
    if (!parts) {
        check.error = "the address is not an absolute web address";
        return check;
    }
    // Lower-cased before comparing, so "HTTP" is accepted, and callers can compare the returned
    // scheme directly.
    std::string scheme = parts->scheme;
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") {
        check.error = fmt::format("the scheme '{}' is not allowed (only http and https)", scheme);
        return check;
    }
    if (parts->host.empty()) {
        check.error = "the address has no host";
        return check;
    }
    check.ok = true;
    check.scheme = std::move(scheme);
    return check;
}

WebAddressOpener SystemWebAddressOpener() {
    return [](const std::string& address) {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        log::Error("Could not open the web address: {}", SDL_GetError());
        return false;
    };
}

bool WebAddresses::Open(std::string_view address) {
    WebAddressCheck check = CheckWebAddress(address);
    if (!check) {
        log::Error("Refused to open a web address: {}", check.error);
        return false;
    }
    // A string_view need not end in a zero byte, while the launcher takes a std::string.
    const std::string text(address);
    if (!opener_) {
        log::Warning("No web browser in this run; not opened: {}", text);
        return false;
    }
    return opener_(text);
}

}  // namespace engine::net
