#include "app/scene/sampler/SamplerScene.h"

#include <memory>

#include "app/Run.h"
#include "app/scene/gui/CustomiseScreenBuilder.h"
#include "app/scene/sampler/SamplerServices.h"
#include "content/ContentManager.h"
#include "core/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "gui/GenericMsgBox.h"
#include "gui/GuiManager.h"
#include "gui/buttons/ZumButtonDefaultEffects.h"
#include "meta/currency/CurrencyManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/review/StoreReviewHelper.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/EventManager.h"
#include "services/SoundSetup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSetup.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsParams.h"
#include "services/analytics/EventAnalyticsSdkWrapper.h"
#include "services/console/ConsoleManager.h"
#include "services/keys/ApiKeyManager.h"

namespace app::sampler {

namespace {

/// Opens the main menu before the first frame, as start-up does in the game.
class SamplerDirector : public engine::Component {
    VANTLE_COMPONENT(SamplerDirector)
  public:
    void OnBeforeFirstFrame() override {
        // The console first, as start-up does: its "Console ready!" is the first line.
        if (auto* console = ZUM::Managers::ConsoleManager::Instance()) console->InitCommands();
        if (auto* manager = Gui::GuiManager::Instance()) manager->Open("MainMenu", {});
    }
};

}  // namespace

void ShowMessageDialog() {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    Gui::GenericMsgBox* box = manager ? manager->GetGenericDialog(true) : nullptr;
    if (!box) return;
    box->SetIcon(Gui::GuiDependencies::Current().GetIconSprite("icon_info"))
        .SetBody(
            "Screens, popups and dialogs open and close in turn, the back key steps back, "
            "and popups dim what lies below.")
        .SetCancel([] { ZUM::StoreReviewHelper::Show(true); }, "Rate us")
        .ConfirmToClose("Got it");
    box->Open();
}

void ShowWaitingOverlay(float seconds, std::function<void()> then) {
    Gui::GuiManager* manager = Gui::GuiManager::Instance();
    if (!manager) return;
    manager->OpenWaitingOverlay();
    manager->StartDelayedCoroutine(
        [then = std::move(then)] {
            if (auto* m = Gui::GuiManager::Instance()) m->CloseWaitingOverlay();
            if (then) then();
        },
        seconds, true);
}

void BuildSamplerScene(engine::Engine& engine) {
    // The shared pressed alpha, set as the game's start-up sets it before any button is
    // pressed (buttons whose own value is below 0 use it).
    Gui::ZumButtonDefaultEffects::defaultPressedStateAlpha = 0.6f;
    engine::Scene& scene = engine.GetScene();
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.AddComponent<ZUM::Managers::InputManager>();    // the back key
    managers.AddComponent<ZUM::Managers::ConsoleManager>();  // the back-quote key's panel
    ZUM::Managers::AddShippedSoundManager(managers);         // button clicks, openings, music
    managers.AddComponent<ZUM::Managers::ApiKeyManager>();   // the store-review page's app id
    ZUM::Managers::ApiKeyManager::Instance();  // keys read now: the analytics wrapper starts below
    // The meta-game in start-up order: content (icons, splashes), the event bus, analytics
    // (analytics.jsonl records what the shop and the advert demos report), the save (coins
    // and splashes live in a save of the sampler's own), the wallet, the inventory.
    managers.AddComponent<ZUM::Managers::ContentManager>();
    managers.AddComponent<ZUM::Managers::EventManager>();
    managers.AddComponent<ZUM::Managers::AnalyticsManager>()
        .AddAnalyticsSDK(std::make_unique<ZUM::Services::Analytics::EventAnalyticsSdkWrapper>())
        .SetCurrentParamValueFunc(&ZUM::Services::Analytics::AnalyticsParams::GetCurrentValue);
    managers.AddComponent<ZUM::Managers::ProjectSaveManager>();
    managers.AddComponent<ZUM::Managers::CurrencyManager>();
    managers.AddComponent<ZUM::Managers::InventoryManager>();
    // The adverts of the Adverts screen and the shop, from the network the command line chose.
    scene.CreateObject("Ads").AddComponent<ZUM::Managers::AdsManager>();
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();

    ui::GuiRoot gui = ui::BuildGuiRoot(scene);
    ui::BuildReusables(gui);
    BuildMainMenuScreen(gui);
    ui::BuildCustomiseScreen(gui);
    BuildWidgetsScreen(gui);
    BuildButtonsScreen(gui);
    BuildCountersScreen(gui);
    BuildSnapListScreen(gui);
    BuildGlowScreen(gui);
    BuildAdvertsScreen(gui);
    BuildSettingsPopup(gui);
    BuildNoticePopup(gui);
    ui::BuildGenericMsgBox(gui);
    ui::BuildStoreReviewDialog(gui);
    ui::BuildWaitingOverlay(gui);
    ui::BuildConsolePanel(gui);
    gui.root->AddComponent<SamplerDirector>();
}

AppHooks SamplerHooks() {
    AppHooks hooks = DefaultAppHooks();
    auto setUp = hooks.setUpEngine;
    hooks.setUpEngine = [setUp](engine::Engine& engine, const Options& options) {
        if (setUp) setUp(engine, options);
        Gui::GuiDependencies::Install(engine, std::make_unique<SamplerServices>());
        // The sampler has no save: it shows the adverts a player with a save sees.
        engine.Service<ZUM::Services::Ads::AdsSetup>().saveManagerExists = [] { return true; };
    };
    hooks.buildScene = BuildSamplerScene;
    return hooks;
}

int RunSampler(const Options& options) {
    return RunGame(options, SamplerHooks());
}

}  // namespace app::sampler
