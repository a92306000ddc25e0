/*
 * Captures the screen through the engine's Graphics and passes the image to the PNG writer,
 * returning its result; a failed capture is logged and writes nothing.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageFile.h"

namespace engine {

bool SaveScreenshot(Engine& engine, const std::string& path) {
    std::optional<Image> picture = Graphics::Of(engine).CaptureScreen();
    if (!picture) {
        log::Error("Screenshot: {} - nothing could be drawn", path);
        return false;
    }
    return SavePng(*picture, path);
}

}  // namespace engine
