// The store-review prompt in the sampler: the About box's "Rate us" opens it,
// "Never" closes it, and a tap on "Rate now" hands the store page to the opener.
#include <gtest/gtest.h>

#include "app/scene/sampler/SamplerTestSupport.h"
#include "engine/net/WebAddress.h"
#include "gui/GuiManager.h"

namespace {

class SamplerStoreReviewTest : public samplertest::SamplerTouchTest {
  protected:
    std::vector<std::string> opened;

    void SetUp() override {
        samplertest::LoadSampler(engine);
        engine.Service<engine::net::WebAddresses>().SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    std::string Dialog() {
        auto* d = Gui::GuiManager::Instance()->GetCurrentDialog();
        return d ? d->GetGUIElemName() : "";
    }
    void OpenPrompt() {
        Tap("About", 30);
        Tap("WithImageCancel", 40);
        ASSERT_EQ(Dialog(), "StoreReview");
    }
};

TEST_F(SamplerStoreReviewTest, RateUsOpensThePromptAndNeverClosesIt) {
    OpenPrompt();
    Tap("Never", 40);
    EXPECT_EQ(Dialog(), "");
    EXPECT_TRUE(opened.empty());
}

TEST_F(SamplerStoreReviewTest, RateNowOpensTheStorePageOfTheConfiguredAppAndCloses) {
    OpenPrompt();
    Tap("Review", 40);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("https://play.google.com/store/apps/details?id="));
    EXPECT_EQ(Dialog(), "");
}

}  // namespace
