// Telling the player that saving fails: one notice when writes start failing
// (with the reason a player can act on), none for the failures that follow, one
// when a write works again; the log says it once, with the count at the end.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "meta/MetaTestSupport.h"
#include "meta/save/SaveNotice.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using ZUM::Managers::SaveFailedNotice;

class SaveNoticeTest : public metatest::MetaFixture {};

TEST_F(SaveNoticeTest, OnceWhenSavingStartsFailingAndOnceWhenItWorksAgain) {
    AddManagers();
    Frames(13);
    metatest::GuiEventLog notices({"SaveNotice"});
    LogCapture log;
    {
        engine::ScopedAtomicWriteFault full(engine::AtomicWriteStep::WriteTemp, false, {}, ENOSPC);
        for (int round = 1; round <= 5; ++round) {
            Coins().CurrencyAdd(ZUM::Currency::SoftCurrency, round);
            Saves().SaveLocal();
            Frames(13);
        }
    }
    EXPECT_EQ(notices.events, std::vector<std::string>{"SaveNotice:{SaveNoticeFull}"});
    EXPECT_EQ(log.Count(LogLevel::Error, "Save failed: "), 1);
    Saves().SaveLocal();
    Frames(13);
    EXPECT_EQ(notices.events.back(), "SaveNotice:{SaveNoticeSavedAgain}");
    EXPECT_EQ(notices.events.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Saving works again, after 5 failed writes"), 1);
}

TEST(SaveFailedNotice, NamesTheReasonAPlayerCanActOn) {
    const struct {
        int error;
        const char* notice;
    } cases[] = {{ENOSPC, "{SaveNoticeFull}"},
                 {EROFS, "{SaveNoticeReadOnly}"},
                 {EACCES, "{SaveNoticeNotWritable}"},
                 {EIO, "{SaveNoticeCantSave}"}};
    for (const auto& c : cases)
        EXPECT_EQ(SaveFailedNotice(std::string("cannot write /data/GAMESAVE.json.tmp-x: ") +
                                   std::strerror(c.error)),
                  c.notice);
}

}  // namespace
