/*
 * Checks how AdsDevice turns a locale and screen facts into an AdsDeviceInfo. DeviceSetting
 * installs both for the whole process and takes them back when it leaves scope, so a case has to
 * keep it alive while setDeviceInfo runs. getInch takes its facts directly and needs no such
 * setting.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AdsTestSupport.h"
#include "ads/AdsDevice.h"

namespace {

using L = AdsDataClass::enumLanguage;

TEST(AdsDevice, measuresTheScreenInDensityIndependentPixels) {
    struct Case {
        int width, height;
        float density;
        int wantWidthDp, wantHeightDp;
        float wantScale;
    };
    // The scale is the width in dp over 320: 1080 pixels at density 3 are 360 dp, and 360 / 320 =
    // 1.125. A height of 800 at density 1.5 is 533.33 and comes out as 533.
    const Case cases[] = {
        {1080, 1920, 3.0f, 360, 640, 1.125f},
        {720, 1280, 2.0f, 360, 640, 1.125f},
        {480, 800, 1.5f, 320, 533, 1.0f},
        {640, 1136, 2.0f, 320, 568, 1.0f},
        {320, 480, 1.0f, 320, 480, 1.0f},
        {1440, 2560, 4.0f, 360, 640, 1.125f},
        // A display without a density counts as density 1 rather than dividing by zero.
        {640, 1136, 0.0f, 640, 1136, 2.0f},
        {640, 1136, -2.0f, 640, 1136, 2.0f},
    };
    for (const Case& c : cases) {
        ads_test::DeviceSetting device("en_US",
                                       engine::ScreenFacts{c.width, c.height, c.density, 0, 0});
        const AdsDataClass::AdsDeviceInfo info = AdsDevice::setDeviceInfo();
        EXPECT_EQ(info.iWidthDp, c.wantWidthDp) << c.width << " at " << c.density;
        EXPECT_EQ(info.iHeightDp, c.wantHeightDp) << c.height << " at " << c.density;
        EXPECT_FLOAT_EQ(info.fScale, c.wantScale) << c.width << " at " << c.density;
        EXPECT_EQ(info.fDensityW, info.fDensityH);
        EXPECT_TRUE(std::isfinite(info.dInch) && info.dInch > 0);
    }
}

TEST(AdsDevice, theDiagonalComesFromTheDpi) {
    // 640 / 320 = 2 inches wide and 1136 / 320 = 3.55 inches high give a diagonal of about 4.07.
    EXPECT_NEAR(AdsDevice::getInch(engine::ScreenFacts{640, 1136, 2, 320, 320}),
                std::sqrt(4.0 + 3.55 * 3.55), 1e-5);
    EXPECT_NEAR(AdsDevice::getInch(engine::ScreenFacts{1080, 1920, 3, 480, 480}),
                std::sqrt(2.25 * 2.25 + 16.0), 1e-5);
    // No dpi reported: 160 per density-independent pixel.
    EXPECT_NEAR(AdsDevice::getInch(engine::ScreenFacts{640, 1136, 2, 0, 0}),
                std::sqrt(4.0 + 3.55 * 3.55), 1e-5);
}

TEST(AdsDevice, theLanguageComesFromTheLocale) {
    // Upper and lower case are not told apart. A bare zh is Chinese, while zh_CN and zh_TW fall
    // back to English, as pt_BR and an empty locale do.
    const std::pair<const char*, L> cases[] = {
        {"ja_JP", L::Japanese}, {"ja", L::Japanese},   {"JA_jp", L::Japanese},
        {"en_US", L::English},  {"zh", L::Chinese},    {"zh_CN", L::English},
        {"zh_TW", L::English},  {"ko_KR", L::Korean},  {"fr_FR", L::French},
        {"de_DE", L::German},   {"it_IT", L::Italian}, {"es_ES", L::Spanish},
        {"pt_BR", L::English},  {"", L::English}};
    for (const auto& [locale, want] : cases) {
        ads_test::DeviceSetting device(locale);
        EXPECT_EQ(AdsDevice::setDeviceInfo().E_Language, want) << locale;
        EXPECT_EQ(AdsDevice::isJapanese(), want == L::Japanese) << locale;
    }
}

}  // namespace
