// The settings file: what counts as one, and which of its values are taken.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "ads/AdsConfigTarget.h"
#include "ads/AdsDataClass.h"
#include "ads/AdsWWW.h"

namespace {

using Item = AdsDataClass::AdsSettingItem;

TEST(AdsSettings, readsAnArrayOfItemsWithAbsentMembersAtZero) {
    std::string problem;
    const auto items = AdsDataClass::parseSettings(R"([
        {"type":"banner","number":2,"switchTime":7.5,"rateNend":1,"rateZucks":2,"rateAdfuri":3,"future":"ignored"},
        {"type":"inters","frequency":3,"interval":1,"rateIm":4,"spareText":"x","spareInt1":1,"spareInt2":2},
        {"type":"webView","url":"https://127.0.0.1/p","number":null},
        {}
    ])",
                                                   problem);
    ASSERT_TRUE(items) << problem;
    ASSERT_EQ(items->size(), 4u);
    const Item& banner = (*items)[0];
    EXPECT_EQ(banner.type, "banner");
    EXPECT_EQ(banner.number, 2);
    EXPECT_DOUBLE_EQ(banner.switchTime, 7.5);
    // The sum checks three weights at once, one per decimal digit: 1 + 2 * 10 + 3 * 100 = 321, so
    // swapped members would show.
    EXPECT_EQ(banner.rateNend + banner.rateZucks * 10 + banner.rateAdfuri * 100, 321);
    EXPECT_EQ((*items)[1].rateIm, 4);
    EXPECT_DOUBLE_EQ((*items)[1].interval, 1.0);
    EXPECT_EQ((*items)[1].switchTime, 0);
    EXPECT_EQ((*items)[2].url, "https://127.0.0.1/p");
    // An explicit null reads like an absent member.
    EXPECT_EQ((*items)[2].number, 0);
    EXPECT_EQ((*items)[3].type, "");
    EXPECT_TRUE(AdsDataClass::parseSettings("[]", problem));
}

TEST(AdsSettings, wholeNumbersBeyondIntSaturate) {
    std::string problem;
    // 18446744073709551615 is the largest unsigned 64-bit number. Taken as signed it would turn
    // into -1, so it needs its own check that it saturates upwards.
    const auto items = AdsDataClass::parseSettings(
        R"([{"rateNend":99999999999,"rateZucks":-99999999999,"rateIm":18446744073709551615}])",
        problem);
    ASSERT_TRUE(items) << problem;
    EXPECT_EQ((*items)[0].rateNend, std::numeric_limits<int>::max());
    EXPECT_EQ((*items)[0].rateZucks, std::numeric_limits<int>::min());
    EXPECT_EQ((*items)[0].rateIm, std::numeric_limits<int>::max());
}

TEST(AdsSettings, refusesTextThatIsNotAnArrayOfSoundItems) {
    // One unsound item refuses the whole array, and so does text after the closing bracket. A
    // member of the wrong type or a fraction in a whole number is an error, unlike an absent or
    // null member.
    for (const char* text :
         {"", "null", "{}", R"({"type":"banner"})", "[1]", "[[]]", R"([{"type":"banner")",
          R"([{"type":5}])", R"([{"rateNend":"2"}])", R"([{"number":1.5}])", R"([{"url":7}])",
          R"([{"switchTime":"30"}])", "<html></html>", "[{}] trailing"}) {
        std::string problem;
        EXPECT_FALSE(AdsDataClass::parseSettings(text, problem)) << text;
        EXPECT_NE(problem, "") << text;
    }
}

TEST(AdsSettings, aVersionIsAWholeNumberOfZeroOrMore) {
    // White space around the number and a leading plus are accepted; a fraction, an exponent, hex,
    // a minus or a space between digits is not. A number too big for an int is refused here, while
    // the settings' whole numbers saturate.
    const std::map<std::string, std::optional<int>> cases = {{"3", 3},
                                                             {"3\r\n", 3},
                                                             {" 7 ", 7},
                                                             {"\t0\n", 0},
                                                             {"12345", 12345},
                                                             {"", std::nullopt},
                                                             {"abc", std::nullopt},
                                                             {"-1", std::nullopt},
                                                             {"3.0", std::nullopt},
                                                             {"1e3", std::nullopt},
                                                             {"0x10", std::nullopt},
                                                             {"99999999999", std::nullopt},
                                                             {"3 4", std::nullopt},
                                                             {"+3", 3}};
    for (const auto& [text, want] : cases)
        EXPECT_EQ(AdsWWW::parseVersion(text), want) << '"' << text << '"';
}

// Two slots, the second without its component, an interstitial and the web view.
class RecordingTarget : public AdsConfigTarget {
public:
    // slot1 and inters start with the built-in values. The tests lean on these to see what a
    // refused value leaves behind: a period of 20 and an interval of 1.4.
    AdsDataClass::AdsDataBanner slot1;
    AdsDataClass::AdsDataInters inters;
    // Neither this text nor the rate of -100 is something applySettings hands on, so a setWebView
    // call cannot go unnoticed.
    std::string url = "unset";
    int rate = -100;
    int handOvers = 0;

    int bannerSlotCount() const override { return 2; }
    AdsDataClass::AdsDataBanner* bannerData(int slot) override {
        // Slot 2 is within bannerSlotCount yet has no data, so applySettings has to test the
        // pointer as well as the range.
        return slot == 1 ? &slot1 : nullptr;
    }
    AdsDataClass::AdsDataInters* intersData() override { return &inters; }
    void setWebView(const std::string& page, int frequency) override {
        url = page;
        rate = frequency;
    }
    void AdAwake() override { ++handOvers; }
};

Item banner(int number, double switchTime, int nend, int zucks = 0, int adfuri = 0) {
    Item item;
    item.type = "banner";
    item.number = number;
    item.switchTime = switchTime;
    item.rateNend = nend;
    item.rateZucks = zucks;
    item.rateAdfuri = adfuri;
    return item;
}

TEST(AdsSettingsApply, weightsAreClampedAndUnusablePeriodsKeepTheCurrentOne) {
    struct Case {
        double switchTime;
        int weight;
        float wantPeriod;
        int wantWeight;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Weights are clamped to 0..1,000,000: -5 becomes 0 and 2,000,000 becomes 1,000,000. A period
    // has to be positive and fit a float; 1e308 is finite as a double but too big for one, so 20
    // stays, as it does for 0, -5, infinity and NaN. 0.25 is taken, so there is no floor of a
    // second.
    const Case cases[] = {{30, 7, 30, 7},
                          {0, -5, 20, 0},
                          {-5, 2'000'000, 20, 1'000'000},
                          {inf, 1, 20, 1},
                          {std::nan(""), 1, 20, 1},
                          {1e308, 1, 20, 1},
                          {0.25, 1'000'000, 0.25f, 1'000'000}};
    for (const Case& c : cases) {
        RecordingTarget target;
        AdsWWW::applySettings({banner(1, c.switchTime, c.weight, c.weight, c.weight)}, target);
        EXPECT_FLOAT_EQ(target.slot1.fSwitchTime, c.wantPeriod) << c.switchTime;
        EXPECT_EQ(target.slot1.iRateNend, c.wantWeight) << c.weight;
        EXPECT_EQ(target.slot1.iRateZucks, c.wantWeight);
        EXPECT_EQ(target.slot1.iRateAdfuri, c.wantWeight);
        EXPECT_EQ(target.handOvers, 0) << "the fetch hands over, not the apply step";
    }
}

TEST(AdsSettingsApply, onlyExistingSlotsTakeBannerItemsAndTheLaterItemWins) {
    RecordingTarget target;
    Item unknown = banner(1, 5, 9);
    unknown.type = "Banner";
    // Items are applied in order. Slot 1 first gets 10 and 1, then 14 and 6, which stay. 0, 3 and
    // -1 are out of range and 2 has no data. The type is matched with its case, so "Banner" does
    // nothing, and neither does an item without a type.
    AdsWWW::applySettings({banner(1, 10, 1), banner(0, 11, 2), banner(2, 12, 3), banner(3, 13, 4),
                           banner(-1, 1, 5), banner(1, 14, 6), unknown, Item{}},
                          target);
    EXPECT_FLOAT_EQ(target.slot1.fSwitchTime, 14);
    EXPECT_EQ(target.slot1.iRateNend, 6);
    EXPECT_EQ(target.url, "unset");
}

TEST(AdsSettingsApply, theInterstitialTakesCheckedValues) {
    struct Case {
        double interval;
        int frequency;
        float wantInterval;
        int wantFrequency;
    };
    // Too large or infinite intervals keep the built-in 1.4, but a negative one becomes 0 rather
    // than being refused as a banner period is. The frequency has a floor of 1, so 0 and -4 give
    // 1, and 9999 passes unchanged.
    const Case cases[] = {{2.5, 3, 2.5f, 3},
                          {1e308, 0, 1.4f, 1},
                          {std::numeric_limits<double>::infinity(), -4, 1.4f, 1},
                          {-3, 1, 0, 1},
                          {0, 9999, 0, 9999}};
    for (const Case& c : cases) {
        RecordingTarget target;
        Item item;
        item.type = "inters";
        item.interval = c.interval;
        item.frequency = c.frequency;
        item.rateNend = 2;
        item.rateIm = -1;
        item.rateZucks = 3;
        item.rateAdfuri = 4'000'000;
        AdsWWW::applySettings({item}, target);
        EXPECT_FLOAT_EQ(target.inters.fInterval, c.wantInterval) << c.interval;
        EXPECT_EQ(target.inters.iFrequency, c.wantFrequency) << c.frequency;
        EXPECT_EQ(target.inters.iRateNend, 2);
        EXPECT_EQ(target.inters.iRateIm, 0);
        EXPECT_EQ(target.inters.iRateZucks, 3);
        EXPECT_EQ(target.inters.iRateAdfuri, 1'000'000);
    }
}

TEST(AdsSettingsApply, theWebViewPageMustBeAWebAddress) {
    // Only http and https with a host pass; other schemes, a missing host and an @ before the host
    // give an empty page.
    const std::map<std::string, std::string> cases = {
        {"http://127.0.0.1:8000/notice.html", "http://127.0.0.1:8000/notice.html"},
        {"https://example.invalid/p?q=1", "https://example.invalid/p?q=1"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"intent://scan/#Intent;end", ""},
        {"data:text/html,hi", ""},
        {"http:///nohost", ""},
        {"http://@127.0.0.1/", ""},
        {"", ""}};
    for (const auto& [url, want] : cases) {
        RecordingTarget target;
        Item item;
        item.type = "webView";
        item.url = url;
        item.frequency = -3;
        AdsWWW::applySettings({item}, target);
        // A refused address still reaches setWebView, as an empty page, so url must have changed
        // from its initial text. The rate is clamped apart from the page: -3 becomes 0 in each
        // case.
        EXPECT_EQ(target.url, want) << url;
        EXPECT_EQ(target.rate, 0) << "a negative rate means every time, as 0 does";
    }
}

}  // namespace
