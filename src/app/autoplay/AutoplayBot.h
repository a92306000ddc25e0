// AutoplayBot: a player made of code. Before each frame it looks at the scene
// (the game state, the open popup, the beam's angle, the arrows in flight) and
// answers with touches, delivered through the same path as a finger's (the run
// session, so --record writes them and a replay plays them back). It never
// writes into the game.
//
// It accepts the privacy policy and closes the tutorial when they show, drags
// the mode strip to its mode on the menu, grabs the beam and turns it with the
// beam planner. It perceives as a player does: it sees an arrow only on the
// screen and once found (Perception: later the less it stands out), then
// `reactionSeconds` late, expects them to fly straight on in the attitude it
// saw (a spin is not foreseen, only seen as it happens), and turns at most
// `maxTurn` radians per second. After a loss it waits for the lose popup, taps
// its menu button, and starts again. Rounds begun from the menu count; the
// tutorial's does not. Once `rounds` rounds of every mode are played it asks
// the engine to quit. When neither a round begins nor one ends for
// STALL_SECONDS of frames, it logs where it is stuck and asks the engine to
// quit (Stuck()). Lives as long as the run; one per engine.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/BeamPlanner.h"
#include "app/autoplay/Perception.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace app::autoplay {

struct AutoplayConfig {
    std::vector<int> modes{1};  // played in turn, `rounds` rounds each
    int rounds = 0;             // 0: play on until the run ends
    float reactionSeconds = 0.2f;
    float maxTurn = 18.0f;  // radians per second
    /// Soak detours: pause and resume some rounds, double some rounds' coins with the
    /// rewarded advert, change a setting on some menu visits and on others visit the
    /// customise screen (buy a splash, watch the advert that unlocks a part, go back).
    /// With detours the modes also take turns round by round instead of in blocks.
    bool detours = false;
    /// Called at each menu visit after a round (1, 2, ...), once the menu has settled.
    std::function<void(engine::Engine&, int visit)> onMenuVisit;
};

struct RoundResult {
    int mode = 0;
    int score = 0;
    int hits = 0;
    int coins = 0;
    int fastHits = 0;  // hits made while the beam turned fast
    double seconds = 0;
};

class AutoplayBot {
  public:
    using Deliver = std::function<void(const engine::InputEvent&)>;

    explicit AutoplayBot(AutoplayConfig config);

    /// Looks at the scene and delivers this frame's touches.
    void BeforeFrame(engine::Engine& engine, const Deliver& deliver);
    bool Done() const;
    /// It gave up: nothing moved on for STALL_SECONDS (the error log says where).
    bool Stuck() const { return stuck_; }
    const std::vector<RoundResult>& Results() const { return results_; }
    /// The mode being played now (0 once done).
    int CurrentMode() const;

    /// Seconds of frames (at 60 a second) within which a round begins or ends, or it is stuck.
    static constexpr std::uint64_t STALL_SECONDS = 600;

  private:
    enum class Hand { Free, Dragging, Holding };
    /// A button to tap, then frames to rest before the next step.
    struct TapStep {
        std::string name;
        int restFrames;
    };

    void TrackRound(engine::Engine& engine);
    void WatchForStall(engine::Engine& engine);
    void AfterLoss(engine::Engine& engine, const std::string& popup, const Deliver& deliver);
    void Tap(engine::Engine& engine, std::string_view name, const Deliver& deliver);
    void OnMenu(engine::Engine& engine, const Deliver& deliver);
    /// A round in play: hold the beam and steer it.
    void OnRound(engine::Engine& engine, const Deliver& deliver);
    void Steer(engine::Engine& engine, const Deliver& deliver);
    void Grab(engine::Engine& engine, const Deliver& deliver);
    void Lift(const Deliver& deliver);
    std::vector<SeenArrow> Look(engine::Engine& engine);

    AutoplayConfig config_;
    std::vector<RoundResult> results_;
    std::size_t modeIndex_ = 0;
    int roundsOfMode_ = 0;

    // The round being watched.
    bool inRound_ = false;
    bool counting_ = false;
    double roundStart_ = 0;
    int lastHits_ = 0;
    int lastCoins_ = 0;
    int fastHits_ = 0;
    double lostAt_ = -1;  // unscaled time of the loss

    // The hand.
    Hand hand_ = Hand::Free;
    bool releaseDue_ = false;      // a tap's release, the frame after its press
    std::uint64_t waitUntil_ = 0;  // frame before which the hand rests
    engine::Vec2 dragFrom_{}, dragTo_{};
    int dragFrame_ = 0;
    float fingerAngle_ = 0;  // radians, around the beam's centre
    float turn_ = 0;         // radians per second, the hand's current turning speed
    std::uint64_t grabbedAt_ = 0;
    std::deque<std::vector<SeenArrow>> seen_;  // what the eyes saw, oldest first
    Perception perception_;                    // which arrows the eyes have found

    // Soak detours and menu visits.
    int menuVisits_ = 0;
    bool visitNoted_ = true;  // the start's own menu is no visit
    bool pausedThisRound_ = false;
    bool doubledThisLoss_ = false;
    std::deque<TapStep> taps_;  // buttons to tap in turn

    std::uint64_t lastProgress_ = 0;  // frame at which a round last began or ended
    bool stuck_ = false;
};

}  // namespace app::autoplay
