#include "support/LoopbackTlsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace testing_support {

namespace {

// Throws, so it is for setup on the test's thread; an exception leaving the server thread would
// end the process.
void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("OpenSSL test helper: ") + what);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The extension code reads the subject through this context: "hash" is computed from its
    // public key, which must therefore be set already.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one still has to be freed.
    X509_EXTENSION_free(ext);
}

CertPtr NewCert(EVP_PKEY* key, const std::string& commonName, long serial) {
    CertPtr cert(X509_new());
    Check(cert != nullptr, "X509_new");
    // X.509 versions count from zero, so 2 means version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // The start lies an hour back, so a certificate is valid at once even if clocks differ a
    // little; it ends a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24L * 3600);
    X509_set_pubkey(cert.get(), key);
    // Points into the certificate, so the entry added below changes it directly and the name must
    // not be freed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    return cert;
}

KeyPtr NewKey() {
    KeyPtr key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    return key;
}

}  // namespace

KeyAndCert MakeCertificateAuthority(const std::string& commonName) {
    KeyAndCert ca{NewKey(), nullptr};
    ca.cert = NewCert(ca.key.get(), commonName, 1);
    X509_set_issuer_name(ca.cert.get(), X509_get_subject_name(ca.cert.get()));
    AddExtension(ca.cert.get(), ca.cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(ca.cert.get(), ca.cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(ca.cert.get(), ca.cert.get(), NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers the names and extensions; a later change
    // would break it. The call returns the signature's length, or 0 on failure.
    Check(X509_sign(ca.cert.get(), ca.key.get(), EVP_sha256()) > 0, "sign CA");
    return ca;
}

// With a null issuer the certificate names itself as issuer and is signed with its own key. The
// san text uses OpenSSL's form, such as IP:127.0.0.1.
KeyAndCert MakeServerCertificate(const std::string& commonName, const std::string& san,
                                 const KeyAndCert* issuer) {
    // Counts on across calls, starting at 101, so certificates from one authority differ in serial
    // number; the authority itself has 1.
    static long serial = 100;
    KeyAndCert leaf{NewKey(), nullptr};
    leaf.cert = NewCert(leaf.key.get(), commonName, ++serial);
    X509* issuerCert = issuer ? issuer->cert.get() : leaf.cert.get();
    X509_set_issuer_name(leaf.cert.get(), X509_get_subject_name(issuerCert));
    AddExtension(leaf.cert.get(), issuerCert, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(leaf.cert.get(), issuerCert, NID_key_usage, "critical,digitalSignature");
    AddExtension(leaf.cert.get(), issuerCert, NID_ext_key_usage, "serverAuth");
    AddExtension(leaf.cert.get(), issuerCert, NID_subject_alt_name, san.c_str());
    EVP_PKEY* signer = issuer ? issuer->key.get() : leaf.key.get();
    Check(X509_sign(leaf.cert.get(), signer, EVP_sha256()) > 0, "sign server certificate");
    return leaf;
}

void WritePem(const X509& cert, const std::filesystem::path& file) {
    BIO* bio = BIO_new_file(file.c_str(), "w");
    Check(bio != nullptr, "open PEM file");
    const int ok = PEM_write_bio_X509(bio, const_cast<X509*>(&cert));
    // Freed before the check, which may throw; this also closes the file.
    BIO_free(bio);
    Check(ok == 1, "write PEM");
}

struct LoopbackTlsServer::SslCtx {
    SSL_CTX* ctx = nullptr;
    // SSL_CTX_free accepts null, so this also works when creating the context failed.
    ~SslCtx() { SSL_CTX_free(ctx); }
};

LoopbackTlsServer::LoopbackTlsServer(const KeyAndCert& identity, Responder responder)
    : ctx_(std::make_unique<SslCtx>()), responder_(std::move(responder)) {
    // Writing to a client that has gone would otherwise end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    ctx_->ctx = SSL_CTX_new(TLS_server_method());
    Check(ctx_->ctx != nullptr, "SSL_CTX_new");
    Check(SSL_CTX_use_certificate(ctx_->ctx, identity.cert.get()) == 1, "use certificate");
    Check(SSL_CTX_use_PrivateKey(ctx_->ctx, identity.key.get()) == 1, "use key");

    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    Check(listenFd_ >= 0, "socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers running side by side don't collide;
    // getsockname reads the choice back.
    addr.sin_port = 0;
    Check(bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "bind");
    Check(listen(listenFd_, 8) == 0, "listen");
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackTlsServer::~LoopbackTlsServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) close(listenFd_);
}

std::string LoopbackTlsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackTlsServer::Requests() const {
    std::lock_guard lock(mutex_);
    // Returned as a copy, so the caller can go through it while the server thread adds more.
    return requests_;
}

// The length counts bytes, not characters. The connection is announced as closing because Handle
// answers one request per connection.
std::string LoopbackTlsServer::Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void LoopbackTlsServer::Serve() {
    // A second way out beside stop_, so the accept loop ends even if the destructor is never run.
    const auto deadline = std::chrono::steady_clock::now() + MAX_LIFETIME;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
        pollfd p{listenFd_, POLLIN, 0};
        // Waiting at most 50 ms keeps the thread from blocking in accept, so it soon notices
        // stop_.
        if (poll(&p, 1, 50) <= 0) continue;
        const int client = accept(listenFd_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        close(client);
    }
}

void LoopbackTlsServer::Handle(int client) {
    // Limits each socket read or write to two seconds, so a silent client can't block the only
    // server thread, and a destructor waiting for it, indefinitely.
    timeval timeout{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    SSL* ssl = SSL_new(ctx_->ctx);
    if (!ssl) return;
    // Freeing ssl does not close a socket set this way; Serve closes it after every return from
    // here.
    SSL_set_fd(ssl, client);
    if (SSL_accept(ssl) == 1) {
        handshakes_++;
        std::string request;
        char buffer[4096];
        // Headers, then as many body bytes as Content-Length announces.
        std::size_t want = std::string::npos;
        // Stops reading at 1 MiB. The size is tested before a read, so the text may end up to 4095
        // bytes above that.
        while (request.size() < (1u << 20)) {
            const std::size_t end = request.find("\r\n\r\n");
            if (end != std::string::npos && want == std::string::npos) {
                // Set once, when the blank line has arrived. If it starts at offset 96 and the
                // announced length is 11, want is 96 + 4 + 11 = 111 bytes.
                want = end + 4;
                const std::size_t cl = request.find("Content-Length: ");
                // Only a match before the blank line counts, so the same words in a body are not
                // taken for a header.
                if (cl != std::string::npos && cl < end)
                    want += std::stoul(request.substr(cl + 16));
            }
            if (want != std::string::npos && request.size() >= want) break;
            const int n = SSL_read(ssl, buffer, sizeof buffer);
            // End of stream, timeout or error: whatever has arrived by then is still recorded and
            // answered.
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // A client that refuses the certificate after the handshake closes without a request.
        if (!request.empty()) {
            {
                // Held only for the push, so a responder can call Requests() without deadlock and
                // finds the current request in it.
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            const std::string response = responder_(request);
            SSL_write(ssl, response.data(), static_cast<int>(response.size()));
            SSL_shutdown(ssl);
        }
    }
    SSL_free(ssl);
    // OpenSSL keeps its errors per thread, so one client's failure would otherwise still be queued
    // when the next is handled.
    ERR_clear_error();
}

}  // namespace testing_support
