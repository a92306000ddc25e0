#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    CLI::App cli{"Vantle: a one-touch arcade game", "vantle"};
    Options o;
    cli.add_flag("--headless", o.headless, "No window and no audio device; fixed 1/60 s frames");
    cli.add_option("--frames", o.frames, "Run this many frames, then exit")->check(CLI::PositiveNumber);
    cli.add_option("--seed", o.seed, "Seed of the random source (same seed and input: same run)");
    cli.add_flag("-v,--verbose", o.verbose, "Print debug log lines too");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "vantle: " << e.what() << "\nRun 'vantle --help' for the options.\n";
        return {std::nullopt, 2};
    }
    return {o, 0};
}

}  // namespace app
