// The splashes: synchronisation with the content, both unlock routes, the
// advert cooldown, selection, and the roulette highlight stepped frame by frame.
#include <gtest/gtest.h>

#include "meta/MetaTestSupport.h"

namespace {

using metatest::GuiEventLog;
using metatest::SplashDef;
using ZUM::Currency;
using ZUM::Inventory::ItemSets;
using ZUM::Managers::InventoryManager;

// Drives the splash unlocks from request to saved result. SetSplashes fixes the content,
// AddManagers syncs it into the save, and a request for a random splash or part then starts a
// highlight that advances as frames run. Checks on price, locks and analytics therefore come after
// FinishHighlight or a frame loop. Time comes from the settable now, so cooldowns are tested
// without waiting. Without SetSplashes, the content is s0 to s3 with s0 unlocked.
class InventoryTest : public metatest::MetaFixture {
  protected:
    // Looked up anew on each call, so a reload or rebuilt managers leave no stale reference
    // behind; it dereferences the result, so AddManagers must have run.
    ZUM::Saves::ItemSetSaveObject& Set() { return *Inventory().GetItemSetSave(ItemSets::splashes); }
    /// Runs frames until no highlight runs; the seconds it took.
    double FinishHighlight(double dt = 1.0 / 60.0) {
        return RunUntil([&] { return !Inventory().HighlightRunning(); }, 30, dt);
    }
};

TEST_F(InventoryTest, AFreshSaveGetsEveryDefinitionInOrderWithTheFreeOnesUnlocked) {
    SetSplashes({{"a", 1, false}, {"b", 2, true}, {"c", 3, false}, {"d", 1, true}});
    AddManagers();
    const auto& items = Set().Items();
    ASSERT_EQ(items.size(), 4u);
    // Id, collected parts, unlock time. A free splash starts with its full part count, so b has 2,
    // and is stamped NOW; a locked one has 0 parts and time -1.
    const std::vector<std::tuple<std::string, int, std::int64_t>> expected = {
        {"a", 0, -1}, {"b", 2, NOW}, {"c", 0, -1}, {"d", 1, NOW}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Id(), std::get<0>(expected[i]));
        EXPECT_EQ(items[i].CollectedCount(), std::get<1>(expected[i]));
        EXPECT_EQ(items[i].UnlockTime(), std::get<2>(expected[i]));
    }
    // The first unlocked splash in content order is selected: a is locked, so b wins over d.
    EXPECT_EQ(Set().SelectedItemId(), "b");
    EXPECT_EQ(Inventory().GetItemsLocked(ItemSets::splashes), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Inventory().SelectedSplash().data->id, "b");
}

TEST_F(InventoryTest, SyncKeepsProgressLinksNewItemsAndLeavesUndefinedOnesOutOfBothLists) {
    AddManagers();
    Set().Items()[1].UnlockItem();
    Set().SelectItem("s1");
    // The new content reorders s1 and s0, adds one splash and leaves out s2 and s3, all in one
    // sync.
    SetSplashes({{"s1", 1, false}, {"new", 2, false}, {"s0", 1, true}});
    Saves().SaveLocal();
    Frames(13);
    Saves().LoadSaveData();
    std::vector<std::string> ids;
    for (const auto& item : Set().Items()) ids.push_back(item.Id());
    // The saved order wins over the content order and the new id goes to the end. s2 and s3 stay
    // in the record but have no definition, so they show up in neither list below.
    EXPECT_EQ(ids, (std::vector<std::string>{"s0", "s1", "s2", "s3", "new"}));
    EXPECT_EQ(Inventory().GetItemsUnlocked(ItemSets::splashes),
              (std::vector<std::string>{"s0", "s1"}));
    EXPECT_EQ(Inventory().GetItemsLocked(ItemSets::splashes), (std::vector<std::string>{"new"}));
    EXPECT_EQ(Set().SelectedItemId(), "s1");
    // An undefined item stays as it was, whatever is asked of it.
    Set().GetItemSave("s2")->UnlockItem();
    EXPECT_FALSE(Set().GetItemSave("s2")->Unlocked());
    // A sync over the same record drops the links of definitions that went away.
    SetSplashes({{"s0", 1, true}});
    Inventory().ContentDataSync();
    EXPECT_TRUE(Inventory().GetItemsLocked(ItemSets::splashes).empty());
    // s1 was unlocked and is still left out, because the lists cover defined splashes, not
    // everything in the record.
    EXPECT_EQ(Inventory().GetItemsUnlocked(ItemSets::splashes), (std::vector<std::string>{"s0"}));
}

TEST_F(InventoryTest, SelectingAnIdTheSetDoesNotHoldKeepsTheSelectionButStillRepaintsAndSaves) {
    AddManagers();
    // Gives start-up saves time to finish; one still pending here would let the SaveScheduled()
    // check at the end pass without SelectItem.
    Frames(13);
    GuiEventLog log({"UnlockableModified"});
    Inventory().SelectItem(ItemSets::splashes, "nope");
    EXPECT_EQ(Set().SelectedItemId(), "s0");
    // One event with an empty parameter, one for s0, which stays selected, and one for the
    // requested id even though the set does not hold it.
    EXPECT_EQ(log.events, (std::vector<std::string>{"UnlockableModified:", "UnlockableModified:s0",
                                                    "UnlockableModified:nope"}));
    EXPECT_TRUE(Saves().SaveScheduled());
}

// The coin route at the price and one below.
TEST_F(InventoryTest, TheCoinRouteNeedsTheWholePrice) {
    struct Case {
        int balance;
        bool unlocks;
    };
    // The price is 300: with 299 no highlight starts and the balance stays, with 300 it drops to 0
    // and one of the three locked splashes opens.
    for (const Case c : {Case{299, false}, Case{300, true}}) {
        SCOPED_TRACE(c.balance);
        AddManagers();
        Coins().CurrencySet(Currency::SoftCurrency, c.balance);
        // Listens after the balance is set, so that setting it up does not count as an update.
        GuiEventLog coins({"GlobalCoinsUpdate"});
        Inventory().UnlockRandomSplash();
        EXPECT_EQ(Inventory().HighlightRunning(), c.unlocks);
        FinishHighlight();
        EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), c.unlocks ? 0 : c.balance);
        EXPECT_EQ(Inventory().GetItemsLocked(ItemSets::splashes).size(), c.unlocks ? 2u : 3u);
        const auto sent = Sent("ev_splash_IGC_purchase");
        ASSERT_EQ(sent.size(), c.unlocks ? 1u : 0u);
        if (c.unlocks) {
            // The target is picked at random, so the test takes its id from the analytics event
            // and checks the save against that.
            const std::string target = Param(sent[0], "splashID");
            EXPECT_TRUE(Set().GetItemSave(target)->Unlocked());
            EXPECT_EQ(Set().SelectedItemId(), target);
            EXPECT_EQ(coins.events.back(), "GlobalCoinsUpdate:<sprite=\"gc_gui\" index=0>0");
        }
        RemoveManagers();
    }
}

TEST_F(InventoryTest, AnotherRequestWhileAHighlightRunsIsIgnored) {
    AddManagers();
    // Enough for two purchases, so the 300 left at the end shows that the second request charged
    // nothing.
    Coins().CurrencySet(Currency::SoftCurrency, 600);
    Inventory().UnlockRandomSplash();
    Inventory().UnlockRandomSplash();
    Inventory().UnlockRandomSplashPart();
    FinishHighlight();
    EXPECT_EQ(Coins().CurrencyGet(Currency::SoftCurrency), 300);
    EXPECT_EQ(Inventory().GetItemsLocked(ItemSets::splashes).size(), 2u);
    EXPECT_TRUE(Sent("ev_splash_rewarded_purchase").empty());
}

TEST_F(InventoryTest, TheAdvertRouteRestsForThirtyMinutesAndEqualIsNotEnough) {
    AddManagers();
    GuiEventLog log({"RewardedButtonUpdate"});
    Inventory().UnlockRandomSplashPart();
    FinishHighlight();
    // Thirty minutes are 1800 seconds, counted from the moment of the advert.
    EXPECT_EQ(Set().NextAdReadyTimestamp(), NOW + 1800);
    EXPECT_EQ(log.events, (std::vector<std::string>{"RewardedButtonUpdate:"}));
    ASSERT_EQ(Sent("ev_splash_rewarded_purchase").size(), 1u);
    struct Case {
        std::int64_t at;
        bool ready;
    };
    // The comparison is strict: at exactly NOW + 1800 the advert still rests, one second later it
    // is ready. The refused times come first because the accepted one starts a highlight and a new
    // rest.
    for (const Case c :
         {Case{NOW + 1799, false}, Case{NOW + 1800, false}, Case{NOW + 1801, true}}) {
        now = c.at;
        EXPECT_EQ(Set().NextAdReady(), c.ready) << c.at - NOW;
        Inventory().UnlockRandomSplashPart();
        EXPECT_EQ(Inventory().HighlightRunning(), c.ready) << c.at - NOW;
    }
    FinishHighlight();
    // The first advert and the one at NOW + 1801; the two refused requests sent nothing.
    EXPECT_EQ(Sent("ev_splash_rewarded_purchase").size(), 2u);
}

TEST_F(InventoryTest, AThreePartSplashNeedsThreeAdvertsAndOnlyTheThirdSelectsIt) {
    SetSplashes({{"free", 1, true}, {"tri", 3, false}});
    AddManagers();
    for (int advert = 1; advert <= 3; ++advert) {
        SCOPED_TRACE(advert);
        // Steps of 2000 s exceed the 1800 s rest, so each round's advert is accepted.
        now = NOW + std::int64_t{advert} * 2000;
        Inventory().UnlockRandomSplashPart();
        // One locked splash: no sweep, the part is unlocked at once.
        EXPECT_EQ(Set().GetItemSave("tri")->CollectedCount(), advert);
        EXPECT_EQ(Set().GetItemSave("tri")->Unlocked(), advert == 3);
        EXPECT_EQ(Set().SelectedItemId(), advert == 3 ? "tri" : "free");
        Frames(1);
    }
    // The time of the last part, 3 * 2000 s after NOW, not that of the first.
    EXPECT_EQ(Set().GetItemSave("tri")->UnlockTime(), NOW + 6000);
}

TEST_F(InventoryTest, WithTenLockedTheHighlightLastsAboutSixSecondsAndBlocksClicksThroughout) {
    // One of the eleven is unlocked from the start, which leaves the ten locked ones the time
    // formula below counts.
    SetSplashes(metatest::Splashes(11));
    AddManagers();
    Coins().CurrencySet(Currency::SoftCurrency, 300);
    std::vector<double> steps;
    auto listener = ZUM::Managers::EventManager::Listen(
        "UnlockableHighlighted",
        [&](const std::string&) { steps.push_back(engine.Clock().unscaledTime); });
    // Highlight steps fall on frames, so the frame must be much shorter than the 0.02 s step
    // measured below; at 1/60 s a step would need two frames, about 0.033 s.
    constexpr double dt = 0.002;
    Inventory().UnlockRandomSplash();
    const double start = engine.Clock().unscaledTime;
    bool blockedThroughout = true;
    // Waits for the purchase event, which marks the end of the unlock; the 20 s limit keeps a
    // sweep that never finishes from hanging the test.
    while (Sent("ev_splash_IGC_purchase").empty() && engine.Clock().unscaledTime - start < 20) {
        // Sampled before each frame, so the state right after the request is checked as well.
        blockedThroughout = blockedThroughout && clickBlocker->ActiveSelf();
        engine.RunFrame(dt);
    }
    const double lasted = engine.Clock().unscaledTime - start;
    EXPECT_TRUE(blockedThroughout);
    // 1.5 × (1 + 0.3 × 10) = 6 s; each segment may run one step over its end (0.6 s in
    // all), and the last lap, at 0.2 s a step, goes on until it stands before the target.
    EXPECT_GE(lasted, 5.95);
    // At most nine extra steps reach any of ten positions, so the bound is 6.0 + 0.6 + 1.8 + 0.05
    // = 8.45 s.
    EXPECT_LE(lasted, 6.0 + 0.6 + 9 * 0.2 + 0.05);
    ASSERT_GE(steps.size(), 5u);
    // The sweep opens with its quick steps, 0.02 s apart; a gap may be off by one frame because a
    // step waits for the next one.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(steps[i] - steps[i - 1], 0.02, dt + 1e-6);
    EXPECT_FALSE(clickBlocker->ActiveSelf());
}

// Whatever the target, the sweep stands just before it (cyclically) and the unlock
// moves the highlight onto it; seeds are tried until the target is the first locked one.
TEST_F(InventoryTest, TheSweepStopsJustBeforeTheTargetAndOnTheLastItemForTheFirst) {
    SetSplashes(metatest::Splashes(4));
    bool sawFirst = false;
    for (std::uint64_t seed = 1; seed <= 30 && !sawFirst; ++seed) {
        AddManagers();
        // Seeded after the managers start, so nothing drawn during start-up shifts the choice of
        // target.
        engine.Rng().Seed(seed);
        // Taken before the unlock, since the target leaves this list afterwards.
        const auto locked = Inventory().GetItemsLocked(ItemSets::splashes);
        Coins().CurrencySet(Currency::SoftCurrency, 300);
        GuiEventLog log({"UnlockableHighlighted"});
        Inventory().UnlockRandomSplash();
        FinishHighlight();
        const std::string target = Param(Sent("ev_splash_IGC_purchase").at(0), "splashID");
        // Guards the size() - 2 index below, which would wrap round with fewer than two events.
        ASSERT_GE(log.events.size(), 2u);
        const std::size_t index = static_cast<std::size_t>(
            std::find(locked.begin(), locked.end(), target) - locked.begin());
        // Adding the size before taking 1 keeps the unsigned index from wrapping: with three
        // locked, index 0 gives (0 + 3 - 1) % 3 = 2, the last one, and index 1 gives 0.
        const std::string& before = locked[(index + locked.size() - 1) % locked.size()];
        EXPECT_EQ(log.events[log.events.size() - 2], "UnlockableHighlighted:" + before);
        EXPECT_EQ(log.events.back(), "UnlockableHighlighted:" + target);
        sawFirst = index == 0;
        RemoveManagers();
    }
    // Without this the test could pass with no seed having reached the wrap from the first splash
    // to the last.
    EXPECT_TRUE(sawFirst);
}

}  // namespace
