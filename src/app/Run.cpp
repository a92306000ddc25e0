#include "app/Run.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

int Run(const Options& options) {
    engine::log::SetVerbose(options.verbose);
    engine::Engine engine({options.seed});
    engine.GetScene().CreateObject("Main");
    engine.GetScene().Load();
    const std::uint64_t frames = options.frames.value_or(1);
    for (std::uint64_t i = 0; i < frames && !engine.QuitRequested(); ++i) engine.RunFrame(1.0 / 60.0);
    engine::log::Debug(fmt::format("ran {} frames", engine.Clock().frameCount));
    return 0;
}

}  // namespace app
