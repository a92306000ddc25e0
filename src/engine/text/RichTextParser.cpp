#include "engine/text/RichTextParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::text {

namespace {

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
        if (rest.empty() ||
            (rest.front() != '=' && !std::isspace(static_cast<unsigned char>(rest.front()))))
            return std::nullopt;
        Tag tag{Tag::Kind::Sprite, {}, {}, 0};
        rest = Trim(rest);
        if (!rest.empty() && rest.front() == '=') {
            rest = Trim(rest.substr(1));
            std::size_t end;
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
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
            if (ec != std::errc() || ptr != rest.data() + rest.size() || value < 0)
                return std::nullopt;
            tag.index = value;
        }
        return tag;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    std::string_view v = Trim(value);
    if (v.empty()) return std::nullopt;
    if (v.front() == '#') {
        std::string_view hex = v.substr(1);
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byteAt = [&](std::size_t i) { return HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]); };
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
    std::vector<RichRun> runs;
    std::vector<Color> colors;
    auto current = [&]() -> std::optional<Color> {
        if (colors.empty()) return std::nullopt;
        return colors.back();
    };
    auto addText = [&](std::string_view s) {
        if (s.empty()) return;
        if (!runs.empty() && runs.back().kind == RichRun::Kind::Text &&
            runs.back().color == current())
            runs.back().text += s;
        else
            runs.push_back({RichRun::Kind::Text, std::string(s), current(), {}, 0});
    };
    auto addBreak = [&] { runs.push_back({RichRun::Kind::LineBreak, {}, std::nullopt, {}, 0}); };

    // The next ">" at or after a position only moves forward: remember it, so a text full
    // of "<" stays linear.
    std::size_t nextClose = 0;
    bool noMoreClose = false;
    std::size_t i = 0;
    while (i < markup.size()) {
        const char c = markup[i];
        if (c == '\n') {
            addBreak();
            ++i;
            continue;
        }
        if (c == '\r') {  // "\r\n" and a lone "\r" both end a line
            addBreak();
            i += (i + 1 < markup.size() && markup[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        if (c == '<') {
            if (!noMoreClose && nextClose <= i) {
                nextClose = markup.find('>', i + 1);
                noMoreClose = nextClose == std::string_view::npos;
            }
            std::size_t close = noMoreClose ? std::string_view::npos : nextClose;
            std::size_t nextOpen =
                close == std::string_view::npos ? std::string_view::npos : markup.find('<', i + 1);
            if (close != std::string_view::npos &&
                (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::optional<Tag> tag = ParseTag(markup.substr(i + 1, close - i - 1));
                bool used = true;
                if (tag) switch (tag->kind) {
                        case Tag::Kind::LineBreak:
                            addBreak();
                            break;
                        case Tag::Kind::LessThan:
                            addText("<");
                            break;
                        case Tag::Kind::ColorOpen:
                            colors.push_back(tag->color);
                            break;
                        case Tag::Kind::ColorClose:
                            if (colors.empty())
                                used = false;
                            else
                                colors.pop_back();
                            break;
                        case Tag::Kind::Sprite:
                            runs.push_back(
                                {RichRun::Kind::Sprite, {}, current(), tag->sheet, tag->index});
                            break;
                    }
                if (tag && used) {
                    i = close + 1;
                    continue;
                }
            }
            addText("<");
            ++i;
            continue;
        }
        std::size_t end = markup.find_first_of("<\n\r", i);
        if (end == std::string_view::npos) end = markup.size();
        addText(markup.substr(i, end - i));
        i = end;
    }
    return runs;
}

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
