// The engine's HTTP client, over libcurl.
//
// libcurl is opened at the first request, not at start-up (CurlLibrary.h);
// when it cannot be, every request fails as a network error saying why.
//
// Certificate and host-name verification are always on: there is no option to
// turn them off. A test or a studio with its own certificate authority can
// name a CA bundle (PEM) to trust instead of the system's. Only http and https
// addresses are fetched (see WebAddress.h), redirects included, and a redirect
// from https never falls back to plain http.
//
// Perform blocks the calling thread until the transfer ends or times out;
// Start runs it on a worker thread so a routine can poll PendingHttpRequest
// each frame. A pending request's destructor waits for its transfer, which the
// time-out bounds, so keep timeouts short for requests made from the game.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>

#include "engine/net/HttpRequest.h"

namespace engine::net {

struct HttpClientOptions {
    /// Trust the certificate authorities in this PEM file instead of the system's.
    std::optional<std::filesystem::path> caBundle;
    /// Used when a request gives no time-out of its own.
    std::chrono::milliseconds defaultTimeout{30000};
    /// Time allowed to establish the connection (TCP and TLS).
    std::chrono::milliseconds connectTimeout{10000};
    /// Larger responses are cut off and reported as a network error.
    std::size_t maxResponseBytes = 16u << 20;
    long maxRedirects = 5;
};

/// A request running on a worker thread.
class PendingHttpRequest {
  public:
    PendingHttpRequest() = default;
    explicit PendingHttpRequest(std::future<HttpResponse> future) : future_(std::move(future)) {}

    /// True once the transfer has ended (or when nothing was started).
    bool Done() const;
    /// The response; waits for it when not Done. Call once.
    HttpResponse Take();

  private:
    std::future<HttpResponse> future_;
};

class HttpClient {
  public:
    explicit HttpClient(HttpClientOptions options = {});

    /// Runs the request on this thread and returns its response.
    HttpResponse Perform(const HttpRequest& request) const;
    /// Runs the request on a worker thread.
    PendingHttpRequest Start(HttpRequest request) const;

    const HttpClientOptions& Options() const { return options_; }

  private:
    HttpClientOptions options_;
};

}  // namespace engine::net
