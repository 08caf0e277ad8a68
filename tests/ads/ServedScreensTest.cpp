// The game's own screens with the ad configuration served over loopback: the
// interstitial's frequency and weights on the result screen, and the title's
// web-view pop-up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AdsTestSupport.h"
#include "ConfigServer.h"
#include "ads/AdsConfigAddress.h"
#include "ads/AdsManager.h"
#include "ads/greeWebView.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/WebView.h"
#include "engine/ui/BoxCollider.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

// Launches the game's real menu scenes against one server shared by the whole suite. Routes and
// hit counts are cleared before each test, and each test has its own cache folder, so no served
// settings leak into the next one.
class ServedScreensTest : public MenuSceneTest {
protected:
    // Must run before the first fixture object is built, because the address_ member calls
    // server_->base() in its initializer.
    static void SetUpTestSuite() { server_ = new ads_test::ConfigServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::Device::setLocaleOverride("ja_JP");
        ASSERT_TRUE(server_->running()) << server_->startError();
        server_->clear();
        // Records addresses instead of opening a browser. The lambda holds this fixture, so
        // TearDown replaces it before the object is gone.
        engine::OpenUrl::setLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        engine::OpenUrl::setLauncher({});
        MenuSceneTest::TearDown();
    }

    // Takes the array's items without their brackets; several items need commas between them.
    void serve(const std::string& items) {
        server_->serve("/cfg/Pub/Android_Ver.txt", "1");
        server_->serve("/cfg/Pub/Android_Setting.json", "[" + items + "]");
    }
    std::string page() const { return server_->url("/notice.html"); }
    std::string webViewItem(int frequency) const {
        return R"({"type":"webView","url":")" + page() + R"(","frequency":)" + std::to_string(frequency) + "}";
    }
    void launchServed() {
        launch();
        ASSERT_TRUE(ads_test::pumpUntil(driver(), [] {
            return AdsManager::instance() != nullptr && AdsManager::instance()->bAdsReady();
        }));
    }
    // The network whose stand-in came up on this result screen; empty for none.
    std::string resultInterstitial() {
        // Each call is one more visit to the result screen, which is what the frequency counts.
        // The ad is closed again before returning, so that it cannot be found on the next visit.
        goTo("Result");
        at(2.0);
        engine::GameObject* screen = engine().find("IntersScreen(Clone)");
        if (screen == nullptr) return "";
        const std::string network = screen->parent()->name();
        closeScreenAds();
        return network;
    }
    bool maskEnabled() {
        return engine().find("webViewMask")->getComponent<engine::BoxCollider>()->enabled();
    }
    engine::WebView* webView() {
        // Null until the game has created its holder object, which the tests take as "no page
        // opened yet".
        engine::GameObject* holder = engine().find("WebViewObject");
        return holder != nullptr ? holder->getComponent<engine::WebView>() : nullptr;
    }

    static inline ads_test::ConfigServer* server_ = nullptr;
    std::vector<std::string> opened;
    ads_test::TempFolder temp_;
    ads_test::ScopedEnv address_{AdsConfigAddress::environmentVariable, server_->base()};
    ads_test::ScopedEnv cache_{"NIGHTCELL_CACHE_DIR", (temp_.path() / "cache").string()};
};

TEST_F(ServedScreensTest, withFrequencyThreeTheThirdResultScreenShowsAnInterstitial) {
    serve(R"({"type":"inters","frequency":3,"interval":1.4,"rateNend":1,"rateZucks":0,"rateIm":0,"rateAdfuri":0})");
    launchServed();
    EXPECT_EQ(resultInterstitial(), "");
    EXPECT_EQ(resultInterstitial(), "");
    EXPECT_EQ(resultInterstitial(), "NendAdInterstitial");
    // The fourth visit shows nothing: after the third the count starts over.
    EXPECT_EQ(resultInterstitial(), "");
}

TEST_F(ServedScreensTest, theServedWeightsShowEachNetworkOncePerCycle) {
    serve(R"({"type":"inters","frequency":1,"interval":1.4,"rateNend":1,"rateZucks":1,"rateIm":1,"rateAdfuri":0})");
    launchServed();
    // Weights 1, 1 and 1 make a cycle of three screens. A multiset leaves the order open but still
    // catches a network that comes up twice.
    std::multiset<std::string> cycle;
    for (int screen = 0; screen < 3; ++screen) cycle.insert(resultInterstitial());
    EXPECT_EQ(cycle, (std::multiset<std::string>{"ImobileAdInters", "NendAdInterstitial", "ZucksAdInters"}));
}

TEST_F(ServedScreensTest, theTitleOpensTheServedPageSixSecondsInAndClosesIt) {
    serve(webViewItem(1));
    launchServed();
    // Brackets the six seconds: nothing at 5.5, and the page is open at 5.5 + 0.6 = 6.1.
    driver().advance(5.5);
    ASSERT_EQ(webView(), nullptr);
    driver().advance(0.6);
    ASSERT_NE(webView(), nullptr);
    EXPECT_EQ(webView()->url(), page());
    EXPECT_TRUE(webView()->visible());
    EXPECT_EQ(webView()->margins(), (engine::WebView::Margins{48, 341, 48, 341}));
    EXPECT_TRUE(app().bWebViewOpen);
    EXPECT_TRUE(maskEnabled());
    EXPECT_TRUE(shown("Kova_Canvas/Image"));
    EXPECT_TRUE(shown("Kova_Canvas/Button"));

    driver().advance(2.0);
    // The button has to be visible first, or the missing pop-up would say nothing about the mask.
    ASSERT_TRUE(shown("MenuBtn"));
    ASSERT_EQ(driver().tap("MenuBtn"), "") << "tapped, but the mask takes it";
    EXPECT_FALSE(shown("GoMenuPopUp"));
    ASSERT_EQ(driver().tap("WebViewPage"), "");
    EXPECT_EQ(opened, std::vector<std::string>{page()}) << "the browser gets the page";
    EXPECT_EQ(server_->hits("/notice.html"), 0) << "the game fetches no page";

    ASSERT_EQ(driver().tap("Kova_Canvas/Button"), "");
    EXPECT_FALSE(webView()->visible());
    EXPECT_EQ(engine().findIncludingInactive("Kova_Canvas"), nullptr);
    EXPECT_FALSE(maskEnabled());
    EXPECT_FALSE(app().bWebViewOpen);
}

TEST_F(ServedScreensTest, noPageOverTheRectangleAdAndNoStuckFlagWhenTheSceneGoes) {
    serve(webViewItem(0));
    launchServed();
    // Puts the rectangle ad up before the title's six seconds have passed, so it is in the way
    // when the page would open.
    app().setAdRec();
    driver().advance(6.5);
    EXPECT_EQ(webView(), nullptr) << "the rectangle ad was up at the draw";

    ASSERT_EQ(driver().tap("AdRectan(Clone)/AdRectCloseBtn"), "");
    goTo("Title");
    driver().advance(6.5);
    ASSERT_NE(webView(), nullptr);
    EXPECT_TRUE(app().bWebViewOpen);
    // Leaves the title with the page still open; the flag has to be cleared by the scene change,
    // as nobody taps the close button.
    goTo("Result");
    EXPECT_FALSE(app().bWebViewOpen) << "the rectangle ad may open again";
}

TEST(WebViewMarginsTest, thePageIsAbout48By40HundredthsOfTheHeightCentred) {
    struct Case {
        int width, height, horizontal, vertical;
    };
    // Vertical margins are three tenths of the height: 1920 gives 576, leaving a page of 1920 - 2
    // x 576 = 768, and 1136 gives 340.8, expected as 341. Both screens 1080 wide expect 80 at the
    // sides, whatever their height.
    for (const Case c : {Case{1080, 1920, 80, 576}, Case{720, 1280, 53, 384}, Case{1080, 2340, 80, 702},
                         Case{640, 1136, 48, 341}}) {
        EXPECT_EQ(greeWebView::screenSizeChageWidth(c.width, c.height), c.horizontal) << c.width << "x" << c.height;
        EXPECT_EQ(greeWebView::screenSizeChageHeight(c.height), c.vertical) << c.width << "x" << c.height;
    }
}

TEST(WebViewAddressTest, onlyAbsoluteWebAddressesWithAHostAreShown) {
    for (const char* good : {"http://127.0.0.1:8080/notice.html", "https://example.invalid/", "HTTPS://example.invalid"})
        EXPECT_TRUE(greeWebView::isPageAddress(good)) << good;
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "intent://x", "data:text/html,x",
                            "http://", "http:///path", "https://@host", "ftp://example.invalid", "notice.html"})
        EXPECT_FALSE(greeWebView::isPageAddress(bad)) << bad;
}

}  // namespace
