/*
 * Polls and collects a worker's response through one future; a default-made or already taken
 * request holds none, so it counts as done and Take returns an error.
 */
#include "engine/net/HttpChecks.h"
#include "engine/net/HttpClient.h"

namespace engine::net {

bool PendingHttpRequest::Done() const {
    if (!future_.valid()) return true;
    return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

HttpResponse PendingHttpRequest::Take() {
    if (!future_.valid()) return NetworkFailure("no request was started");
    return future_.get();
}

HttpClient::HttpClient(HttpClientOptions options) : options_(std::move(options)) {}

}  // namespace engine::net
