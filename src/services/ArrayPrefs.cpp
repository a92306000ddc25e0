/*
 * Packs int32 lists into Base64 text and back, and moves that text through PrefsWrapper.
 * SetIntArray encodes and stores; GetIntArray checks that the key exists and holds a string before
 * DecodeIntArray unpacks and validates it. Both Base64 directions share kAlphabet, and both list
 * directions share the type byte and byte order, so a change to one side makes stored lists
 * unreadable unless the other follows.
 */
#include "services/ArrayPrefs.h"

#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "services/PrefsWrapper.h"

namespace ZUM {

namespace {

constexpr unsigned char kInt32Type = 1;
constexpr std::string_view kInt32TypeName = "Int32";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Standard Base64 with "=" padding, strict on decoding (no white space, padding only
// at the end).
std::string Base64Encode(const std::string& bytes) {
    std::string out;
    // Rounds up to whole groups: three values are 13 bytes, so (13 + 2) / 3 * 4 gives 20
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n input bytes yield n + 1 digits and the rest is padding. The lone type byte 01 of an
        // empty list becomes v = 0x010000, digits 0 and 16, hence "AQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t v = 0;
        int pad = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const bool last = i + 4 == text.size();
            // Padding counts only in the last group, at its third or fourth place, and at the
            // third only if the fourth is padding too. "AQ==" passes; "A===" and "AB=C" reach the
            // alphabet search, which has no "=", and are refused.
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++pad;
                v <<= 6;
                continue;
            }
            const std::size_t pos = kAlphabet.find(c);
            if (pos == std::string_view::npos || pad > 0) return std::nullopt;
            v = (v << 6) | static_cast<std::uint32_t>(pos);
        }
        for (int k = 0; k < 3 - pad; ++k) out += static_cast<char>((v >> (16 - 8 * k)) & 0xFF);
    }
    return out;
}

}  // namespace

std::string ArrayPrefs::EncodeIntArray(const std::vector<std::int32_t>& values) {
    std::string bytes;
    bytes.reserve(1 + values.size() * 4);
    bytes += static_cast<char>(kInt32Type);
    for (std::int32_t value : values) {
        // Shifting the unsigned form gives two's complement bytes for negatives: -2 is written FE
        // FF FF FF.
        const auto u = static_cast<std::uint32_t>(value);
        for (int k = 0; k < 4; ++k) bytes += static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    return Base64Encode(bytes);
}

std::vector<std::int32_t> ArrayPrefs::DecodeIntArray(std::string_view key, std::string_view text) {
    const std::optional<std::string> bytes = Base64Decode(text);
    // Empty text decodes to zero bytes, so emptiness is tested before size() - 1 could wrap and
    // before the type byte is read.
    if (!bytes || bytes->empty() || (bytes->size() - 1) % 4 != 0) {
        engine::log::Error("Corrupt preference file for {}", key);
        return {};
    }
    if (static_cast<unsigned char>((*bytes)[0]) != kInt32Type) {
        engine::log::Error("{} is not a {} array", key, kInt32TypeName);
        return {};
    }
    std::vector<std::int32_t> values;
    values.reserve((bytes->size() - 1) / 4);
    for (std::size_t i = 1; i < bytes->size(); i += 4) {
        std::uint32_t u = 0;
        // Without the unsigned char step, a byte such as FF could sign-extend and set the higher
        // bytes too.
        for (std::size_t k = 0; k < 4; ++k)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[i + k])) << (8 * k);
        values.push_back(static_cast<std::int32_t>(u));
    }
    return values;
}

void ArrayPrefs::SetIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
    PrefsWrapper::SetString(key, EncodeIntArray(values));
}

std::vector<std::int32_t> ArrayPrefs::GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                  std::size_t defaultSize) {
    if (!PrefsWrapper::HasKey(key)) return std::vector<std::int32_t>(defaultSize, defaultValue);
    // The defaults cover an absent key only; a value of another type gives an empty list, whatever
    // defaultSize says.
    if (PrefsWrapper::Store().TypeOf(key) != engine::PrefsStore::ValueType::String) {
        engine::log::Error("Corrupt preference file for {}", key);
        return {};
    }
    return DecodeIntArray(key, PrefsWrapper::GetString(key));
}

}  // namespace ZUM
