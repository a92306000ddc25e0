// The coin balance: binding to the save, the operations, the GUI texts, and a
// live amount edited in memory.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "meta/MetaTestSupport.h"
#include "saves/SecureInteger.h"

namespace ZUM::Saves {
/// Simulates a memory editor changing the plain value behind the seal.
struct SecureValueTestAccess {
    // Writes the plain value and leaves the seal as it was, so the two no longer agree and the
    // next checked read fails.
    static void Poke(SecureInteger& v, std::int32_t raw) { v.coreValue = raw; }
};
}  // namespace ZUM::Saves

namespace {

using engine::LogCapture;
using engine::LogLevel;
using metatest::GuiEventLog;
using ZUM::Currency;
using ZUM::Managers::CurrencyManager;
using ZUM::Saves::CurrencySaveObject;
using ZUM::Saves::FileSerializer;

// Tests the balance over a temporary save. A test that needs a starting file calls WriteSave
// before AddManagers, works through Coins() and Saves(), and reads the written file back with
// FileJson.
class CurrencyManagerTest : public metatest::MetaFixture {
  protected:
    // Turns readable JSON into the bytes of a save file. The managers see it at their next load,
    // so it belongs before AddManagers or LoadSaveData.
    void WriteSave(const std::string& json) {
        testsupport::WriteFile(env.SaveFile(), FileSerializer::PrepareText(json));
    }
    // Reads the file itself and not the live records, so it shows what has really been saved.
    static std::string FileJson() { return FileSerializer("GAMESAVE.json", "").Read(); }
};

TEST_F(CurrencyManagerTest, AFreshSaveGetsOneCoinEntryAtZeroAndAsksForASave) {
    AddManagers();
    const auto& list = Saves().CurrencySave().Currency();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id(), "SoftCurrency");
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 0);
    EXPECT_TRUE(Saves().SaveScheduled());
    // A save is scheduled, not written at once; these frames give it time to reach the file.
    Frames(13);
    EXPECT_NE(FileJson().find(R"("currencySave":{"currency":[{"id":"SoftCurrency","value":0}]})"),
              std::string::npos);
}

TEST_F(CurrencyManagerTest, ASavedBalanceIsBoundWithoutASaveAndUnknownIdsAreKept) {
    WriteSave(R"({"currencySave":{"currency":[{"id":"Gems","value":7},
                 {"id":"SoftCurrency","value":250},{"id":"SoftCurrency","value":1}]}})");
    // No inventory: its first sync would ask for a save of its own.
    AddManagers(false);
    // With two SoftCurrency entries the first one, 250, is bound and the later 1 is ignored.
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 250);
    EXPECT_FALSE(Saves().SaveScheduled());
    // The unknown Gems entry and the duplicate both stay in the list, so loading drops nothing
    // from a player's save.
    EXPECT_EQ(Saves().CurrencySave().Currency().size(), 3u);
}

TEST_F(CurrencyManagerTest, OperationsFollowTheBalanceWithoutALowerBound) {
    AddManagers();
    auto& coins = Coins();
    coins.CurrencySet(Currency::SoftCurrency, 300);
    // A price equal to the balance can be paid: 300 is enough for 300, but not for 301.
    EXPECT_TRUE(coins.CanAfford(Currency::SoftCurrency, 300));
    EXPECT_FALSE(coins.CanAfford(Currency::SoftCurrency, 301));
    coins.CurrencySet(Currency::SoftCurrency, 100);
    // 100 - 300 gives -200, not 0. CurrencyAdd doesn't ask CanAfford, so a caller that must not go
    // into debt has to ask first.
    coins.CurrencyAdd(Currency::SoftCurrency, -300);
    EXPECT_EQ(coins.CurrencyGet(Currency::SoftCurrency), -200);
    coins.CurrencyReset(Currency::SoftCurrency);
    EXPECT_EQ(coins.CurrencyGet(Currency::SoftCurrency), 0);
    EXPECT_EQ(CurrencyManager::CurrencyParse("SoftCurrency"), Currency::SoftCurrency);
    // Names are matched with their exact case, and an unknown one throws instead of giving a
    // default currency.
    EXPECT_THROW(CurrencyManager::CurrencyParse("softcurrency"), std::invalid_argument);
}

// 2,147,483,647 coins and one more round: the balance stays at the top, and so does the file.
TEST_F(CurrencyManagerTest, TheBalanceStopsAtTheLimitsAndIsSavedThere) {
    AddManagers();
    auto& coins = Coins();
    coins.CurrencySet(Currency::SoftCurrency, std::numeric_limits<std::int32_t>::max());
    // The plain sum would pass the 32-bit maximum and wrap to a large debt; it stops at the
    // maximum instead.
    coins.CurrencyAdd(Currency::SoftCurrency, 47);
    EXPECT_EQ(coins.CurrencyGet(Currency::SoftCurrency), std::numeric_limits<std::int32_t>::max());
    Saves().SaveLocal();
    Frames(13);
    EXPECT_NE(FileJson().find(R"({"id":"SoftCurrency","value":2147483647})"), std::string::npos)
        << FileJson();
    // Five above the minimum, minus 300, would pass the lower limit, so the result stops there.
    coins.CurrencySet(Currency::SoftCurrency, std::numeric_limits<std::int32_t>::min() + 5);
    coins.CurrencyAdd(Currency::SoftCurrency, -300);
    EXPECT_EQ(coins.CurrencyGet(Currency::SoftCurrency), std::numeric_limits<std::int32_t>::min());
}

TEST_F(CurrencyManagerTest, CoinEventsCarryTheCoinIconAndTheAmount) {
    AddManagers();
    GuiEventLog log({"GlobalCoinsUpdate", "LocalCoinsUpdate"});
    // Setting the balance sends no coin event of its own: the list below holds just the two that
    // were asked for.
    Coins().CurrencySet(Currency::SoftCurrency, 42);
    Coins().UpdateCoinsGui();
    // The local event shows the amount passed in, 7, and not the balance of 42.
    Coins().UpdateCoinsGuiLocal(7);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"GlobalCoinsUpdate:<sprite=\"gc_gui\" index=0>42",
                                        "LocalCoinsUpdate:<sprite=\"gc_gui\" index=0>7"}));
}

TEST_F(CurrencyManagerTest, ALoadRebindsToTheNewRecord) {
    AddManagers();
    Coins().CurrencySet(Currency::SoftCurrency, 90);
    WriteSave(R"({"currencySave":{"currency":[{"id":"SoftCurrency","value":12}]}})");
    // No frame runs between writing the file and loading it, so the save still pending from
    // start-up can't overwrite the 12.
    Saves().LoadSaveData();
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 12);
    Coins().CurrencyAdd(Currency::SoftCurrency, 3);
    // Read from the save's own list, not through the manager: 12 + 3 shows that the addition
    // reached the newly loaded record and not the one that held 90.
    EXPECT_EQ(Saves().CurrencySave().Currency()[0].Value.GetValue(), 15);
}

// An amount edited in memory: the game goes on with the last good saved amount, the
// failure is logged and reported once, and the file never receives the edited amount.
TEST_F(CurrencyManagerTest, ATamperedAmountFallsBackToTheLastSavedOneAndIsReported) {
    WriteSave(R"({"currencySave":{"currency":[{"id":"SoftCurrency","value":250}]}})");
    AddManagers();
    // Puts 250 in the file as the last good amount, which is what the fallback returns to.
    Saves().SaveLocal();
    Frames(13);
    Coins().CurrencyAdd(Currency::SoftCurrency, 50);  // 300 live, 250 in the file
    // Used again in each round below, so the fallback has to repair this entry and not put another
    // in its place.
    CurrencySaveObject& entry = *Coins().GetCurrencySaveObject(Currency::SoftCurrency);
    ZUM::Saves::SecureValueTestAccess::Poke(entry.Value, 999999);

    LogCapture log;
    struct Op {
        const char* what;
        std::function<void()> run;
    };
    // Each way the amount gets read, the save included. CanAfford asks for 251, one more than the
    // good amount, so an answer based on 999999 would be true and fail the test.
    const std::vector<Op> reads = {
        {"CurrencyGet", [&] { EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 250); }},
        {"CanAfford", [&] { EXPECT_FALSE(Coins().CanAfford(Currency::SoftCurrency, 251)); }},
        {"CurrencyAdd", [&] { Coins().CurrencyAdd(Currency::SoftCurrency, 5); }},
        {"UpdateCoinsGui", [&] { Coins().UpdateCoinsGui(); }},
        {"save", [&] { Saves().SaveNowIfChanged("test"); }},
    };
    for (const Op& op : reads) {
        SCOPED_TRACE(op.what);
        // Edited afresh for each operation, because the one before has already put the amount
        // right.
        ZUM::Saves::SecureValueTestAccess::Poke(entry.Value, 999999);
        const std::size_t before = analytics.size();
        EXPECT_NO_THROW(op.run());
        // Exactly one new report for each operation: a silent fallback fails here, and so does one
        // reported twice.
        ASSERT_EQ(analytics.size(), before + 1);
        EXPECT_EQ(analytics.back().op, "NotifyException");
        EXPECT_EQ(FileJson().find("999999"), std::string::npos);
    }
    EXPECT_EQ(
        log.Count(LogLevel::Error,
                  "Currency SoftCurrency failed its check; back to the last saved amount 250"),
        5);
    EXPECT_NE(FileJson().find(R"({"id":"SoftCurrency","value":250})"), std::string::npos);
    // Untouched, the amount is good again and moves on from the last saved one.
    Coins().CurrencyAdd(Currency::SoftCurrency, 5);
    // 250 + 5. The 50 coins added after the last save are gone, and so is the 5 added in the loop,
    // which the next edit overwrote.
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 255);
}

}  // namespace
