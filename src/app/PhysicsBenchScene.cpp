/*
 * Measures what the engine's physics costs over bare Box2D by running one scene twice: arrows fly
 * at a turning beam and are launched anew once they strike it or leave the field. RawArrowScene
 * drives Box2D directly, while EngineArrowScene builds the same bodies from game objects and
 * components. Contact callbacks only set a flag per arrow; the next step counts it, relaunches the
 * arrow and clears it. Both scenes draw from a generator with the same seed in the same order, so
 * a change to shapes, draws or step order has to be made in both. RunPhysicsBench times them in
 * turn and prints the comparison.
 */
#include "app/PhysicsBenchScene.h"

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/SceneNames.h"

namespace app {

using namespace bench_scene;
using engine::Vec2;

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    Vec2 position;
    Vec2 velocity;
    float degrees;
};

// A point on the ring aimed at the beam with a small deflection; `advance` moves it that
// far along its flight (used to spread the first wave out).
Launch NextLaunch(engine::Random& random, float advance) {
    const float around = random.Range(0.0f, 360.0f);
    const Vec2 from = Vec2{kSpawnRadius, 0}.Rotated(around);
    // Five to twenty degrees to either side, so an arrow never heads exactly for the centre.
    const float deflection = random.Range(5.0f, 20.0f) * (random.Range(0, 2) == 1 ? -1.0f : 1.0f);
    const Vec2 velocity = (-from).Normalized().Rotated(deflection) * kArrowSpeed;
    // An arrow's length lies along its local y axis with the tip at the positive end, hence the 90
    // degrees taken off: flight to the right has angle 0 and needs a rotation of -90.
    const float degrees = std::atan2(velocity.y, velocity.x) * engine::kRadToDeg - 90.0f;
    return {from + velocity.Normalized() * advance, velocity, degrees};
}

float FirstWaveAdvance(engine::Random& random) {
    // At the largest advance the arrow's middle is still half a beam plus one arrow length from
    // the centre, which leaves room for the beam.
    return random.Range(0.0f, kSpawnRadius - kBeamLength * 0.5f - kArrowLength);
}

// The beam's turn for step `step` (degrees).
float TurnAt(int step) {
    // The flick falls on the last step of each period: with a period of 10 it would be steps 9, 19
    // and so on.
    return step % kFlickEverySteps == kFlickEverySteps - 1 ? kFlickTurn : kTurnPerStep;
}

bool OutOfField(Vec2 p) {
    // Compares squares, which spares a square root for each arrow and step.
    return p.Dot(p) > kFieldRadius * kFieldRadius;
}

}  // namespace

// --- raw Box2D ---

struct RawArrowScene::State : b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    // Owned by the world, like the arrows' bodies.
    b2Body* beam = nullptr;
    std::vector<b2Body*> arrows;
    // One flag per entry of `arrows`, at the same index.
    std::vector<char> struck;
    engine::Random random;
    float beamDegrees = 0;
    int step = 0;
    std::uint64_t hits = 0;

    explicit State(std::uint64_t seed) : random(seed) {}

    // Fixture user data: 0 for the beam's face, arrow index + 1 for an arrow's shapes.
    void BeginContact(b2Contact* contact) override {
        // Two arrows touching both carry numbers above 0 and are ignored. Only a flag is set here,
        // because Box2D keeps the world locked during callbacks and a body cannot be moved then.
        // Shaft and tip set the same flag, so touching with both counts as one hit.
        const auto a = contact->GetFixtureA()->GetUserData().pointer;
        const auto b = contact->GetFixtureB()->GetUserData().pointer;
        if (a == 0 && b > 0)
            struck[b - 1] = 1;
        else if (b == 0 && a > 0)
            struck[a - 1] = 1;
    }

    void Place(b2Body& arrow, const Launch& l) {
        // Moving a body leaves its velocities as they were, so both are set anew; otherwise the
        // spin from the last collision would carry over into the new flight.
        arrow.SetTransform(b2Vec2(l.position.x, l.position.y), l.degrees * engine::kDegToRad);
        arrow.SetLinearVelocity(b2Vec2(l.velocity.x, l.velocity.y));
        arrow.SetAngularVelocity(0);
        arrow.SetAwake(true);
    }
};

RawArrowScene::RawArrowScene(int arrows, std::uint64_t seed)
    : state_(std::make_unique<State>(seed)) {
    State& s = *state_;
    s.world.SetContactListener(&s);
    b2BodyDef beamDef;
    // A kinematic body follows its set velocity and is not pushed by the arrows.
    beamDef.type = b2_kinematicBody;
    s.beam = s.world.CreateBody(&beamDef);
    b2PolygonShape face;
    face.SetAsBox(kBeamLength / 2, kBeamThickness / 2);
    b2FixtureDef faceDef;
    faceDef.shape = &face;
    faceDef.userData.pointer = 0;
    s.beam->CreateFixture(&faceDef);

    b2PolygonShape shaft;
    // SetAsBox takes half sizes and a centre. With a length of 10 and a tip of 2 the shaft would
    // run from -5 to 3 and the tip from 3 to 5, so together they are centred on the body.
    shaft.SetAsBox(kArrowWidth / 2, (kArrowLength - kTipLength) / 2, b2Vec2(0, -kTipLength / 2), 0);
    b2PolygonShape tip;
    tip.SetAsBox(kArrowWidth / 2, kTipLength / 2, b2Vec2(0, (kArrowLength - kTipLength) / 2), 0);
    for (int i = 0; i < arrows; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* arrow = s.world.CreateBody(&def);
        for (const b2PolygonShape* shape : {&shaft, &tip}) {
            b2FixtureDef fd;
            fd.shape = shape;
            fd.density = 1;
            fd.userData.pointer = static_cast<uintptr_t>(i) + 1;
            arrow->CreateFixture(&fd);
        }
        // The engine's bodies weigh 1 kg by default; do the same so both simulate alike.
        b2MassData mass;
        arrow->GetMassData(&mass);
        // The inertia has to be divided while the old mass is still there: mass 0.5 with inertia
        // 0.2 becomes mass 1 with inertia 0.4.
        mass.I /= mass.mass;
        mass.mass = 1;
        arrow->SetMassData(&mass);
        s.Place(*arrow, NextLaunch(s.random, FirstWaveAdvance(s.random)));
        s.arrows.push_back(arrow);
    }
    // Has to come before the first Step, which reads the flags and whose contacts write them.
    s.struck.assign(s.arrows.size(), 0);
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
    // The hits of the warm-up are dropped, so the total covers the steps run afterwards.
    s.hits = 0;
}

RawArrowScene::~RawArrowScene() {
    // State's vectors are destroyed before its world, so the listener is detached first.
    state_->world.SetContactListener(nullptr);
}

void RawArrowScene::Step() {
    State& s = *state_;
    // Relaunch what the last step struck or lost (in index order, as the engine scene does).
    for (std::size_t i = 0; i < s.arrows.size(); ++i) {
        if (s.struck[i]) s.hits++;
        // Each relaunch takes numbers from the shared generator, so the order of the arrows
        // decides which launch each one gets.
        if (s.struck[i] || OutOfField({s.arrows[i]->GetPosition().x, s.arrows[i]->GetPosition().y}))
            s.Place(*s.arrows[i], NextLaunch(s.random, 0));
        s.struck[i] = 0;
    }
    // Turn the beam by setting its angular velocity for the step, sub-stepping turns Box2D
    // would cap, then stop it exactly on target.
    const float turn = TurnAt(s.step++);
    const float target = s.beamDegrees + turn;
    const float radians = turn * engine::kDegToRad;
    // Box2D turns a body by at most b2_maxRotation, a quarter turn, per step: 200 degrees need 3
    // sub-steps. The small subtraction keeps a turn of exactly 90 degrees from rounding up to 2,
    // and max covers a turn of 0.
    const int subSteps =
        std::max(1, static_cast<int>(std::ceil(std::fabs(radians) / b2_maxRotation - 1e-4f)));
    s.beam->SetAngularVelocity(radians / kStep);
    for (int i = 0; i < subSteps; ++i) s.world.Step(kStep / static_cast<float>(subSteps), 8, 3);
    s.beam->SetAngularVelocity(0);
    // Setting the angle outright keeps rounding errors of the sub-steps from adding up.
    s.beam->SetTransform(s.beam->GetPosition(), target * engine::kDegToRad);
    s.beamDegrees = target;
}

std::uint64_t RawArrowScene::Hits() const {
    return state_->hits;
}

// --- through the engine ---

namespace {

// Marks its arrow struck when it (or its tip) touches the beam's face.
class BenchArrow : public engine::Component {
    VANTLE_COMPONENT(BenchArrow)
  public:
    // Set by this component or by BenchTip, cleared by BenchField in the next physics step.
    bool struck = false;
    void OnContactBegin(const engine::Contact& c) override {
        if (c.otherObject->CompareTag(Gameplay::SceneNames::BEAM)) struck = true;
    }
};

class BenchTip : public engine::Component {
    VANTLE_COMPONENT(BenchTip)
  public:
    void OnContactBegin(const engine::Contact& c) override {
        if (!c.otherObject->CompareTag(Gameplay::SceneNames::BEAM)) return;
        // The tip is a child object with its own collider, so it passes the strike on to the
        // arrow's marker.
        if (auto* arrow = Object().Parent()->GetComponent<BenchArrow>()) arrow->struck = true;
    }
};

// Each physics step: relaunches struck and lost arrows, then turns the beam.
class BenchField : public engine::Component {
    VANTLE_COMPONENT(BenchField)
  public:
    engine::Ref<engine::Rigidbody2D> beam;
    std::vector<engine::Ref<engine::GameObject>> arrows;
    // Borrowed from the scene's State, and needed before the first physics step.
    engine::Random* random = nullptr;
    std::uint64_t hits = 0;
    float beamDegrees = 0;
    int step = 0;

    void Place(engine::GameObject& arrow, const Launch& l) {
        arrow.SetPosition(l.position);
        arrow.SetRotation(l.degrees);
        auto* rb = arrow.GetComponent<engine::Rigidbody2D>();
        rb->SetVelocity(l.velocity);
        rb->SetAngularVelocity(0);
    }

    void OnPhysicsStep() override {
        for (auto& ref : arrows) {
            engine::GameObject& arrow = *ref;
            auto* marker = arrow.GetComponent<BenchArrow>();
            // Count, relaunch, clear, then turn the beam: the same order as in
            // RawArrowScene::Step.
            if (marker->struck) hits++;
            if (marker->struck || OutOfField(arrow.Position().xy()))
                Place(arrow, NextLaunch(*random, 0));
            marker->struck = false;
        }
        beamDegrees += TurnAt(step++);
        beam->MoveRotation(beamDegrees);
    }
};

}  // namespace

struct EngineArrowScene::State {
    // Declared before the world, which is built on it and so is destroyed first.
    engine::Engine engine;
    engine::PhysicsWorld world;
    PhysicsStepTimer before{true, nullptr};
    PhysicsStepTimer after{false, &before};
    engine::Random random;
    BenchField* field = nullptr;

    explicit State(std::uint64_t seed)
        : engine(engine::EngineConfig{seed}), world(engine), random(seed) {}
};

EngineArrowScene::EngineArrowScene(int arrows, std::uint64_t seed)
    : state_(std::make_unique<State>(seed)) {
    State& s = *state_;
    s.engine.Settings().fixedDeltaTime = kStep;
    // The two timers are added on either side of the physics world so that they bracket its work.
    s.engine.AddModule(s.before);
    s.engine.AddModule(s.world);
    s.engine.AddModule(s.after);
    s.world.SetGravity({0, 0});
    engine::Scene& scene = s.engine.GetScene();

    engine::GameObject& beam = scene.CreateObject(Gameplay::SceneNames::BEAM);
    auto& beamBody = beam.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Kinematic);
    engine::GameObject& face = scene.CreateObject("face", &beam);
    // The tag sits on the object with the collider, as that is the one the arrows' contact
    // handlers compare.
    face.SetTag(Gameplay::SceneNames::BEAM);
    face.AddComponent<engine::BoxCollider2D>(Vec2{kBeamLength, kBeamThickness});

    engine::GameObject& fieldObject = scene.CreateObject("field");
    auto& field = fieldObject.AddComponent<BenchField>();
    field.beam = &beamBody;
    field.random = &s.random;
    s.field = &field;
    engine::GameObject& container = scene.CreateObject("arrows");
    for (int i = 0; i < arrows; ++i) {
        engine::GameObject& arrow = scene.CreateObject("szczalka", &container);
        arrow.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Dynamic);
        // Full sizes here, where Box2D's SetAsBox takes halves; the offset matches the raw
        // shaft's.
        arrow.AddComponent<engine::BoxCollider2D>(Vec2{kArrowWidth, kArrowLength - kTipLength},
                                                  Vec2{0, -kTipLength / 2});
        arrow.AddComponent<BenchArrow>();
        engine::GameObject& tip = scene.CreateObject(Gameplay::SceneNames::TIP, &arrow);
        tip.SetLocalPosition({0, (kArrowLength - kTipLength) / 2});
        tip.AddComponent<engine::BoxCollider2D>(Vec2{kArrowWidth, kTipLength});
        tip.AddComponent<BenchTip>();
        // Needs the Rigidbody2D added above, and draws its random numbers in the same order as the
        // raw scene.
        field.Place(arrow, NextLaunch(s.random, FirstWaveAdvance(s.random)));
        field.arrows.emplace_back(&arrow);
    }
    scene.Load();
    for (int i = 0; i < kWarmUpSteps; ++i) Step();
    field.hits = 0;
}

EngineArrowScene::~EngineArrowScene() = default;

void EngineArrowScene::Step() {
    // Cleared so that LastModuleSeconds speaks of this frame alone.
    state_->after.seconds_ = 0;
    state_->engine.RunFrame(kStep);
}

std::uint64_t EngineArrowScene::Hits() const {
    return state_->field->hits;
}

double EngineArrowScene::LastModuleSeconds() const {
    return state_->after.seconds_;
}

// --- the report ---

namespace {

struct Figures {
    double mean = 0, p50 = 0, p99 = 0;
};

Figures Summarise(std::vector<double> samples) {
    Figures f;
    // Avoids a division by zero and the wrap-around of size() - 1 below.
    if (samples.empty()) return f;
    std::sort(samples.begin(), samples.end());
    double sum = 0;
    for (double s : samples) sum += s;
    f.mean = sum / static_cast<double>(samples.size());
    auto at = [&](double q) {
        const auto i =
            static_cast<std::size_t>(std::llround(q * static_cast<double>(samples.size() - 1)));
        return samples[std::min(i, samples.size() - 1)];
    };
    f.p50 = at(0.50);
    f.p99 = at(0.99);
    return f;
}

std::string Line(std::string_view what, const Figures& f, std::uint64_t hits) {
    return fmt::format("{:<26} mean {:8.2f} us   p50 {:8.2f} us   p99 {:8.2f} us   hits {}\n", what,
                       f.mean * 1e6, f.p50 * 1e6, f.p99 * 1e6, hits);
}

}  // namespace

int RunPhysicsBench(int bodies, std::uint64_t frames, std::uint64_t seed) {
    if (bodies < 1 || bodies > 10000) {
        std::fprintf(stderr, "bench-physics: the number of bodies must be 1 to 10000 (got %d)\n",
                     bodies);
        return 2;
    }
    if (frames < 1 || frames > 10'000'000) {
        std::fprintf(stderr, "bench-physics: the number of frames must be 1 to 10000000\n");
        return 2;
    }
    fmt::print("physics bench: {} arrows, {} frames after {} warm-up, seed {}, step 1/60 s\n",
               bodies, frames, kWarmUpSteps, seed);
    std::fflush(stdout);

    std::vector<double> raw, frame, module;
    const auto kept = static_cast<std::size_t>(frames);  // at most 10 million
    // Reserving up front keeps the vectors from reallocating during the measured loop.
    raw.reserve(kept);
    frame.reserve(kept);
    module.reserve(kept);
    // Both scenes live side by side and step in turn, so drifts of the machine's speed
    // (clock scaling, other load) hit both alike.
    RawArrowScene rawScene(bodies, seed);
    EngineArrowScene engineScene(bodies, seed);
    for (std::uint64_t i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        rawScene.Step();
        // The clock is read before push_back stores the value, and t0 is taken afresh below, so
        // storing falls in neither measurement.
        raw.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        t0 = Clock::now();
        engineScene.Step();
        frame.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        module.push_back(engineScene.LastModuleSeconds());
    }
    const std::uint64_t rawHits = rawScene.Hits();
    const std::uint64_t engineHits = engineScene.Hits();
    const Figures r = Summarise(std::move(raw));
    const Figures f = Summarise(std::move(frame));
    const Figures m = Summarise(std::move(module));
    fmt::print("{}", Line("raw Box2D step", r, rawHits));
    fmt::print("{}", Line("engine frame (physics)", f, engineHits));
    fmt::print("{}", Line("  of which PhysicsWorld", m, engineHits));
    // Ratios of the summary figures, not a summary of per-frame ratios; 0 stands in when the raw
    // figure is 0.
    fmt::print("ratio engine frame / raw step: mean {:.2f}x, p50 {:.2f}x, p99 {:.2f}x\n",
               r.mean > 0 ? f.mean / r.mean : 0.0, r.p50 > 0 ? f.p50 / r.p50 : 0.0,
               r.p99 > 0 ? f.p99 / r.p99 : 0.0);
    std::fflush(stdout);
    return 0;
}

}  // namespace app
