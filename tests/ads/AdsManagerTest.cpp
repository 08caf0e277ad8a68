// The ad manager: its start, the hand-over of the configuration, and banner
// requests before and after it, per device language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "ConfigServer.h"
#include "FakeBannerAd.h"
#include "ads/AdsConfigAddress.h"
#include "ads/AdsManager.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Sprite.h"

namespace {

using ads_test::visibleNetworks;

int objectsNamed(const engine::Engine& engine, const std::string& name) {
    int count = 0;
    engine.forEachObject([&](const engine::GameObject& o) { count += o.name() == name; });
    return count;
}

class AdsManagerTest : public ::testing::Test {
  protected:
    std::filesystem::path prefsFile() const { return temp_.path() / "prefs.json"; }

    // The order of these members matters. cache_ takes its value from temp_.path(), so temp_ has
    // to be built first, and as members are destroyed in reverse, the environment is put back
    // before the folder is removed.
    ads_test::TempFolder temp_;
    ads_test::ScopedEnv cache_{"NIGHTCELL_CACHE_DIR", (temp_.path() / "cache").string()};
    // Clears an address inherited from the surrounding shell. A test with its own server sets the
    // variable on top of this, and its local ScopedEnv ends first, so the original value comes
    // back last.
    ads_test::ScopedEnv noAddress_{AdsConfigAddress::environmentVariable, std::nullopt};
};

TEST_F(AdsManagerTest, theFirstManagerMakesTheSlotsOnceAndOutlivesSceneLoads) {
    ads_test::DeviceSetting english("en_US");
    ads_test::GameRun run(prefsFile(), "AdsRunOff");
    AdsManager* manager = run.manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->iBannerNum, 2);
    EXPECT_EQ(objectsNamed(run.engine(), "Extra(Clone)"), 1) << "the extra template is made";
    AdsManagerBanner* slot1 = manager->bannerSlot(1);
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(slot1->gameObject()->name(), "AdsBanner1") << "a slot is named after its template";
    manager->ctrlShowBanner(1, true);

    // The scene brings a manager of its own, so loading it again makes a second one. The first
    // must win: the pointers taken before the load have to stay valid, and each name has to count
    // once.
    ASSERT_TRUE(run.engine().loadSceneNow("AdsRunOff"));
    run.driver().stepFrame();
    EXPECT_EQ(AdsManager::instance(), manager);
    EXPECT_EQ(objectsNamed(run.engine(), "AdsManager"), 1) << "the later copy removed itself";
    EXPECT_EQ(objectsNamed(run.engine(), "AdsBanner1"), 1);
    EXPECT_EQ(objectsNamed(run.engine(), "AdsBanner2"), 1);
    EXPECT_EQ(manager->bannerSlot(1), slot1);
    EXPECT_EQ(visibleNetworks(*slot1), "Adfuri") << "the banner stays up across the load";
}

TEST_F(AdsManagerTest, measuresTheDeviceWhenCreated) {
    ads_test::DeviceSetting wide("ja_JP", engine::ScreenFacts{1080, 1920, 3.0f, 480, 480});
    ads_test::GameRun run(prefsFile(), "AdsRunOff");
    const AdsDataClass::AdsDeviceInfo& device = run.manager()->C_DeviceInfo;
    EXPECT_EQ(device.E_Language, AdsDataClass::enumLanguage::Japanese);
    EXPECT_EQ(device.iWidthDp, 360);
    EXPECT_EQ(device.iHeightDp, 640);
    EXPECT_FLOAT_EQ(device.fScale, 1.125f);
    // 1080 / 480 = 2.25 inches by 1920 / 480 = 4 inches give a diagonal of about 4.59.
    EXPECT_NEAR(device.dInch, std::hypot(1080.0 / 480, 1920.0 / 480), 1e-5);
    const auto* rectangle =
        dynamic_cast<FakeBannerAd*>(run.manager()->bannerSlot(2)->C_DataBanner.gcNend.get());
    ASSERT_NE(rectangle, nullptr);
    // The device has to be measured before the slots are set up: 360 / 320 = 1.125 turns the
    // margin of 160 into 180.
    EXPECT_FLOAT_EQ(rectangle->setups.at(0).marginBottom, 160 * 1.125f)
        << "the slots are set up with the measured scale";
}

TEST_F(AdsManagerTest, aSlotCountThatDisagreesWithTheSlotsRefusesTheScene) {
    engine::Engine engine(engine::EngineOptions{ads_test::assetsDir(), {}, 1});
    // check answers with a description of the problem, or an empty string for a scene it accepts.
    // The second call is the control, a scene that passes.
    EXPECT_NE(engine::SceneBuilder::check(engine, "AdsRunMiscounted", true), "");
    EXPECT_EQ(engine::SceneBuilder::check(engine, "AdsRunOff", true), "");
}

TEST_F(AdsManagerTest, aRequestBeforeTheConfigurationIsReplayed) {
    ads_test::ConfigServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    ads_test::ScopedEnv address(AdsConfigAddress::environmentVariable, server.base());
    ads_test::DeviceSetting japanese("ja_JP");
    server.route(ads_test::Route{"/cfg/Pub/Android_Ver.txt", 200, "1", 0.3});
    server.serve("/cfg/Pub/Android_Setting.json",
                 R"([{"type":"banner","number":1,"rateNend":1,"rateZucks":1}])");

    ads_test::GameRun run(prefsFile(), "AdsRun");
    AdsManager* manager = run.manager();
    ASSERT_NE(manager, nullptr);
    // As in the game, the next scene asks for the banner; the fetch goes on.
    ASSERT_TRUE(run.engine().loadSceneNow("AdsRunOff"));
    ASSERT_EQ(run.manager(), manager);
    // Five calls, three outcomes: slot 1 keeps its show, slot 2 ends on the hide, and 0 and 3 lie
    // outside the two slots and are dropped. The record of requests still takes all five, which is
    // why its size is 5 at the end.
    manager->ctrlShowBanner(1, true);
    manager->ctrlShowBanner(2, true);
    manager->ctrlShowBanner(2, false);
    manager->ctrlShowBanner(0, true);
    manager->ctrlShowBanner(3, true);
    run.driver().stepFrames(3);
    EXPECT_FALSE(manager->bAdsReady());
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "");

    ASSERT_TRUE(run.awaitHandOver());
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "Nend")
        << "the remembered show was replayed";
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(2)), "") << "only the last wish counts";
    // The item has no switchTime, so the slot keeps its period of 20 seconds. With weights 1 and 1
    // a cycle has two picks, and after Nend the second can only be Zucks.
    run.driver().advance(20);
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "Zucks") << "and the rotation runs";
    EXPECT_EQ(manager->bannerRequests().size(), 5u) << "the replay is not a request of its own";
}

TEST_F(AdsManagerTest, aFullCycleOfTheConfiguredRotationShowsEachNetworkByItsWeight) {
    ads_test::ConfigServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    ads_test::ScopedEnv address(AdsConfigAddress::environmentVariable, server.base());
    ads_test::DeviceSetting japanese("ja_JP");
    server.serve("/cfg/Pub/Android_Ver.txt", "2");
    server.serve(
        "/cfg/Pub/Android_Setting.json",
        R"([{"type":"banner","number":1,"switchTime":30,"rateNend":2,"rateZucks":1,"rateAdfuri":1}])");

    ads_test::GameRun run(prefsFile(), "AdsRun");
    ASSERT_TRUE(run.awaitHandOver());
    AdsManager* manager = run.manager();
    manager->ctrlShowBanner(1, true);
    std::vector<std::string> shown;
    // Weights 2 + 1 + 1 make a cycle of four periods, so eight cover two cycles. 29.9 seconds stay
    // inside the period of 30, and the last 0.1 crosses into the next pick.
    for (int period = 0; period < 8; ++period) {
        shown.push_back(visibleNetworks(*manager->bannerSlot(1)));
        run.driver().advance(29.9);
        EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), shown.back()) << "within a period";
        run.driver().advance(0.1);
    }
    EXPECT_EQ(shown.front(), "Nend");
    for (std::size_t cycle = 0; cycle < 2; ++cycle) {
        std::map<std::string, int> counts;
        // Counts are compared rather than the sequence, since the order within a cycle is not
        // fixed. A period without a banner would add an empty name and fail the comparison.
        for (std::size_t i = 0; i < 4; ++i) ++counts[shown[cycle * 4 + i]];
        EXPECT_EQ(counts, (std::map<std::string, int>{{"Adfuri", 1}, {"Nend", 2}, {"Zucks", 1}}))
            << "cycle " << cycle;
    }
}

TEST_F(AdsManagerTest, elsewhereOnlyTheAdfurikunBannerShowsAndDoesNotRotate) {
    ads_test::DeviceSetting english("en_US");
    ads_test::GameRun run(prefsFile(), "AdsRunOff");
    AdsManager* manager = run.manager();
    ASSERT_TRUE(manager->bAdsReady());
    for (int slot : {1, 2}) {
        // Weights that would give Nend and Zucks their turns on a Japanese device; here they must
        // have no effect.
        manager->bannerSlot(slot)->C_DataBanner.iRateNend = 5;
        manager->bannerSlot(slot)->C_DataBanner.iRateZucks = 5;
    }
    manager->ctrlShowBanner(1, true);
    manager->ctrlShowBanner(2, true);
    for (int period = 0; period < 4; ++period) {
        EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "Adfuri");
        EXPECT_EQ(visibleNetworks(*manager->bannerSlot(2)), "Nend")
            << "the rectangle slot's stand-in";
        run.driver().advance(20);
    }
    // A pending setDispersion would pick by weight once the period is over, so the absence of the
    // timer is checked as well as the screen.
    EXPECT_FALSE(manager->bannerSlot(1)->isInvoking("setDispersion"));
    manager->ctrlShowBanner(1, false);
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "");
}

TEST_F(AdsManagerTest, onAJapaneseDeviceTheBuiltInValuesShowNoBanner) {
    ads_test::DeviceSetting japanese("ja_JP");
    ads_test::GameRun run(prefsFile(), "AdsRunOff");
    run.manager()->ctrlShowBanner(1, true);
    run.driver().advance(25);
    EXPECT_EQ(visibleNetworks(*run.manager()->bannerSlot(1)), "");
    EXPECT_FALSE(run.manager()->isBannerShown(1));
    EXPECT_EQ(run.manager()->bannerRequests().back(), (AdsManager::BannerRequest{1, true}))
        << "yet the wish is on record";
}

TEST_F(AdsManagerTest, slotsOutOfRangeOrWithoutTheirComponentAreSkipped) {
    ads_test::DeviceSetting english("en_US");
    ads_test::GameRun run(prefsFile(), "AdsRunNoSlotComponent");
    AdsManager* manager = run.manager();
    ASSERT_TRUE(manager->bAdsReady());
    ASSERT_EQ(manager->bannerSlot(2), nullptr);
    // Slot 2's template lacks the component, so bannerSlot answers null and ctrlShowBanner has to
    // pass over it, as it does over -1, 0 and 3, which are no slots at all. Slot 1 then shows that
    // the manager still works after these calls.
    for (int slot : {-1, 0, 2, 3}) manager->ctrlShowBanner(slot, true);
    manager->ctrlShowBanner(1, true);
    EXPECT_EQ(visibleNetworks(*manager->bannerSlot(1)), "Adfuri");
}

TEST_F(AdsManagerTest, theDesktopDrawsALabelledStandInWhereTheBannerGoes) {
    ads_test::DeviceSetting english("en_US");
    ads_test::GameRun run(prefsFile(), "AdsRunDesktop");
    AdsManager* manager = run.manager();
    ASSERT_TRUE(manager->bAdsReady());
    engine::GameObject* box = run.engine().findPath("AdsBanner1/AdfuriBanner/Placeholder");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->activeInHierarchy()) << "hidden until asked for";
    manager->ctrlShowBanner(1, true);
    run.driver().stepFrame();
    EXPECT_TRUE(box->activeInHierarchy());
    const auto* sprite = box->getComponent<engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    // 320 by 50 dp at 2 canvas units per dp make 640 by 100. The canvas reaches down to -568, so
    // the centre sits half the height above that, at -518.
    EXPECT_FLOAT_EQ(sprite->size.x, 640);
    EXPECT_FLOAT_EQ(sprite->size.y, 100);
    EXPECT_FLOAT_EQ(box->worldPosition().y, -568 + 50) << "along the bottom edge";
    EXPECT_EQ(run.driver().labelText("AdsBanner1/AdfuriBanner/Placeholder/Caption"),
              "Adfuri 320x50");
    // Being active does not prove that the box is drawn, so it is also looked up in the list of
    // objects in drawing order.
    const auto drawn = engine::orderedActiveObjects(run.engine());
    EXPECT_TRUE(
        std::any_of(drawn.begin(), drawn.end(), [&](const auto& o) { return o.object == box; }));
    manager->ctrlShowBanner(1, false);
    EXPECT_FALSE(box->activeInHierarchy());
}

}  // namespace
