// Remote pictures: downloaded with the engine's HTTP client in a routine on the
// GUI manager, decoded, and handed to the success action; any failure (no
// connection, an HTTP error, a body that is no picture) logs its error text and
// runs the failure action instead.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GuiTestScene.h"
#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/render/ImageFile.h"
#include "support/LoopbackTlsServer.h"
#include "support/TempFolder.h"

namespace {

using namespace guitest;
using testing_support::LoopbackTlsServer;

/// The recording dependencies, trusting the test's certificate authority.
class TrustingDependencies : public RecordingDependencies {
  public:
    // Read each time options are requested, so it has to be set before the first download.
    std::filesystem::path caFile;
    engine::net::HttpClientOptions TextureClientOptions() override {
        engine::net::HttpClientOptions options;
        options.caBundle = caFile;
        // Both limits are half of the ten seconds that Fetch waits, so a stalled connection can
        // time out and report failure before the loop gives up.
        options.defaultTimeout = std::chrono::seconds(5);
        options.connectTimeout = std::chrono::seconds(5);
        return options;
    }
};

class RemoteTextureTest : public GuiFixture {
  protected:
    testsupport::TempFolder folder;
    // Declared before identity, whose initialiser signs with it. The server certificate is issued
    // for the address 127.0.0.1.
    testing_support::KeyAndCert ca = testing_support::MakeCertificateAuthority("Vantle Test CA");
    testing_support::KeyAndCert identity =
        testing_support::MakeServerCertificate("server", "IP:127.0.0.1", &ca);
    std::shared_ptr<const engine::Image> received;
    bool failed = false;

    RemoteTextureTest() {
        // Points the data directory at the temporary folder before Load, so the test does not work
        // in the user's real one.
        engine.Service<engine::AppFolders>().SetDataDir(folder.Path());
        auto trusting = std::make_unique<TrustingDependencies>();
        trusting->caFile = folder / "ca.pem";
        // The certificate file is written before the dependencies naming it are installed, and
        // both happen before Load.
        testing_support::WritePem(*ca.cert, trusting->caFile);
        Gui::GuiDependencies::Install(engine, std::move(trusting));
        Load();
    }
    /// Asks for the picture and steps frames until an action ran (bounded in real time).
    void Fetch(const std::string& url) {
        // Only starts the request. The actions store their outcome in received and failed, which
        // the loop below watches.
        manager->GetRemoteTexture(
            url, [this](std::shared_ptr<const engine::Image> t) { received = std::move(t); },
            [this] { failed = true; });
        // If neither action runs within ten seconds the loop just ends, and the caller's
        // expectations report the failure.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!received && !failed && std::chrono::steady_clock::now() < until) {
            Frames(1);
            // Frames advance engine time only, so the short sleep gives the network real time to
            // answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Encodes a picture of 3 by 2 pixels in one colour by way of a file, which is read back while
    // the scratch folder still exists.
    static std::string PngBytes() {
        engine::Image image(3, 2);
        image.Fill({10, 200, 30, 255});
        testsupport::TempFolder scratch;
        engine::SavePng(image, (scratch / "p.png").string());
        return testsupport::ReadFile(scratch / "p.png");
    }
};

TEST_F(RemoteTextureTest, ADownloadedPictureReachesTheSuccessAction) {
    // Declared before the server, because the handler captures it by reference and must not
    // outlive it.
    const std::string png = PngBytes();
    LoopbackTlsServer server(identity,
                             [&](const std::string&) { return LoopbackTlsServer::Ok(png); });
    Fetch(server.Url("/avatar.png"));
    // Stops the test here when nothing arrived, since the next lines dereference the picture.
    ASSERT_TRUE(received) << "failed: " << failed;
    EXPECT_EQ(received->Width(), 3);
    EXPECT_EQ(received->Height(), 2);
    // Matches the green value filled in by PngBytes, so the pixels are checked as well as the
    // size.
    EXPECT_EQ(received->GetPixel(1, 1).g, 200);
    // The scratch file is gone.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine.Service<engine::AppFolders>().CacheFolder()))
        ADD_FAILURE() << "left behind: " << entry.path();
}

struct FailureCase {
    const char* label;
    const char* response;  // raw HTTP response; null: nobody listens
    // Text that has to appear in the captured log.
    const char* errorFragment;
};

class RemoteTextureFailure : public RemoteTextureTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteTextureFailure, EveryFailureIsLoggedAndRunsTheFailureAction) {
    const FailureCase c = GetParam();
    // Starts capturing before the request, so the error logged during Fetch is counted.
    engine::LogCapture log;
    if (c.response) {
        LoopbackTlsServer server(identity,
                                 [&](const std::string&) { return std::string(c.response); });
        // Stays inside the block because the server is destroyed at its end.
        Fetch(server.Url("/picture.png"));
    } else {
        Fetch("http://127.0.0.1:1/picture.png");
    }
    EXPECT_TRUE(failed);
    EXPECT_FALSE(received);
    // Exactly one error entry is required, so a failure reported twice fails the test too.
    ASSERT_EQ(log.Count(engine::LogLevel::Error, "GetRemoteTexture"), 1);
    EXPECT_TRUE(log.Contains(c.errorFragment)) << c.label;
}

// The cases fail at different stages: connecting, the HTTP status, and decoding. The last one
// sends a complete, successful response whose five bytes "hello" match its Content-Length, leaving
// the content as the only reason to fail.
INSTANTIATE_TEST_SUITE_P(
    GuiManager, RemoteTextureFailure,
    ::testing::Values(
        FailureCase{"no connection", nullptr, "GetRemoteTexture http://127.0.0.1:1/picture.png"},
        FailureCase{"HTTP error",
                    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                    "404"},
        FailureCase{"not a picture",
                    "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
                    "not a picture"}));

}  // namespace
