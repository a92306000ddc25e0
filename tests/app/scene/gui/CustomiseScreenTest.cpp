// The customise screen as a player uses it: the sampler scene (which carries the
// real screen, the shipped splashes and the meta-game managers) built in-process
// over a save in a temporary folder, a fixed wall clock, and taps delivered a
// frame at a time to what the player sees by its GUI name.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "app/GuiHarness.h"
#include "app/scene/gui/CustomiseScreenBuilder.h"
#include "app/scene/gui/ScrollBounds.h"
#include "app/scene/sampler/SamplerTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gui/GuiManager.h"
#include "gui/buttons/ZumButton.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/customise/SplashUnlockableSlot.h"
#include "meta/inventory/InventoryManager.h"
#include "saves/SaveTestSupport.h"
#include "services/EventManager.h"
#include "utils/TimeUtils.h"

namespace {

using ZUM::Inventory::SplashUnlockableSlot;
using ZUM::Inventory::VantleCustomiseSingleScreen;
using ZUM::Managers::CurrencyManager;
using ZUM::Managers::InventoryManager;

constexpr std::int64_t NOW = 1'800'000'000;

// Listed as the first base of the fixture, so the save environment is built before the engine in
// the other base and destroyed after it. As a plain member of the fixture it would come too late
// and go too early.
struct SaveHolder {
    testing_support::SaveEnvironment env;
};

class CustomiseScreenTest : protected SaveHolder, public samplertest::SamplerTouchTest {
  protected:
    // The clock function installed by Load reads this field on each call, so a test moves wall
    // time just by changing it. Running frames does not change it.
    std::int64_t now = NOW;

    // The alpha is static and outlives the engine, so it is put back to 1 for whichever test runs
    // next in the same process.
    ~CustomiseScreenTest() override { Gui::ZumButtonDefaultEffects::defaultPressedStateAlpha = 1; }

    /// The sampler at `width` x `height`, its menu shown; `beforeEnter` may change the save.
    void Load(int width = 540, int height = 960) {
        // Installed before the sampler loads, so anything that asks for the time during loading
        // already gets the fixed value.
        engine.Service<ZUM::Utils::WallClock>().now = [this] {
            return std::chrono::system_clock::time_point{std::chrono::seconds{now}};
        };
        samplertest::LoadSampler(engine, width, height);
    }
    void Enter() {
        Tap("Splashes");
        Frames(40);  // the screen has entered
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Gui::GuiManager::Instance()->GetCurrent(), &Screen());
    }
    void Leave() {
        Gui::GuiManager::Instance()->Back();
        Frames(40);
    }

    // Needs Load to have run, since the result of the lookup is dereferenced without a check.
    VantleCustomiseSingleScreen& Screen() {
        return *dynamic_cast<VantleCustomiseSingleScreen*>(
            Gui::GuiManager::Instance()->GetScreenByName("Customise"));
    }
    InventoryManager& Inventory() { return *InventoryManager::Instance(); }
    CurrencyManager& Coins() { return *CurrencyManager::Instance(); }
    std::int32_t Balance() { return Coins().CurrencyGet(ZUM::Currency::SoftCurrency); }
    std::string Selected() { return Inventory().SelectedSplash().data->id; }

    /// The live slots of the grid, in child order.
    std::vector<SplashUnlockableSlot*> Slots() {
        std::vector<SplashUnlockableSlot*> out;
        for (engine::GameObject* child : Screen().gridTransform->Children())
            if (!child->IsDestroyed()) out.push_back(child->GetComponent<SplashUnlockableSlot>());
        return out;
    }
    SplashUnlockableSlot& Slot(const std::string& id) {
        for (SplashUnlockableSlot* s : Slots())
            if (s->Id() == id) return *s;
        ADD_FAILURE() << "no slot " << id;
        return *Slots().front();
    }
    static engine::GameObject& Child(SplashUnlockableSlot& slot, const std::string& name) {
        engine::GameObject* o = slot.Object().FindDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    std::string Text(const std::string& objectName) {
        engine::GameObject* o = Screen().Object().FindDescendant(objectName);
        return o ? o->GetComponent<engine::UiText>()->GetText() : "<missing>";
    }
    Gui::ZumButton& Button(const std::string& name) {
        return *Screen()
                    .Object()
                    .FindDescendant("ZumButton." + name)
                    ->GetComponent<Gui::ZumButton>();
    }
    /// What the state dump's "gui" block says of the element named `objectName`.
    nlohmann::ordered_json Dumped(const std::string& objectName) {
        const auto gui = app::DumpGui(engine);
        if (gui)
            for (const auto& element : (*gui)["elements"])
                if (element["name"] == objectName) return element;
        ADD_FAILURE() << "no " << objectName << " in the dump";
        return {};
    }
    /// Runs frames until the inventory's roulette has ended (at most `limit` seconds).
    void RunOutHighlight(double limit = 30) {
        const double start = engine.Clock().unscaledTime;
        while (Inventory().HighlightRunning() && engine.Clock().unscaledTime - start < limit)
            Frames(1);
        Frames(2);
    }
};

TEST_F(CustomiseScreenTest,
       EnteringBuildsOneFreshlyPaintedSlotPerShippedSplashAndReEnteringBuildsANewGrid) {
    Load();
    int repaints = 0;
    // Listening starts before the first Enter so that its repaint is counted, and the connection
    // is held to the end of the test so that both entries are.
    engine::ScopedConnection counter = ZUM::Managers::EventManager::Listen(
        "UnlockablesRepaint",
        ZUM::Managers::EventManager::GuiCallback([&repaints](const std::string&) { ++repaints; }));
    Enter();
    EXPECT_EQ(repaints, 1);
    const auto& splashes = Inventory().Splashes();
    ASSERT_GE(splashes.size(), 5u);
    std::vector<SplashUnlockableSlot*> first = Slots();
    ASSERT_EQ(first.size(), splashes.size());
    for (std::size_t c = 0; c < first.size(); ++c) {
        // The name joins the position and the splash id, as in SplashSlot.0 followed by the first
        // id. This is also the name that taps use to find a slot.
        EXPECT_EQ(first[c]->Object().Name(),
                  "SplashSlot." + std::to_string(c) + "." + splashes[c]->id);
        EXPECT_EQ(first[c]->Id(), splashes[c]->id);
        EXPECT_EQ(first[c]->CellId(), static_cast<int>(c));
        // Painted: a shape and an angle drawn, the look of its state shown.
        EXPECT_GE(first[c]->Shape(), 0);
        const bool unlocked = first[c]->IsUnlocked();
        // The item picture and the locked picture exclude each other, and the progress markers go
        // with the locked one.
        EXPECT_EQ(Child(*first[c], "UiImage.Item").ActiveSelf(), unlocked) << c;
        EXPECT_EQ(Child(*first[c], "UiImage.Item.Locked").ActiveSelf(), !unlocked) << c;
        EXPECT_EQ(Child(*first[c], "RectTransform.ProgressDefault").ActiveSelf(), !unlocked) << c;
        EXPECT_EQ(Child(*first[c], "UiImage.Frame").ActiveSelf(), first[c]->IsSelected()) << c;
    }
    // A Ref turns false once its object is destroyed, whereas the raw pointers in first would
    // dangle after the grid is rebuilt.
    std::vector<engine::Ref<SplashUnlockableSlot>> old(first.begin(), first.end());

    Leave();
    EXPECT_EQ(Gui::GuiManager::Instance()->GetCurrent()->GetGUIElemName(), "MainMenu");
    EXPECT_FALSE(Screen().TimerRunning());
    Enter();
    // The counter runs over the whole test, so 2 means that the second entry sent exactly one more
    // repaint.
    EXPECT_EQ(repaints, 2);
    const std::vector<SplashUnlockableSlot*> second = Slots();
    EXPECT_EQ(second.size(), splashes.size());
    for (const auto& ref : old) EXPECT_FALSE(ref) << "a slot of the first grid survived";
    EXPECT_EQ(second.front()->Object().Name(), "SplashSlot.0." + splashes[0]->id);
}

TEST_F(CustomiseScreenTest, CornersOnlyOnCellFourAndMarkersShowCollectedParts) {
    Load();
    // A splash of three parts with one collected.
    std::string threePart;
    // Splashes that unlock by themselves are left out, because only a locked slot shows its
    // progress. If several fit, the last one is used.
    for (const auto& s : Inventory().Splashes())
        if (s->parts == 3 && !s->autounlock) threePart = s->id;
    ASSERT_FALSE(threePart.empty());
    // The part is stored before the screen is entered, so the first painting of the slot already
    // has to show it.
    Inventory().GetSplash(threePart).save->UnlockPart();
    Enter();
    for (SplashUnlockableSlot* slot : Slots())
        EXPECT_EQ(Child(*slot, "UiImage.Corners").ActiveSelf(), slot->CellId() == 4)
            << slot->CellId();

    SplashUnlockableSlot& slot = Slot(threePart);
    EXPECT_FALSE(slot.IsUnlocked());
    // The slot has six marker objects but this splash has three parts. Marker 0 is on and filled,
    // 1 and 2 are on and empty, and 3 to 5 are off.
    for (int i = 0; i < 6; ++i) {
        engine::GameObject& marker = Child(slot, "UiImage.Status." + std::to_string(i));
        EXPECT_EQ(marker.ActiveSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(marker.GetComponent<engine::UiImage>()->GetSprite(),
                      i < 1 ? slot.progressFilledSprite : slot.progressEmptySprite)
                << i;
        }
    }
}

TEST_F(CustomiseScreenTest, TappingAnUnlockedSplashSelectsItAndRepaintsBothSlots) {
    Load();
    Enter();
    const std::vector<std::string> unlocked =
        Inventory().GetItemsUnlocked(ZUM::Inventory::ItemSets::splashes);
    // One unlocked splash is already selected, so a second one is needed to have something to
    // switch to.
    ASSERT_GE(unlocked.size(), 2u);
    const std::string before = Selected();
    const std::string other = unlocked[0] == before ? unlocked[1] : unlocked[0];
    Tap(Slot(other).Object().Name());
    EXPECT_EQ(Selected(), other);
    EXPECT_TRUE(Child(Slot(other), "UiImage.Frame").ActiveSelf());
    // The same frame image serves for the roulette's highlight too, so being active is not enough
    // and the sprite is checked as well.
    EXPECT_EQ(Child(Slot(other), "UiImage.Frame").GetComponent<engine::UiImage>()->GetSprite(),
              Slot(other).spriteSelected);
    EXPECT_FALSE(Child(Slot(before), "UiImage.Frame").ActiveSelf());

    // A locked slot, and the selected one, do nothing when tapped.
    const std::string locked =
        Inventory().GetItemsLocked(ZUM::Inventory::ItemSets::splashes).front();
    Tap(Slot(locked).Object().Name());
    Tap(Slot(other).Object().Name());
    EXPECT_EQ(Selected(), other);
}

TEST_F(CustomiseScreenTest,
       BuyingWithExactlyThePriceRunsTheRouletteThenUnlocksAndSelectsWhileTapsAreBlocked) {
    Load();
    // Exactly the price shown on the button. Together with the 299 coins of the next test this
    // pins the limit: 300 is enough and one less is not.
    Coins().CurrencySet(ZUM::Currency::SoftCurrency, 300);
    Enter();
    EXPECT_TRUE(Button("BuyRandom").Interactable());
    EXPECT_EQ(Text("UiText.Price"), "300");
    const std::size_t lockedBefore =
        Inventory().GetItemsLocked(ZUM::Inventory::ItemSets::splashes).size();
    const std::string before = Selected();
    std::string otherUnlocked;
    // Finds a splash whose tap would normally change the selection. Tapping a locked or already
    // selected one would prove nothing about blocked taps.
    for (const std::string& id : Inventory().GetItemsUnlocked(ZUM::Inventory::ItemSets::splashes))
        if (id != before) otherUnlocked = id;

    Tap("BuyRandom", 1);
    // The mid-sweep checks below make sense only while the roulette is running, so the test stops
    // here if it did not start.
    ASSERT_TRUE(Inventory().HighlightRunning());
    Frames(20);
    // Mid-sweep: one slot shows the highlight frame; the coins are not taken yet.
    int highlighted = 0;
    for (SplashUnlockableSlot* s : Slots()) {
        // The selected slot may show its frame at the same time, so only frames with the highlight
        // sprite are counted.
        engine::GameObject& frame = Child(*s, "UiImage.Frame");
        if (frame.ActiveSelf() &&
            frame.GetComponent<engine::UiImage>()->GetSprite() == s->spriteHighlighted)
            ++highlighted;
    }
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(Balance(), 300);
    // Taps during the sweep are swallowed: neither a slot nor the buy button reacts.
    Tap(Slot(otherUnlocked).Object().Name(), 1);
    EXPECT_EQ(Selected(), before);

    RunOutHighlight();
    // The price is taken when the roulette ends: 300 during the sweep, 300 - 300 = 0 after it.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Inventory().GetItemsLocked(ZUM::Inventory::ItemSets::splashes).size(),
              lockedBefore - 1);
    // The purchase also selects what it unlocked, so the bought splash is read from the selection.
    const std::string bought = Selected();
    EXPECT_NE(bought, before);
    EXPECT_TRUE(Slot(bought).IsUnlocked());
    EXPECT_TRUE(Child(Slot(bought), "UiImage.Item").ActiveSelf());
    EXPECT_EQ(Child(Slot(bought), "UiImage.Frame").GetComponent<engine::UiImage>()->GetSprite(),
              Slot(bought).spriteSelected);
    const std::string balance = Text("UiText.Coins");  // the coin's sprite tag, then the amount
    // Takes what follows the last '>'. Without a tag rfind gives npos, and npos + 1 wraps to 0, so
    // the whole text would be compared.
    EXPECT_EQ(balance.substr(balance.rfind('>') + 1), "0");
    // Out of coins now: the button says so and does nothing.
    EXPECT_FALSE(Button("BuyRandom").Interactable());
    EXPECT_EQ(Text("UiText.BuyHint"), "Not enough coins");
}

TEST_F(CustomiseScreenTest, OneCoinShortTheBuyButtonLooksUnavailableAndATapDoesNothing) {
    Load();
    Coins().CurrencySet(ZUM::Currency::SoftCurrency, 299);
    Enter();
    EXPECT_FALSE(Button("BuyRandom").Interactable());
    EXPECT_EQ(Text("UiText.BuyHint"), "Not enough coins");
    const std::size_t locked =
        Inventory().GetItemsLocked(ZUM::Inventory::ItemSets::splashes).size();
    // The 30 leaves a wrongly started roulette time to show itself before the checks.
    Tap("BuyRandom", 30);
    EXPECT_FALSE(Inventory().HighlightRunning());
    EXPECT_EQ(Balance(), 299);
    EXPECT_EQ(Inventory().GetItemsLocked(ZUM::Inventory::ItemSets::splashes).size(), locked);
    // Coins earned elsewhere make it available without leaving the screen.
    Coins().CurrencyAdd(ZUM::Currency::SoftCurrency, 1);
    // The balance is now 299 + 1 = 300, the exact price. The button and its hint are read after
    // this refresh, with the screen open all along.
    Coins().UpdateCoinsGui();
    EXPECT_TRUE(Button("BuyRandom").Interactable());
    EXPECT_EQ(Text("UiText.BuyHint"), "");
}

TEST(CustomiseCooldownText, MinutesAndSecondsEachTwoDigitsAtLeast) {
    // Minutes are never turned into hours: 6305 s is 105 * 60 + 5, shown as 105:05. The pair 5999
    // and 6000 covers the step from two to three digits.
    const struct {
        std::int64_t remaining;
        const char* text;
    } cases[] = {{1799, "29:59"}, {1798, "29:58"}, {60, "01:00"},    {59, "00:59"},
                 {1, "00:01"},    {5999, "99:59"}, {6000, "100:00"}, {6305, "105:05"}};
    for (const auto& c : cases)
        EXPECT_EQ(VantleCustomiseSingleScreen::FormatCooldown(c.remaining), c.text) << c.remaining;
}

TEST_F(CustomiseScreenTest, TheCooldownTextCountsDownOnceASecondWhileTheAdvertButtonRests) {
    Load();
    // Stored before entering, so the first text is already right: 1799 s is 29 * 60 + 59.
    Inventory()
        .GetItemSetSave(ZUM::Inventory::ItemSets::splashes)
        ->SetNextAdReadyTimestamp(NOW + 1799);
    Enter();
    EXPECT_EQ(Text("UiText.Cooldown"), "29:59");
    EXPECT_FALSE(Button("UnlockPart").Interactable());
    EXPECT_TRUE(Screen().watchAdCooldownTransform->ActiveSelf());
    EXPECT_FALSE(Screen().watchAdReadyTransform->ActiveSelf());
    // Two clocks are involved. The remaining time comes from the wall clock, while the timer that
    // rewrites the text runs on game time, so the test has to advance both.
    now += 1;
    Frames(61);  // the timer's next tick, a second of game time later
    EXPECT_EQ(Text("UiText.Cooldown"), "29:58");

    // Past 99 minutes the minutes take three digits.
    Leave();
    // Based on the moved clock and not on NOW, so exactly 6305 s remain when the screen is entered
    // again.
    Inventory()
        .GetItemSetSave(ZUM::Inventory::ItemSets::splashes)
        ->SetNextAdReadyTimestamp(now + 6305);
    Enter();
    EXPECT_EQ(Text("UiText.Cooldown"), "105:05");
}

// The state dump says a button takes taps exactly when a tap would do something: both of the
// screen's buttons at rest (the advert's cooldown, one coin short), then the buy button ready.
TEST_F(CustomiseScreenTest, TheDumpSaysARestingButtonTakesNoTaps) {
    Load();
    Inventory()
        .GetItemSetSave(ZUM::Inventory::ItemSets::splashes)
        ->SetNextAdReadyTimestamp(NOW + 1799);
    Coins().CurrencySet(ZUM::Currency::SoftCurrency, 299);
    Enter();
    for (const char* name : {"UnlockPart", "BuyRandom"}) {
        ASSERT_FALSE(Button(name).Interactable()) << name;
        const auto dumped = Dumped(std::string("ZumButton.") + name);
        EXPECT_EQ(dumped["visible"], true) << name;
        EXPECT_EQ(dumped["interactable"], false) << name << ": a tap does nothing";
    }
    // With the coins there, the buy button takes taps and the dump says so.
    Leave();
    Coins().CurrencySet(ZUM::Currency::SoftCurrency, 300);
    Enter();
    ASSERT_TRUE(Button("BuyRandom").Interactable());
    EXPECT_EQ(Dumped("ZumButton.BuyRandom")["interactable"], true);
}

TEST_F(CustomiseScreenTest, TheGridScrollsOnATabletAndStaysPutWhenEverySlotFits) {
    // This screen is wide for its height, so the rows of slots need more room than the view has.
    Load(768, 1024);
    Enter();
    auto* bounds =
        Screen().Object().FindDescendant("ScrollRect.Grid")->GetComponent<app::ui::ScrollBounds>();
    // The range is the distance the grid can travel. At 0 the two swipes below could not show any
    // scrolling.
    ASSERT_GT(bounds->Range(), 0);
    engine::RectTransform& grid = *Screen().gridTransform->GetComponent<engine::RectTransform>();
    // A drag that starts on a slot scrolls the grid and selects nothing.
    const std::string before = Selected();
    const engine::Vec2 from = Centre(Slots()[1]->Object().Name());
    // An upward drag raises the grid's y from 0 towards the range, and the 60 frames afterwards
    // let the movement settle.
    Swipe(from, {0, 600}, 10);
    Frames(60);
    EXPECT_EQ(Selected(), before);
    EXPECT_FLOAT_EQ(grid.AnchoredPosition().y, bounds->Range());  // stopped at the last row
    // The swipe back is far longer than needed, so that the grid has to stop at its start position
    // of 0.
    Swipe(Centre("ScrollRect.Grid"), {0, -2000}, 10);
    Frames(60);
    EXPECT_FLOAT_EQ(grid.AnchoredPosition().y, 0);
}

TEST_F(CustomiseScreenTest, OnATallPhoneEverySlotFitsAndNothingScrolls) {
    Load(540, 1170);
    Enter();
    auto* bounds =
        Screen().Object().FindDescendant("ScrollRect.Grid")->GetComponent<app::ui::ScrollBounds>();
    // A range of 0 leaves the grid nowhere to go, so no swipe is needed here.
    EXPECT_EQ(bounds->Range(), 0);
}

}  // namespace
