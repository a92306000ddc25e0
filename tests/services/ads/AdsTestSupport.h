// Helpers for the adverts' tests: a fresh engine with the shipped analytics
// schema, an analytics manager whose events a recording wrapper keeps, a
// fake ad-network wrapper for the policy, and the local test ad network for
// the frame-stepped flows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/LocalTestAdNetwork.h"
#include "services/ServicesTestSupport.h"
#include "services/ads/AdNetworkWrapperBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSetup.h"
#include "services/analytics/AnalyticsManager.h"

namespace ads_test {

/// Records the operations the ads manager asks of its wrapper; readiness is set by the test.
class FakeAdWrapper : public ZUM::Services::Ads::AdNetworkWrapperBase {
  public:
    /// `calls` is shared: the manager detaches the wrapper when the engine goes, after the
    /// test's own members.
    explicit FakeAdWrapper(std::shared_ptr<std::vector<std::string>> calls)
        : calls_(std::move(calls)) {}
    bool interstitialReady = false;
    bool rewardedReady = false;

    void Init() override { calls_->push_back("Init"); }
    void ResetWrapper() override { calls_->push_back("ResetWrapper"); }
    void SetConsent(bool consent) override {
        calls_->push_back(consent ? "SetConsent true" : "SetConsent false");
    }
    void ApplicationPaused(bool pause) override {
        calls_->push_back(pause ? "ApplicationPaused true" : "ApplicationPaused false");
    }
    void RewardedAdShow() override { calls_->push_back("RewardedAdShow"); }
    void RewardedAdFetch() override { calls_->push_back("RewardedAdFetch"); }
    bool RewardedAdReady() override { return rewardedReady; }
    void InterstitialAdShow() override {
        calls_->push_back("InterstitialAdShow");
        interstitialReady = false;
    }
    void InterstitialAdPreload() override { calls_->push_back("InterstitialAdPreload"); }
    bool InterstitialAdReady() override { return interstitialReady; }
    void BannerCreate() override { calls_->push_back("BannerCreate"); }
    void BannerDisplay() override { calls_->push_back("BannerDisplay"); }
    void BannerHide() override { calls_->push_back("BannerHide"); }

    /// What a network's callback does: the result into the manager's slot.
    static void Report(ZUM::Services::Ads::RewardedAdResult result) { RewardedAdCallback(result); }

  private:
    std::shared_ptr<std::vector<std::string>> calls_;
};

/// The names of the events a recording analytics wrapper received, with their "placementAd"
/// when given ("ev_interstitial_show youLose").
inline std::vector<std::string> EventNames(const std::vector<services_test::WrapperCall>& calls) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        if (c.op != "LogEvent") continue;
        std::string placement = c.parameters ? c.parameters->Get("placementAd") : "";
        out.push_back(placement.empty() ? c.name : c.name + " " + placement);
    }
    return out;
}

/// Makes the ads managers of `engine` use a FakeAdWrapper recording into `calls`, and sets
/// `made` to it when the manager prepares; the save manager counts as present.
inline void UseFakeWrapper(engine::Engine& engine, std::shared_ptr<std::vector<std::string>> calls,
                           FakeAdWrapper*& made) {
    auto& setup = engine.Service<ZUM::Services::Ads::AdsSetup>();
    setup.saveManagerExists = [] { return true; };
    setup.makeWrapper = [calls = std::move(calls), &made](engine::GameObject&) {
        auto w = std::make_unique<FakeAdWrapper>(calls);
        made = w.get();
        return w;
    };
}

class AdsTest : public services_test::ServicesTest {
  protected:
    std::vector<services_test::WrapperCall> analytics;
    std::shared_ptr<std::vector<std::string>> sharedWrapperCalls =
        std::make_shared<std::vector<std::string>>();
    std::vector<std::string>& wrapperCalls = *sharedWrapperCalls;
    FakeAdWrapper* fake = nullptr;
    ZUM::Managers::AdsManager* ads = nullptr;
    engine::sdk::LocalTestAdNetwork* network = nullptr;

    AdsTest() {
        UseShippedAssets();
        auto& a = scene.CreateObject("analytics").AddComponent<ZUM::Managers::AnalyticsManager>();
        scene.Load();
        a.AddAnalyticsSDK(std::make_unique<services_test::RecordingWrapper>(analytics));
        analytics.clear();
        engine.Service<ZUM::Services::Ads::AdsSetup>().saveManagerExists = [] { return true; };
    }

    /// The ads manager over the fake wrapper.
    ZUM::Managers::AdsManager& AddAdsWithFake() {
        UseFakeWrapper(engine, sharedWrapperCalls, fake);
        return AddAds();
    }

    /// The ads manager over the local test network with `settings`.
    ZUM::Managers::AdsManager& AddAdsWithTestNetwork(engine::sdk::TestAdNetworkSettings settings) {
        auto sdk = std::make_unique<engine::sdk::LocalTestAdNetwork>(settings);
        network = sdk.get();
        engine.Service<engine::sdk::AdMediation>().SetSdk(std::move(sdk));
        return AddAds();
    }

    ZUM::Managers::AdsManager& AddAds() {
        ads = &scene.CreateObject("Ads").AddComponent<ZUM::Managers::AdsManager>();
        return *ads;
    }

    std::vector<std::string> Events() const { return EventNames(analytics); }
    std::vector<std::string> Exceptions() const {
        std::vector<std::string> out;
        for (const auto& c : analytics)
            if (c.op == "NotifyException") out.push_back(c.name);
        return out;
    }
    std::vector<std::string> Breadcrumbs() const {
        std::vector<std::string> out;
        for (const auto& c : analytics)
            if (c.op == "LeaveBreadcrumb") out.push_back(c.name);
        return out;
    }

    /// Runs frames until `condition` holds; false after `limit` frames.
    template <class F>
    bool FramesUntil(F condition, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
};

}  // namespace ads_test
