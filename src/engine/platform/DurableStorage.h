// Hands durable writes to the platform's persistent storage.
//
// WriteFileAtomically calls CommitDurableWrites() after every write that
// reached its folder; other code has no need to. On a desktop the file system
// is the storage and fsync has already made the write durable, so it does
// nothing. In the browser the data folder lives in an in-memory file system
// mirrored to the page's persistent storage (IndexedDB); the call starts a
// copy of it there. Copies run in the background (the browser offers no
// blocking form) and never overlap: a commit made while one runs starts another
// when it ends, so the last write always reaches the storage.
#pragma once

namespace engine {

void CommitDurableWrites();

}  // namespace engine
