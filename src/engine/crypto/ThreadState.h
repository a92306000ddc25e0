// The crypto library keeps some state per thread (its error queue among it),
// which a thread that is not the main one must give back before it ends, or it
// stays allocated for the rest of the process.
#pragma once

namespace engine::crypto {

/// Frees the calling thread's crypto state; call last on a thread that used the helpers.
void ReleaseThreadState();

}  // namespace engine::crypto
