#include "app/scene/game/GameScene.h"

#include "app/scene/game/GameGui.h"
#include "app/scene/game/Playfield.h"
#include "app/scene/gui/CustomiseScreenBuilder.h"
#include "app/scene/gui/GuiRoot.h"
#include "app/scene/gui/SaveNoticeBuilder.h"
#include "app/settings/SettingsPopupBuilder.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefsFlusher.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "gameplay/BackToPausePopup.h"
#include "gameplay/Gm.h"
#include "gameplay/GuiNavigation.h"
#include "gameplay/MainManager.h"
#include "services/SoundSetup.h"

namespace app::game {

namespace {
// Scene values.
constexpr engine::Color CAMERA_CLEAR{0.12f, 0.14f, 0.22f, 1};
}  // namespace

void BuildGameScene(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    // MainManager comes first: its creation brings up the other managers.
    engine::GameObject& main = scene.CreateObject("Main");
    auto& mainManager = main.AddComponent<ZUM::Managers::MainManager>();
    main.AddComponent<engine::PrefsFlusher>();  // preferences reach the disk on pause and quit
    ZUM::Managers::AddShippedSoundManager(main);

    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.SetLocalPosition({0, 0, -10});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.SetOrthographicSize(PLAYFIELD_HALF_HEIGHT);
    lens.SetBackgroundColor(CAMERA_CLEAR);
    lens.SetCullingMask(~(1u << SCORE_PICTURE_LAYER));

    Playfield field = BuildPlayfield(engine);
    field.beam->SetActive(false);  // start-up shows it once the first screen is chosen
    mainManager.legacyBelkaObject = field.beam;

    ui::GuiRoot gui = ui::BuildGuiRoot(scene, {.drawnDefaultBackground = false});
    gui.root->AddComponent<Gameplay::GuiNavigation>();
    // The round follows the GUI root's scaler (tablets match the height, phones the width).
    field.gm->GetComponent<Gameplay::Gm>()->legacyCanvasScaler =
        gui.root->GetComponent<engine::CanvasScaler>();
    ui::BuildReusables(gui);
    BuildPrivacyPolicy(gui);
    Gameplay::PauseGameScript& reset = BuildMenuLoop(engine, field);
    BuildMainMenuScreen(gui, reset);
    ui::BuildCustomiseScreen(gui);
    Gui::SingleScreen& round = BuildGameplayScreen(gui, *field.beam);
    BuildPausePopup(gui);
    BuildTutorialPopup(gui, field, round);
    BuildYouLosePopup(gui);
    auto& settingsPopup = settings::BuildVantleSettingsPopup(*gui.popups);
    settingsPopup.blurBackground = true;  // like the round's popups it may replace
    // Settings opened from the pause popup lead back to it.
    ui::Stretched(settingsPopup.Object(), "BackToPausePopup.Return")
        .AddComponent<Gameplay::BackToPausePopup>();
    gui.manager->scoreSharer = &BuildScoreSharer(engine);
    ui::BuildGenericMsgBox(gui);
    ui::BuildStoreReviewDialog(gui);
    ui::BuildWaitingOverlay(gui);
    ui::BuildSaveNotice(gui);    // above the popups: "Progress can't be saved"
    ui::BuildConsolePanel(gui);  // above every layer; the back-quote key shows it
}

}  // namespace app::game
