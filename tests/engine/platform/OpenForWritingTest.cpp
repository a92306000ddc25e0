// Opening streams for writing: never waiting on a FIFO, logs kept to regular
// files, and no stream in the program opened any other way.
#include "engine/platform/OpenForWriting.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/TempFolder.h"
#include "support/Watchdog.h"

namespace {

using engine::OpenForWriting;
using engine::WriteOpen;

// What stands at the path before the open is tried. The switch in the test builds it; Missing
// needs no work, since nothing has been put at the path.
enum class Target { Missing, Regular, FifoNoReader, FifoWithReader, Device, Folder };

struct OpenCase {
    const char* name;
    Target target;
    WriteOpen how;
    // Compared with the whole error text, so a change of wording in OpenForWriting has to be
    // matched here.
    const char* refusal;  // nullptr: opened
};

TEST(OpenForWriting, OpensWhatItMayAndRefusesTheRestWithoutWaiting) {
    testsupport::Watchdog watchdog;  // a blocking open would hang here
    const OpenCase cases[] = {
        {"new file, truncate", Target::Missing, WriteOpen::Truncate, nullptr},
        {"new file, append", Target::Missing, WriteOpen::Append, nullptr},
        {"file, append", Target::Regular, WriteOpen::Append, nullptr},
        {"FIFO without a reader, truncate", Target::FifoNoReader, WriteOpen::Truncate,
         "it is a FIFO no process is reading"},
        {"FIFO without a reader, append", Target::FifoNoReader, WriteOpen::Append,
         "it is a FIFO no process is reading"},
        {"FIFO with a reader, truncate", Target::FifoWithReader, WriteOpen::Truncate, nullptr},
        {"FIFO with a reader, append", Target::FifoWithReader, WriteOpen::Append,
         "it is a FIFO, not a regular file"},
        {"device, truncate", Target::Device, WriteOpen::Truncate, nullptr},
        {"device, append", Target::Device, WriteOpen::Append, "it is not a regular file"},
        {"folder", Target::Folder, WriteOpen::Truncate, "Is a directory"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder dir;
        std::filesystem::path path = dir / "out";
        // Stays -1 unless the case opens a read end, so the close further down is skipped for the
        // other targets.
        int reader = -1;
        switch (c.target) {
            case Target::Missing:
                break;
            case Target::Regular: {
                // The temporary stream closes at the end of this statement, so the text is in the
                // file before OpenForWriting sees it.
                std::ofstream(path) << "before\n";
                break;
            }
            case Target::FifoNoReader:
            case Target::FifoWithReader:
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                // O_NONBLOCK lets the read end open at once though no writer exists yet; without
                // it this thread would wait here for a writer that it is itself about to open.
                if (c.target == Target::FifoWithReader)
                    reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
                break;
            case Target::Device:
                path = "/dev/null";
                break;
            case Target::Folder:
                std::filesystem::create_directory(path);
                break;
        }
        std::string error;
        std::FILE* file = OpenForWriting(path, c.how, error);
        if (c.refusal) {
            EXPECT_EQ(file, nullptr);
            EXPECT_EQ(error, c.refusal);
        } else {
            ASSERT_NE(file, nullptr) << error;
            EXPECT_EQ(std::fputs("line\n", file) >= 0, true);
            // Closing flushes the buffered line, so a write that fails late shows up here, and the
            // read-back below finds the text.
            EXPECT_EQ(std::fclose(file), 0);
        }
        // The read end is held until the line has been written and flushed: writing to a FIFO
        // whose last reader has gone raises SIGPIPE.
        if (reader >= 0) ::close(reader);
        // The one Regular case appends, so the old line must still stand before the new one.
        if (c.target == Target::Regular) {
            std::stringstream text;
            text << std::ifstream(path).rdbuf();
            EXPECT_EQ(text.str(), "before\nline\n");
        }
    }
}

// Every stream the program writes opens through OpenForWriting (or is a whole-file
// write): a plain stream on a path would wait for ever on a FIFO put in its place.
TEST(OpenForWriting, NoPlainOutputStreamIsLeftInTheProgram) {
    // Only src is searched, so the plain std::ofstream used by the test above isn't counted.
    const std::filesystem::path src = std::filesystem::path(VANTLE_SOURCE_DIR) / "src";
    std::vector<std::string> found;
    // A missing src folder makes the iterator throw, so the test can't pass by searching nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        // This is a plain text search: a mention in a comment counts too, and a line holding two
        // of the spellings is listed twice. Reading through std::ifstream matches none of them.
        for (int n = 1; std::getline(in, line); ++n)
            for (const char* plain : {"std::ofstream", "std::fstream", "fopen("})
                if (line.find(plain) != std::string::npos)
                    found.push_back(entry.path().string() + ":" + std::to_string(n) + ": " + line);
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
