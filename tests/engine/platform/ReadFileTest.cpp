#include <gtest/gtest.h>

#include "engine/platform/ReadFile.h"
#include "support/TempFolder.h"

namespace {

using engine::ReadFileLimited;
using engine::ReadStatus;
using testsupport::TempFolder;
using testsupport::WriteFile;

TEST(ReadFileLimited, TellsMissingTooLargeAndFailedApart) {
    TempFolder dir;
    EXPECT_EQ(ReadFileLimited(dir / "none", 10).status, ReadStatus::Missing);
    WriteFile(dir / "ten", "0123456789");
    EXPECT_EQ(ReadFileLimited(dir / "ten", 10).bytes, "0123456789");
    const engine::ReadResult big = ReadFileLimited(dir / "ten", 9);
    EXPECT_EQ(big.status, ReadStatus::TooLarge);
    EXPECT_EQ(big.size, 10u);
    EXPECT_TRUE(big.bytes.empty());
    EXPECT_EQ(ReadFileLimited(dir.Path(), 10).status, ReadStatus::Failed);
}

}  // namespace
