// Test helpers for TLS: a throw-away certificate authority and certificates
// made with OpenSSL at test time, and a small HTTPS server on 127.0.0.1 that
// answers each connection from its own thread.
//
// The server accepts connections until it is destroyed (or for at most
// MAX_LIFETIME), reads one request per connection and answers with the
// responder's text. Handshakes that the client refuses simply end that
// connection. Every wait is bounded, so a failing client cannot hang a test.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

struct PkeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Deleter {
    void operator()(X509* x) const { X509_free(x); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using CertPtr = std::unique_ptr<X509, X509Deleter>;

struct KeyAndCert {
    KeyPtr key;
    CertPtr cert;
};

/// A certificate authority (self-signed, CA:TRUE).
KeyAndCert MakeCertificateAuthority(const std::string& commonName);
/// A server certificate for the subject alternative names `san`
/// ("IP:127.0.0.1,DNS:localhost"), signed by `issuer`, or by itself when null.
KeyAndCert MakeServerCertificate(const std::string& commonName, const std::string& san,
                                 const KeyAndCert* issuer);
/// Writes the certificate as PEM.
void WritePem(const X509& cert, const std::filesystem::path& file);

class LoopbackTlsServer {
  public:
    static constexpr std::chrono::seconds MAX_LIFETIME{30};
    /// Gets the raw request (headers and body), returns the raw response.
    using Responder = std::function<std::string(const std::string& request)>;

    LoopbackTlsServer(const KeyAndCert& identity, Responder responder);
    ~LoopbackTlsServer();
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    int Port() const { return port_; }
    /// "https://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path = "/") const;
    /// Requests read after a completed handshake.
    std::vector<std::string> Requests() const;
    int CompletedHandshakes() const { return handshakes_.load(); }

    /// A plain "200 OK" response carrying `body`.
    static std::string Ok(const std::string& body);

  private:
    void Serve();
    void Handle(int client);

    struct SslCtx;
    std::unique_ptr<SslCtx> ctx_;
    Responder responder_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> handshakes_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace testing_support
