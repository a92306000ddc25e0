#include "app/PageBridge.h"

namespace app {

void ExposeToPage(engine::Engine&, const PageQueries&) {
    // No page around a desktop window.
}

}  // namespace app
