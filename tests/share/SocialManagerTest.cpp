// Sharing, the support mail and the links, through the title's menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <stdlib.h>

#include "core/SaveKeys.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/ShareSheet.h"
#include "engine/script/Send.h"
#include "share/SocialManager.h"
#include "tests/menus/MenuSceneTest.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "nightcell-share-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself, so the path is taken from it
        // after the call. If no folder could be made the path stays empty.
        path_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TempFolder() {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// An environment variable set for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string before setenv runs, since the pointer from getenv may not outlive
        // the change.
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (previous_) {
            setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

private:
    std::string name_;
    // Empty when the variable was not set before; the destructor then unsets it instead of leaving
    // an empty value behind.
    std::optional<std::string> previous_;
};

// A file that cannot be opened gives an empty string, which fails the comparisons with picture
// data.
std::string fileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // With an error code a missing folder gives an empty list instead of an exception. The order
    // of the entries is not defined, so tests rely on their number.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    return files;
}

TEST(SupportMailTest, theSubjectNamesTheVersionAndTheBodyAsksForTheFault) {
    // The version in the link is the argument, 1.0.3 here, and not the application's own 1.0.0
    // checked below.
    EXPECT_EQ(SocialManager::mailLink("help@example.invalid", "1.0.3"),
              "mailto:help@example.invalid?subject="
              "%E3%83%B4%E3%82%A9%E3%83%AA%E3%83%9E%E3%83%BC%E3%82%AF%E3%81%A4%E3%81%84%E3%81%A6%20"
              "1.0.3 [Android]&body="
              "%E4%B8%8D%E5%85%B7%E5%90%88%E5%86%85%E5%AE%B9%E3%82%92%E3%81%94%E8%A8%98%E5%85%A5%E3%81%8F%E3%81%A0%E3%81%95%E3%81%84");
    EXPECT_EQ(SocialManager::applicationVersion(), "1.0.0");
}

TEST(ShareTextTest, eachModeAddsItsStores) {
    struct Case {
        int mode;
        const char* text;
    };
    // Mode 1 adds the Android store, mode 2 the iOS store and mode 3 both. 0 and 4, on either side
    // of that range, leave the text as it is.
    for (const Case c : {Case{1, "T\t [Android]A"}, Case{2, "T\t  [iOS]I"}, Case{3, "T\t  [Android]A\t  [iOS]I"},
                         Case{0, "T"}, Case{4, "T"}}) {
        EXPECT_EQ(SocialManager::shareText(c.mode, "T", "A", "I"), c.text) << c.mode;
    }
}

class SocialTest : public MenuSceneTest {
protected:
    void SetUp() override {
        // The base comes first because the engine is used right after it. The handlers are set
        // before launch, so no link or share can get past them.
        MenuSceneTest::SetUp();
        engine::installHeadlessDrawing(engine());
        engine::OpenUrl::setLauncher([this](const std::string& url) {
            opened.push_back(url);
            // Read while the link is being opened, which lets a test tell whether the review was
            // stored before or after.
            reviewWhenOpened = engine().prefs().getInt(SaveKeys::Review);
            return true;
        });
        engine::ShareSheet::setHandler([this](const std::string& text, const std::string& picture) {
            // The bytes are read during the call, as a later share may write over or delete the
            // same file.
            shared.push_back({text, picture, fileBytes(picture)});
            return true;
        });
        launch();
        ASSERT_NE(social(), nullptr);
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture and are set for the whole program, so they
        // must be gone before it is destroyed.
        engine::OpenUrl::setLauncher({});
        engine::ShareSheet::setHandler({});
        MenuSceneTest::TearDown();
    }
    SocialManager* social() { return SocialManager::Instance(); }
    fs::path screenshot() const { return data_.path() / SocialManager::screenshotFile; }
    std::string expectedText(const std::string& text) {
        // Mode 3, so an expected text ends with both store links.
        return SocialManager::shareText(3, text, social()->strStoreURL_Android, social()->strStoreURL_iOS);
    }

    struct Shared {
        std::string text;
        std::string picture;
        std::string bytes;
    };
    std::vector<std::string> opened;
    // -1 means that no link has been opened yet.
    int reviewWhenOpened = -1;
    std::vector<Shared> shared;
    TempFolder data_;
    // Has to stay below data_, whose path it reads when it is built. Members are destroyed in
    // reverse, so the variable is restored before the folder is deleted.
    ScopedEnv dataDir_{"NIGHTCELL_DATA_DIR", data_.path().string()};
};

TEST_F(SocialTest, theLinkButtonsOpenTheirPagesAndTheReviewIsStoredFirst) {
    SocialManager& s = *social();
    struct Case {
        const char* method;
        std::string url;
    };
    const Case cases[] = {
        {"call_ReviewURL", s.strStoreURL_Android},
        {"call_DevURL", s.strDevURL_Android},
        {"call_tokuteisyouURL", s.strLegalNoticeURL},
        {"call_kiyakuURL", s.strTermsURL},
        {"call_PravacyPolicy", s.strPrivacyURL},
        {"call_Mail", SocialManager::mailLink(s.strSupportMail, SocialManager::applicationVersion())},
    };
    for (const Case& c : cases) {
        opened.clear();
        // Methods are called by name, so these strings must match the manager's spelling,
        // call_PravacyPolicy included.
        engine::send(engine().findWithTag("SocialManager"), c.method, engine::Args{""});
        EXPECT_EQ(opened, std::vector<std::string>{c.url}) << c.method;
    }
    opened.clear();
    // The loop above has already called the review link, so the value is put back to 0 to make the
    // next write visible.
    engine().prefs().setInt(SaveKeys::Review, 0);
    s.call_ReviewURL();
    EXPECT_EQ(reviewWhenOpened, 1) << "stored before the store opens";

    // Only web and mail links leave the game.
    s.strDevURL_Android = "file:///etc/passwd";
    opened.clear();
    s.call_DevURL();
    EXPECT_TRUE(opened.empty());
}

TEST_F(SocialTest, aScreenshotShareSendsANewPictureWithTheTextAndBothStores) {
    // An old file under the same name would be shared by a manager that did not wait for the new
    // capture.
    std::ofstream(screenshot()) << "an old picture";
    social()->call_SNS_SS_Default();
    // The first call clears bCanShare until its share is done, so this one has no effect.
    social()->call_SNS_SS_Default();
    EXPECT_FALSE(social()->bCanShare);
    driver().stepFrames(3);
    ASSERT_EQ(shared.size(), 1u) << "two taps in one frame share once";
    EXPECT_EQ(shared[0].text, expectedText(social()->listShareText[0]));
    EXPECT_EQ(shared[0].picture, screenshot().string());
    // A PNG file starts with one byte that is not text, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(shared[0].bytes.substr(1, 3), "PNG") << "the new capture, not the old file";
    EXPECT_TRUE(social()->bCanShare);
    EXPECT_FALSE(fs::exists(data_.path() / "new-PicSNSimg.png"));
}

TEST_F(SocialTest, aPackagedPictureIsCopiedBesideTheSaveDataAndShared) {
    social()->call_SNS(0, " #extra");
    driver().stepFrames(3);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].text, expectedText(social()->listShareText[0] + " #extra"));
    EXPECT_EQ(shared[0].picture, (data_.path() / "PicSNSimg.png").string());
    // The copy has to equal the packaged file byte for byte.
    EXPECT_EQ(shared[0].bytes,
              fileBytes(fs::path(NIGHTCELL_SOURCE_ASSETS) / "StreamingAssets" / social()->strPicFolder / "share.png"));
}

TEST_F(SocialTest, sharesThatCannotHappenLeaveSharingAvailable) {
    SocialManager& s = *social();
    // The list has one text, so 0 is the only valid index: -1 lies below it, 1 just past the end
    // and 5 further out.
    for (int index : {-1, 1, 5}) {
        s.call_SNS(index, "");
        s.call_SNS_SS(index, "");
        // A refused share must leave bCanShare set, or later shares would be blocked.
        EXPECT_TRUE(s.bCanShare) << index;
    }
    // The default lists name the bare picture folder, which cannot be read.
    s.listShareText = {""};
    s.listSharePic = {""};
    s.call_SNS_Default();
    EXPECT_TRUE(s.bCanShare);
    s.listSharePic = {"../../../../etc/hostname"};
    s.call_SNS(0, "");
    EXPECT_TRUE(s.bCanShare);
    // Frames are run before the check so that a share put off to a later frame would still be
    // noticed.
    driver().stepFrames(3);
    EXPECT_TRUE(shared.empty());
}

TEST_F(SocialTest, aScreenshotThatFailsOrNeverFillsSharesNothingAndGivesUpAfterTenSeconds) {
    std::ofstream(screenshot()) << "an old picture";
    // Without a hook the capture fails at once, so sharing is available again without any time
    // passing.
    engine().screenshotHook = nullptr;
    social()->call_SNS_SS_Default();
    EXPECT_TRUE(social()->bCanShare);
    EXPECT_FALSE(fs::exists(screenshot())) << "the old picture is never shared";

    // Reports success but leaves an empty file, so the manager keeps waiting for a picture that
    // never fills.
    engine().screenshotHook = [](const std::string& file, std::string&) {
        std::ofstream{file};
        return true;
    };
    social()->call_SNS_SS_Default();
    // Still waiting at 9.9 s and given up at 10.1 s, which puts the limit at ten seconds.
    driver().advance(9.9);
    EXPECT_FALSE(social()->bCanShare);
    driver().advance(0.2);
    EXPECT_TRUE(social()->bCanShare);
    EXPECT_TRUE(shared.empty());
}

// The desktop's own share: the picture goes to the pictures folder, the text
// to the clipboard, and a notice says so.
class DesktopShareTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // Takes away the recording handler set by the base, so that shares go through the
        // desktop's own way.
        engine::ShareSheet::setHandler({});
    }
    TempFolder pictures_;
    // Needs pictures_ above it, for the same reason as dataDir_ in the base.
    ScopedEnv picturesDir_{"XDG_PICTURES_DIR", pictures_.path().string()};
};

TEST_F(DesktopShareTest, sharingFromTheTitleMenuSavesThePictureAndCopiesTheText) {
    driver().advance(8);
    ASSERT_EQ(driver().tap("MenuBtn"), "");
    ASSERT_TRUE(shown("GoMenuPopUp"));
    ASSERT_EQ(driver().tap("ShareBtn"), "");
    driver().stepFrames(3);
    const fs::path folder = pictures_.path() / "nightcell";
    const std::vector<fs::path> saved = filesIn(folder);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    // The saved picture must be the capture itself, not a second rendering of the screen.
    EXPECT_EQ(fileBytes(saved[0]), fileBytes(screenshot()));
    EXPECT_EQ(engine::Clipboard::text(), expectedText(social()->listShareText[0]));
    ASSERT_TRUE(exists("ShareNotice"));
    driver().advance(engine::ShareSheet::noticeSeconds + 0.1);
    EXPECT_FALSE(exists("ShareNotice"));

    social()->call_SNS_SS_Default();
    driver().stepFrames(3);
    EXPECT_EQ(filesIn(folder).size(), 2u) << "a second share keeps the first picture";

    ASSERT_EQ(driver().tap("MenuCloseBtn"), "");
    EXPECT_FALSE(shown("GoMenuPopUp"));
    EXPECT_TRUE(shown("GoBtn"));
}

TEST(TitleMenuPlayTest, thePlayScriptSharesFromTheTitleIntoThePicturesFolder) {
    TempFolder home;
    const fs::path script = home.path() / "share.play";
    // Each wait has its own limit in seconds, and each button is awaited before it is tapped.
    std::ofstream(script) << "until scene Title within 3\n"
                             "until active MenuBtn within 8\n"
                             "tap MenuBtn\n"
                             "until active ShareBtn within 1\n"
                             "tap ShareBtn\n"
                             "until exists ShareNotice within 2\n";
    const testing_support::ProgramRun run = testing_support::runProgram(
        "XDG_PICTURES_DIR='" + home.path().string() + "/pics' NIGHTCELL_DATA_DIR='" + home.path().string() +
        "/data' " + NIGHTCELL_BINARY + " --headless --prefs '" + home.path().string() + "/prefs.json' --play '" +
        script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(filesIn(home.path() / "pics" / "nightcell").size(), 1u);
}

}  // namespace
