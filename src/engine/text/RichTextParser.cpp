/*
 * Turns markup into a flat list of runs in one pass from left to right, and turns runs or plain
 * text back into strings. ParseRichText splits the input at line ends and at "<"; TagCloser finds
 * where a possible tag ends, ParseTag decides whether its body is a tag, and RunBuilder applies it
 * to the open colours and the runs. A refusal at any of these three steps makes the "<" plain
 * text. Each step of the loop moves at least one byte on, so parsing ends on any input.
 */
#include "engine/text/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine::text {

namespace {

// Changes bytes one for one, so an offset found in the lowered copy holds in the original. The
// cast is needed because std::tolower is undefined for negative values, which UTF-8 bytes give
// where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one matching pair of quotes and leaves spaces inside it alone. The size test keeps a
// lone quote from counting as both ends.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Tag {
    enum class Kind { ColorOpen, ColorClose, Sprite, LineBreak, LessThan };
    Kind kind;
    Color color;
    std::string sheet;
    int index = 0;
};

// `body` is what lies between "<" and ">".
std::optional<Tag> ParseTag(std::string_view body) {
    std::string_view b = Trim(body);
    // Tag names are matched on the lowered copy, but values are cut from b, so a sheet name keeps
    // its case.
    std::string lower = Lower(b);
    if (lower == "br" || lower == "br/" || lower == "br /")
        return Tag{Tag::Kind::LineBreak, {}, {}, 0};
    if (lower == "/color") return Tag{Tag::Kind::ColorClose, {}, {}, 0};
    if (lower == "lt") return Tag{Tag::Kind::LessThan, {}, {}, 0};
    if (lower.starts_with("color=")) {
        auto color = ParseColor(Unquote(b.substr(6)));
        if (!color) return std::nullopt;
        return Tag{Tag::Kind::ColorOpen, *color, {}, 0};
    }
    if (lower.starts_with("sprite")) {
        std::string_view rest = b.substr(6);
        // The tag name must end here: "sprites=x" is refused, while a space before the "=" is
        // allowed.
        if (rest.empty() ||
            (rest.front() != '=' && !std::isspace(static_cast<unsigned char>(rest.front()))))
            return std::nullopt;
        Tag tag{Tag::Kind::Sprite, {}, {}, 0};
        rest = Trim(rest);
        if (!rest.empty() && rest.front() == '=') {
            rest = Trim(rest.substr(1));
            std::size_t end;
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                // The search starts at 1 to skip the opening quote. A quoted name may hold spaces;
                // a bare one ends at the first space or tab.
                end = rest.find(rest.front(), 1);
                if (end == std::string_view::npos) return std::nullopt;
                tag.sheet = std::string(rest.substr(1, end - 1));
                rest = rest.substr(end + 1);
            } else {
                end = std::min(rest.size(), rest.find_first_of(" \t"));
                tag.sheet = std::string(rest.substr(0, end));
                rest = rest.substr(end);
            }
        }
        if (tag.sheet.empty()) return std::nullopt;
        rest = Trim(rest);
        if (!rest.empty()) {
            if (!Lower(rest).starts_with("index")) return std::nullopt;
            rest = Trim(rest.substr(5));
            if (rest.empty() || rest.front() != '=') return std::nullopt;
            rest = Unquote(rest.substr(1));
            int value = 0;
            auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            // The whole value must be a number: "3" gives cell 3, while "3x", "-1", an empty value
            // or one too big for int refuses the tag.
            if (ec != std::errc() || ptr != rest.data() + rest.size() || value < 0)
                return std::nullopt;
            tag.index = value;
        }
        return tag;
    }
    return std::nullopt;
}

/// The runs of a markup text as it is read: text joins the last run when that is text of
/// the same colour, and colour tags nest.
class RunBuilder {
  public:
    void AddText(std::string_view s) {
        if (s.empty()) return;
        // Colours are compared as optionals, so two stretches without a colour join too. An empty
        // colour pair between "a" and "b" leaves one run, "ab".
        if (!runs_.empty() && runs_.back().kind == RichRun::Kind::Text &&
            runs_.back().color == Current())
            runs_.back().text += s;
        else
            runs_.push_back({RichRun::Kind::Text, std::string(s), Current(), {}, 0});
    }

    void AddBreak() { runs_.push_back({RichRun::Kind::LineBreak, {}, std::nullopt, {}, 0}); }

    /// Applies a tag. False for a tag that means nothing where it stands (a "</color>" with
    /// no colour open): it is then text.
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case Tag::Kind::LineBreak:
                AddBreak();
                return true;
            case Tag::Kind::LessThan:
                AddText("<");
                return true;
            case Tag::Kind::ColorOpen:
                // Opening a colour only grows the stack; no run is made until text or a sprite
                // comes, and closing returns to the colour around it.
                colors_.push_back(tag.color);
                return true;
            case Tag::Kind::ColorClose:
                if (colors_.empty()) return false;
                colors_.pop_back();
                return true;
            case Tag::Kind::Sprite:
                runs_.push_back({RichRun::Kind::Sprite, {}, Current(), tag.sheet, tag.index});
                return true;
        }
        return false;
    }

    // Moves the runs out, so this is the last call on a builder.
    std::vector<RichRun> Take() { return std::move(runs_); }

  private:
    std::optional<Color> Current() const {
        if (colors_.empty()) return std::nullopt;
        return colors_.back();
    }

    std::vector<RichRun> runs_;
    std::vector<Color> colors_;
};

/// Finds the ">" that closes the "<" at a position, when it comes before the next "<".
/// The next ">" at or after a position only moves forward: it is remembered, so a text
/// full of "<" stays linear.
class TagCloser {
  public:
    explicit TagCloser(std::string_view markup) : markup_(markup) {}

    // Calls must come with rising positions, because nextClose_ is kept between them. In "a<b<c>"
    // the "<" at 1 meets the "<" at 3 before the ">" at 5 and gets nothing; the one at 3 then
    // reuses the 5.
    std::optional<std::size_t> CloseOf(std::size_t open) {
        if (!noMoreClose_ && nextClose_ <= open) {
            nextClose_ = markup_.find('>', open + 1);
            noMoreClose_ = nextClose_ == std::string_view::npos;
        }
        if (noMoreClose_) return std::nullopt;
        const std::size_t nextOpen = markup_.find('<', open + 1);
        if (nextOpen != std::string_view::npos && nextOpen < nextClose_) return std::nullopt;
        return nextClose_;
    }

  private:
    std::string_view markup_;
    std::size_t nextClose_ = 0;
    bool noMoreClose_ = false;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    std::string_view v = Trim(value);
    if (v.empty()) return std::nullopt;
    if (v.front() == '#') {
        std::string_view hex = v.substr(1);
        // Every digit is checked before the lambdas run, so they never combine the -1 that
        // HexDigit gives for a bad one.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byteAt = [&](std::size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
        // Times 17 repeats the digit: 8 becomes 0x88, or 136, so "#F80" gives 255, 136, 0.
        auto nibbleAt = [&](std::size_t i) { return HexDigit(hex[i]) * 17; };
        switch (hex.size()) {
            case 3:
                return Color::FromBytes(nibbleAt(0), nibbleAt(1), nibbleAt(2));
            case 4:
                return Color::FromBytes(nibbleAt(0), nibbleAt(1), nibbleAt(2), nibbleAt(3));
            case 6:
                return Color::FromBytes(byteAt(0), byteAt(2), byteAt(4));
            case 8:
                return Color::FromBytes(byteAt(0), byteAt(2), byteAt(4), byteAt(6));
            default:
                return std::nullopt;
        }
    }
    struct Named {
        const char* name;
        int r, g, b;
    };
    static constexpr Named NAMES[] = {
        {"black", 0, 0, 0},       {"blue", 0, 0, 255},      {"cyan", 0, 255, 255},
        {"green", 0, 128, 0},     {"grey", 128, 128, 128},  {"gray", 128, 128, 128},
        {"lime", 0, 255, 0},      {"magenta", 255, 0, 255}, {"orange", 255, 128, 0},
        {"purple", 160, 32, 240}, {"red", 255, 0, 0},       {"white", 255, 255, 255},
        {"yellow", 255, 255, 0},
    };
    std::string lower = Lower(v);
    for (const Named& n : NAMES)
        if (lower == n.name) return Color::FromBytes(n.r, n.g, n.b);
    return std::nullopt;
}

std::vector<RichRun> ParseRichText(std::string_view markup) {
    RunBuilder runs;
    TagCloser closer(markup);
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n' || c == '\r') {  // "\r\n" and a lone "\r" both end a line
            runs.AddBreak();
            i += (c == '\r' && i + 1 < markup.size() && markup[i + 1] == '\n') ? 2 : 1;
        } else if (c == '<') {
            const std::optional<std::size_t> close = closer.CloseOf(i);
            const std::optional<Tag> tag =
                close ? ParseTag(markup.substr(i + 1, *close - i - 1)) : std::nullopt;
            if (tag && runs.Apply(*tag)) {
                i = *close + 1;
            } else {  // not a tag, or one that means nothing here: the "<" is text
                runs.AddText("<");
                // Steps over the "<" alone, so what follows is read afresh and may still hold a
                // tag.
                ++i;
            }
        } else {
            // The byte at i is none of the three stops here, so the stretch is never empty and the
            // loop moves on.
            std::size_t end = markup.find_first_of("<\n\r", i);
            if (end == std::string_view::npos) end = markup.size();
            runs.AddText(markup.substr(i, end - i));
            i = end;
        }
    }
    return runs.Take();
}

// Sprites add nothing, so an icon between two words leaves just the words.
std::string PlainText(const std::vector<RichRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        if (r.kind == RichRun::Kind::Text)
            out += r.text;
        else if (r.kind == RichRun::Kind::LineBreak)
            out += '\n';
    }
    return out;
}

// A ">" means nothing without a "<" before it, so it stays as it is. Each "<" grows to four bytes,
// so the reserve is only a starting size.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

}  // namespace engine::text
