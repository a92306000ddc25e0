/*
 * Loads a text resource, optionally deciphers it, and rewrites its line breaks to the ending the
 * caller wants. The locale variant only builds a path and hands over to the general reader, so
 * both fail with the same exceptions. The replaceable decipher step is kept with the current
 * engine.
 */
#include "content/TextUtils.h"

#include "content/ContentResources.h"
#include "content/L10n.h"
#include "engine/core/Engine.h"
#include "saves/FileSerializer.h"

namespace ZUM::Utils {

namespace {
// Stored as an engine service, so a replacement applies to one engine and not to the whole
// process.
struct DecipherSlot {
    TextUtils::Decipher decipher;
};
}  // namespace

void TextUtils::SetDecipher(Decipher decipher) {
    // Without a current engine the decipher function is dropped and nothing changes.
    if (engine::Engine* e = engine::Engine::Current())
        e->Service<DecipherSlot>().decipher = std::move(decipher);
}

std::string TextUtils::JoinLines(std::string_view text, const std::string& ending) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_of("\r\n", i);
        // The last line may lack a break; ending it at the text's size also makes the loop stop
        // after it.
        if (end == std::string_view::npos) end = text.size();
        out.append(text.substr(i, end - i));
        out += ending;
        // A "\r\n" pair counts as one break: in "a\r\nb" the line ends at 1 and the next starts at
        // 3. A final break adds no extra empty line, so "a\n" with ";" gives "a;;".
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    out += ending;
    return out;
}

std::string TextUtils::GetFileContentsFromResources(const std::string& resourcesPath,
                                                    const std::string& additionalLineEnding,
                                                    bool deserializeAsset) {
    engine::Engine* e = engine::Engine::Current();
    auto* resources = ZUM::Content::ContentResources::Current();
    // Having no current ContentResources is reported in the same way as a missing resource.
    std::optional<std::string> text = resources ? resources->ReadText(resourcesPath) : std::nullopt;
    if (!text) throw ResourceNotFoundError(resourcesPath + " - not found in Resources");
    if (deserializeAsset) {
        const Decipher& decipher = e->Service<DecipherSlot>().decipher;
        *text = decipher ? decipher(*text) : ZUM::Saves::FileSerializer::ReadText(*text);
    }
    std::string result = JoinLines(*text, additionalLineEnding);
    if (result.empty()) throw InvalidDataError(resourcesPath + " - is empty or invalid");
    return result;
}

std::string TextUtils::GetFileContentsFromSerializedResourceWithLocale(
    const std::string& resourcesPath, const std::string& additionalLineEnding,
    bool deserializeAsset) {
    const std::string locale = Language::L10n::Instance().CurrentLocale();
    // "Text/Eula" in locale "en-US" is read from "Text/Eula_en-US".
    return GetFileContentsFromResources(resourcesPath + "_" + locale, additionalLineEnding,
                                        deserializeAsset);
}

}  // namespace ZUM::Utils
