// What the page around the browser build may ask the running game: the
// harness's state dump and where a named GUI element is on the screen (the
// page's tests tap it there). On a desktop there is no page and
// ExposeToPage does nothing. In the browser it keeps the engine and the dump
// hooks for the functions the page calls (vantle_state_dump,
// vantle_locate_element); call it once the engine is set up, before the window
// runs. The engine must outlive the page's calls: in the browser it does,
// since the window's loop never ends.
#pragma once

#include "app/harness/RunSession.h"
#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"

namespace app {

/// The rectangle of the named GUI element in screen pixels, or nothing when it is not shown.
using GuiRectLocator =
    std::function<std::optional<engine::PixelRect>(engine::Engine&, std::string_view name)>;

struct PageQueries {
    GuiRectLocator locateElement;
    harness::GuiDumpHook dumpGui;
    harness::DumpBlocks dumpBlocks;
};

void ExposeToPage(engine::Engine& engine, const PageQueries& queries);

}  // namespace app
