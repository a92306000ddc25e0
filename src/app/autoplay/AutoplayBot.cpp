#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

#include "app/GuiHarness.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/sdk/LocalTestAdNetwork.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/Gm.h"
#include "gameplay/MainManager.h"
#include "gameplay/SceneNames.h"
#include "gameplay/spawner.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/SingleScreen.h"

namespace app::autoplay {

namespace {

using ZUM::Managers::GameState;
using ZUM::Managers::MainManager;
using TestAds = engine::sdk::LocalTestAdNetwork;

constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
constexpr int TAP_RETRY_FRAMES = 30;           // between taps on a button that stays
constexpr double LOSE_POPUP_LOOK = 1.0;        // seconds the popup is read before the menu tap
constexpr int DRAG_FRAMES = 24;                // a swipe along the mode strip
constexpr int SETTLE_FRAMES = 45;              // the strip easing into its slot
constexpr int GRAB_PATIENCE_FRAMES = 30;       // a grab that has not started a round is tried again
constexpr float FINGER_ON_BEAM = 0.6f;         // of the beam's half length from the centre
constexpr int REST_FRAMES = 60;                // between the steps of a detour
constexpr int REWARDED_WATCH_FRAMES = 6 * 60;  // a rewarded advert's countdown, watched out
constexpr std::uint64_t FRAMES_PER_SECOND = 60;

// Empty until the manager is prepared; an empty optional equals no GameState, so callers may
// compare without checking first.
std::optional<GameState> State() {
    if (!MainManager::Prepared()) return std::nullopt;
    return MainManager::Instance()->state;
}

std::string ScreenName() {
    if (!Gui::GuiManager::Prepared()) return {};
    const Gui::GuiElement* screen = Gui::GuiManager::Instance()->GetCurrent();
    return screen ? std::string(screen->GetGUIElemName()) : std::string();
}

/// The current screen, and the popup if there is one, have finished entering: their
/// buttons take taps.
bool GuiSettled() {
    if (!Gui::GuiManager::Prepared()) return false;
    const Gui::GuiManager& gui = *Gui::GuiManager::Instance();
    const Gui::GuiElement* screen = gui.GetCurrent();
    const Gui::GuiElement* popup = gui.GetCurrentPopup();
    return screen && screen->IsInState(Gui::ElemState::Open) &&
           (!popup || popup->IsInState(Gui::ElemState::Open));
}

// An empty name stands both for no popup and for no manager yet.
std::string PopupName() {
    if (!Gui::GuiManager::Prepared()) return {};
    const Gui::GuiElement* popup = Gui::GuiManager::Instance()->GetCurrentPopup();
    return popup ? std::string(popup->GetGUIElemName()) : std::string();
}

engine::Vec2 ToScreen(engine::Vec2 world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {};
    const engine::Vec3 p = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {p.x, p.y};
}

// The finger is 0 for down, move and up alike, so they form one touch; a release is sent without a
// position.
engine::InputEvent Touch(engine::InputEvent::Type type, engine::Vec2 at = {}) {
    engine::InputEvent e;
    e.type = type;
    e.position = at;
    e.finger = 0;
    return e;
}

// A null body means there is no beam to act on, and Grab and Steer then do nothing.
struct BeamPose {
    engine::Rigidbody2D* body = nullptr;
    BeamView view;
};

BeamPose Beam(engine::Engine& engine) {
    BeamPose pose;
    engine::GameObject* beam = engine.GetScene().Find(Gameplay::SceneNames::BEAM);
    if (!beam) return pose;
    pose.body = beam->GetComponent<engine::Rigidbody2D>();
    if (engine::GameObject* face = beam->FindChild("Face"))
        if (auto* box = face->GetComponent<engine::BoxCollider2D>()) {
            pose.view.halfLength = box->Size().x / 2;
            pose.view.halfThickness = box->Size().y / 2;
        }
    if (pose.body) pose.view.angle = pose.body->Rotation() * DEG;
    if (engine::GameObject* cross = beam->FindChild("Cross"))
        pose.view.crossed = cross->ActiveInHierarchy();
    return pose;
}

bool BeamFree() {
    if (Gameplay::BelkaMovement::isBlocked()) return false;
    return !(MainManager::Prepared() && MainManager::Instance()->VantleIsBlocking());
}

}  // namespace

AutoplayBot::AutoplayBot(AutoplayConfig config) : config_(std::move(config)) {
    // CurrentMode subtracts 1 from the list's size and TrackRound takes a remainder by it, so the
    // list must not be empty.
    if (config_.modes.empty()) config_.modes = {1};
}

bool AutoplayBot::Done() const {
    // modeIndex_ equal to the list's size is the end mark; with rounds 0 the bot is never done.
    return config_.rounds > 0 && modeIndex_ >= config_.modes.size();
}

int AutoplayBot::CurrentMode() const {
    return Done() ? 0 : config_.modes[std::min(modeIndex_, config_.modes.size() - 1)];
}

std::vector<SeenArrow> AutoplayBot::Look(engine::Engine& engine) {
    std::vector<SeenArrow> arrows;
    const double now = engine.Clock().time;
    for (const auto& arrow : Gameplay::spawner::szczalkaArray()) {
        if (!arrow || !arrow->ActiveInHierarchy()) continue;
        auto* body = arrow->GetComponent<engine::Rigidbody2D>();
        if (!body) continue;
        // Off the screen, or on it for less than its contrast takes to be found: not seen.
        if (!perception_.Noticed(engine, *arrow, now)) continue;
        SeenArrow a;
        a.position = body->Position();
        a.velocity = body->Velocity();
        a.spin = body->AngularVelocity() * DEG;
        const engine::GameObject* tip = arrow->FindChild(Gameplay::SceneNames::TIP);
        const engine::Vec3 t = tip ? tip->Position() : arrow->Position();
        a.tip = {t.x, t.y};
        arrows.push_back(a);
    }
    perception_.EndFrame();
    return arrows;
}

void AutoplayBot::TrackRound(engine::Engine& engine) {
    const auto state = State();
    const bool playing = state == GameState::Gameplay || state == GameState::TutorialGameplay;
    if (playing && !inRound_) {
        lastProgress_ = engine.Clock().frameCount;
        inRound_ = true;
        counting_ = state == GameState::Gameplay;
        roundStart_ = engine.Clock().time;
        lastHits_ = Gameplay::Gm::hits();
        lastCoins_ = Gameplay::Gm::coins();
        fastHits_ = 0;
        pausedThisRound_ = false;
        visitNoted_ = false;
    }
    if (inRound_) {
        // A hit pays 1, 10 when the beam turned fast, and every sixth hit 3 more.
        const int hits = Gameplay::Gm::hits();
        const int newHits = hits - lastHits_;
        if (newHits > 0) {
            const int sixths = hits / 6 - lastHits_ / 6;
            const int extra = Gameplay::Gm::coins() - lastCoins_ - newHits - 3 * sixths;
            fastHits_ += std::clamp(extra / (Gameplay::Gm::COINS_FOR_SPEEDY_MOVEMENT), 0, newHits);
        }
        lastHits_ = hits;
        lastCoins_ = Gameplay::Gm::coins();
    }
    if (inRound_ && state == GameState::YouLose) {
        lastProgress_ = engine.Clock().frameCount;
        doubledThisLoss_ = false;
        inRound_ = false;
        lostAt_ = engine.Clock().unscaledTime;
        if (counting_ && !Done()) {
            RoundResult r;
            r.mode = static_cast<int>(Gameplay::Gm::tryb());
            r.score = Gameplay::Gm::Score();
            r.hits = Gameplay::Gm::hits();
            r.coins = Gameplay::Gm::coins();
            r.fastHits = fastHits_;
            r.seconds = engine.Clock().time - roundStart_;
            results_.push_back(r);
            if (config_.detours) {
                // Mixed modes: the next round plays the next mode, until all are played.
                ++roundsOfMode_;
                const auto total = static_cast<std::size_t>(config_.rounds) * config_.modes.size();
                if (config_.rounds > 0 && results_.size() >= total)
                    modeIndex_ = config_.modes.size();
                else
                    modeIndex_ = results_.size() % config_.modes.size();
            } else if (config_.rounds > 0 && ++roundsOfMode_ >= config_.rounds) {
                ++modeIndex_;
                roundsOfMode_ = 0;
            }
        }
    }
}

void AutoplayBot::WatchForStall(engine::Engine& engine) {
    const std::uint64_t frame = engine.Clock().frameCount;
    if (frame < lastProgress_ + STALL_SECONDS * FRAMES_PER_SECOND) return;
    stuck_ = true;
    const auto state = State();
    engine::log::Error(
        "autoplay: stuck for {} s (no round began or ended) in state {}, screen '{}', popup '{}'",
        STALL_SECONDS, state ? std::string(ZUM::Managers::NameOf(*state)) : "none", ScreenName(),
        PopupName());
    engine.RequestQuit();
}

// Only presses; BeforeFrame releases on its next call. When the element is not found nothing is
// sent and no wait is set.
void AutoplayBot::Tap(engine::Engine& engine, std::string_view name, const Deliver& deliver) {
    const auto centre = LocateGuiElement(engine, name);
    if (!centre) return;
    deliver(Touch(engine::InputEvent::Type::TouchDown, *centre));
    releaseDue_ = true;
    waitUntil_ = engine.Clock().frameCount + TAP_RETRY_FRAMES;
}

void AutoplayBot::Lift(const Deliver& deliver) {
    if (hand_ != Hand::Free) deliver(Touch(engine::InputEvent::Type::TouchUp));
    hand_ = Hand::Free;
    turn_ = 0;
    seen_.clear();
    perception_ = {};
}

void AutoplayBot::Grab(engine::Engine& engine, const Deliver& deliver) {
    const BeamPose beam = Beam(engine);
    if (!beam.body) return;
    fingerAngle_ = beam.view.angle;
    // A beam of half length 1.5 is held 0.9 from the centre. The point is computed around the
    // world's origin, so the beam must turn about it.
    const float r = beam.view.halfLength * FINGER_ON_BEAM;
    const engine::Vec2 at = ToScreen({r * std::cos(fingerAngle_), r * std::sin(fingerAngle_)});
    deliver(Touch(engine::InputEvent::Type::TouchDown, at));
    hand_ = Hand::Holding;
    turn_ = 0;
    grabbedAt_ = engine.Clock().frameCount;
}

void AutoplayBot::OnMenu(engine::Engine& engine, const Deliver& deliver) {
    if (hand_ == Hand::Dragging) {
        ++dragFrame_;
        const float f = std::min(1.0f, static_cast<float>(dragFrame_) / DRAG_FRAMES);
        const engine::Vec2 at{dragFrom_.x + (dragTo_.x - dragFrom_.x) * f, dragFrom_.y};
        deliver(Touch(engine::InputEvent::Type::TouchMove, at));
        if (dragFrame_ >= DRAG_FRAMES + 4) {
            Lift(deliver);
            waitUntil_ = engine.Clock().frameCount + SETTLE_FRAMES;
        }
        return;
    }
    if (hand_ == Hand::Holding) {
        // The grab did not start a round (the strip still eased, the beam swung): try again.
        if (engine.Clock().frameCount > grabbedAt_ + GRAB_PATIENCE_FRAMES) {
            Lift(deliver);
            waitUntil_ = engine.Clock().frameCount + 10;
        }
        return;
    }
    if (Done()) {
        engine.RequestQuit();
        return;
    }
    if (!BeamFree() || !PopupName().empty() || !GuiSettled()) return;
    if (!visitNoted_) {
        visitNoted_ = true;
        ++menuVisits_;
        if (config_.onMenuVisit) config_.onMenuVisit(engine, menuVisits_);
        if (config_.detours && menuVisits_ % 4 == 2) {
            // Open the settings, switch the sounds off and on, close them.
            taps_ = {{"Settings", REST_FRAMES},
                     {"Sounds", REST_FRAMES},
                     {"Sounds", REST_FRAMES},
                     {"Close", REST_FRAMES}};
            return;
        }
        if (config_.detours && menuVisits_ % 4 == 0) {
            // The customise screen: buy a random splash, watch the rewarded advert that
            // unlocks a part to its end and close it, go back. Steps whose button is not
            // there (too few coins, no advert ready, the part's cooldown) are skipped.
            taps_ = {{"Customise", REST_FRAMES},
                     {"BuyRandom", REST_FRAMES},
                     {"UnlockPart", REWARDED_WATCH_FRAMES},
                     {std::string(TestAds::CLOSE_BUTTON), REST_FRAMES},
                     {"Back", REST_FRAMES}};
            return;
        }
    }
    if (ScreenName() != "MainMenu") {
        // Another screen over the menu (a detour that did not come back): leave it.
        Tap(engine, "Back", deliver);
        return;
    }
    const int want = CurrentMode();
    const int have = static_cast<int>(Gameplay::Gm::tryb());
    if (have != want) {
        engine::GameObject* strip = engine.GetScene().Find(Gameplay::SceneNames::MODE_STRIP);
        engine::GameObject* pointer = engine.GetScene().Find("pointer");
        if (!strip || !pointer || !strip->Child(0) || !strip->Child(1)) return;
        const float spacing = strip->Child(1)->Position().x - strip->Child(0)->Position().x;
        const engine::Vec3 p = pointer->Position();
        const engine::Vec3 s = strip->Position();
        dragFrom_ = ToScreen({p.x, s.y});
        dragTo_ = ToScreen({p.x - static_cast<float>(want - have) * spacing, s.y});
        deliver(Touch(engine::InputEvent::Type::TouchDown, dragFrom_));
        hand_ = Hand::Dragging;
        dragFrame_ = 0;
        return;
    }
    Grab(engine, deliver);
}

void AutoplayBot::Steer(engine::Engine& engine, const Deliver& deliver) {
    const BeamPose beam = Beam(engine);
    if (!beam.body) return;
    seen_.push_back(Look(engine));
    const float dt =
        engine.Clock().unscaledDeltaTime > 0 ? engine.Clock().unscaledDeltaTime : 1.0f / 60.0f;
    const auto late = static_cast<std::size_t>(std::lround(config_.reactionSeconds / dt));
    while (seen_.size() > late + 1) seen_.pop_front();
    PlannerLimits limits;
    limits.maxTurn = config_.maxTurn;
    // What was seen a reaction time ago, carried forward along each arrow's flight: a
    // player anticipates straight flight, but sees a new arrow, or a change, only late.
    // A spinning arrow is expected to keep the attitude it was seen in: the eye follows a
    // turning tip but cannot tell where it will point when it arrives.
    std::vector<SeenArrow> expected = seen_.front();
    const float ago = static_cast<float>(seen_.size() - 1) * dt;
    for (SeenArrow& a : expected) {
        a.position = {a.position.x + a.velocity.x * ago, a.position.y + a.velocity.y * ago};
        a.tip = {a.tip.x + a.velocity.x * ago, a.tip.y + a.velocity.y * ago};
        a.spin = 0;
    }
    turn_ = PlanTurn(beam.view, turn_, expected, limits);
    fingerAngle_ += turn_ * dt;
    const float r = beam.view.halfLength * FINGER_ON_BEAM;
    const engine::Vec2 at = ToScreen({r * std::cos(fingerAngle_), r * std::sin(fingerAngle_)});
    deliver(Touch(engine::InputEvent::Type::TouchMove, at));
}

void AutoplayBot::AfterLoss(engine::Engine& engine, const std::string& popup,
                            const Deliver& deliver) {
    // An advert covers everything until it is closed: an interstitial after a loss shows its
    // close button at the end of its countdown; a rewarded one was watched out before this.
    if (LocateGuiElement(engine, TestAds::CLOSE_BUTTON)) {
        Tap(engine, TestAds::CLOSE_BUTTON, deliver);
        return;
    }
    if (LocateGuiElement(engine, TestAds::ADVERT_OBJECT) || !GuiSettled()) return;
    if (State() == GameState::Pause) {
        // The tutorial's card pauses the first round; a pause popup has its resume.
        Tap(engine, popup == "Tutorial" ? "Play" : "Resume", deliver);
        return;
    }
    if (popup != "YouLose" || engine.Clock().unscaledTime - lostAt_ < LOSE_POPUP_LOOK) return;
    if (Done()) {
        engine.RequestQuit();
        return;
    }
    if (config_.detours && !doubledThisLoss_ && results_.size() % 4 == 3 &&
        LocateGuiElement(engine, "DoubleCoins")) {
        // Double the round's coins: the rewarded advert plays to its end, then it closes,
        // and the reward leads to the menu.
        doubledThisLoss_ = true;
        Tap(engine, "DoubleCoins", deliver);
        waitUntil_ = engine.Clock().frameCount + REWARDED_WATCH_FRAMES;
        return;
    }
    Tap(engine, "LoseMenu", deliver);
}

void AutoplayBot::BeforeFrame(engine::Engine& engine, const Deliver& deliver) {
    if (stuck_) return;
    TrackRound(engine);
    WatchForStall(engine);
    if (stuck_) return;
    if (releaseDue_) {
        deliver(Touch(engine::InputEvent::Type::TouchUp));
        releaseDue_ = false;
        return;
    }
    const auto state = State();
    const std::string popup = PopupName();
    if (state == GameState::YouLose || state == GameState::Pause) {
        if (hand_ != Hand::Free) Lift(deliver);
        if (engine.Clock().frameCount < waitUntil_) return;
        AfterLoss(engine, popup, deliver);
        return;
    }
    if (engine.Clock().frameCount < waitUntil_) return;
    if (!taps_.empty() && hand_ == Hand::Free) {
        if (!GuiSettled()) return;  // a button still entering takes no tap
        const TapStep step = taps_.front();
        taps_.pop_front();
        Tap(engine, step.name, deliver);
        if (releaseDue_) waitUntil_ = engine.Clock().frameCount + step.restFrames;
        return;
    }
    // The privacy policy holds the start until it is accepted.
    if (hand_ == Hand::Free && engine.Clock().frameCount % 15 == 0 &&
        LocateGuiElement(engine, "Accept")) {
        Tap(engine, "Accept", deliver);
        return;
    }
    if (!state) return;
    if (state == GameState::Menu) {
        OnMenu(engine, deliver);
        return;
    }
    if (!popup.empty()) {  // the tutorial's card over the paused round
        if (hand_ != Hand::Free) Lift(deliver);
        Tap(engine, "Play", deliver);
        return;
    }
    if (state == GameState::Gameplay || state == GameState::TutorialGameplay)
        OnRound(engine, deliver);
}

void AutoplayBot::OnRound(engine::Engine& engine, const Deliver& deliver) {
    if (hand_ == Hand::Holding && BeamFree() && !Gameplay::BelkaMovement::rotationEnabled() &&
        engine.Clock().frameCount > grabbedAt_ + 2)
        Lift(deliver);  // the beam slipped from the finger: take it again
    if (hand_ != Hand::Holding) {
        if (hand_ == Hand::Dragging) Lift(deliver);
        Grab(engine, deliver);
        return;
    }
    if (config_.detours && counting_ && !pausedThisRound_ && results_.size() % 3 == 1 &&
        engine.Clock().time - roundStart_ > 5) {
        pausedThisRound_ = true;  // the pause popup's resume follows (state Pause)
        Lift(deliver);
        taps_ = {{"Pause", TAP_RETRY_FRAMES}};
        return;
    }
    Steer(engine, deliver);
}

}  // namespace app::autoplay
