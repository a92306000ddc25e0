/*
 * Checks how a scene copies templates, finds objects and components, changes parents and destroys
 * objects. Copying is the main subject: a component's RemapReferences gets a map through which
 * references into the template become references into the copy, while those to other objects stay
 * as they are. Small components with references, a callback list and a receiver make the result
 * visible. The other tests build a small hierarchy, load it and query it directly, mostly without
 * running a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CallbackList.h"

#include "support/HookRecorder.h"

using testing_support::EngineTest;
using testing_support::Journal;

namespace {

// A component that refers to another object, to check that copies are remapped.
class Pointer : public engine::Component {
    VANTLE_COMPONENT(Pointer)
  public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> outside;
    int value = 0;
    // Every reference a component holds has to be handed to the map, including those that may
    // point outside the template; one left out would go on pointing at the template's own objects
    // in each copy.
    void RemapReferences(engine::ReferenceRemapper& map) override {
        map.Remap(target);
        map.Remap(outside);
    }
};

// A component with a bound callback list (as a button's click list or a listener's is).
class Caller : public engine::Component {
    VANTLE_COMPONENT(Caller)
  public:
    engine::CallbackList<int> calls;
    // Passes the map on to the list, so that bindings to receivers inside the template move to the
    // copy's receivers.
    void RemapReferences(engine::ReferenceRemapper& map) override { calls.RemapReferences(map); }
};

// What a bound callback calls.
class Receiver : public engine::Component {
    VANTLE_COMPONENT(Receiver)
  public:
    std::vector<int> got;
    void Take(int v) { got.push_back(v); }
};

class SceneTest : public EngineTest {};

// Copy a is invoked with 1 and copy b with 2. Each inner receiver gets only its own copy's value,
// the outside one gets both, and the template's receiver gets none.
TEST_F(SceneTest, BoundCallbacksOfACopyCallTheCopyAndOthersKeepTheirTargets) {
    auto& outside = scene.CreateObject("Outside").AddComponent<Receiver>();
    auto& tmpl = scene.CreateTemplate("Slot");
    auto& caller = tmpl.AddComponent<Caller>();
    auto& inside = scene.CreateObject("Inner", &tmpl).AddComponent<Receiver>();
    caller.calls.Add(engine::Callback<int>::Bind(inside, &Receiver::Take));
    caller.calls.Add(engine::Callback<int>::Bind(outside, &Receiver::Take));
    int anonymous = 0;
    // A lambda has no bound receiver to remap: both copies call it with the same captured
    // variable, giving 1 + 2 = 3.
    caller.calls.Add([&anonymous](int v) { anonymous += v; });
    scene.Load();

    auto& a = scene.Instantiate(tmpl);
    auto& b = scene.Instantiate(tmpl);
    a.GetComponent<Caller>()->calls.Invoke(1);
    b.GetComponent<Caller>()->calls.Invoke(2);
    EXPECT_EQ(a.Child(0)->GetComponent<Receiver>()->got, std::vector<int>{1});
    EXPECT_EQ(b.Child(0)->GetComponent<Receiver>()->got, std::vector<int>{2});
    EXPECT_TRUE(inside.got.empty()) << "the template's own receiver is not called by copies";
    EXPECT_EQ(outside.got, (std::vector<int>{1, 2})) << "a target outside the copy stays";
    EXPECT_EQ(anonymous, 3);

    // The identity follows the copy: removing with a fresh binding to the copy works.
    Receiver& aInner = *a.Child(0)->GetComponent<Receiver>();
    EXPECT_EQ(a.GetComponent<Caller>()->calls.Remove(
                  engine::Callback<int>::Bind(aInner, &Receiver::Take)),
              1u);
}

TEST_F(SceneTest, CopiesAreDeepNamedCloneAndRemapInternalReferences) {
    auto& outside = scene.CreateObject("Beam");
    auto& tmpl = scene.CreateTemplate("szczalka");
    auto& tip = scene.CreateObject("czubek", &tmpl);
    tip.SetLocalPosition({0, 1});
    auto& p = tmpl.AddComponent<Pointer>();
    p.target = &tip;
    p.outside = &outside;
    p.value = 7;
    scene.Load();
    EXPECT_EQ(scene.Find("szczalka"), nullptr) << "templates are not part of the scene";

    auto& copy = scene.Instantiate(tmpl, nullptr, engine::Vec3{3, 4, 0}, 90.0f);
    EXPECT_EQ(copy.Name(), "szczalka(Clone)");
    ASSERT_EQ(copy.ChildCount(), 1u);
    auto* cp = copy.GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(cp->value, 7);
    EXPECT_EQ(cp->target.Get(), copy.Child(0)) << "internal reference points into the copy";
    EXPECT_EQ(cp->outside.Get(), &outside) << "scene reference is kept";
    EXPECT_TRUE(copy.ActiveInHierarchy());
    engine::Vec3 tipWorld = copy.Child(0)->Position();
    EXPECT_NEAR(tipWorld.x, 2, 1e-5);  // (0,1) turned 90 degrees is (-1,0), plus (3,4)
    EXPECT_NEAR(tipWorld.y, 4, 1e-5);
}

// The template's recorder stays silent even through Load. Only the copy runs its hooks, and both
// have run by the time Instantiate returns.
TEST_F(SceneTest, CopyHooksRunInsideTheCopyCall) {
    Journal& j = journal;
    auto& tmpl = scene.CreateTemplate("T");
    AddRecorder(tmpl, j, "T");
    scene.Load();
    EXPECT_TRUE(j.empty());
    scene.Instantiate(tmpl);
    EXPECT_EQ(j, (Journal{"T.created", "T.activated"}));
}

// Both objects carry the tag, but only the active one counts. Once it is destroyed the lookup
// gives null at once, although the inactive object still has the tag.
TEST_F(SceneTest, FindsByNameAndTagSkipInactiveAndDestroyed) {
    auto& a = scene.CreateObject("gm");
    a.SetTag("kursor");
    auto& b = scene.CreateObject("hidden");
    b.SetTag("kursor");
    b.SetActive(false);
    scene.Load();
    EXPECT_EQ(scene.Find("gm"), &a);
    EXPECT_EQ(scene.Find("hidden"), nullptr);
    EXPECT_EQ(scene.FindAllWithTag("kursor").size(), 1u);
    scene.Destroy(a);
    EXPECT_EQ(scene.FindWithTag("kursor"), nullptr);
}

// The search goes depth first: with inactive objects included, the component under c1 comes before
// the one on c2, though it sits a level deeper. Without them the whole c1 branch is skipped, even
// though c11 itself was never switched off. The search through parents begins at the object
// itself.
TEST_F(SceneTest, ComponentLookupsFollowParentsAndDescendantsInChildOrder) {
    auto& root = scene.CreateObject("root");
    auto& c1 = scene.CreateObject("c1", &root);
    auto& c11 = scene.CreateObject("c11", &c1);
    auto& c2 = scene.CreateObject("c2", &root);
    c1.SetActive(false);
    auto& deep = c11.AddComponent<Pointer>();
    auto& second = c2.AddComponent<Pointer>();
    scene.Load();
    EXPECT_EQ(root.GetComponentInChildren<Pointer>(), &second);
    EXPECT_EQ(root.GetComponentInChildren<Pointer>(true), &deep);
    EXPECT_EQ(root.GetComponentsInChildren<Pointer>(true).size(), 2u);
    EXPECT_EQ(c11.GetComponentInParent<Pointer>(), &deep);
    EXPECT_EQ(scene.FindFirstActive<Pointer>(), &second);
}

TEST_F(SceneTest, ReparentingKeepsLocalValuesOrWorldPose) {
    auto& a = scene.CreateObject("a");
    a.SetLocalPosition({10, 0});
    a.SetLocalRotation(90);
    auto& b = scene.CreateObject("b");
    b.SetLocalPosition({1, 0});
    scene.Load();
    // Passing true keeps the world pose. From a at (10, 0), b at (1, 0) lies at (-9, 0); undoing
    // a's 90 degree turn makes that (0, 9) in local terms.
    b.SetParent(&a, true);
    EXPECT_NEAR(b.Position().x, 1, 1e-5);
    EXPECT_NEAR(b.Position().y, 0, 1e-5);
    EXPECT_NEAR(b.Rotation(), 0, 1e-5);
    EXPECT_NEAR(b.LocalPosition().x, 0, 1e-4);
    EXPECT_NEAR(b.LocalPosition().y, 9, 1e-4);
    b.SetParent(nullptr);  // local values kept: now at (0, 9) in the world
    EXPECT_NEAR(b.Position().y, 9, 1e-4);
}

// The destroy arrives while the component is still being created. As it was never activated, the
// journal has no deactivated entry, only created and destroyed.
TEST_F(SceneTest, DuplicateDestructionDuringItsOwnCreationHookIsSafe) {
    Journal& j = journal;
    auto& o = scene.CreateObject("O");
    scene.Load();
    AddRecorder(o, j, "R", [&](testing_support::Recorder&, const std::string& hook) {
        if (hook == "created") scene.Destroy(o);
    });
    // The add returns normally; activation never runs on the destroyed object.
    EXPECT_TRUE(o.IsDestroyed());
    // The object is read before this frame and not after it; the frame shows that no start, step
    // or frame hook follows.
    Frames(1);
    EXPECT_EQ(j, (Journal{"R.created", "R.destroyed"}));
}

}  // namespace
