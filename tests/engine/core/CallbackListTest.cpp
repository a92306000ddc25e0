/*
 * Tests CallbackList, which calls its handlers in the order they were added, and above all the
 * ways a handler can leave it: by an equal bound Callback, by the Connection that Add returns, by
 * a ScopedConnection going out of scope, or by its owner being destroyed. Several cases change the
 * list from inside a handler, while Invoke is still walking it. Journals and counters filled by
 * the handlers show which ran and in what order.
 */
#include "engine/core/CallbackList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/TintedComponent.h"

namespace {

using engine::Callback;
using engine::CallbackList;
using Journal = std::vector<std::string>;

// Subscribers can share one journal, which shows their order relative to each other. Two methods
// of the same signature let a test check that removal compares the method as well as the object.
struct Subscriber {
    Journal* journal;
    std::string name;
    void OnEvent(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void Other(int value) { journal->push_back(name + "/other:" + std::to_string(value)); }
};

TEST(CallbackList, CallsInOrderOfAddition) {
    Journal journal;
    CallbackList<int> list;
    Subscriber a{&journal, "a"}, b{&journal, "b"};
    list.Add(Callback<int>::Bind(b, &Subscriber::OnEvent));
    list.Add([&](int v) { journal.push_back("lambda:" + std::to_string(v)); });
    list.Add(Callback<int>::Bind(a, &Subscriber::OnEvent));
    list.Invoke(7);
    EXPECT_EQ(journal, (Journal{"b:7", "lambda:7", "a:7"}));
}

TEST(CallbackList, RemovingWithAFreshlyBoundCallbackRemovesEveryRegistrationOfThatHandler) {
    Journal journal;
    CallbackList<int> list;
    Subscriber a{&journal, "a"}, b{&journal, "b"};
    list.Add(Callback<int>::Bind(a, &Subscriber::OnEvent));
    list.Add(Callback<int>::Bind(a, &Subscriber::OnEvent));
    list.Add(Callback<int>::Bind(a, &Subscriber::Other));    // same object, another handler
    list.Add(Callback<int>::Bind(b, &Subscriber::OnEvent));  // same handler, another object
    EXPECT_EQ(list.Remove(Callback<int>::Bind(a, &Subscriber::OnEvent)), 2u);
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"a/other:1", "b:1"}));
    EXPECT_EQ(list.Remove(Callback<int>::Bind(a, &Subscriber::OnEvent)), 0u);  // never fails
}

TEST(CallbackList, AnonymousCallbacksLeaveOnlyThroughTheirConnection) {
    int calls = 0;
    CallbackList<> list;
    auto lambda = [&] { ++calls; };
    engine::Connection c = list.Add(lambda);
    // A lambda has nothing to compare by, so even a Callback made from the same one removes 0
    // registrations and leaves the connection alive.
    EXPECT_EQ(list.Remove(Callback<>(lambda)), 0u);
    EXPECT_TRUE(c.Connected());
    c.Disconnect();
    EXPECT_FALSE(c.Connected());
    list.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackList, ScopedConnectionRemovesItsRegistrationAndOutlivesTheList) {
    int calls = 0;
    // Kept on the heap so that the list can be destroyed while a connection to it still exists.
    auto list = std::make_unique<CallbackList<>>();
    {
        engine::ScopedConnection scoped = list->Add([&] { ++calls; });
        list->Invoke();
        // The registration now belongs to moved, whose destructor removes it at the closing brace.
        // The next Invoke therefore leaves calls at 1.
        engine::ScopedConnection moved = std::move(scoped);
        EXPECT_TRUE(moved.Connected());
        EXPECT_FALSE(scoped.Connected());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    }
    list->Invoke();
    EXPECT_EQ(calls, 1);
    engine::ScopedConnection late = list->Add([&] { ++calls; });
    list.reset();
    EXPECT_FALSE(late.Connected());  // and its destructor is harmless
}

TEST(CallbackList, ARegistrationRemovedDuringAWalkIsNotCalledIfNotYetReached) {
    Journal journal;
    CallbackList<int> list;
    Subscriber later{&journal, "later"};
    list.Add([&](int) {
        journal.push_back("first");
        list.Remove(Callback<int>::Bind(later, &Subscriber::OnEvent));
    });
    list.Add(Callback<int>::Bind(later, &Subscriber::OnEvent));
    list.Invoke(1);
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(CallbackList, ARegistrationAddedDuringAWalkWaitsForTheNextOne) {
    Journal journal;
    CallbackList<> list;
    bool added = false;
    list.Add([&] {
        journal.push_back("outer");
        if (!added) {
            added = true;
            // Adding this many makes the list's storage grow while a handler held in it is
            // running, so the walk must not depend on the old storage. None of the new ones run
            // until the second Invoke, which gives 2 outer and 32 new entries.
            for (int i = 0; i < 32; ++i) list.Add([&] { journal.push_back("new"); });  // regrows
        }
    });
    list.Invoke();
    EXPECT_EQ(journal, (Journal{"outer"}));
    list.Invoke();
    EXPECT_EQ(journal.size(), 2u + 32u);
}

TEST(CallbackList, NestedInvokesAndSelfRemovalKeepTheWalkIntact) {
    Journal journal;
    CallbackList<int> list;
    // Declared before Add because the handler captures it by reference and disconnects itself
    // through it.
    engine::Connection self;
    self = list.Add([&](int depth) {
        journal.push_back("a" + std::to_string(depth));
        if (depth == 0)
            list.Invoke(1);
        else
            self.Disconnect();
    });
    list.Add([&](int depth) { journal.push_back("b" + std::to_string(depth)); });
    // The first handler logs a0 and starts a nested walk, which logs a1, removes that handler and
    // goes on to b1. The outer walk then continues with b0.
    list.Invoke(0);
    EXPECT_EQ(journal, (Journal{"a0", "a1", "b1", "b0"}));
    journal.clear();
    list.Invoke(5);
    EXPECT_EQ(journal, (Journal{"b5"}));
}

TEST(CallbackList, AnExceptionPassesToTheCallerAndTheListStaysUsable) {
    CallbackList<> list;
    int after = 0;
    engine::Connection thrower = list.Add([] { throw std::runtime_error("boom"); });
    list.Add([&] { ++after; });
    // The exception ends the walk, so the second handler is not reached and after stays 0.
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
    thrower.Disconnect();
    EXPECT_EQ(list.Count(), 1u);
    list.Invoke();
    EXPECT_EQ(after, 1);
}

TEST(CallbackList, ADestroyedComponentIsNeverCalledAndIsDropped) {
    engine::Engine e;
    auto& object = e.GetScene().CreateObject("listener");
    auto& component = object.AddComponent<testing_support::TintedComponent>();
    e.GetScene().Load();
    CallbackList<engine::Color> list;
    // Binding to a component ties the registration to its life, so the test never removes it by
    // hand.
    list.Add(Callback<engine::Color>::Bind(component, &testing_support::TintedComponent::SetColor));
    list.Invoke(engine::Color{0, 0, 0, 0});
    EXPECT_EQ(component.writes, 1);
    // The object is only marked here and freed in the next frame, but the registration must stop
    // counting at once.
    e.GetScene().Destroy(object);
    EXPECT_EQ(list.Count(), 0u);
    list.Invoke(engine::Color{1, 0, 0, 0});  // before the flush frees it: skipped
    // A callback whose owner is already gone is not added at all.
    EXPECT_FALSE(
        list.Add(Callback<engine::Color>::Owned(object, [](engine::Color) {})).Connected());
    e.RunFrame(1.0 / 60);  // freed now; a call into it would be caught by the sanitizer build
    list.Invoke(engine::Color{1, 0, 0, 0});
    EXPECT_TRUE(list.Empty());
}

TEST(CallbackList, ACopyHasItsOwnRegistrations) {
    int calls = 0;
    CallbackList<> original;
    engine::Connection c = original.Add([&] { ++calls; });
    CallbackList<> copy = original;
    // The connection belongs to the original's registration alone. The original then adds no call
    // and the copy adds one; after the move only taken adds another, which makes 2.
    c.Disconnect();
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(calls, 1);
    CallbackList<> taken = std::move(copy);
    taken.Invoke();
    copy.Invoke();  // NOLINT(bugprone-use-after-move): moved-from, empty but usable
    EXPECT_EQ(calls, 2);
}

}  // namespace
