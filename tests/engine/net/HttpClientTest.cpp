// The HTTP client against a loopback HTTPS server with certificates made for
// the test: only a chain to a trusted authority that names the host passes.
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/WebAddress.h"

#include "support/LoopbackTlsServer.h"
#include "support/TempFolder.h"

using namespace engine::net;
using testing_support::KeyAndCert;
using testing_support::LoopbackTlsServer;

namespace {

// Gives a test its own certificate authority and temporary folder. The member order matters:
// caFile is built from folder, and the constructor body needs both ca and caFile ready.
class HttpClientTest : public testing::Test {
  protected:
    testsupport::TempFolder folder;
    KeyAndCert ca = testing_support::MakeCertificateAuthority("Vantle Test CA");
    std::filesystem::path caFile = folder.Path() / "ca.pem";

    // Writes the certificate out as a file because HttpClientOptions takes its authorities as a
    // path; ca stays in memory to sign the server certificates.
    HttpClientTest() { testing_support::WritePem(*ca.cert, caFile); }

    // The client accepts chains that end at the test authority. The five second limits keep a
    // stuck connection from holding up the test run.
    HttpClient TrustingTestCa() const {
        HttpClientOptions options;
        options.caBundle = caFile;
        options.defaultTimeout = std::chrono::seconds(5);
        options.connectTimeout = std::chrono::seconds(5);
        return HttpClient(options);
    }
};

struct TlsCase {
    const char* label;
    const char* san;
    bool signedByTestCa;
    bool accepted;
    const char* errorFragment;  // part of the client's error when refused
};

// HttpClientTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class TlsVerificationTest : public HttpClientTest, public testing::WithParamInterface<TlsCase> {};

TEST_P(TlsVerificationTest, OnlyAChainToATrustedAuthorityNamingTheHostIsAccepted) {
    const TlsCase& c = GetParam();
    // A null authority means that the test CA does not sign the certificate, which is the
    // SelfSigned case.
    KeyAndCert identity =
        testing_support::MakeServerCertificate("server", c.san, c.signedByTestCa ? &ca : nullptr);
    LoopbackTlsServer server(identity,
                             [](const std::string&) { return LoopbackTlsServer::Ok("hello"); });

    HttpRequest request;
    request.url = server.Url("/status");
    HttpResponse response = TrustingTestCa().Perform(request);

    if (c.accepted) {
        EXPECT_EQ(response.outcome, HttpOutcome::Success) << response.error;
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body, "hello");
        ASSERT_EQ(server.Requests().size(), 1u);
        // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
        // test on the request line.
        EXPECT_EQ(server.Requests()[0].rfind("GET /status HTTP/1.1\r\n", 0), 0u);
    } else {
        EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
        // Status 0 stands for no HTTP answer at all: the connection failed before a status line
        // could arrive.
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.error.find(c.errorFragment), std::string::npos) << response.error;
        EXPECT_TRUE(server.Requests().empty())
            << "no request may be sent over an unverified connection";
    }
}

// Each refused case breaks one condition and keeps the other: SelfSigned names the right host
// without a trusted chain, WrongHost has a trusted chain but names another host. A client that
// skipped either check would therefore fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, TlsVerificationTest,
    testing::Values(TlsCase{"TestCaForThisHost", "IP:127.0.0.1", true, true, ""},
                    TlsCase{"SelfSigned", "IP:127.0.0.1", false, false, "certificate"},
                    TlsCase{"WrongHost", "DNS:other.example", true, false, "127.0.0.1"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(HttpClientTest, TheSystemAuthoritiesDoNotTrustTheTestCa) {
    KeyAndCert identity = testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    LoopbackTlsServer server(identity,
                             [](const std::string&) { return LoopbackTlsServer::Ok("hello"); });
    // No caBundle is set. The certificate is the kind that TestCaForThisHost accepts, so the
    // refusal comes from the missing test authority and not from the host name.
    HttpClientOptions options;
    options.defaultTimeout = std::chrono::seconds(5);
    HttpRequest request;
    request.url = server.Url();
    HttpResponse response = HttpClient(options).Perform(request);
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_TRUE(server.Requests().empty());
}

// A 404 is a complete answer, so its status and body reach the caller under HttpError, whereas
// NetworkError leaves the status at 0 and the body empty.
TEST_F(HttpClientTest, MethodBodyAndHeadersAreSentAndHttpErrorsAreKeptApart) {
    KeyAndCert identity = testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    LoopbackTlsServer server(identity, [](const std::string&) {
        return std::string(
            "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nConnection: close\r\n\r\nmissing");
    });
    HttpRequest request;
    request.url = server.Url("/api");
    request.method = "PUT";
    request.body = R"({"score":12})";
    request.headers = {{"content-type", "application/json; charset=UTF-8"}, {"X-Trace", "abc"}};
    HttpResponse response = TrustingTestCa().Perform(request);

    EXPECT_EQ(response.outcome, HttpOutcome::HttpError);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "missing");
    EXPECT_EQ(response.error, "HTTP status 404");
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string seen = server.Requests()[0];
    EXPECT_EQ(seen.rfind("PUT /api HTTP/1.1\r\n", 0), 0u) << seen;
    // The line breaks on both sides make this match a whole header line, with the name in the
    // lower case the caller gave it.
    EXPECT_NE(seen.find("\r\ncontent-type: application/json; charset=UTF-8\r\n"), std::string::npos)
        << seen;
    EXPECT_NE(seen.find("\r\nX-Trace: abc\r\n"), std::string::npos);
    // The JSON body is 12 characters long and must be the last thing in the request, directly
    // after the headers.
    EXPECT_EQ(seen.substr(seen.size() - 12), R"({"score":12})");
}

TEST_F(HttpClientTest, ARedirectFromHttpsToPlainHttpIsNotFollowed) {
    KeyAndCert identity = testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    LoopbackTlsServer server(identity, [](const std::string&) {
        return std::string(
            "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/next\r\nContent-Length: 0\r\n"
            "Connection: close\r\n\r\n");
    });
    HttpRequest request;
    request.url = server.Url("/start");
    HttpResponse response = TrustingTestCa().Perform(request);
    // The outcome is a NetworkError and not an HttpError with status 302: the client tries to
    // follow the redirect and is stopped by the scheme of its target.
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_NE(response.error.find("Protocol \"http\" not supported"), std::string::npos)
        << response.error;
    // This is the request for /start. The redirect points to another port, which this server would
    // not see, so it is the error text above that shows the refusal.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpClientTest, AStartedRequestCanBePolledUntilDone) {
    KeyAndCert identity = testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    LoopbackTlsServer server(identity,
                             [](const std::string&) { return LoopbackTlsServer::Ok("later"); });
    HttpRequest request;
    request.url = server.Url();
    // The client is a temporary that is gone after this statement, so the pending request has to
    // carry on without it.
    PendingHttpRequest pending = TrustingTestCa().Start(request);
    // Ten seconds is longer than the client's own five second timeout, so a request that times out
    // still has time to become Done before the loop gives up. The steady clock keeps the wait
    // independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pending.Done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(pending.Done());
    EXPECT_EQ(pending.Take().body, "later");
}

TEST_F(HttpClientTest, ALargerResponseThanAllowedIsCutOffAsANetworkError) {
    KeyAndCert identity = testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    LoopbackTlsServer server(
        identity, [](const std::string&) { return LoopbackTlsServer::Ok(std::string(5000, 'x')); });
    HttpClientOptions options;
    options.caBundle = caFile;
    // The server sends 5000 bytes against this limit of 1000. The part received before the cut is
    // not handed over: the body must come back empty.
    options.maxResponseBytes = 1000;
    HttpRequest request;
    request.url = server.Url();
    HttpResponse response = HttpClient(options).Perform(request);
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(response.error, "the response is larger than 1000 bytes");
    EXPECT_TRUE(response.body.empty());
}

struct RefusedRequest {
    const char* label;
    HttpRequest request;
    // A part of the expected error text; it may stand anywhere in the response's error.
    const char* error;
};

HttpRequest Req(const char* url, HttpHeaders headers = {}) {
    HttpRequest r;
    r.url = url;
    r.headers = std::move(headers);
    return r;
}

class RefusedRequestTest : public testing::TestWithParam<RefusedRequest> {};

// No server runs here. The expected texts name the rule that was broken, which a failed connection
// would not do.
TEST_P(RefusedRequestTest, IsRefusedBeforeAnyConnection) {
    HttpResponse response = HttpClient().Perform(GetParam().request);
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_NE(response.error.find(GetParam().error), std::string::npos) << response.error;
}

// In HeaderInjection the address itself is acceptable, so the header is what gets refused: its
// value contains a line break, and sent as it is, the rest would become a header line of its own,
// X-Evil.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRequestTest,
    testing::Values(
        RefusedRequest{"File", Req("file:///etc/passwd"), "scheme 'file' is not allowed"},
        RefusedRequest{"Ftp", Req("ftp://127.0.0.1/x"), "scheme 'ftp' is not allowed"},
        RefusedRequest{"NoScheme", Req("127.0.0.1/x"), "not an absolute web address"},
        RefusedRequest{"HeaderInjection", Req("https://127.0.0.1:1/", {{"X-A", "1\r\nX-Evil: 2"}}),
                       "line breaks are not allowed"}),
    [](const auto& p) { return std::string(p.param.label); });

// libcurl is opened at the first request; when it cannot be, every request fails
// as a network error that says why, and the reason is logged once.
struct MissingCurlCase {
    const char* label;
    // The library name to load in place of the real one; the error must mention it too.
    const char* file;
    const char* errorFragment;
};

class MissingCurlTest : public testing::TestWithParam<MissingCurlCase> {};

TEST_P(MissingCurlTest, RequestsFailAsNetworkErrorsNamingTheLibrary) {
    const MissingCurlCase& c = GetParam();
    // The capture has to exist before the first request, because that request loads the library
    // and logs the failure.
    engine::LogCapture log;
    ScopedCurlLibraryFile seam(c.file);

    HttpRequest request;
    request.url = "https://127.0.0.1:1/";
    constexpr int STARTED = 4;
    std::vector<PendingHttpRequest> pending;
    pending.reserve(STARTED);
    // The started requests are not waited for before Perform runs, so several may ask for the
    // library at about the same time. All five must still report the same error, and the log count
    // below must stay at one.
    for (int i = 0; i < STARTED; ++i) pending.push_back(HttpClient().Start(request));
    HttpResponse onThisThread = HttpClient().Perform(request);

    for (PendingHttpRequest& started : pending) {
        HttpResponse response = started.Take();
        EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
        EXPECT_EQ(response.error, onThisThread.error);
    }
    EXPECT_EQ(onThisThread.outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(onThisThread.status, 0);
    EXPECT_NE(onThisThread.error.find(c.file), std::string::npos) << onThisThread.error;
    EXPECT_NE(onThisThread.error.find(c.errorFragment), std::string::npos) << onThisThread.error;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Web requests are unavailable: "), 1);
    // An address check cannot parse without the library either, and says so.
    EXPECT_FALSE(CheckWebAddress("https://example.com/"));
}

// The two cases fail at different steps: the first file cannot be opened at all, while the C
// library opens but lacks the first libcurl function looked up in it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingCurlTest,
    testing::Values(MissingCurlCase{"NoSuchFile", "libvantle-no-such-curl.so.4",
                                    "cannot open shared object file"},
                    MissingCurlCase{"NotLibcurl", "libc.so.6", "has no function curl_global_init"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(CurlLibrary, TheRealLibraryLoadsAgainOnceTheSeamIsGone) {
    {
        // A name of its own: each name is loaded (and its failure logged) once per process.
        ScopedCurlLibraryFile seam("libvantle-absent-curl.so.4");
        EXPECT_FALSE(LoadedCurl());
    }
    // With the seam out of scope the real library is found again, so the earlier failure under
    // another name must not stick to it. On success the error text is empty.
    const CurlLibrary& library = LoadedCurl();
    EXPECT_TRUE(library) << library.error;
    EXPECT_TRUE(library.error.empty());
    EXPECT_TRUE(CheckWebAddress("https://example.com/"));
}

}  // namespace
