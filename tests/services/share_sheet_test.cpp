/*
 * Checks how the social module shares through a share sheet, using a scripted one that records
 * instead of opening anything. ScriptedShareSheet hands out a new ScriptedComposer for each
 * request and keeps it; the composer notes its steps in order and counts its clears. The test then
 * dispatches STATUS from chosen composers and reads the counts to see whose report still matters.
 */
#include "framework/extensions/social_module.h"
#include "runtime/bitmap.h"
#include "runtime/services/share_sheet_service.h"
#include "services/service_test.h"

namespace scurrabel {
namespace {

class ScriptedComposer : public ShareComposer {
public:
    void clear() override { ++clears; }
    void addLink(const std::string& link) override { steps.push_back("link " + link); }
    void addImage(const Bitmap& /*image*/) override { steps.emplace_back("image"); }
    bool setMessage(const std::string& message) override {
        steps.push_back("message " + message);
        return true;
    }
    void launch() override { steps.emplace_back("launch"); }

    int clears = 0;
    Texts steps;
};

class ScriptedShareSheet : public ShareSheetService {
public:
    bool isSupported() const override { return supported; }
    std::shared_ptr<ShareComposer> createComposer(ShareTarget /*target*/) override {
        return composers.emplace_back(make<ScriptedComposer>());
    }

    bool supported = true;
    // Shared ownership keeps a replaced composer alive, so that the test can still dispatch from
    // it.
    std::vector<std::shared_ptr<ScriptedComposer>> composers;
};

using ShareSheet = ServiceTest;

TEST_F(ShareSheet, AReportClearsTheComposersInTheSlotsAndAReplacedOneIsNoLongerHeard) {
    auto& sheet = provide<ScriptedShareSheet>();
    start();
    auto& social = addons().social();
    const Bitmap picture(1, 1);
    EXPECT_TRUE(social.sendFacebookMessage("first", "https://game.example/", &picture));
    // An empty message answers false, yet a composer is made and launched, without a message step.
    EXPECT_FALSE(social.sendTwitterMessage(""));
    EXPECT_TRUE(social.sendFacebookMessage("second"));
    ASSERT_EQ(sheet.composers.size(), 3);
    const auto& [replaced, twitter, facebook] = std::tie(*sheet.composers[0], *sheet.composers[1], *sheet.composers[2]);
    EXPECT_THAT(replaced.steps, ElementsAre("link https://game.example/", "image", "message first", "launch"));
    EXPECT_THAT(twitter.steps, ElementsAre("launch"));

    // This report changes nothing: twitter and facebook still stand at 1. The one from twitter
    // below lifts both to 2, while the replaced composer stays at 1.
    replaced.dispatchEventWith(ShareComposer::STATUS);
    EXPECT_THAT((std::vector{replaced.clears, twitter.clears, facebook.clears}), ElementsAre(1, 1, 1));
    twitter.dispatchEventWith(ShareComposer::STATUS);
    EXPECT_THAT((std::vector{replaced.clears, twitter.clears, facebook.clears}), ElementsAre(1, 2, 2));

    sheet.supported = false;
    EXPECT_FALSE(social.sendWieboMessage("third"));
    EXPECT_EQ(sheet.composers.size(), 3);
}

} // namespace
} // namespace scurrabel
