// ALSA's own error messages ("ALSA lib pcm.c:...: Unknown PCM default"), sent to the
// debug log instead of stderr.
//
// SDL reaches ALSA through dlopen, and ALSA prints every failed lookup of a machine
// without a sound card straight to stderr before SDL reports the one failure that
// matters (the game then logs "No audio device ...; running silent"). QuietAlsaMessages
// installs a handler in the same shared libasound that SDL will use; it is a no-op
// where ALSA is not installed and in the browser build. Call it before audio starts.
#pragma once

namespace engine {

void QuietAlsaMessages();

}  // namespace engine
