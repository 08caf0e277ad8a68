// The game binary from its start-up scene to the title, headless: banner slot
// 1 is drawn as a placeholder along the bottom edge of the screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "tests/support/RunProgram.h"
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "AdsTestSupport.h"
#include "ConfigServer.h"
#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A screenshot read back as plain colours.
class Picture {
  public:
    explicit Picture(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr && surface_->w == 640 && surface_->h == 1136; }
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// The placeholder is a dark grey box, nearly opaque over whatever lies below.
bool isPlaceholderGrey(const Rgb& c) {
    auto dark = [](int channel) { return channel >= 50 && channel <= 95; };
    return dark(c.r) && dark(c.g) && dark(c.b);
}

// Rows of the 640 x 1136 picture: the bottom banner is 100 canvas pixels high.
constexpr int bannerTop = 1036;
constexpr int bottomRow = 1135;

class TitleBannerTest : public ::testing::Test {
  protected:
    // Starts the game in a locale, plays to the title, waits for what `until`
    // says and takes a screenshot.
    std::unique_ptr<Picture> titleScreenshot(const std::string& locale,
                                             const std::string& options = "",
                                             const std::string& until = "wait 1") {
        const fs::path script = temp_.path() / "title.play";
        const fs::path shot = temp_.path() / "title.png";
        fs::remove(shot);
        std::ofstream(script) << "until scene Title within 2\n"
                              << until << "\nscreenshot " << shot.string() << "\n";
        const std::string command = "env -u NIGHTCELL_ADS_URL LC_ALL=" + locale +
                                    " NIGHTCELL_CACHE_DIR=" + (temp_.path() / "cache").string() +
                                    " " + NIGHTCELL_BINARY + " --headless --assets " +
                                    NIGHTCELL_SOURCE_ASSETS + " --prefs " +
                                    (temp_.path() / "prefs.json").string() + " " + options +
                                    " --play " + script.string();
        const testing_support::ProgramRun run = testing_support::runProgram(command);
        const std::string& output = run.output;
        EXPECT_TRUE(run.exitCode == 0) << output;
        auto picture = std::make_unique<Picture>(shot);
        EXPECT_TRUE(picture->loaded()) << output;
        return picture;
    }

    // Where nothing lies over it, the screenshot shows the title's own
    // background picture, as the build drew it.
    static void expectBanner(const Picture& shot, bool shown) {
        const Picture background(fs::path(NIGHTCELL_DRAWN_ASSETS) / "Title" / "title_bg.png");
        ASSERT_TRUE(background.loaded());
        EXPECT_FALSE(isPlaceholderGrey(shot.at(20, 900))) << shot.at(20, 900);
        EXPECT_TRUE(near(shot.at(20, bannerTop - 1), background.at(20, bannerTop - 1)))
            << "just above the banner " << shot.at(20, bannerTop - 1);
        for (const auto& [x, y] : {std::pair{4, bannerTop},
                                   {635, bannerTop},
                                   {20, bottomRow - 4},
                                   {620, bottomRow - 4}}) {
            if (shown) {
                EXPECT_TRUE(isPlaceholderGrey(shot.at(x, y)))
                    << x << "," << y << " " << shot.at(x, y);
            } else {
                EXPECT_TRUE(near(shot.at(x, y), background.at(x, y)))
                    << x << "," << y << " " << shot.at(x, y) << " over " << background.at(x, y);
            }
        }
    }

    static bool near(const Rgb& a, const Rgb& b) {
        constexpr int rounding = 2;
        return std::abs(a.r - b.r) <= rounding && std::abs(a.g - b.g) <= rounding && std::abs(a.b - b.b) <= rounding;
    }

    ads_test::TempFolder temp_;
};

TEST_F(TitleBannerTest, elsewhereTheTitleShowsTheBottomBannerWithoutAnyConfiguration) {
    const auto shot = titleScreenshot("en_US.UTF-8");
    ASSERT_TRUE(shot->loaded());
    expectBanner(*shot, true);
}

// On a Japanese device the built-in weights are all 0: the banner needs the
// configuration, whose address here comes from the command line. The
// settings are cached and their version stored, so the outcome does not hang
// on how fast the server answers the headless game, whose clock runs ahead.
TEST_F(TitleBannerTest, onAJapaneseDeviceTheConfiguredRotationFillsTheBanner) {
    const auto bare = titleScreenshot("ja_JP.UTF-8");
    ASSERT_TRUE(bare->loaded());
    expectBanner(*bare, false);

    ads_test::ConfigServer server;
    ASSERT_TRUE(server.running()) << server.startError();
    const std::string settings = R"([{"type":"banner","number":1,"switchTime":20,"rateZucks":1}])";
    server.serve("/cfg/Pub/Android_Ver.txt", "1");
    server.serve("/cfg/Pub/Android_Setting.json", settings);
    fs::create_directories(temp_.path() / "cache");
    std::ofstream(temp_.path() / "cache" / "Android_Setting.json") << settings;
    {
        engine::Engine seed(engine::EngineOptions{NIGHTCELL_SOURCE_ASSETS,
                                                  (temp_.path() / "prefs.json").string(), 1});
        seed.prefs().setInt("AdsVer_AndroidPub", 1);
        seed.prefs().save();
    }
    // By its bare name a placeholder is found only while it is shown.
    const auto configured = titleScreenshot("ja_JP.UTF-8", "--ads-url " + server.base(),
                                            "until active Placeholder within 40");
    ASSERT_TRUE(configured->loaded());
    expectBanner(*configured, true);
}

}  // namespace
