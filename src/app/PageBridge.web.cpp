#include <emscripten.h>

#include <memory>
#include <string>

#include "app/PageBridge.h"
#include "app/harness/StateDump.h"

namespace app {

namespace {

struct Exposed {
    engine::Engine* engine = nullptr;
    PageQueries queries;
    std::string lastAnswer;  // the text handed to the page stays valid until the next call
};

Exposed& Current() {
    static Exposed exposed;
    return exposed;
}

}  // namespace

void ExposeToPage(engine::Engine& engine, const PageQueries& queries) {
    Current().engine = &engine;
    Current().queries = queries;
}

}  // namespace app

extern "C" {

/// The harness's state dump as JSON text; "" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* vantle_state_dump() {
    app::Exposed& exposed = app::Current();
    if (!exposed.engine) return "";
    exposed.lastAnswer = app::harness::FormatStateDump(app::harness::BuildStateDump(
        *exposed.engine, exposed.queries.dumpGui, exposed.queries.dumpBlocks));
    return exposed.lastAnswer.c_str();
}

/// Where the named GUI element is, as JSON {"x":..,"y":..,"width":..,"height":..} in
/// screen pixels (its lower-left corner, origin bottom left, as the harness's taps), or ""
/// when it is not shown.
EMSCRIPTEN_KEEPALIVE const char* vantle_locate_element(const char* name) {
    app::Exposed& exposed = app::Current();
    if (!exposed.engine || !exposed.queries.locateElement || !name) return "";
    const auto at = exposed.queries.locateElement(*exposed.engine, name);
    if (!at) return "";
    exposed.lastAnswer =
        nlohmann::json{{"x", at->x}, {"y", at->y}, {"width", at->width}, {"height", at->height}}
            .dump();
    return exposed.lastAnswer.c_str();
}

}  // extern "C"
