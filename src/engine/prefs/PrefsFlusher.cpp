/*
 * Passes the pause and focus-loss events on to Flush, which writes nothing if the first of them
 * already saved.
 */
#include "engine/prefs/PrefsFlusher.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

void PrefsFlusher::OnApplicationPause(bool paused) {
    if (paused) GetEngine().Service<PrefsStore>().Flush();
}

void PrefsFlusher::OnApplicationFocus(bool focused) {
    if (!focused) GetEngine().Service<PrefsStore>().Flush();
}

}  // namespace engine
