// BackgroundManager's rules: registration on first use, "Default", the same
// name twice, the empty name, Reset, and names no child carries.
#include <gtest/gtest.h>

#include <map>

#include "core/BackgroundManager.h"
#include "support/HookRecorder.h"

using ZUM::Managers::BackgroundManager;

namespace {

// One run of the parameterised test: the names requested in order, then the active name and the
// visibility of each child expected at the end. States between the calls are not checked.
struct BackgroundCase {
    const char* name;
    std::vector<std::string> calls;
    std::string expectedActiveName;
    std::map<std::string, bool> expectedShown;
};

// GoogleTest finds this through the argument's namespace and prints the case name in messages
// instead of the raw bytes of the struct, so it must stay in the same namespace as BackgroundCase.
void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.name;
}

// Combines the engine fixture with the parameter interface, so each case gets a fresh scene and a
// manager that has registered nothing yet.
class BackgroundRules : public testing_support::EngineTest,
                        public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundRules, ShowsExactlyTheRequestedBackground) {
    const BackgroundCase& c = GetParam();
    auto& holder = scene.CreateObject("backgrounds");
    auto& manager = holder.AddComponent<BackgroundManager>();
    // The children's names are what ActivateBackground is asked for. They exist before the first
    // request, which is when the manager registers them.
    for (const char* child : {"Default", "Menu", "Game"}) scene.CreateObject(child, &holder);
    scene.Load();
    // Capturing covers the requests below, so the final check also proves that the empty name
    // counts as a valid request for no background, not as an unknown one.
    engine::LogCapture log;
    for (const std::string& call : c.calls) manager.ActivateBackground(call);
    EXPECT_EQ(manager.activeBackground, c.expectedActiveName);
    // An expectation naming a child that does not exist would dereference null here, so the maps
    // must keep to the three names created above.
    for (const auto& [child, shown] : c.expectedShown)
        EXPECT_EQ(holder.FindChild(child)->ActiveSelf(), shown) << child;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. In "DefaultAgainAfterEmpty" the first call hides "Default" and leaves the active
// name empty, then the second shows it again, so hiding must not drop a child from the registered
// ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundRules,
    ::testing::Values(BackgroundCase{"FirstUseShowsDefault",
                                     {"Default"},
                                     "Default",
                                     {{"Default", true}, {"Menu", false}, {"Game", false}}},
                      BackgroundCase{"RequestedReplacesDefault",
                                     {"Menu"},
                                     "Menu",
                                     {{"Default", false}, {"Menu", true}, {"Game", false}}},
                      BackgroundCase{"EmptyNameHidesDefault",
                                     {""},
                                     "",
                                     {{"Default", false}, {"Menu", false}, {"Game", false}}},
                      BackgroundCase{"SwitchBetweenScreens",
                                     {"Menu", "Game"},
                                     "Game",
                                     {{"Default", false}, {"Menu", false}, {"Game", true}}},
                      BackgroundCase{"EmptyAfterAScreenHidesAll",
                                     {"Menu", ""},
                                     "",
                                     {{"Default", false}, {"Menu", false}, {"Game", false}}},
                      BackgroundCase{"DefaultAgainAfterEmpty",
                                     {"", "Default"},
                                     "Default",
                                     {{"Default", true}, {"Menu", false}, {"Game", false}}},
                      BackgroundCase{"BackToDefault",
                                     {"Game", "Default"},
                                     "Default",
                                     {{"Default", true}, {"Menu", false}, {"Game", false}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Adds a recorder to each child, so tests can check the order of activations and not just the
// final state.
class BackgroundManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        holder = &scene.CreateObject("backgrounds");
        manager = &holder->AddComponent<BackgroundManager>();
        for (const char* child : {"Default", "Menu"}) {
            auto& o = scene.CreateObject(child, holder);
            AddRecorder(o, journal, child);
        }
        scene.Load();
        // Loading activates the children and fills the journal. Clearing it leaves what the test's
        // own requests cause.
        journal.clear();
    }
    engine::GameObject* holder = nullptr;
    BackgroundManager* manager = nullptr;
};

TEST_F(BackgroundManagerTest, FirstRequestKeepsDefaultShownUntilReplaced) {
    manager->ActivateBackground("Menu");
    // Registration keeps "Default" (already shown) and hides "Menu"; the request then swaps them.
    EXPECT_EQ(journal, (testing_support::Journal{"Menu.deactivated", "Default.deactivated",
                                                 "Menu.activated"}));
}

TEST_F(BackgroundManagerTest, SameNameAgainChangesNothing) {
    manager->ActivateBackground("Menu");
    // Puts the scene out of step with the manager on purpose. A repeated name returns before
    // touching any child, so "Default" stays visible beside "Menu".
    holder->FindChild("Default")->SetActive(true);  // someone else shows it
    journal.clear();
    manager->ActivateBackground("Menu");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(holder->FindChild("Default")->ActiveSelf());
}

TEST_F(BackgroundManagerTest, ResetShowsEveryBackgroundAndRegistersAgainOnNextUse) {
    manager->ActivateBackground("Menu");
    // Reset forgets the registrations and makes the children visible, so "Default" and "Menu" are
    // both shown until the next request.
    manager->Reset();
    EXPECT_TRUE(manager->backgrounds.empty());
    EXPECT_EQ(manager->activeBackground, "");
    EXPECT_TRUE(holder->FindChild("Default")->ActiveSelf());
    EXPECT_TRUE(holder->FindChild("Menu")->ActiveSelf());
    auto& late = scene.CreateObject("Late", holder);
    // The map is empty again, so this request first registers the children found now: "Default",
    // "Menu" and "Late", hence three. Registering hides those other than "Default", and the swap
    // then shows "Late".
    manager->ActivateBackground("Late");
    EXPECT_EQ(manager->backgrounds.size(), 3u) << "children added since are registered too";
    EXPECT_TRUE(late.ActiveSelf());
    EXPECT_FALSE(holder->FindChild("Default")->ActiveSelf());
    EXPECT_FALSE(holder->FindChild("Menu")->ActiveSelf());
}

TEST_F(BackgroundManagerTest, UnknownNameIsLoggedAndNothingIsShown) {
    engine::LogCapture log;
    manager->ActivateBackground("Nope");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "BackgroundManager: no background named \"Nope\""),
              1);
    // The unknown name is still taken over as the active one, and "Default" is hidden although
    // nothing replaces it.
    EXPECT_EQ(manager->activeBackground, "Nope");
    EXPECT_FALSE(holder->FindChild("Default")->ActiveSelf());
    // The manager now has to leave "Nope", which has no object to hide. That step must pass
    // silently, so the error count stays at one.
    manager->ActivateBackground("Menu");
    EXPECT_TRUE(holder->FindChild("Menu")->ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1)
        << "leaving the unknown name is not a second error";
}

TEST_F(BackgroundManagerTest, DestroyedBackgroundIsSkipped) {
    manager->ActivateBackground("Menu");
    // The manager registered "Menu" and holds it as active, so the next switch would hide an
    // object that is gone. It has to notice this and still show "Default".
    scene.Destroy(*holder->FindChild("Menu"));
    manager->ActivateBackground("Default");
    EXPECT_TRUE(holder->FindChild("Default")->ActiveSelf());
}

}  // namespace
