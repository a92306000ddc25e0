/*
 * Builds the text of --help from CLI11's option data. CLI11 calls the overrides; make_group passes
 * each option to make_option, which sets the name and value names on the left and has WrapText
 * fold the description beside or below them. The footer goes through WrapText too, without an
 * indent.
 */
#include "app/HelpFormatter.h"

#include <sstream>

namespace app {

std::string WrapText(const std::string& text, std::size_t width, std::size_t indent,
                     std::size_t firstLineUsed) {
    std::istringstream words(text);
    std::string out, word;
    std::size_t column = firstLineUsed;
    bool lineEmpty = true;
    while (words >> word) {
        // The 1 is the space before the word, so a line of exactly `width` characters still fits.
        // An empty line takes its word at any length, so an overlong word cannot leave blank
        // lines.
        if (!lineEmpty && column + 1 + word.size() > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
    }
    return out;
}

std::string HelpFormatter::make_option(const CLI::Option* opt, bool isPositional) const {
    std::string line = "  " + make_option_name(opt, isPositional) + make_option_opts(opt);
    const std::string description = make_option_desc(opt);
    if (description.empty()) return line + '\n';
    // At least two spaces part name and description: a 26-character name still fits before column
    // 28, while 27 characters send the description to the next line.
    if (line.size() + 2 > NAME_COLUMN) {
        line += '\n';
        line += std::string(NAME_COLUMN, ' ');
    } else {
        line.resize(NAME_COLUMN, ' ');
    }
    return line + WrapText(description, LINE_WIDTH, NAME_COLUMN, NAME_COLUMN) + '\n';
}

std::string HelpFormatter::make_group(std::string group, bool isPositional,
                                      std::vector<const CLI::Option*> opts) const {
    std::string out = group + ":\n";
    for (const CLI::Option* opt : opts) out += make_option(opt, isPositional);
    return out;
}

std::string HelpFormatter::make_option_opts(const CLI::Option* opt) const {
    return opt->get_type_size() == 0 || opt->get_type_name().empty() ? std::string{}
                                                                     : ' ' + opt->get_type_name();
}

std::string HelpFormatter::make_usage(const CLI::App*, std::string name) const {
    return "\nUsage: " + name + " [OPTIONS]\n\n";
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
    const std::string footer = app->get_footer();
    if (footer.empty()) return {};
    std::string out;
    std::istringstream paragraphs(footer);
    std::string paragraph;
    // Wrapping line by line keeps the footer's own breaks, which WrapText would swallow as white
    // space.
    while (std::getline(paragraphs, paragraph)) {
        if (paragraph.empty()) {
            out += '\n';
            continue;
        }
        out += WrapText(paragraph, LINE_WIDTH, 0, 0) + '\n';
    }
    return out;
}

}  // namespace app
