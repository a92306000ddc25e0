/*
 * Runs one HTTP transfer per call on a libcurl handle of its own, so calls share only the loaded
 * library. Start moves the request to a worker, which calls Perform on its own client. Perform
 * checks the address, sets the options, lets Collect gather the body through a Sink, and turns
 * libcurl's result into a response. Every early refusal returns through NetworkFailure before
 * anything is sent.
 */
#include "engine/net/HttpClient.h"

#include <fmt/format.h>

#include <memory>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpChecks.h"
#include "engine/net/WebAddress.h"

namespace engine::net {

namespace {

struct EasyDeleter {
    const CurlFunctions* curl;
    void operator()(CURL* c) const { curl->easyCleanup(c); }
};
struct ListDeleter {
    const CurlFunctions* curl;
    void operator()(curl_slist* l) const { curl->slistFreeAll(l); }
};

struct Sink {
    std::string* body;
    std::size_t limit;
    bool overflow = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // A body of exactly the limit is accepted: with a limit of 100 and 90 bytes held, 10 more are
    // kept, while 11 set the flag and end the transfer. The flag lets Perform tell this stop from
    // other write errors.
    if (sink->body->size() + n > sink->limit) {
        sink->overflow = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    sink->body->append(data, n);
    return n;
}

long Millis(std::chrono::milliseconds ms) {
    return static_cast<long>(ms.count());
}

}  // namespace

PendingHttpRequest HttpClient::Start(HttpRequest request) const {
    // The worker owns copies of everything it reads: the client may go first.
    return PendingHttpRequest(
        std::async(std::launch::async, [options = options_, request = std::move(request)] {
            return HttpClient(options).Perform(request);
        }));
}

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    // Loaded first, so that a missing library is reported as such rather than
    // as an address the check (which parses with libcurl) could not read.
    const CurlLibrary& library = LoadedCurl();
    if (!library) return NetworkFailure(library.error);
    const CurlFunctions& curl = library.functions;

    WebAddressCheck check = CheckWebAddress(request.url);
    if (!check) return NetworkFailure("refused address: " + check.error);
    if (request.method.empty()) return NetworkFailure("the request has no method");

    std::unique_ptr<CURL, EasyDeleter> easy(curl.easyInit(), EasyDeleter{&curl});
    if (!easy) return NetworkFailure("could not create a transfer");
    CURL* c = easy.get();

    HttpResponse response;
    Sink sink{&response.body, options_.maxResponseBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl.easySetopt(c, CURLOPT_URL, request.url.c_str());
    curl.easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR,
                    check.scheme == "https" ? "https" : "http,https");
    curl.easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(c, CURLOPT_MAXREDIRS, options_.maxRedirects);
    // Verification on, always: the peer's chain must lead to a trusted authority and
    // the certificate must name the host we asked for.
    curl.easySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string caBundle = options_.caBundle ? options_.caBundle->string() : std::string();
    if (options_.caBundle) {
        curl.easySetopt(c, CURLOPT_CAINFO, caBundle.c_str());
        // Clears the default certificate directory too; otherwise authorities found there would
        // still be accepted beside the bundle.
        curl.easySetopt(c, CURLOPT_CAPATH, nullptr);
    }
    curl.easySetopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for time-outs
    curl.easySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, Millis(options_.connectTimeout));
    // Zero and negative time-outs both select the client's default; passing zero on would mean no
    // limit to libcurl.
    const auto timeout = request.timeout.count() > 0 ? request.timeout : options_.defaultTimeout;
    curl.easySetopt(c, CURLOPT_TIMEOUT_MS, Millis(timeout));
    curl.easySetopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl.easySetopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl.easySetopt(c, CURLOPT_WRITEDATA, &sink);

    curl.easySetopt(c, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // CUSTOMREQUEST only changes the method's text. Without NOBODY, libcurl would wait for a body
    // that a HEAD answer never carries.
    if (request.method == "HEAD") curl.easySetopt(c, CURLOPT_NOBODY, 1L);
    if (!request.body.empty()) {
        // libcurl keeps this pointer without copying, so the request must stay unchanged until
        // easyPerform returns. The explicit size lets the body contain zero bytes.
        curl.easySetopt(c, CURLOPT_POSTFIELDS, request.body.data());
        curl.easySetopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.body.size()));
    }

    if (auto refused = RefusedHeader(request.headers)) return NetworkFailure(*refused);
    std::unique_ptr<curl_slist, ListDeleter> headers(nullptr, ListDeleter{&curl});
    for (const auto& [name, value] : request.headers) {
        std::string line = name;
        // libcurl takes "Name:" with nothing after it as an order to drop that header. "X-Tag;" is
        // its notation for sending "X-Tag:" with an empty value.
        if (value.empty()) {
            line += ';';
        } else {
            line += ": ";
            line += value;
        }
        // On failure append returns null and leaves the old list alone, so its owner still frees
        // it. On success the owner must let go first: the returned head is usually the same
        // pointer, and reset would free the list just extended.
        curl_slist* grown = curl.slistAppend(headers.get(), line.c_str());
        if (!grown) return NetworkFailure("out of memory");
        (void)headers.release();
        headers.reset(grown);
    }
    // The handle refers to this list rather than copying it, so `headers` has to outlive the
    // transfer.
    if (headers) curl.easySetopt(c, CURLOPT_HTTPHEADER, headers.get());

    const CURLcode result = curl.easyPerform(c);
    curl.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.outcome = HttpOutcome::NetworkError;
        if (sink.overflow) {
            response.error =
                fmt::format("the response is larger than {} bytes", options_.maxResponseBytes);
        } else {
            response.error =
                errorBuffer[0] != '\0' ? std::string(errorBuffer) : curl.easyStrerror(result);
        }
        // A transfer can fail after the status line and part of the body arrived, say a 200 cut
        // off by the size limit. Both are cleared so that a network error never looks like an
        // answer.
        response.status = 0;
        response.body.clear();
        return response;
    }
    if (response.status >= 400) {
        response.outcome = HttpOutcome::HttpError;
        response.error = fmt::format("HTTP status {}", response.status);
    } else {
        response.outcome = HttpOutcome::Success;
    }
    return response;
}

}  // namespace engine::net
