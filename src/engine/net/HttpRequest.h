// A web request and its result, as the engine's HTTP client takes and gives
// them. Plain values: build one, hand it to HttpClient, read the response.
//
// Network failures (no route, refused connection, a certificate that does not
// verify, a time-out) and HTTP failures (the server answered with a status of
// 400 or more) are kept apart, each with its own error text, so callers can
// tell "could not talk to the server" from "the server said no".
#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// HTTP method as sent ("GET", "POST", "PUT", ...).
    std::string method = "GET";
    /// Upload body; nothing is uploaded when it is empty.
    std::string body;
    /// Request headers, sent in this order.
    HttpHeaders headers;
    /// Whole-transfer limit; zero means the client's default.
    std::chrono::milliseconds timeout{0};
};

enum class HttpOutcome {
    Success,       ///< the server answered with a status below 400
    NetworkError,  ///< no answer: address refused, connection, TLS or time-out failure
    HttpError,     ///< the server answered with a status of 400 or more
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    /// HTTP status code; 0 when the server never answered.
    long status = 0;
    std::string body;
    /// What went wrong ("" on success).
    std::string error;

    bool Ok() const { return outcome == HttpOutcome::Success; }
};

}  // namespace engine::net
