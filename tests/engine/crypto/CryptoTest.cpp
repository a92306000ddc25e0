// Published test vectors for the crypto helpers (FIPS 180, RFC 6070, SP 800-38A,
// RFC 4648), plus the strictness of the Base64 decoder.
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/AesCbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Sha1.h"

namespace {

using namespace engine::crypto;

// The bytes are viewed as unsigned and passed with their count, so zero bytes inside a digest or
// cipher text are printed and do not end it.
std::string Hex(const std::string& bytes) {
    return HexLower(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Turns each pair of digits into one byte, so "2b7e" gives 0x2b and 0x7e. A trailing single digit
// is dropped, because the loop needs a full pair, and a pair that starts with no hex digit makes
// std::stoi throw.
std::string Unhex(std::string_view hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Sha1, MatchesPublishedDigestsInLowerCaseHex) {
    EXPECT_EQ(Sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // This message has 56 bytes. With the padding byte and the 8 byte length it needs 65, one more
    // than a 64 byte block, so the padding spills into a second block.
    EXPECT_EQ(Sha1Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

TEST(Pbkdf2HmacSha1, MatchesRfc6070Vectors) {
    EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", "salt", 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", "salt", 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    EXPECT_EQ(Hex(Pbkdf2HmacSha1("password", "salt", 4096, 20)),
              "4b007901b765489abead49d926f721d065a429c1");
    // The explicit lengths keep the zero bytes; built from a plain literal the password would end
    // at "pass". Asking for 16 bytes also covers a key shorter than the 20 byte SHA-1 digest.
    EXPECT_EQ(Hex(Pbkdf2HmacSha1(std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16)),
              "56fa6aa75548099dcc37d7f03425e0c3");
}

TEST(Aes128Cbc, MatchesSp80038aVectorBothWays) {
    const std::string key = Unhex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
    const std::string plain =
        Unhex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    auto cipher = Aes128CbcEncryptNoPadding(key, iv, plain);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(Hex(*cipher), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    auto back = Aes128CbcDecryptNoPadding(key, iv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

TEST(Aes128Cbc, RefusesPartialBlocksAndWrongSizesAndKeepsEmptyEmpty) {
    const std::string key(16, 'k'), iv(16, 'i');
    // Empty input is a success with an empty result, which differs from the refusals below, where
    // there is no result at all.
    EXPECT_EQ(Aes128CbcEncryptNoPadding(key, iv, ""), std::string());
    EXPECT_FALSE(Aes128CbcEncryptNoPadding(key, iv, std::string(17, 'x')));
    EXPECT_FALSE(Aes128CbcDecryptNoPadding(key, iv, std::string(15, 'x')));
    EXPECT_FALSE(Aes128CbcEncryptNoPadding(std::string(15, 'k'), iv, std::string(16, 'x')));
    EXPECT_FALSE(Aes128CbcEncryptNoPadding(key, std::string(8, 'i'), std::string(16, 'x')));
}

TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, text] : vectors) {
        EXPECT_EQ(Base64Encode(plain), text);
        EXPECT_EQ(Base64Decode(text), std::string(plain)) << text;
    }
    // The length is needed because the first byte is zero. These six bytes encode to "AP/+gC8r",
    // so both non-alphanumeric characters of the alphabet are used.
    const std::string binary("\0\xff\xfe\x80/+", 6);
    EXPECT_EQ(Base64Decode(Base64Encode(binary)), binary);
}

TEST(Base64, RefusesAnythingButTheExactAlphabetAndPadding) {
    for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", " Zm9v", "Zm 9v", "Zm9-", "Zm9_",
                            "Z=g=", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64Decode(bad)) << '"' << bad << '"';
    }
    // The zero byte must count as a fourth, invalid character. As a C string this would be "Zm9",
    // refused for its length alone.
    EXPECT_FALSE(Base64Decode(std::string("Zm9\0", 4)));
}

}  // namespace
