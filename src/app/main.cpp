// Entry point: parses the command line and runs the game (or a tool command).
#include "app/Options.h"
#include "app/Run.h"
#include "engine/platform/StopSignal.h"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    // SIGTERM and SIGINT end the run as a quit does, with 128 + the signal as its code.
    engine::stop_signal::Install();
    return app::Run(*parsed.options);
}
