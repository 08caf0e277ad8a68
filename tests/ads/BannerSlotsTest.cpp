// Banner slots: network set-up, the weighted rotation, showing and hiding,
// margins, and the desktop stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

#include "AdsTestSupport.h"
#include "FakeBannerAd.h"
#include "ads/AdsDevice.h"
#include "ads/AdsManagerBanner.h"
#include "ads/DesktopBannerAd.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace {

using BannerType = AdsDataClass::enumBannerType;
using PosH = AdsDataClass::enumAdsPosH;

using ads_test::visibleNetworks;

// Null if the banner is of another class. The tests dereference the result unchecked, so use it
// just with slots whose templates hold a FakeBannerAd.
FakeBannerAd* fakeOf(const engine::Ref<BannerAd>& banner) {
    return dynamic_cast<FakeBannerAd*>(banner.get());
}

class BannerSlotTest : public testing_support::EngineTest {
protected:
    BannerSlotTest() : EngineTest(ads_test::assetsDir()) {}

    // A slot from its template, weighted, its networks set up.
    AdsManagerBanner* slot(const char* templatePath, int nend, int zucks, int adfuri,
                           float period = 1) {
        engine::GameObject* object = engine().instantiate(templatePath);
        auto* banner = object->getComponent<AdsManagerBanner>();
        // Weights and period go in before AwakeBanner, which zeroes the weight of a network it
        // cannot set up and works out from the rest which are in use.
        banner->C_DataBanner.iRateNend = nend;
        banner->C_DataBanner.iRateZucks = zucks;
        banner->C_DataBanner.iRateAdfuri = adfuri;
        banner->C_DataBanner.fSwitchTime = period;
        banner->AwakeBanner(device_);
        return banner;
    }

    // The networks picked over `count` periods, the first pick asked for at once.
    std::vector<std::string> picks(AdsManagerBanner& banner, int count) {
        std::vector<std::string> seen;
        // This call picks at once and starts the timer; each advance by one period then brings the
        // next pick. The advance after the last reading makes one more, which is not in the list.
        banner.setDispersion();
        for (int i = 0; i < count; ++i) {
            seen.push_back(banner.C_DataBanner.strNowAdn);
            EXPECT_EQ(visibleNetworks(banner), banner.C_DataBanner.strNowAdn) << "pick " << i;
            driver().advance(banner.C_DataBanner.fSwitchTime);
        }
        return seen;
    }

    AdsDataClass::AdsDeviceInfo device_;
    ads_test::DeviceSetting japanese_{"ja_JP"};
};

TEST_F(BannerSlotTest, everyCycleShowsEachNetworkAsOftenAsItsWeight) {
    // The order within a cycle depends on the random generator, so several seeds are tried.
    // Weights 2, 1 and 1 give four picks a cycle, and twelve picks cover three; Nend must open the
    // first for every seed.
    for (std::uint64_t seed : {1u, 2u, 3u, 42u, 1234u}) {
        engine().random().seed(seed);
        AdsManagerBanner* banner = slot("Ads/Slot1", 2, 1, 1);
        const std::vector<std::string> seen = picks(*banner, 12);
        EXPECT_EQ(seen.front(), "Nend") << "the run's first banner is Nend's";
        for (std::size_t cycle = 0; cycle < 3; ++cycle) {
            std::map<std::string, int> counts;
            for (std::size_t i = 0; i < 4; ++i) ++counts[seen[cycle * 4 + i]];
            EXPECT_EQ(counts,
                      (std::map<std::string, int>{{"Adfuri", 1}, {"Nend", 2}, {"Zucks", 1}}))
                << "seed " << seed << ", cycle " << cycle;
        }
        // The timer of this slot would otherwise go on in the same engine while the next seed is
        // tried.
        engine().destroy(banner->gameObject());
    }
}

TEST_F(BannerSlotTest, aNetworkAloneIsPickedEveryTime) {
    AdsManagerBanner* zucksOnly = slot("Ads/Slot1", 0, 3, 0);
    // A weight of 3 makes cycles of three, so seven picks run through two of them and into a
    // third.
    for (const std::string& pick : picks(*zucksOnly, 7)) EXPECT_EQ(pick, "Zucks");
    EXPECT_FALSE(zucksOnly->bFirstShown) << "only a Nend pick is the first-shown pick";

    AdsManagerBanner* nendOnly = slot("Ads/Slot1", 1, 0, 0);
    for (const std::string& pick : picks(*nendOnly, 4)) EXPECT_EQ(pick, "Nend");
    EXPECT_EQ(fakeOf(nendOnly->C_DataBanner.gcNend)->shows, 1)
        << "the same network stays up without a redraw";
    EXPECT_TRUE(nendOnly->isInvoking("setDispersion")) << "the period keeps running";
}

TEST_F(BannerSlotTest, withoutWeightsNothingIsShown) {
    AdsManagerBanner* banner = slot("Ads/Slot1", 0, 0, 0);
    picks(*banner, 3);
    EXPECT_EQ(banner->C_DataBanner.strNowAdn, "");
    EXPECT_EQ(visibleNetworks(*banner), "");
}

TEST_F(BannerSlotTest, anotherRequestPicksAtOnceAndRestartsThePeriod) {
    // The weight of 100 keeps the test inside one cycle. Picks at 0 and 0.5 seconds make 2. At
    // 1.25 the first timer, due at 1, would have fired; at 1.75 the second, due at 1.5, has, which
    // makes 3.
    AdsManagerBanner* banner = slot("Ads/Slot1", 100, 0, 0, 1);
    banner->setDispersion();
    driver().advance(0.5);
    banner->setDispersion();
    EXPECT_EQ(banner->C_DataBanner.iDispNumNend, 2);
    driver().advance(0.75);
    EXPECT_EQ(banner->C_DataBanner.iDispNumNend, 2) << "the first period was cancelled";
    driver().advance(0.5);
    EXPECT_EQ(banner->C_DataBanner.iDispNumNend, 3);
}

TEST_F(BannerSlotTest, hidingStopsTheRotationAndTheNextShowChangesTheScreen) {
    AdsManagerBanner* banner = slot("Ads/Slot1", 1, 1, 1);
    banner->setDispersion();
    ASSERT_NE(visibleNetworks(*banner), "");
    banner->setHide();
    EXPECT_EQ(visibleNetworks(*banner), "");
    EXPECT_EQ(banner->C_DataBanner.strNowAdn, "");
    // A network that stays up is not redrawn when it is picked again, so hiding has to clear both
    // names; otherwise a next pick of the same network could count as no change and leave the
    // screen empty.
    EXPECT_EQ(banner->C_DataBanner.strPrevAdn, "");
    EXPECT_FALSE(banner->isInvoking("setDispersion"));
    const int picked = banner->C_DataBanner.iDispNumNend + banner->C_DataBanner.iDispNumZucks +
                       banner->C_DataBanner.iDispNumAdfuri;
    driver().advance(3);
    EXPECT_EQ(banner->C_DataBanner.iDispNumNend + banner->C_DataBanner.iDispNumZucks +
                  banner->C_DataBanner.iDispNumAdfuri,
              picked);
    banner->setDispersion();
    EXPECT_EQ(visibleNetworks(*banner), banner->C_DataBanner.strNowAdn);
}

TEST_F(BannerSlotTest, aRectangleSlotShowsNendForTheAdfurikunBanner) {
    // All weights are 0, so what shows here depends on the set-up and the name passed to setShow,
    // not on the rotation. A rectangle slot puts Nend in for Adfuri, and hiding by that name or by
    // an empty one has to take the same banner down.
    AdsManagerBanner* rectangle = slot("Ads/Slot2", 0, 0, 0);
    rectangle->setShow("Adfuri", true);
    EXPECT_EQ(visibleNetworks(*rectangle), "Nend");
    rectangle->setShow("Adfuri", false);
    EXPECT_EQ(visibleNetworks(*rectangle), "");
    rectangle->setShow("anything", true);
    EXPECT_EQ(visibleNetworks(*rectangle), "Nend")
        << "an unknown name shows the first network set up";
    rectangle->setShow("", false);
    EXPECT_EQ(visibleNetworks(*rectangle), "");
}

struct Preparation {
    const char* name;
    std::function<void(AdsDataClass::AdsDataBanner&)> spoil;
    bool nend, zucks, adfuri;  // set up afterwards
};

// GoogleTest prints parameters through this operator, so a failure names the case instead of
// dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const Preparation& c) {
    return out << c.name;
}

class BannerPreparationTest : public BannerSlotTest,
                              public ::testing::WithParamInterface<Preparation> {};

// A network without its template, component or ids is left out with weight 0.
TEST_P(BannerPreparationTest, leavesOutNetworksThatCannotBeSetUp) {
    // slot() is not used, since it calls AwakeBanner itself and leaves no room for spoil in
    // between. d refers to the live data, so the checks below see what AwakeBanner changed.
    engine::GameObject* object = engine().instantiate("Ads/Slot1");
    auto* banner = object->getComponent<AdsManagerBanner>();
    auto& d = banner->C_DataBanner;
    d.iRateNend = d.iRateZucks = d.iRateAdfuri = 2;
    GetParam().spoil(d);
    banner->AwakeBanner(device_);
    EXPECT_EQ(d.bPreparaNend, GetParam().nend);
    EXPECT_EQ(d.bPreparaZucks, GetParam().zucks);
    EXPECT_EQ(d.bPreparaAdfuri, GetParam().adfuri);
    EXPECT_EQ(d.bUseNend, GetParam().nend);
    EXPECT_EQ(d.bUseZucks, GetParam().zucks);
    EXPECT_EQ(d.bUseAdfuri, GetParam().adfuri);
    EXPECT_EQ(d.iRateNend, GetParam().nend ? 2 : 0);
    EXPECT_EQ(d.iRateZucks, GetParam().zucks ? 2 : 0);
    EXPECT_EQ(d.iRateAdfuri, GetParam().adfuri ? 2 : 0);
    // Three networks of weight 2 make a cycle of six, so each one present gets its turns; with one
    // left out a cycle is four, and six picks reach into the next. Each call picks at once, so no
    // time has to pass.
    for (int i = 0; i < 6; ++i) {
        banner->setDispersion();
        const std::string& now = d.strNowAdn;
        EXPECT_TRUE((now == "Nend" && GetParam().nend) || (now == "Zucks" && GetParam().zucks) ||
                    (now == "Adfuri" && GetParam().adfuri))
            << "picked " << now;
    }
}

// Each row but the first takes away one thing a network needs. The names become part of the test
// names, so GoogleTest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Networks, BannerPreparationTest,
    ::testing::Values(
        Preparation{"allPresent", [](auto&) {}, true, true, true},
        Preparation{"noNendTemplate", [](auto& d) { d.goNend.clear(); }, false, true, true},
        Preparation{"noNendKey", [](auto& d) { d.NendApiKey_Android.clear(); }, false, true, true},
        Preparation{"noNendSpot", [](auto& d) { d.NendSpotId_Android = 0; }, false, true, true},
        Preparation{"nendTemplateWithoutBanner", [](auto& d) { d.goNend = "Ads/NoBanner"; }, false,
                    true, true},
        Preparation{"nendTemplateMissing", [](auto& d) { d.goNend = "Ads/Nowhere"; }, false, true,
                    true},
        Preparation{"noZucksMedia", [](auto& d) { d.ZucksMediaID_Android.clear(); }, true, false,
                    true},
        Preparation{"noAdfuriObject", [](auto& d) { d.goAdfuri.reset(); }, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Being prepared and being in use are separate: the weight decides the second. A prepared network
// of weight 0 is not picked by the rotation but can still be shown by name through setShow.
TEST_F(BannerSlotTest, aNetworkWithoutWeightIsSetUpButNotInUse) {
    AdsManagerBanner* banner = slot("Ads/Slot1", 0, 0, 0);
    EXPECT_TRUE(banner->C_DataBanner.bPreparaNend);
    EXPECT_FALSE(banner->C_DataBanner.bUseNend);
    EXPECT_TRUE(banner->C_DataBanner.bPreparaAdfuri);
    EXPECT_FALSE(banner->C_DataBanner.bUseAdfuri);
}

TEST_F(BannerSlotTest, eachNetworkIsToldItsIdsSizeAndPlace) {
    device_.iWidthDp = 360;
    device_.fScale = 1.125f;
    AdsManagerBanner* bottom = slot("Ads/Slot1", 1, 1, 1);
    const BannerAdSetup nend = fakeOf(bottom->C_DataBanner.gcNend)->setups.at(0);
    EXPECT_EQ(nend.network, "Nend");
    EXPECT_EQ(nend.idAndroid, "test-nend-key-1");
    EXPECT_EQ(nend.spotAndroid, 101);
    EXPECT_EQ(nend.widthDp, 320);
    EXPECT_EQ(nend.heightDp, 50);
    EXPECT_EQ(nend.gravity, BannerAd::gravityBottom | BannerAd::gravityCenterHorizontal);
    // The canvas is 640 units wide, so a device of 360 dp has about 1.78 units to the dp.
    EXPECT_FLOAT_EQ(nend.canvasPerDp, 640.0f / 360);
    const BannerAdSetup zucks = fakeOf(bottom->C_DataBanner.gcZucks)->setups.at(0);
    EXPECT_EQ(zucks.idAndroid, "test-zucks-media-1");
    EXPECT_EQ(zucks.widthDp, 320);
    EXPECT_EQ(zucks.heightDp, 50);
    EXPECT_EQ(fakeOf(bottom->C_DataBanner.auAdfuri)->setups.at(0).idAndroid, "test-adfuri-app-1");
    EXPECT_FALSE(nend.adjustSize);
    EXPECT_FALSE(bottom->adjustsBannerSize());

    AdsManagerBanner* rectangle = slot("Ads/Slot2", 1, 0, 0);
    const BannerAdSetup big = fakeOf(rectangle->C_DataBanner.gcNend)->setups.at(0);
    EXPECT_EQ(big.widthDp, 300);
    EXPECT_EQ(big.heightDp, 250);
    EXPECT_FLOAT_EQ(big.marginBottom, 160 * 1.125f);
}

TEST(BannerMargins, scaleOnlyWhatLiesBeyondThePinch) {
    struct Case {
        int bottom, top, pinch;
        PosH position;
        float scale;
        float wantBottom, wantTop;
    };
    // A pinch of 1 sets 50 dp aside unscaled: 100 at 1.125 is 50 + 50 * 1.125 = 106.25, and 80 at
    // the top is 50 + 30 * 1.125 = 83.75. With a pinch of 0 the whole margin scales, to 112.5. The
    // margin of the side not chosen is 0, and negative margins come out as 0.
    const Case cases[] = {
        {100, 0, 1, PosH::BOTTOM, 1.125f, 106.25f, 0}, {100, 0, 1, PosH::BOTTOM, 1.0f, 100, 0},
        {100, 0, 0, PosH::BOTTOM, 1.125f, 112.5f, 0},  {0, 0, 1, PosH::BOTTOM, 1.125f, 0, 0},
        {100, 80, 1, PosH::TOP, 1.125f, 0, 83.75f},    {100, 80, 1, PosH::BOTTOM, 1.5f, 125, 0},
        {-10, -10, 0, PosH::BOTTOM, 2.0f, 0, 0},
    };
    for (const Case& c : cases) {
        AdsDataClass::AdsDataBanner data;
        data.iMarginBottom = c.bottom;
        data.iMarginTop = c.top;
        data.iPinchNum = c.pinch;
        data.E_AdsPosH = c.position;
        const auto margins = AdsManagerBanner::scaledMargins(data, c.scale);
        EXPECT_FLOAT_EQ(margins.bottom, c.wantBottom) << c.bottom << " at " << c.scale;
        EXPECT_FLOAT_EQ(margins.top, c.wantTop) << c.top << " at " << c.scale;
    }
}

TEST(DesktopBannerAd, placesTheBoxByGravityAndMargins) {
    BannerAdSetup setup;
    setup.widthDp = 300;
    setup.heightDp = 250;
    setup.canvasPerDp = 2;
    setup.gravity = BannerAd::gravityBottom | BannerAd::gravityCenterHorizontal;
    setup.marginBottom = 10;
    // The bottom edge is at -568. The margin adds 10 * 2 = 20 and half the height adds 250 * 2 / 2
    // = 250, so the centre is at -298.
    EXPECT_FLOAT_EQ(DesktopBannerAd::canvasCentre(setup).y, -568 + 20 + 250);
    setup.gravity = BannerAd::gravityTop | BannerAd::gravityCenterHorizontal;
    setup.marginTop = 5;
    // Top gravity measures down from 568 and takes marginTop, 5 * 2 = 10, leaving the bottom
    // margin out: 568 - 10 - 250 = 308.
    EXPECT_FLOAT_EQ(DesktopBannerAd::canvasCentre(setup).y, 568 - 10 - 250);
    EXPECT_FLOAT_EQ(DesktopBannerAd::canvasSize(setup).x, 600);
}

}  // namespace

namespace {

// The slot templates the game ships build, and fill their slots on the desktop.
TEST(ShippedBannerSlots, buildAndShowTheirStandIns) {
    ads_test::DeviceSetting english("en_US");
    engine::Engine engine(engine::EngineOptions{NIGHTCELL_SOURCE_ASSETS, {}, 1});
    for (const char* path :
         {"Ads/AdsBanner1", "Ads/AdsBanner2", "Ads/Banner/NendBanner", "Ads/Banner/ZucksBanner"}) {
        // The last argument is false because these are templates; the scenes of the manager tests
        // are checked with true.
        EXPECT_EQ(engine::SceneBuilder::check(engine, path, false), "") << path;
    }
    const AdsDataClass::AdsDeviceInfo device = AdsDevice::setDeviceInfo();
    const std::pair<const char*, const char*> slots[] = {{"Ads/AdsBanner1", "Adfuri 320x50"},
                                                         {"Ads/AdsBanner2", "Nend 300x250"}};
    for (const auto& [path, caption] : slots) {
        auto* slot = engine.instantiate(path)->getComponent<AdsManagerBanner>();
        slot->AwakeBanner(device);
        const auto& d = slot->C_DataBanner;
        EXPECT_TRUE(d.bPreparaNend && d.bPreparaZucks && d.bPreparaAdfuri) << path;
        slot->setShow("Adfuri", true);
        // Adfuri is asked for on both slots, but the rectangle shows Nend in its place, so the
        // banner to look at depends on the slot's type, and the caption has to name the one really
        // shown.
        const engine::Ref<BannerAd>& shown =
            d.E_BannerType == BannerType::Rectangle ? d.gcNend : d.auAdfuri;
        ASSERT_TRUE(shown && shown->isShowing()) << path;
        const engine::GameObject* label = shown->gameObject()->findChild("Placeholder/Caption");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getComponent<engine::Label>()->text, caption);
    }
}

}  // namespace
