// What every form of the HTTP client (libcurl's, the browser's) refuses the
// same way before anything is sent, and the response that reports it.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine::net {

inline HttpResponse NetworkFailure(std::string error) {
    HttpResponse r;
    r.outcome = HttpOutcome::NetworkError;
    r.error = std::move(error);
    return r;
}

/// Why the request's headers are refused, or nothing: a line break in a header
/// would start a second header or the body.
inline std::optional<std::string> RefusedHeader(const HttpHeaders& headers) {
    for (const auto& [name, value] : headers) {
        if (name.find_first_of("\r\n:") != std::string::npos ||
            value.find_first_of("\r\n") != std::string::npos) {
            return fmt::format("refused header '{}': line breaks are not allowed",
                               name.substr(0, name.find_first_of("\r\n")));
        }
    }
    return std::nullopt;
}

}  // namespace engine::net
