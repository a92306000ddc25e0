#include "engine/sdk/AdMediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/sdk/LocalTestAdNetwork.h"

namespace engine::sdk {

void AdMediationSdk::DeliverPosts() {
    // Only what was posted before this delivery began: a callback that leads to a new
    // post (a show asked for from inside a close) is delivered at the next frame.
    std::size_t due = posts_.size();
    while (due-- > 0 && !posts_.empty()) {
        std::function<void()> post = std::move(posts_.front());
        posts_.pop_front();
        CallSafely("ad-mediation callback", post);
    }
}

AdMediation::AdMediation() : sdk_(std::make_unique<LocalTestAdNetwork>()) {}

AdMediation::~AdMediation() = default;

void AdMediation::SetSdk(std::unique_ptr<AdMediationSdk> sdk) {
    if (sdk) sdk_ = std::move(sdk);
}

void AdMediationDispatcher::OnFrame() {
    Engine& engine = GetScene().GetEngine();
    AdMediationSdk& sdk = engine.Service<AdMediation>().Sdk();
    sdk.Update(engine);
    sdk.DeliverPosts();
}

}  // namespace engine::sdk
