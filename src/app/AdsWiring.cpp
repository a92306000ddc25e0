/*
 * Chooses the ad network for a run and later reports what its adverts are doing. Set-up either
 * replaces the wrapper factory or gives the mediation service an SDK, one or the other. The dump
 * works the choice out again from the types of the live objects, so it needs no copy of the
 * options.
 */
#include "app/AdsWiring.h"

#include "engine/core/Engine.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/LocalTestAdNetwork.h"
#include "meta/save/ProjectSaveManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSetup.h"
#include "services/ads/EmptyAdNetworkWrapper.h"

namespace app {

using ZUM::Managers::AdsManager;
using ZUM::Services::Ads::AdsSetup;

void SetUpAds(engine::Engine& engine, const Options& options) {
    AdsSetup& setup = engine.Service<AdsSetup>();
    setup.saveManagerExists = [] { return ZUM::Managers::ProjectSaveManager::Prepared(); };
    if (options.ads == AdNetworkChoice::None) {
        setup.makeWrapper = [](engine::GameObject&) {
            return std::make_unique<ZUM::Services::Ads::EmptyAdNetworkWrapper>();
        };
        return;
    }
    engine.Service<engine::sdk::AdMediation>().SetSdk(
        std::make_unique<engine::sdk::LocalTestAdNetwork>(
            engine::sdk::LoadTestAdNetworkSettings(options.adsConfig)));
}

std::optional<nlohmann::ordered_json> DumpAds(engine::Engine& engine) {
    // Prepared is asked first, so that Instance is reached only when there is a manager to report
    // on.
    if (!AdsManager::Prepared()) return std::nullopt;
    AdsManager& ads = *AdsManager::Instance();
    using Showing = engine::sdk::LocalTestAdNetwork::Showing;
    const bool empty =
        dynamic_cast<ZUM::Services::Ads::EmptyAdNetworkWrapper*>(ads.AdNetworkWrapper()) != nullptr;
    // With the empty wrapper the mediation service is not asked for its SDK. The pointer is then
    // null, as it is for an SDK of another type, and the showing, visible and granted values below
    // all read false.
    const auto* test = empty ? nullptr
                             : dynamic_cast<const engine::sdk::LocalTestAdNetwork*>(
                                   &engine.Service<engine::sdk::AdMediation>().Sdk());
    const Showing showing = test ? test->CurrentAdvert() : Showing::Nothing;
    nlohmann::ordered_json block;
    block["network"] = empty ? "none" : (test ? "test" : "mediation");
    block["interstitial"] = {{"ready", ads.InterstitialAdReady()},
                             {"showing", showing == Showing::Interstitial}};
    // The granted value reads the test network only after showing has matched Rewarded. A null
    // pointer gives Nothing, so the order of the two conditions keeps it from being dereferenced.
    block["rewarded"] = {{"ready", ads.RewardedAdReady()},
                         {"showing", showing == Showing::Rewarded},
                         {"granted", showing == Showing::Rewarded && test->RewardGranted()}};
    block["banner"] = {{"created", ads.bannerCreated},
                       {"visible", test != nullptr && test->BannerVisible()}};
    return block;
}

}  // namespace app
