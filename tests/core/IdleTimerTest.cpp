/*
 * Drives the idle count with taps and simulated time, and checks when the pop-up opens, where it
 * is placed, how it closes and which banner requests go with it. The tests start in a bare scene
 * with the shared services and one button, whose tap is the press that starts or restarts the
 * count. Tests about the pop-up itself skip the wait and call setAdRec directly. Banner requests
 * are judged by what has been added to the ad manager's list since a stored mark.
 */
#include <gtest/gtest.h>

#include "CoreTest.h"
#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/TimeManager.h"

using Banner = AdsManager::BannerRequest;
using Banners = std::vector<Banner>;

// The idle timer and the rectangle-ad pop-up it opens.
class IdleTimerTest : public GameAssetsTest {
protected:
    void SetUp() override {
        startOnServicesOnly();
        makeButton("AnyBtn", {0, -400, 0});
        bannersBefore = AdsManager::instance()->bannerRequests().size();
    }

    TimeManager& timer() { return *TimeManager::instance(); }
    AppManager& app() { return *AppManager::instance(); }
    engine::GameObject* popUp() { return engine().find("AdRectan(Clone)"); }
    Banners newBanners() {
        const Banners& all = AdsManager::instance()->bannerRequests();
        // Copies the tail of the list from the mark on. The list must not have become shorter than
        // the mark, or the start would lie past the end.
        return Banners(all.begin() + static_cast<std::ptrdiff_t>(bannersBefore), all.end());
    }
    // Taps the button and steps on to the first frame `seconds` after the tap.
    void pressAndWait(double seconds) {
        // Read before the tap because the tap itself takes a frame, and that frame counts towards
        // the wait.
        const engine::Micros pressedAt = engine().clock().now();
        ASSERT_EQ(driver().tap("AnyBtn"), "");
        while (engine().clock().now() < pressedAt + engine::secondsToMicros(seconds)) driver().stepFrame();
    }

    std::size_t bannersBefore = 0;
};

TEST_F(IdleTimerTest, WithoutAnyPressNothingIsEverRequested) {
    // More than twice the 179 s a started count needs, so a count running without a press would
    // have shown.
    driver().advance(400);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(timer().iIdleSec, 0);
    EXPECT_TRUE(newBanners().empty());
}

TEST_F(IdleTimerTest, TheFirstPressLeadsToOneRequestOnThe180thTick179SecondsLater) {
    const engine::Micros pressedAt = engine().clock().now();
    ASSERT_EQ(driver().tap("AnyBtn"), "");  // one frame
    EXPECT_EQ(timer().iIdleSec, 1) << "the first press ticks at once";

    // The tap used one frame, so this stops one frame short of 179 s. The first tick comes with
    // the press itself, which is why the 180th falls after 179 s and not 180.
    driver().stepFrames(179 * engine::Driver::framesPerSecond - 2);
    EXPECT_EQ(popUp(), nullptr) << "one frame before";
    EXPECT_EQ(timer().iIdleSec, 179);
    driver().stepFrame();
    EXPECT_EQ(engine().clock().now() - pressedAt, engine::secondsToMicros(179));
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(timer().iIdleSec, 0);
    EXPECT_TRUE(timer().bAdRectShown);
    EXPECT_EQ(popUp()->parent(), engine().find("BottomObj"));
    EXPECT_EQ(popUp()->localScale(), (engine::Vec3{1, 1, 1}));
    // Banner 1 goes off before the rectangle banner 2 comes on; the comparison covers the order
    // too.
    EXPECT_EQ(newBanners(), (Banners{{1, false}, {2, true}}));

    engine().destroy(popUp());  // gone, yet the period stays spent
    driver().advance(400);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_EQ(newBanners().size(), 2u);
}

TEST_F(IdleTimerTest, ALaterPressRestartsTheCountWithoutAnExtraTick) {
    // Ticks fall on whole seconds after the first press, so a press at 10.5 s lands between ticks.
    // The count drops to 0 there, reads 1 at 11 s and reaches 180 at 190 s, and 190 - 10.5 =
    // 179.5.
    pressAndWait(10.5);
    ASSERT_EQ(driver().tap("AnyBtn"), "");
    EXPECT_EQ(timer().iIdleSec, 0) << "only the first press of the run ticks at once";

    // Ticks keep the first press's rhythm, so the request comes 179.5 s after this press.
    driver().advance(179.4);
    EXPECT_EQ(popUp(), nullptr);
    driver().advance(0.2);
    EXPECT_NE(popUp(), nullptr);
}

TEST_F(IdleTimerTest, APressInASpentPeriodOpensANewOne) {
    pressAndWait(179);
    ASSERT_NE(popUp(), nullptr);
    ASSERT_EQ(driver().tap("AdRectBackBtn"), "");  // a press too: a new period starts
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_FALSE(timer().bAdRectShown);
    EXPECT_EQ(timer().iIdleSec, 0);

    // The restarted count begins at 0 without the tick at once, so it may need up to 180 s; 181
    // covers that.
    driver().advance(181);
    EXPECT_NE(popUp(), nullptr) << "the new period asks again";
}

TEST_F(IdleTimerTest, WithTheWebViewOpenThe180thTickSpendsThePeriodWithoutAPopUp) {
    app().bWebViewOpen = true;
    pressAndWait(179);
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_TRUE(timer().bAdRectShown);
    EXPECT_EQ(timer().iIdleSec, 0);

    app().bWebViewOpen = false;
    // The web view is closed and no pop-up is open, yet the call opens nothing; in a period not
    // yet spent the same call does open one, as the next test shows.
    app().setAdRec();  // the resume handling asks too, in vain
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_TRUE(newBanners().empty());
}

TEST_F(IdleTimerTest, ASecondRequestWhileThePopUpIsOpenDoesNothing) {
    app().setAdRec();
    app().setAdRec();
    int copies = 0;
    engine().forEachObject([&](const engine::GameObject& o) { copies += o.name() == "AdRectan(Clone)"; });
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(newBanners(), (Banners{{1, false}, {2, true}}));
}

TEST_F(IdleTimerTest, ThePopUpGoesWithItsSceneAndANewOneCanOpenAfterwards) {
    app().setAdRec();
    ASSERT_TRUE(app().goAdRect);
    // Nobody closes the pop-up here: goAdRect reads as empty because its object went with the old
    // scene.
    changeSceneThroughLoad("Title");
    EXPECT_FALSE(app().goAdRect);
    app().setAdRec();
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->parent(), engine().find("BottomObj")) << "the title has its own";
}

TEST_F(IdleTimerTest, BothCloseButtonsCloseThePopUpAndSwapTheBannersBack) {
    for (const char* button : {"AdRectCloseBtn", "AdRectBackBtn"}) {
        app().setAdRec();
        ASSERT_NE(popUp(), nullptr);
        // This is the position of AnyBtn, so while the pop-up is open a tap there no longer
        // reaches that button.
        EXPECT_EQ(engine().tapAt({0, -400})->name(), "AdRectBlocker") << "the pop-up covers the screen";
        // Moves the mark past the two requests made by opening, so that only those made by closing
        // are compared.
        bannersBefore = AdsManager::instance()->bannerRequests().size();
        ASSERT_EQ(driver().tap(button), "");
        EXPECT_EQ(popUp(), nullptr) << button;
        EXPECT_FALSE(app().goAdRect);
        EXPECT_EQ(newBanners(), (Banners{{2, false}, {1, true}})) << button;
    }
}

TEST_F(IdleTimerTest, ClosingWithoutTheBannerSwapLeavesTheRectangleBannerShown) {
    app().setAdRec();
    bannersBefore = AdsManager::instance()->bannerRequests().size();
    // Called directly, this removes the pop-up but asks for no banner change, so the last request
    // is still the one from opening.
    app().closePopUpObj();
    EXPECT_EQ(popUp(), nullptr);
    EXPECT_FALSE(app().goAdRect);
    EXPECT_TRUE(newBanners().empty());
    EXPECT_EQ(AdsManager::instance()->bannerRequests().back(), (AdsManager::BannerRequest{2, true}))
        << "nothing hid the rectangle banner";
}
