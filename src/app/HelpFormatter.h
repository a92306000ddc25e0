// The `vantle --help` layout, for a person reading a terminal.
//
// Each option shows its name and the names of its values ("--save-encode JSONFILE
// OUT"), then its description wrapped to the line width with a hanging indent. CLI11's
// own notation after the name (value counts such as "x 2", "Excludes: ...") is left
// out: what goes with what is said in the descriptions and the footer.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

class HelpFormatter : public CLI::Formatter {
  public:
    static constexpr std::size_t LINE_WIDTH = 79;
    static constexpr std::size_t NAME_COLUMN = 28;  // descriptions start here

    std::string make_group(std::string group, bool isPositional,
                           std::vector<const CLI::Option*> opts) const override;
    std::string make_option(const CLI::Option* opt, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* opt) const override;
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_footer(const CLI::App* app) const override;
};

/// `text` cut into lines of at most `width` characters at spaces, each but the first
/// indented by `indent` spaces (a word longer than a line stays whole).
std::string WrapText(const std::string& text, std::size_t width, std::size_t indent,
                     std::size_t firstLineUsed);

}  // namespace app
