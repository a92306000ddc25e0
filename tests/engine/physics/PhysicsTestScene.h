// Shared helpers for the physics tests: a fresh engine with a physics world
// stepping once per 1/60 s frame, builders for bodies and shapes, and a
// component that records the contacts its object receives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

// One simulation step in seconds. The fixture uses it as both the fixed step and the frame time,
// so the two match.
inline constexpr float kStep = 1.0f / 60.0f;

// One contact as seen from the recorder's object. Name and tag are copied, so they stay readable
// after the other object is destroyed; the collider pointers are only borrowed.
struct Received {
    std::string other;
    std::string otherTag;
    engine::Collider* own = nullptr;
    engine::Collider* otherCollider = nullptr;
    bool trigger = false;
    engine::Vec2 point;
    engine::Vec2 normal;
};

/// Records every contact and trigger begin of its object; `onBegin` runs after recording.
class ContactRecorder : public engine::Component {
    VANTLE_COMPONENT(ContactRecorder)
  public:
    std::vector<Received> received;
    std::function<void(ContactRecorder&, const engine::Contact&)> onBegin;

    void OnContactBegin(const engine::Contact& c) override { Record(c, false); }
    void OnTriggerBegin(const engine::Contact& c) override { Record(c, true); }
    // Compares whole names and counts contacts and triggers alike; check `trigger` where the
    // difference matters.
    int Count(std::string_view other) const {
        int n = 0;
        for (auto& r : received) n += r.other == other ? 1 : 0;
        return n;
    }

  private:
    void Record(const engine::Contact& c, bool trigger) {
        received.push_back({c.otherObject->Name(), c.otherObject->Tag(), c.ownCollider,
                            c.otherCollider, trigger, c.point, c.normal});
        // The record is already in `received` here, so the hook can count the current contact too.
        if (onBegin) onBegin(*this, c);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Gravity is off so that bodies move only by what a test gives them; a test that needs falling
    // sets it again.
    PhysicsTest() : world(engine, {}) {
        engine.AddModule(world);
        engine.Settings().fixedDeltaTime = kStep;
        world.SetGravity({0, 0});
    }

    engine::Scene& Scene() { return engine.GetScene(); }

    engine::GameObject& Body(std::string name, engine::BodyType2D type, engine::Vec2 position,
                             float rotation = 0, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = Scene().CreateObject(std::move(name), parent);
        o.SetPosition(position);
        o.SetRotation(rotation);
        o.AddComponent<engine::Rigidbody2D>(type);
        return o;
    }
    engine::GameObject& Box(std::string name, engine::BodyType2D type, engine::Vec2 position,
                            engine::Vec2 size, float rotation = 0, bool trigger = false) {
        engine::GameObject& o = Body(std::move(name), type, position, rotation);
        o.AddComponent<engine::BoxCollider2D>(size, engine::Vec2{}, trigger);
        return o;
    }
    // Dereferences without a check, so the object must have a Rigidbody2D, as those from Body and
    // Box do.
    static engine::Rigidbody2D& Rb(engine::GameObject& o) {
        return *o.GetComponent<engine::Rigidbody2D>();
    }
    // Adds a recorder on the first call and returns the same one later, so repeated calls keep
    // what was recorded.
    static ContactRecorder& Recorder(engine::GameObject& o) {
        auto* r = o.GetComponent<ContactRecorder>();
        return r ? *r : o.AddComponent<ContactRecorder>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(kStep);
    }

    // Must stay declared before `world`: members are built in this order and destroyed in reverse,
    // and the world is constructed from the engine.
    engine::Engine engine;
    engine::PhysicsWorld world;
};

}  // namespace physics_test
