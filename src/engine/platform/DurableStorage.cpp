#include "engine/platform/DurableStorage.h"

namespace engine {

void CommitDurableWrites() {
    // The file system is the storage: fsync and the folder sync made the write durable.
}

}  // namespace engine
