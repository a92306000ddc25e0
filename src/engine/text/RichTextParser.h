// The rich-text markup of texts: plain text with a few tags.
//
//   <color=yellow> ... </color>      a colour run: a name (see NamedColor), "#RRGGBB",
//   <color="#RRGGBBAA"> ... </color> "#RRGGBBAA", "#RGB" or "#RGBA"; runs nest
//   <sprite="gc_gui" index=0>        an inline icon: cell `index` of the named sprite
//   <sprite=gc_gui index=0>          sheet (quotes optional; index defaults to 0)
//   <br>, "\n"                       a line break
//   <lt>                             a literal "<" (EscapeMarkup writes it)
//
// Anything that is not one of these tags exactly (an unknown tag, a bad colour,
// a "<" that never closes, a stray "</color>") is kept as plain text, so a bad
// tag shows on screen and never fails. Parsing is linear in the text's length.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct RichRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;            // Text: UTF-8, no line breaks
    std::optional<Color> color;  // Text and Sprite: the innermost colour run; none: the base colour
    std::string sheet;           // Sprite: sheet name
    int index = 0;               // Sprite: cell index
    bool operator==(const RichRun&) const = default;
};

/// The runs of `markup`, in order. Adjacent text of the same colour is one run.
std::vector<RichRun> ParseRichText(std::string_view markup);

/// A colour by name (black, blue, cyan, green, grey, lime, magenta, orange, purple, red,
/// white, yellow; case-insensitive) or by "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view value);

/// The text without any tags (what a reader sees), line breaks as "\n".
std::string PlainText(const std::vector<RichRun>& runs);

/// `text` as markup that shows it literally: every "<" becomes <lt>, so text from outside
/// (typed lines, values from files) can never open a colour run or name a sprite sheet.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine::text
