// The browser's form of the HTTP client: requests go through the page's
// fetch(). The browser checks certificates and host names (there is no way to
// turn that off, nor to name a CA bundle: `caBundle` is not used) and follows
// redirects; the address check, the header check, the time-out and the size
// limit are the client's own, as on a desktop. A page cannot block on the
// network, so Perform refuses (it reports so once in the log); Start runs the
// request in the background and its PendingHttpRequest is Done once fetch
// has answered. For the same reason Take must follow Done: nothing could
// deliver the answer while the page waits for it. A browser also applies its
// own rules on top: a page served over https cannot fetch http addresses, and
// another site's server must allow the page's origin (CORS).
#include <emscripten.h>

#include <future>
#include <string>

#include "engine/core/Log.h"
#include "engine/net/HttpChecks.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebAddress.h"

namespace engine::net {

namespace {

struct Transfer {
    std::promise<HttpResponse> promise;
    std::size_t limit = 0;
};

using TransferDone = void (*)(Transfer*, int status, const char* body, int size, const char* error);

// Starts fetch(); `done` is called once, from the browser's event loop, with
// the status (0 when no answer came), the body and an error text ("" when an
// answer came). Headers arrive as "name\nvalue\n" pairs.
// The body is JavaScript, which clang-format would take apart ("!==" into "!= =").
// clang-format off
EM_JS(void, BrowserFetch,
      (Transfer * transfer, const char* url, const char* method, const char* body, int bodySize,
       const char* headerLines, int timeoutMs, int limit, TransferDone done),
      {
          var finish = function(status, bytes, error) {
              var size = bytes ? bytes.length : 0;
              var data = _malloc(size + 1);
              if (size) HEAPU8.set(bytes, data);
              var errorSize = lengthBytesUTF8(error) + 1;
              var errorText = _malloc(errorSize);
              stringToUTF8(error, errorText, errorSize);
              wasmTable.get(done)(transfer, status, data, size, errorText);
              _free(data);
              _free(errorText);
          };
          var lines = UTF8ToString(headerLines).split("\n");
          var headers = new Headers();
          for (var i = 0; i + 1 < lines.length; i += 2) headers.append(lines[i], lines[i + 1]);
          var init = {method: UTF8ToString(method), headers: headers, redirect: "follow",
                      credentials: "omit"};
          if (bodySize > 0) init.body = HEAPU8.slice(body, body + bodySize);
          var controller = typeof AbortController !== "undefined" ? new AbortController() : null;
          var timer = 0;
          if (controller) {
              init.signal = controller.signal;
              timer = setTimeout(function() { controller.abort(); }, timeoutMs);
          }
          var status = 0;
          fetch(UTF8ToString(url), init)
              .then(function(response) {
                  status = response.status;
                  return response.arrayBuffer();
              })
              .then(function(buffer) {
                  clearTimeout(timer);
                  if (buffer.byteLength > limit)
                      finish(0, null, "the response is larger than " + limit + " bytes");
                  else
                      finish(status, new Uint8Array(buffer), "");
              })
              .catch(function(e) {
                  clearTimeout(timer);
                  var aborted = e && e.name === "AbortError";
                  finish(0, null, aborted ? "the request timed out" : ("fetch failed: " + e));
              });
      });
// clang-format on

void Finished(Transfer* transfer, int status, const char* body, int size, const char* error) {
    HttpResponse response;
    if (*error != '\0') {
        response = NetworkFailure(error);
    } else {
        response.status = status;
        response.body.assign(body, static_cast<std::size_t>(size));
        if (status >= 400) {
            response.outcome = HttpOutcome::HttpError;
            response.error = fmt::format("HTTP status {}", status);
        } else {
            response.outcome = HttpOutcome::Success;
        }
    }
    transfer->promise.set_value(std::move(response));
    delete transfer;
}

PendingHttpRequest Refused(HttpResponse response) {
    std::promise<HttpResponse> promise;
    promise.set_value(std::move(response));
    return PendingHttpRequest(promise.get_future());
}

}  // namespace

PendingHttpRequest HttpClient::Start(HttpRequest request) const {
    WebAddressCheck check = CheckWebAddress(request.url);
    if (!check) return Refused(NetworkFailure("refused address: " + check.error));
    if (request.method.empty()) return Refused(NetworkFailure("the request has no method"));
    if (auto refused = RefusedHeader(request.headers)) return Refused(NetworkFailure(*refused));

    std::string headerLines;
    for (const auto& [name, value] : request.headers) headerLines += name + '\n' + value + '\n';
    const auto timeout = request.timeout.count() > 0 ? request.timeout : options_.defaultTimeout;
    auto* transfer = new Transfer{{}, options_.maxResponseBytes};
    PendingHttpRequest pending(transfer->promise.get_future());
    BrowserFetch(transfer, request.url.c_str(), request.method.c_str(), request.body.data(),
                 static_cast<int>(request.body.size()), headerLines.c_str(),
                 static_cast<int>(timeout.count()),
                 static_cast<int>(std::min<std::size_t>(options_.maxResponseBytes, 1u << 30)),
                 &Finished);
    return pending;
}

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    static bool reported = false;
    if (!reported) {
        reported = true;
        log::Warning(
            "Web requests that wait for their answer cannot run in a browser; "
            "refused: {} {}",
            request.method, request.url);
    }
    return NetworkFailure("a web request that waits for its answer cannot run in a browser");
}

}  // namespace engine::net
