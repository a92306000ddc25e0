// Texts reach the rich-text parser from translations, the event bus and the
// console: any bytes must parse, in linear time, into runs that never contain
// a line break inside a text run, and laying them out must not fail. A tag
// that cannot be parsed stays as plain text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::SetStderrEnabled(false);
    const std::string markup(reinterpret_cast<const char*>(data), size);
    const auto runs = engine::text::ParseRichText(markup);
    std::size_t textBytes = 0;
    for (const auto& run : runs) {
        if (run.kind == engine::text::RichRun::Kind::Text) {
            if (run.text.empty() || run.text.find_first_of("\r\n") != std::string::npos)
                __builtin_trap();
            textBytes += run.text.size();
        }
        if (run.kind == engine::text::RichRun::Kind::Sprite && (run.sheet.empty() || run.index < 0))
            __builtin_trap();
    }
    if (textBytes > markup.size()) __builtin_trap();  // text never grows
    // Plain text (no "<") comes back unchanged apart from line breaks.
    if (markup.find('<') == std::string::npos && markup.find('\r') == std::string::npos &&
        engine::text::PlainText(runs) != markup)
        __builtin_trap();
    if (size <= 256) {                 // layout is costlier: short texts only
        static engine::Engine engine;  // one engine for the whole run
        static const bool ready = [] {
            engine::text::FontLibrary::Of(engine).AddSearchFolder(VANTLE_ASSET_DIR "/fonts");
            return true;
        }();
        (void)ready;
        engine::text::TextLayoutSettings settings;
        settings.fontSize = 24;
        settings.boxWidth = 200;
        settings.autoSize = (size & 1) != 0;
        engine::text::LayOut(engine::text::FontLibrary::Of(engine),
                             engine::text::InlineSprites::Of(engine), runs, settings);
    }
    return 0;
}
