/*
 * Both public functions are thin wrappers around one shared routine that checks the sizes, sets up
 * an OpenSSL cipher context for the chosen direction and passes the whole input through it in a
 * single update. The context is owned by a unique_ptr, so each early return also frees it. Nothing
 * is kept between calls.
 */
#include "engine/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::crypto {

namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view iv,
                               std::string_view in) {
    if (key.size() != AES128_KEY || iv.size() != AES_BLOCK || in.size() % AES_BLOCK != 0)
        return std::nullopt;
    std::string out(in.size(), '\0');
    if (in.empty()) return out;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Has to come before any data: padding is on by default, and encrypting 32 bytes would then
    // give 48 and write past `out`, which has room for exactly in.size() bytes.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int written = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) return std::nullopt;
    if (static_cast<std::size_t>(written) + static_cast<std::size_t>(tail) != in.size()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> Aes128CbcEncryptNoPadding(std::string_view key, std::string_view iv,
                                                     std::string_view plain) {
    return Run(true, key, iv, plain);
}

std::optional<std::string> Aes128CbcDecryptNoPadding(std::string_view key, std::string_view iv,
                                                     std::string_view cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace engine::crypto
