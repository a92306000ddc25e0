// B64X: a small reversible text scrambler (XOR with a repeating key, then
// Base64). It hides text from a casual look; it is not encryption. Nothing in
// the game calls it; it is part of the framework's toolbox.
#pragma once

#include <string>
#include <string_view>

namespace ZUM::Saves {

class B64X {
  public:
    /// Base64 of the bytes of `value` XOR-ed with the repeating bytes of `key`.
    /// Throws std::invalid_argument for an empty key.
    static std::string Encrypt(std::string_view value, std::string_view key);
    /// The reverse; throws std::invalid_argument for an empty key or invalid Base64.
    static std::string Decrypt(std::string_view value, std::string_view key);

  private:
    static std::string& Encode(std::string& bytes, std::string_view key);
};

}  // namespace ZUM::Saves
