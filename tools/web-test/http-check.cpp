// Checks the browser form of the engine's HTTP client and address check
// (src/engine/net/*.web.cpp) against a local server, under Node's fetch():
// http-check.mjs starts the server and passes its address as the argument.
// Answers, HTTP errors, uploads with headers, the size limit, the time-out and
// the refusals that come before any request.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/net/WebAddress.h"

namespace {

using engine::net::HttpOutcome;

// Raised by Expect and read at the end of Poll, where it decides the exit code.
int failures = 0;

// Reports passes as well as failures and never stops the run, so one bad check does not hide the
// later ones.
void Expect(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

// A request in flight together with the result it should have, kept until Poll can compare them.
struct Case {
    std::string what;
    engine::net::PendingHttpRequest pending;
    HttpOutcome outcome;
    long status;
    std::string bodyOrError;  // the body on success, a part of the error otherwise
};

// The list is static because the requests finish after main has returned, when its locals are
// gone.
std::vector<Case>& Cases() {
    static std::vector<Case> cases;
    return cases;
}

// Takes the request by value, so main can change the URL of one request object and start it again.
// The client may be a temporary that is destroyed before the answer is read.
void Start(std::string what, const engine::net::HttpClient& client, engine::net::HttpRequest request,
           HttpOutcome outcome, long status, std::string bodyOrError) {
    Cases().push_back({std::move(what), client.Start(std::move(request)), outcome, status,
                       std::move(bodyOrError)});
}

// Judges nothing until every request is done, then reports in the order they were started. The
// unused parameter is the callback form that emscripten_async_call expects.
void Poll(void*) {
    for (const Case& c : Cases())
        if (!c.pending.Done()) {
            // Returning to the event loop lets fetch() make progress; waiting here in a loop would
            // block the very answers it waits for.
            emscripten_async_call(&Poll, nullptr, 10);
            return;
        }
    for (Case& c : Cases()) {
        const engine::net::HttpResponse r = c.pending.Take();
        // A success must match the whole body, while an error need only contain the expected
        // words.
        const bool matches = c.outcome == HttpOutcome::Success
                                 ? r.body == c.bodyOrError
                                 : r.error.find(c.bodyOrError) != std::string::npos;
        Expect(r.outcome == c.outcome && r.status == c.status && matches,
               c.what + " (status " + std::to_string(r.status) + ", error '" + r.error + "')");
    }
    std::printf("http-check: %s\n", failures ? "failures above" : "all passed");
    emscripten_force_exit(failures ? 1 : 0);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 sets a missing argument apart from failed checks, which give 1.
    if (argc < 2) return 2;
    const std::string base = argv[1];

    struct AddressCase {
        const char* address;
        bool ok;
        const char* scheme;
    };
    // An accepted address reports its scheme in lower case, so "HTTPS" gives "https"; a refused
    // one leaves the scheme empty.
    for (const AddressCase& a : {AddressCase{"HTTPS://Example.com/x?y=1", true, "https"},
                                 AddressCase{"http://127.0.0.1:8/", true, "http"},
                                 AddressCase{"example.com/page", false, ""},
                                 AddressCase{"javascript:alert(1)", false, ""},
                                 AddressCase{"file:///etc/passwd", false, ""},
                                 AddressCase{"http://", false, ""},
                                 AddressCase{"https://exa mple.com/", false, ""}}) {
        const engine::net::WebAddressCheck check = engine::net::CheckWebAddress(a.address);
        Expect(check.ok == a.ok && check.scheme == a.scheme,
               std::string("address check of ") + a.address + (check.ok ? "" : ": " + check.error));
    }

    engine::net::HttpClient client;
    engine::net::HttpRequest get;
    get.url = base + "/hello";
    Start("a GET is answered", client, get, HttpOutcome::Success, 200, "hello");
    get.url = base + "/missing";
    Start("a 404 is an HTTP error", client, get, HttpOutcome::HttpError, 404, "HTTP status 404");

    engine::net::HttpRequest post;
    post.url = base + "/echo";
    post.method = "POST";
    post.body = "payload";
    post.headers = {{"X-Check", "seven"}};
    Start("a POST sends its body and headers", client, post, HttpOutcome::Success, 200, "payload seven");

    engine::net::HttpClientOptions small;
    // Set on a client of its own, so the other requests keep the default limit.
    small.maxResponseBytes = 1000;
    get.url = base + "/big";
    Start("a response over the limit is refused", engine::net::HttpClient(small), get,
          HttpOutcome::NetworkError, 0, "larger than 1000 bytes");

    engine::net::HttpRequest slow;
    slow.url = base + "/never";
    // The time-out belongs to the request, so the shared client's other requests are not shortened
    // to 300 ms.
    slow.timeout = std::chrono::milliseconds(300);
    Start("a request with no answer times out", client, slow, HttpOutcome::NetworkError, 0, "timed out");

    // Refusals arrive through the pending request like any other outcome, with status 0 because no
    // HTTP answer exists.
    get.url = "file:///etc/passwd";
    Start("a file address is refused", client, get, HttpOutcome::NetworkError, 0, "refused address");
    // A copy of the working POST, so the header is the only thing that can cause the refusal.
    engine::net::HttpRequest header = post;
    header.headers = {{"X-Check", "a\r\nInjected: yes"}};
    Start("a header with a line break is refused", client, header, HttpOutcome::NetworkError, 0,
          "line breaks are not allowed");

    // Back to a valid address; otherwise the refused file address could be the reason for the
    // error.
    get.url = base + "/hello";
    const engine::net::HttpResponse blocking = client.Perform(get);
    Expect(blocking.outcome == HttpOutcome::NetworkError &&
               blocking.error.find("cannot run in a browser") != std::string::npos,
           "a blocking request reports that it cannot run in a browser");

    // The first poll runs after main has returned. The 0 below is not the verdict; Poll ends the
    // program with that.
    emscripten_async_call(&Poll, nullptr, 10);
    return 0;
}
