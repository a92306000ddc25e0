/*
 * Start-up runs in two stages: Prepare adds the managers needed before the privacy policy is
 * accepted, and Initialize adds the rest, either directly or as the policy popup's next action.
 * Initialize then loads the save, logs the start and schedules Startup, which picks the tutorial
 * or the menu. From there ChangeState drives the game: it compares the old state with the new one
 * and runs the screens, popups, time changes and saves that belong to that pair, while a pair it
 * does not list only stores the new state. The beam predicates read that same state together with
 * the GUI's focus.
 */
#include "gameplay/MainManager.h"

#include <fmt/format.h>

#include "content/ContentManager.h"
#include "core/InputManager.h"
#include "core/ScreenManager.h"
#include "core/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "gameplay/BelkaMovement.h"
#include "gameplay/GameAnalyticsParams.h"
#include "gameplay/Gm.h"
#include "gameplay/PerEngine.h"
#include "gameplay/Round.h"
#include "gameplay/RoundEconomy.h"
#include "gameplay/SessionDays.h"
#include "gui/GuiManager.h"
#include "gui/Popup.h"
#include "gui/PrivacyPolicyScreen.h"
#include "gui/SingleScreen.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"
#include "meta/achievements/AchievementManager.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"
#include "services/PrefsWrapper.h"
#include "services/StringGuiEventListener.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionSdkWrapper.h"
#include "services/analytics/EventAnalyticsSdkWrapper.h"
#include "services/analytics/SocialSdkWrapper.h"
#include "services/console/ConsoleManager.h"
#include "services/keys/ApiKeyManager.h"
#include "services/settings/SettingsManager.h"
#include "utils/TimeUtils.h"

namespace ZUM::Managers {

// The views point at string literals, so a caller may keep them for as long as it likes. The
// switch has no default label, which lets a compiler warn about an unhandled enumerator; a value
// outside the listed ones gives an empty view.
std::string_view NameOf(GameState state) {
    switch (state) {
        case GameState::TutorialGameplay:
            return "TutorialGameplay";
        case GameState::Menu:
            return "Menu";
        case GameState::Gameplay:
            return "Gameplay";
        case GameState::Pause:
            return "Pause";
        case GameState::YouWin:
            return "YouWin";
        case GameState::YouLose:
            return "YouLose";
    }
    return "";
}

namespace {
// Held per engine rather than in a plain static, so the static SaveManager() can find the save
// manager without a MainManager instance and two engines do not share one. AddSaveManager fills
// it.
struct MainStatics {
    engine::Ref<ProjectSaveManager> saveManager;
};

Gui::GuiManager* Gui() {
    return Gui::GuiManager::Instance();
}
}  // namespace

// Gives null until AddSaveManager has run, which is why the callers here test the result before
// using it.
ProjectSaveManager* MainManager::SaveManager() {
    return Gameplay::PerEngine<MainStatics>().saveManager.Get();
}

// A missing key reads as 1, so a fresh install counts as a first run. ChangeState writes 0 when a
// pause turns into gameplay, so quitting before that first resume brings the tutorial up again on
// the next start.
bool MainManager::IsFirstGameExecution() {
    return PrefsWrapper::GetInt(IS_FIRST_TIME_KEY, 1) == 1;
}

void MainManager::RemapReferences(engine::ReferenceRemapper& map) {
    map.Remap(legacyBelkaObject);
}

// --- start-up ----------------------------------------------------------------------------

void MainManager::Prepare() {
    // Console, input and content are added whether or not the policy has been accepted; everything
    // in Initialize waits for acceptance.
    Object().AddComponent<ConsoleManager>();
    Object().AddComponent<InputManager>();
    if (ConsoleManager* console = ConsoleManager::Instance()) console->InitCommands();
    Object().AddComponent<ContentManager>();
    if (Gui::PrivacyPolicyScreen::PrivacyPolicyAccepted()) {
        Initialize();
        return;
    }
    Gui::Popup* policy = Gui() ? Gui()->OpenPrivacyPolicyScreen() : nullptr;
    if (!policy) {
        engine::log::Error(
            "The scene has no privacy policy popup: the policy cannot be accepted, start-up waits");
        return;
    }
    // The popup keeps this action for later, so it captures a Ref and tests it instead of a raw
    // pointer, which would dangle if the manager were gone by the time the player accepts.
    engine::Ref<MainManager> self(this);
    policy->SetNextAction([self] {
        if (self) self->Initialize();
    });
}

void MainManager::Initialize() {
    // The order matters further down: the save manager has to be added before LoadSaveData can
    // find it, and the analytics manager before the SDKs are registered and the first event is
    // logged.
    engine::GameObject& o = Object();
    o.AddComponent<EventManager>();
    o.AddComponent<ApiKeyManager>();
    o.AddComponent<ScreenManager>();
    o.AddComponent<SettingsManager>();
    o.AddComponent<AdsManager>();
    o.AddComponent<AnalyticsManager>();
    AddSaveManager();
    o.AddComponent<AchievementManager>();
    o.AddComponent<CurrencyManager>();
    AddOtherManagers();
    // The SDKs and the parameter function are set before the first LogEvent below, so that
    // ev_game_start already has them.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->AddAnalyticsSDK(
            std::make_unique<Services::Analytics::EventAnalyticsSdkWrapper>());
        analytics->AddAnalyticsSDK(
            std::make_unique<Services::Analytics::AttributionSdkWrapper>(nullptr));
        analytics->AddAnalyticsSDK(std::make_unique<Services::Analytics::SocialSdkWrapper>());
        // The game's own parameters first; the device id and the rest through AnalyticsParams.
        analytics->SetCurrentParamValueFunc(&Gameplay::GameAnalyticsParams::GetCurrentValue);
    }
    // The save is loaded before UpdateSessionTimestamps, which reads the stored day-zero and
    // previous timestamps and would otherwise compute from progress that has not been loaded.
    if (ProjectSaveManager* saves = SaveManager()) saves->LoadSaveData();
    AnalyticsManager::LogEvent("ev_game_start");
    UpdateSessionTimestamps();
    AfterInitialize();
}

// The component is owned by this manager's object; the per-engine slot only records a reference to
// it for SaveManager().
void MainManager::AddSaveManager() {
    auto& saves = Object().AddComponent<ProjectSaveManager>();
    Gameplay::PerEngine<MainStatics>().saveManager = engine::Ref<ProjectSaveManager>(&saves);
}

void MainManager::AddOtherManagers() {
    Object().AddComponent<TimeManager>();
    Object().AddComponent<InventoryManager>();
}

void MainManager::AfterInitialize() {
    UpdateCanvasScaleFactors();
    UnlockFramerate();
    // With the policy accepted before, this runs inside the creation hook, before the
    // component is active: the delay then starts with its activation.
    if (IsActiveAndEnabled())
        StartStartupDelay();
    else
        startupPending_ = true;
}

// Clearing the flag before starting the delay makes this a one-time step: disabling and enabling
// the component later does not run Startup again.
void MainManager::AfterEnable() {
    if (!startupPending_) return;
    startupPending_ = false;
    StartStartupDelay();
}

void MainManager::StartStartupDelay() {
    StartDelayedCoroutine([this] { Startup(); }, STARTUP_DELAY, false);
}

// Both factor functions are assigned before PrepareCanvasScalers is called, so they are in place
// if it asks for a factor. Without a GUI manager nothing is set.
void MainManager::UpdateCanvasScaleFactors() {
    Gui::GuiManager* gui = Gui();
    if (!gui) return;
    gui->tabletCanvasScalerFactorFunc = [] { return TABLET_CANVAS_SCALER_FACTOR; };
    gui->phoneCanvasScalerFactorFunc = [] { return PHONE_CANVAS_SCALER_FACTOR; };
    gui->PrepareCanvasScalers();
}

void MainManager::UnlockFramerate() {
    GetEngine().Settings().targetFrameRate = TARGET_FRAME_RATE;
}

void MainManager::ExitGame() {
    GetEngine().RequestQuit();
}

// Runs once the delay is over. The coin displays are refreshed before the first screen is opened,
// and the beam's object is activated after the state has been set, so it wakes up in the tutorial
// or menu state already chosen.
void MainManager::Startup() {
    if (Gui::GuiManager* gui = Gui())
        for (auto* listener : gui->Object().GetComponentsInChildren<StringGuiEventListener>(true))
            if (listener->alwaysListen) listener->StartListening();
    Gui::ZumButtonDefaultEffects::defaultPressedStateAlpha = 0.6f;
    Gameplay::RoundEconomy::UpdateCoinsGui();
    Gameplay::RoundEconomy::UpdateCoinsGuiLocal(0);
    if (IsFirstGameExecution())
        LoadTutorial();
    else
        LoadMainMenu();
    if (engine::GameObject* beam = legacyBelkaObject.Get()) beam->SetActive(true);
    // The banner stays at the bottom of every screen once the policy is accepted (only the
    // privacy popup hides it while it is open). The ads manager only creates it, so it is
    // shown here, as the first screen comes up: after acceptance on a first start, at once
    // on every later one.
    if (AdsManager* ads = AdsManager::IfPresent()) ads->BannerDisplay();
}

// The state starts out as TutorialGameplay, so at start-up this call is a change from
// TutorialGameplay to itself. ChangeState has a branch for exactly that pair, and it is the one
// that opens the round's screen.
void MainManager::LoadTutorial() {
    Gameplay::Round::Start();
    ChangeState(GameState::TutorialGameplay);
}

// At start-up the old state is still the initial TutorialGameplay, so ChangeState takes its last
// branch, the one for reaching the menu from a state other than Gameplay, and OnGoToMenu opens the
// first screen.
void MainManager::LoadMainMenu() {
    Gameplay::Round::ShowMenu();
    Gameplay::Gm::UpdateLevelSelectPosition();
    ChangeState(GameState::Menu);
}

void MainManager::OpenSettings() {
    if (Gui::GuiManager* gui = Gui()) gui->OpenPopup("Settings");
}

void MainManager::OpenCustomise() {
    if (Gui::GuiManager* gui = Gui()) gui->Open("Customise", {});
}

// Compute receives the two stored timestamps, the current time and the days to report (1, 3, 7 and
// 30 by default). When it says there is nothing to save, the method returns without logging or
// writing. Otherwise it logs a login day if one was returned, then stores both timestamps and
// saves them locally.
void MainManager::UpdateSessionTimestamps() {
    ProjectSaveManager* saves = SaveManager();
    if (!saves) return;
    Saves::PlayerProgressSave& progress = saves->PlayerProgressSave();
    const SessionDays::Update update = SessionDays::Compute(
        progress.SessionDayZeroTimestamp(), progress.SessionPreviousTimestamp(),
        Utils::TimeUtils::GetCurrentTimestamp(), trackableDays);
    if (!update.save) return;
    if (update.loginDay)
        AnalyticsManager::LogEvent("ev_login_day", "day", std::to_string(*update.loginDay));
    progress.SetSessionDayZeroTimestamp(update.dayZero);
    progress.SetSessionPreviousTimestamp(update.previous);
    saves->SaveLocal();
}

// --- controller --------------------------------------------------------------------------

bool MainManager::InGameplayState() const {
    // Pause, YouWin and YouLose count as outside a round here, so in those states the beam checks
    // look at the menu screen and not at the round's screen.
    return state == GameState::TutorialGameplay || state == GameState::Gameplay;
}

// Picks one of two cached references by state and looks the screen up by name only while that
// reference is empty. Because of this, changing firstScreen after the menu screen has been found
// has no effect as long as the cached screen lives. Instance() is asked for only once the GUI
// manager is prepared.
Gui::SingleScreen* MainManager::BeamScreen() const {
    Gui::GuiManager* gui = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    if (!gui) return nullptr;
    const bool round = InGameplayState();
    engine::Ref<Gui::SingleScreen>& screen = round ? roundScreen_ : menuScreen_;
    if (!screen)
        screen = engine::Ref<Gui::SingleScreen>(
            gui->GetScreenByName(round ? std::string_view(ROUND_SCREEN) : firstScreen));
    return screen.Get();
}

bool MainManager::BeamScreenFocused() const {
    Gui::GuiManager* gui = Gui::GuiManager::Prepared() ? Gui::GuiManager::Instance() : nullptr;
    Gui::SingleScreen* screen = BeamScreen();
    // A non-null screen implies a non-null gui, because BeamScreen returns null under the same
    // condition that leaves gui null. Testing screen first is therefore enough before gui is
    // dereferenced.
    return screen && gui->CurrentScreenFocused() && gui->GetCurrent() == screen;
}

bool MainManager::CanStartGameplayFromMainMenu() const {
    return !InGameplayState() && BeamScreenFocused();
}

bool MainManager::CanUseControllerInGameplayMode() const {
    return InGameplayState() && BeamScreenFocused();
}

bool MainManager::CanUseController() const {
    return BeamScreenFocused();
}

// --- states ------------------------------------------------------------------------------

void MainManager::ChangeState(GameState newState, float time) {
    (void)time;
    // The new state is stored before any side effect runs, so code called from the branches,
    // including a nested ChangeState, sees the new state as the current one.
    const GameState old = state;
    state = newState;
    Gui::GuiManager* gui = Gui();
    if (old == GameState::TutorialGameplay && newState == GameState::TutorialGameplay) {
        Gameplay::BelkaMovement::isBlocked() = false;
        Gameplay::BelkaMovement::rotationEnabled() = true;
        vantleIsBlocking_ = false;
        engine::Ref<MainManager> self(this);
        // Once the screen is open, the callback asks for Pause. The old state is then
        // TutorialGameplay, so the next branch stops game time and shows the Tutorial popup over
        // the round's screen.
        if (gui)
            gui->Open(ROUND_SCREEN, [self] {
                if (self) self->ChangeState(GameState::Pause);
            });
    } else if (old == GameState::TutorialGameplay && newState == GameState::Pause) {
        OnPauseGameplay();
        if (gui) gui->OpenPopup("Tutorial");
    } else if (old == GameState::Menu && newState == GameState::Gameplay) {
        // The menu stacks (the back action returns to it from the shop), but a round is not
        // a step back to it: forget it once the round's screen is asked for and again once
        // it is open (a popup closing first delays the push).
        if (gui) {
            // The callback can run later than this call, so it holds a Ref and tests it rather
            // than relying on the GUI manager still being there.
            engine::Ref<Gui::GuiManager> manager(gui);
            gui->Open(ROUND_SCREEN, [manager] {
                if (manager) manager->ClearScreensStack();
            });
            gui->ClearScreensStack();
        }
    } else if (old == GameState::Gameplay && newState == GameState::Pause) {
        OnPauseGameplay();
        if (gui) gui->OpenPopup("PauseGame");
    } else if (old == GameState::Gameplay && newState == GameState::YouWin) {
        OnYouWin();
    } else if (old == GameState::Gameplay && newState == GameState::YouLose) {
        OnYouLose();
    } else if (old == GameState::Pause && newState == GameState::Gameplay) {
        // Game time is restored before the popup is closed. This branch serves both the tutorial's
        // popup and an ordinary pause, since both leave the state at Pause, and the first time
        // through it ends the first-run status.
        if (TimeManager* t = TimeManager::Instance()) t->UpdateTimeSettings(1);
        if (gui) gui->ClosePopup();
        if (IsFirstGameExecution()) PrefsWrapper::SetInt(IS_FIRST_TIME_KEY, 0);
    } else if (old != GameState::Gameplay && newState == GameState::Menu) {
        // Reached from every state except Gameplay, for example from Pause, YouWin or YouLose.
        // Going straight from Gameplay to Menu matches no branch and only stores the state.
        OnGoToMenu();
    }
}

void MainManager::SaveLocal() {
    if (ProjectSaveManager* saves = SaveManager()) saves->SaveLocal();
}

// Progress is saved before the menu opens, and game time is set back to 1 because a pause, a win
// or a loss has left it at 0.
void MainManager::OnGoToMenu() {
    engine::log::Debug("!OnGotToMenu");
    SaveLocal();
    if (TimeManager* t = TimeManager::Instance()) t->UpdateTimeSettings(1);
    if (Gui::GuiManager* gui = Gui()) gui->Open(firstScreen, {});
}

// Shared by the tutorial, pause and win paths: it stops game time and turns the touch controllers
// off before their popup opens.
void MainManager::OnPauseGameplay() {
    if (TimeManager* t = TimeManager::Instance()) t->UpdateTimeSettings(0);
    if (InputManager* input = InputManager::Instance()) input->SetTouchControllersEnabled(false);
}

void MainManager::OnYouWin() {
    OnPauseGameplay();
    SaveLocal();
    if (Gui::GuiManager* gui = Gui()) gui->OpenPopup("YouWin");
}

// Unlike a win, this does not go through OnPauseGameplay, so the touch controllers are left as
// they are. The interstitial is requested first, and time stops only after the event is logged and
// the progress saved.
void MainManager::OnYouLose() {
    if (AdsManager* ads = AdsManager::IfPresent())
        ads->ShowInterstitialPlacement(Services::Ads::InterstitialPlacementFlags::youLose,
                                       Services::Ads::ForceType::none);
    AnalyticsManager::LogEvent("ev_death");
    SaveLocal();
    if (TimeManager* t = TimeManager::Instance()) t->UpdateTimeSettings(0);
    if (Gui::GuiManager* gui = Gui()) gui->OpenPopup("YouLose");
}

}  // namespace ZUM::Managers
