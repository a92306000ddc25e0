// The platform's reading of an absolute web address: its scheme and host.
// CheckWebAddress (WebAddress.h) decides what is acceptable from these; this
// unit only parses. libcurl's URL parser on a desktop, the browser's URL
// parser in the browser build.
#pragma once

#include <optional>
#include <string>

namespace engine::net {

struct AddressParts {
    std::string scheme;  ///< as written (not yet lower-cased)
    std::string host;
};

/// The parts of `text`, or nothing when it is not an absolute address.
std::optional<AddressParts> ParseAbsoluteAddress(const std::string& text);

}  // namespace engine::net
