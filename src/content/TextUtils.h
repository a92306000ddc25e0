// TextUtils: text resources read line by line, optionally deciphered first.
//
// A resource is read through ContentResources ("Text/Eula"); each of its lines
// is followed by `additionalLineEnding`, and one more ending closes the text
// ("a\nb" with "\n" gives "a\nb\n\n"). Lines end at "\n", "\r\n" or "\r".
// Deciphering goes through the save-file reader (FileSerializer::ReadText,
// which throws "Text resource corrupted" on a damaged resource); SetDecipher
// replaces it for one engine (tests, other formats).
// Errors are raised to the caller: ResourceNotFoundError ("<path> - not found
// in Resources") and InvalidDataError ("<path> - is empty or invalid").
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace ZUM::Utils {

class ResourceNotFoundError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InvalidDataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TextUtils {
  public:
    /// Turns an enciphered resource's text into plain text; throws when it is damaged.
    using Decipher = std::function<std::string(std::string_view cipherText)>;
    /// Replaces the current engine's decipher step (empty: the save-file reader).
    static void SetDecipher(Decipher decipher);

    static std::string GetFileContentsFromResources(const std::string& resourcesPath,
                                                    const std::string& additionalLineEnding,
                                                    bool deserializeAsset);
    /// The same for resourcesPath + "_" + the current locale.
    static std::string GetFileContentsFromSerializedResourceWithLocale(
        const std::string& resourcesPath, const std::string& additionalLineEnding,
        bool deserializeAsset);
    /// Each line of `text` followed by `ending`, then one more `ending`.
    static std::string JoinLines(std::string_view text, const std::string& ending);
};

}  // namespace ZUM::Utils
