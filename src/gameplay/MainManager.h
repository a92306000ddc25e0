// MainManager: the manager the scene holds from the start. Its preparation
// brings up every other manager in a fixed order (the privacy policy first,
// when it has not been accepted), loads the save, logs the start and the login
// day, and 0.7 s later opens the tutorial (first run) or the main menu and
// shows the advert banner. From
// then on it owns the game state and does what each transition asks (screens
// and popups, game time, the loss's interstitial, analytics and saving), and
// answers whether touches may move the beam.
//
// It lives for the whole run (one per engine); MainManager::SaveManager() is
// the ProjectSaveManager it added (nullptr before the policy is accepted).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Manager.h"
#include "engine/core/Lifetime.h"
#include "gameplay/GameState.h"
#include "gui/SingleScreen.h"

namespace ZUM::Managers {

class ProjectSaveManager;

class MainManager : public Manager<MainManager> {
    VANTLE_COMPONENT(MainManager)
  public:
    static constexpr float TABLET_CANVAS_SCALER_FACTOR = 1.0f;
    static constexpr float PHONE_CANVAS_SCALER_FACTOR = 0.0f;
    static constexpr std::string_view IS_FIRST_TIME_KEY = "isFirstTime";
    static constexpr float STARTUP_DELAY = 0.7f;  // seconds of game time
    static constexpr int TARGET_FRAME_RATE = 60;

    static constexpr std::string_view DEFAULT_FIRST_SCREEN = "MainMenu";

    std::string firstScreen{DEFAULT_FIRST_SCREEN};
    std::vector<std::int32_t> trackableDays{1, 3, 7, 30};
    static inline const std::vector<std::string> our_locales{"en-US"};
    GameState state = GameState::TutorialGameplay;
    /// The beam's object, kept inactive until start-up ends.
    engine::Ref<engine::GameObject> legacyBelkaObject;

    static ProjectSaveManager* SaveManager();

    bool VantleIsBlocking() const { return vantleIsBlocking_; }
    void SetVantleIsBlocking(bool blocking) { vantleIsBlocking_ = blocking; }
    /// "isFirstTime" (default 1) is 1.
    static bool IsFirstGameExecution();

    /// The screen that hands the beam over in a round (and the tutorial).
    static constexpr std::string_view ROUND_SCREEN = "Gameplay";

    /// Touches may move the beam while the screen the state names holds the focus (no
    /// popup or dialog over it): the menu screen (firstScreen) outside a round, the
    /// round's screen in one. The state decides; the two screens are looked up once.
    bool CanUseController() const;
    /// CanUseController() outside a round: grabbing the beam starts one.
    bool CanStartGameplayFromMainMenu() const;
    /// CanUseController() in a round or the tutorial.
    bool CanUseControllerInGameplayMode() const;

    void ChangeState(GameState newState, float time = 0);

    void UpdateSessionTimestamps();
    void AddSaveManager();
    void AddOtherManagers();
    void UpdateCanvasScaleFactors();
    void UnlockFramerate();
    void ExitGame();
    void Startup();
    void LoadMainMenu();
    void LoadTutorial();
    void OpenSettings();
    void OpenCustomise();

    void RemapReferences(engine::ReferenceRemapper& map) override;

    void AfterEnable() override;

  protected:
    void Prepare() override;

  private:
    void Initialize();
    void AfterInitialize();
    bool InGameplayState() const;
    Gui::SingleScreen* BeamScreen() const;
    bool BeamScreenFocused() const;
    void OnGoToMenu();
    void OnPauseGameplay();
    void OnYouWin();
    void OnYouLose();
    void SaveLocal();
    void StartStartupDelay();
    bool vantleIsBlocking_ = false;
    bool startupPending_ = false;  // initialised during creation, before routines can run
    mutable engine::Ref<Gui::SingleScreen> menuScreen_;
    mutable engine::Ref<Gui::SingleScreen> roundScreen_;
};

}  // namespace ZUM::Managers
