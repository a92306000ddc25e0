/*
 * Flies one arrow from launch to removal. Each activation resets the flight's flags and calls
 * Launch, which picks a start point, aims at xd, bends the aim and sets the body moving. After
 * that contacts decide: the beam may count as a hit through ReportHit, another arrow bursts this
 * one, and the walls switch it off without a burst. Either ending only deactivates the object,
 * which leaves it free for the next launch. The tip watcher's isDead is shared, so one flight
 * gives a hit or a loss, not both.
 */
#include "gameplay/szczalka_scr.h"

#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "gameplay/ArrowBurst.h"
#include "gameplay/ArrowRules.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/CoinLabel.h"
#include "gameplay/Gm.h"
#include "gameplay/PlayModes.h"
#include "gameplay/PointsObjectUpAndUnactive.h"
#include "gameplay/RoundEconomy.h"
#include "gameplay/RoundHit.h"
#include "gameplay/SceneNames.h"
#include "gameplay/TopOfArrowTouchesBelka.h"

namespace Gameplay {

namespace {
constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;
constexpr float ROTATION_DONE_DEGREES = 10.0f;
}  // namespace

void szczalka_scr::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(pizdPod);
    map.Remap(sladPod);
    map.Remap(xd);
    map.Remap(plusjeden);
    map.Remap(pizd);
    map.Remap(slad);
}

bool szczalka_scr::OnMessage(std::string_view method) {
    if (method == "boom") {
        boom();
        return true;
    }
    if (method == "NadajObrot") {
        NadajObrot();
        return true;
    }
    return false;
}

void szczalka_scr::OnCreated() {
    rigid_ = engine::Ref<engine::Rigidbody2D>(Object().GetComponent<engine::Rigidbody2D>());
    sprite_ = engine::Ref<engine::SpriteRenderer>(Object().GetComponent<engine::SpriteRenderer>());
    if (engine::GameObject* tip = Object().FindChild(SceneNames::TIP))
        hostileCollider_ =
            engine::Ref<TopOfArrowTouchesBelka>(tip->GetComponent<TopOfArrowTouchesBelka>());
    VANTLE_CHECK(hostileCollider_,
                 "szczalka_scr: an arrow needs its tip (child \"czubek\" with "
                 "TopOfArrowTouchesBelka): without it the arrow can neither score nor kill");
    // Kept as the fixed base for the menu's scaling. With a skala of 0.5, launching twice gives
    // half size both times, not a quarter the second time.
    localScale = Object().LocalScale();
}

void szczalka_scr::OnActivated() {
    isChangingRotation = false;
    // Left over from the last flight, a true isDead would make both ReportHit and the tip's
    // watcher ignore the beam.
    if (auto* tip = hostileCollider_.Get()) tip->isDead = false;
    Launch();
}

void szczalka_scr::Launch() {
    engine::Engine& e = GetEngine();
    engine::Random& rng = e.Rng();
    const engine::Screen& screen = e.Service<engine::Screen>();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    // The start lies on a circle around the screen's centre, in pixels. A height of 1700 gives r =
    // 1000; x = 600 then gives y = 800, or -800 when s is 1.
    const float r = h / 1.7f;
    const int s = rng.Range(0, 2);
    const float x = rng.Range(-r, r);
    // The max keeps a tiny negative from rounding, when x is close to r, out of the square root.
    float y = std::sqrt(std::max(0.0f, r * r - x * x));
    if (s == 1) y = -y;
    engine::Camera* camera = engine::Camera::Main(GetScene());
    engine::Vec3 start{x, y, 0};
    // Half the screen size moves the origin from the centre to the corner. On a screen of 1000 by
    // 1700, the point (600, 800) becomes (1100, 1650), just past the side edge, so the arrow flies
    // in from outside.
    if (camera) start = camera->ScreenToWorldPoint({x + w / 2, y + h / 2, 0});
    start.z = 0;
    Object().SetPosition(start);

    engine::Vec2 target{};
    if (xd) {
        const engine::Vec3 p = xd->Position();
        target = {p.x, p.y};
    }
    engine::Vec2 v = target - engine::Vec2{start.x, start.y};
    const float length = v.Length();
    // A start exactly on the target has no direction, and dividing by its length would give NaN;
    // such an arrow flies straight down.
    v = length > 0 ? v * (1.0f / length) : engine::Vec2{0, -1};

    const float speed =
        isMenu ? menuVelocity : ArrowRules::LaunchSpeed(Gm::tryb(), Gm::Score(), basicVelocity);
    v = v * speed;

    const int d = rng.Range(0, 2);
    const ArrowRules::DeflectionRange range = ArrowRules::Deflection(Gm::Score());
    // The ends go to Range in rising order, whichever way round Deflection gives them.
    float k =
        range.from <= range.to ? rng.Range(range.from, range.to) : rng.Range(range.to, range.from);
    if (d == 1) k = -k;
    const float kr = k * DEG_TO_RAD;
    // Rotates the velocity by k degrees counter-clockwise and keeps its speed: with k = 90, (0,
    // -4) becomes (4, 0). A deflected arrow may therefore pass beside its target.
    v = {v.x * std::cos(kr) - v.y * std::sin(kr), v.x * std::sin(kr) + v.y * std::cos(kr)};

    // Rotation 0 means pointing up, hence the 90 taken off: an arrow flying right has a direction
    // of 0 and is turned to -90. In the TUMBLING mode the angle is random and says nothing about
    // the flight.
    const float angle = Gm::tryb() == PlayMode::TUMBLING ? rng.Range(-180.0f, 180.0f)
                                                         : std::atan2(v.y, v.x) * RAD_TO_DEG - 90;
    Object().SetLocalRotation(angle);

    if (Gm::InGame() && sprite_) {
        const float g = ArrowRules::GreyLevel(Gm::tryb(), Gm::Score());
        sprite_->SetColor({g, g, g, 1});
    }
    if (isMenu) {
        Object().SetLocalScale(localScale * skala);
        v = v * skala;
    }
    if (engine::Rigidbody2D* body = rigid_.Get()) {
        body->SetVelocity(v);
        // A reused body can still carry the spin of its last flight.
        body->SetAngularVelocity(0);
    }
}

void szczalka_scr::OnBeforeFirstFrame() {
    plusjeden = engine::Ref<engine::GameObject>(CoinLabel::Take(Object()));
}

void szczalka_scr::OnFrame() {
    if (!isChangingRotation) return;
    engine::Rigidbody2D* body = rigid_.Get();
    if (!body) return;
    const float now = body->Rotation();
    const float t = GetEngine().Clock().deltaTime;
    // Each frame closes a share of the gap equal to the frame time: from 100 towards 0 with 0.02
    // s, the first step reaches 98. The steps keep shrinking, so the turn is called done once less
    // than 10 degrees remain.
    body->SetRotation(now + (rotateTo - now) * t);
    if (std::fabs(body->Rotation() - rotateTo) < ROTATION_DONE_DEGREES) isChangingRotation = false;
}

void szczalka_scr::changeRotationSmoothly(float angle) {
    // Drops whole turns gathered while spinning, so that the arrow does not unwind them all: 730
    // becomes 10. fmod keeps the sign, so -730 becomes -10.
    if (engine::Rigidbody2D* body = rigid_.Get())
        body->SetRotation(std::fmod(body->Rotation(), 360.0f));
    rotateTo = angle;
    isChangingRotation = true;
}

void szczalka_scr::straightIt() {
    engine::Vec2 v = rigid_ ? rigid_->Velocity() : engine::Vec2{};
    changeRotationSmoothly(std::atan2(v.y, v.x) * RAD_TO_DEG - 90);
}

void szczalka_scr::NadajObrot() {
    engine::Random& rng = GetEngine().Rng();
    const int a = rng.Range(0, 2);
    const float r = rng.Range(0.0f, 2.0f);
    // 2a - 1 turns 0 into -1 and 1 into 1, so the spin can go either way: a = 0 with r = 1.5 gives
    // a torque of -1.5.
    if (engine::Rigidbody2D* body = rigid_.Get())
        body->AddTorque(r * static_cast<float>(2 * a - 1));
}

void szczalka_scr::ShowCoinsIncrease(int coinsCount) {
    engine::GameObject* label = plusjeden.Get();
    VANTLE_CHECK_OR_RETURN_VOID(label, "szczalka_scr: a struck arrow has no coin label (child 1)");
    if (auto* points = label->GetComponent<PointsObjectUpAndUnactive>())
        points->coinsIncreaseCount = coinsCount;
    CoinLabel::Show(*label, Object().Position());
}

void szczalka_scr::OnContactBegin(const engine::Contact& contact) {
    if (!contact.otherObject) return;
    engine::GameObject& other = *contact.otherObject;
    // ReportHit may already have burst the arrow; a boom later in the same contact then finds it
    // inactive and returns.
    if (other.CompareTag(SceneNames::BEAM)) ReportHit(contact);
    if (contact.enabled && ((Gm::InGame() && other.Name() == SceneNames::ARROW_COPY) ||
                            other.Name() == "sprite" || other.Name() == SceneNames::TIP))
        boom();
    if (other.Name() == SceneNames::WALLS) Object().SetActive(false);
}

void szczalka_scr::OnTriggerBegin(const engine::Contact& contact) {
    if (contact.otherObject && contact.otherObject->Name() == SceneNames::WALLS)
        Object().SetActive(false);
}

void szczalka_scr::ReportHit(const engine::Contact& contact) {
    TopOfArrowTouchesBelka* tip = hostileCollider_.Get();
    // A round left for the menu scores no more: the arrows frozen at the loss fly on from
    // the moment time restarts until the menu's reset takes them away.
    if (!tip || tip->isDead || !Gm::InGame()) return;
    // Set before anything else happens, so a second beam contact cannot score again and a loss
    // pending on the tip is dropped when it is resolved.
    tip->isDead = true;
    RoundHit::Struck(*this, contact.otherObject->GetComponentInParent<BelkaMovement>());
    boom();
}

void szczalka_scr::boom() {
    if (!Object().ActiveInHierarchy()) return;
    kolor = RoundEconomy::SelectedSplashColor();
    const ArrowBurst::Made made =
        ArrowBurst::Burst(Object(), pizdPod.Get(), sladPod.Get(), kolor, true);
    pizd = engine::Ref<engine::GameObject>(made.burst);
    slad = engine::Ref<engine::GameObject>(made.lastStain);
    // Comes last, since the burst is made from this object. It also ends the flight:
    // spawner::SpawnOne takes an inactive arrow as free.
    Object().SetActive(false);
}

}  // namespace Gameplay
