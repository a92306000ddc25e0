#include <emscripten.h>

#include "engine/platform/DurableStorage.h"

namespace engine {

namespace {

// The page (tools/web/pre.js) mounts the persistent folder and provides
// Module.vantleStorage.commit(), which copies it to IndexedDB one copy at a time.
EM_JS(void, CommitToBrowserStorage, (), {
    if (Module.vantleStorage) Module.vantleStorage.commit();
});

}  // namespace

void CommitDurableWrites() {
    CommitToBrowserStorage();
}

}  // namespace engine
