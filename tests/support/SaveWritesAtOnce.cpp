// In the test binary save writes are made at once on the caller's thread, so a
// test can read the file right after the frame that saved it. The tests of the
// writing thread itself (tests/saves/SaveWriterTest.cpp) switch it back on.
#include "saves/SaveWriter.h"

namespace {

const bool kSaveWritesAtOnce = [] {
    ZUM::Saves::SaveWriter::SetInBackground(false);
    return true;
}();

}  // namespace
