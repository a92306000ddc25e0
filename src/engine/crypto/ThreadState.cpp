#include "engine/crypto/ThreadState.h"

#include <openssl/crypto.h>

namespace engine::crypto {

void ReleaseThreadState() {
    OPENSSL_thread_stop();
}

}  // namespace engine::crypto
