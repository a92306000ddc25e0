// The social-network SDK as the game's wrapper talks to it: initialised or
// not, report an application activation, and initialise with a completion
// callback and a callback for when the SDK hides or shows the game (its own
// screens cover the game). The local stand-in records calls in the SDK call
// log; its Init completes at once, successfully, and it never hides the game.
#pragma once

#include <functional>
#include <string_view>

namespace engine::sdk {

class SocialSdk {
  public:
    using InitCompleted = std::function<void()>;
    /// Called with true when the game is shown again, false when the SDK hides it.
    using GameVisibility = std::function<void(bool gameShown)>;

    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void Init(InitCompleted onInitComplete, GameVisibility onHideGame) = 0;
};

/// Records calls under the SDK name "social".
class LocalSocialSdk : public SocialSdk {
  public:
    static constexpr std::string_view SDK_NAME = "social";

    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    void Init(InitCompleted onInitComplete, GameVisibility onHideGame) override;

    /// Test hook: the SDK covers (false) or uncovers (true) the game.
    void SimulateGameVisibility(bool gameShown);

  private:
    bool initialized_ = false;
    GameVisibility onHideGame_;
};

}  // namespace engine::sdk
