// Entry point: parses the command line and runs the game (or a tool command).
#include "app/Options.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return app::Run(*parsed.options);
}
