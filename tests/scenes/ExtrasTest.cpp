/*
 * Plays the gallery's extras, the character profiles and the epilogue, and checks which view,
 * music and talk appear and how play returns to the gallery. ExtrasTest enters an extra either
 * through the gallery's buttons or by setting the app's flags and loading the game scene, and in
 * both cases preferences are written before scenes load. StoredProgressTest reopens the preference
 * file to see what has reached the disk. The table tests play no scene: they read the talk files
 * and check how each talk ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/MyCSV.h"
#include "engine/platform/Prefs.h"
#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "menus/GalleryManager.h"
#include "scenes/extras/Gojitu.h"
#include "tests/scenes/ChapterPlayTest.h"

namespace {

class ExtrasTest : public ChapterPlayTest {
protected:
    // The endings string decides what can be played: "0010000000" lets the first test use btn4 of
    // Chara1, "0000000001" lets the epilogue test use btn4 of Chara4.
    void openGallery(const char* endings) {
        prefs().setInt("FirstKidou", 1);
        prefs().setString("ClearEndingNum", endings);
        launch();
        goTo("Gallery");
    }

    // Taps the gallery's button and follows the fade into the game scene.
    void playFromGallery(const std::string& button) {
        tap(button);
        // A failed ASSERT leaves only this helper, and the test that called it carries on with its
        // own checks.
        ASSERT_TRUE(leftFor("Game", 4.5));
        enterGame();
    }

    // The story script is added when the game scene starts and starts a frame later.
    void enterGame() {
        ASSERT_TRUE(waitForScene("Game", 1.0));
        driver().stepFrame();
    }

    // Profile 0 means no profile: playInGame(true) plays the epilogue, playInGame(false, 3) plays
    // profile 3.
    void playInGame(bool epilogue, int profile = 0) {
        prefs().setInt("FirstKidou", 1);
        ASSERT_TRUE(engine().loadSceneNow("Init"));
        driver().stepFrame();
        // The flags are set after Init has run a frame and before the move to Load, so they are in
        // place when the game scene starts.
        app().bGojituMode = epilogue;
        app().bProfileMode = profile != 0;
        app().iProfileNum = profile;
        app().sNextScene = "Game";
        app().setMoveScene("Load");
        enterGame();
    }

    void slideToPage(int page) {
        // Counting starts at page 1, so page 4 takes three taps and page 1 none. Each tap is
        // followed by 0.55 s so that one slide is over before the next begins.
        for (int k = 1; k < page; ++k) {
            ASSERT_EQ(driver().tap("footerBtnB"), "");
            driver().advance(0.55);
        }
    }

    void expectGalleryAtItsFirstPage() {
        ASSERT_TRUE(waitForScene("Gallery", 1.0));
        const auto* gallery = sceneManager()->getComponent<GalleryManager>();
        // The number and the page position are checked separately: a return that kept page 4 after
        // the epilogue would show in either.
        EXPECT_EQ(gallery->iGalleryCharaNum, 1);
        EXPECT_FLOAT_EQ(engine().find("goPages")->localPosition().x, 0.0f);
    }

    // Null until the picture has been made. It is looked up again at each call, so tests can use
    // null to mean "not there yet".
    engine::GameObject* sisters() { return engine().find("chara4-3(Clone)"); }
};

TEST_F(ExtrasTest, AProfileFromTheGalleryPlaysItsTalkAndComesBack) {
    openGallery("0010000000");
    playFromGallery("Chara1/content/btn4");

    EXPECT_FALSE(audio().isPlaySound("bgm_gallery")) << "the gallery's music stops when the profile starts";
    EXPECT_TRUE(shown("Bg21(Clone)"));
    EXPECT_FALSE(shown("StageStartObj"));
    // Silent at 1.9 and playing at 2.1, so the music's start is pinned to about two seconds.
    at(1.9);
    EXPECT_FALSE(audio().isPlaySound("bgm_chara1"));
    at(2.1);
    EXPECT_TRUE(audio().isPlaySound("bgm_chara1"));

    readTalk(1);
    EXPECT_FALSE(app().bProfileMode) << "cleared before the fade";
    EXPECT_TRUE(shown("FadePanel"));
    // A profile goes back by itself when its talk ends, so no button has been pressed, unlike the
    // epilogue's return.
    EXPECT_FALSE(audio().isPlaySound("button"));
    EXPECT_FALSE(waitForTalk(2, 3.0)) << "one talk only";
    ASSERT_TRUE(leftFor("Gallery", 2.0));
    expectGalleryAtItsFirstPage();
}

struct ProfileCase {
    int profile;
    const char* music;
    const char* view;
};

class ProfileTest : public ExtrasTest, public testing::WithParamInterface<ProfileCase> {};

TEST_P(ProfileTest, EachProfileHasItsViewAndMusic) {
    // Enters the game scene directly, so no endings have to be stored first.
    playInGame(false, GetParam().profile);
    EXPECT_TRUE(shown(GetParam().view));
    at(2.1);
    EXPECT_TRUE(audio().isPlaySound(GetParam().music));
    EXPECT_TRUE(waitForTalk(1, 1.0));
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileTest,
                         testing::Values(ProfileCase{1, "bgm_chara1", "Bg21(Clone)"},
                                         ProfileCase{2, "bgm_chara2", "Bg23(Clone)"},
                                         ProfileCase{3, "bgm_chara3", "Bg16(Clone)"},
                                         ProfileCase{4, "bgm_gojitu", "Bg24(Clone)"}));

TEST_F(ExtrasTest, CattleyasCellIsShownWithoutTheWayOut) {
    playInGame(false, 3);
    // The view has to be there first, since a child of a missing view would count as not shown
    // too.
    ASSERT_TRUE(shown("Bg16(Clone)"));
    EXPECT_FALSE(shown("Bg16(Clone)/toBg11"));
}

TEST_F(ExtrasTest, TheEpilogueFromTheGalleryToItsLogoAndBack) {
    openGallery("0000000001");
    slideToPage(4);
    playFromGallery("Chara4/content/btn4");

    EXPECT_TRUE(app().bGojituMode);
    EXPECT_TRUE(shown("Bg24(Clone)"));
    at(2.1);
    EXPECT_TRUE(audio().isPlaySound("bgm_true"));
    readTalk(1);
    ASSERT_TRUE(waitForTalk(2, 3.0)) << "talk 1 fades into talk 2";
    EXPECT_FALSE(audio().isPlaySound("bgm_true"));
    EXPECT_TRUE(audio().isPlaySound("bgm_gojitu"));

    readUpToLine(2, 4);
    EXPECT_EQ(sisters(), nullptr);
    tap("TalkWindow/Tap");
    ASSERT_NE(sisters(), nullptr) << "line 5 brings the sisters' picture";
    // An enabled tween means the picture is fading in; after a skip the same tween is off.
    EXPECT_TRUE(sisters()->getComponent<engine::TweenAlpha>()->enabled());
    readTalk(2);

    ASSERT_TRUE(exists("Ending(Clone)"));
    EXPECT_FALSE(shown("Ending(Clone)/Bg")) << "the picture stays in view behind the panel";
    EXPECT_NE(sisters(), nullptr);
    // 2.9 s without the logo and 3.1 s with it put its start at about three seconds after the
    // talk.
    driver().advance(2.9);
    EXPECT_FALSE(shown("Ending(Clone)/EndingLog"));
    driver().advance(0.2);
    ASSERT_TRUE(shown("Ending(Clone)/EndingLog"));
    EXPECT_EQ(engine().find("Ending(Clone)/EndingLog")->getComponent<engine::Sprite>()->spriteName, "end_logo11");
    // The record is not written with the logo: it is still missing at 3.1 s and present at 4.1 s,
    // when the button shows.
    EXPECT_FALSE(prefs().hasKey("gojitudan"));
    driver().advance(1.0);
    ASSERT_TRUE(shown("Ending(Clone)/titlebtn"));
    EXPECT_EQ(engine().find("Ending(Clone)/titlebtn")->getComponent<engine::Sprite>()->spriteName, "button_back");
    EXPECT_EQ(driver().prefText("gojitudan"), "1");
    EXPECT_FALSE(waitForTalk(3, 2.0)) << "no talk follows under the logo";

    tap("Ending(Clone)/titlebtn");
    EXPECT_FALSE(app().bGojituMode) << "cleared at the tap";
    EXPECT_TRUE(audio().isPlaySound("button"));
    ASSERT_TRUE(leftFor("Gallery", 4.5));
    expectGalleryAtItsFirstPage();
    // Looked up with inactive objects included, because an open profile's lock is expected to be
    // inactive.
    EXPECT_FALSE(engine().findIncludingInactive("Chara4/content/btn3/Lock")->activeSelf())
        << "Sharifa's profile opens after the epilogue";
}

TEST_F(ExtrasTest, AnEpilogueEndedBeforeLineFiveStillShowsTheSistersOnce) {
    playInGame(true);
    readTalk(1);
    readUpToLine(2, 2);
    // What the skip button does.
    stage()->ctrlSkip(stage()->endRowOf(2, 2));
    ASSERT_NE(sisters(), nullptr);
    EXPECT_FALSE(sisters()->getComponent<engine::TweenAlpha>()->enabled()) << "shown at once";
    driver().advance(5.0);
    int copies = 0;
    // Counts the children by name, as a lookup by name gives one object and would hide a second
    // copy.
    for (engine::GameObject* child : engine().find("BottomObj")->children()) copies += child->name() == "chara4-3(Clone)";
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(shown("Ending(Clone)/titlebtn"));
}

// The epilogue's record and the title's notice survive a kill right after they are written.
class StoredProgressTest : public MenuSceneTest {
protected:
    // The name comes from a static function because the base class is built before this object's
    // own members.
    StoredProgressTest() : MenuSceneTest(file()) {}
    ~StoredProgressTest() override { std::filesystem::remove(file()); }

    // The running test's name is part of the file name, so the two tests never read each other's
    // progress.
    static std::string file() {
        return testing::TempDir() + "nightcell-extras-" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + ".json";
    }
    // What a fresh start would read from disk now.
    std::string onDisk(const std::string& key) { return engine::Prefs(file()).getString(key); }
    int intOnDisk(const std::string& key) { return engine::Prefs(file()).getInt(key); }
};

TEST_F(StoredProgressTest, TheEpilogueRecordIsOnDiskWhenTheBackButtonShows) {
    prefs().setInt("FirstKidou", 1);
    ASSERT_TRUE(engine().loadSceneNow("Init"));
    driver().stepFrame();
    app().bGojituMode = true;
    goTo("Game");
    driver().stepFrame();
    auto* epilogue = sceneManager()->getComponent<scenes::Gojitu>();
    ASSERT_NE(epilogue, nullptr);
    // Starts the logo routine directly, so neither talk has to be read.
    epilogue->startRoutine(epilogue->showLogoTitle());
    ASSERT_TRUE(driver().advanceUntil([&] { return prefs().hasKey("gojitudan"); }, 5.0));
    // The key is first seen in the running game's preferences; after one more frame the file
    // itself is read.
    driver().stepFrame();
    EXPECT_EQ(onDisk("gojitudan"), "1");
}

TEST_F(StoredProgressTest, TheEpilogueNoticeIsMarkedShownOnDisk) {
    prefs().setInt("FirstKidou", 1);
    // 1 is the notice still to be shown, 2 the notice already shown.
    prefs().setInt("gojitudanPanel", 1);
    launch();
    driver().stepFrame();
    EXPECT_EQ(intOnDisk("gojitudanPanel"), 2);
}

}  // namespace

namespace {

struct TableRule {
    const char* table;
    int talk;
    std::size_t leastLines;
    bool fadesOn;
};

class ExtraTalkTableTest : public testing::TestWithParam<TableRule> {};

// A fade on a closing talk would start another talk under the logo or the
// return to the gallery; the epilogue's first talk leads into its second by one.
TEST_P(ExtraTalkTableTest, ClosingTalksEndWithoutAFade) {
    // The same column as TalkTableCheck's fadeColumn, so a change in the table's layout has to
    // reach both.
    constexpr std::size_t fadeColumn = 11;
    const TableRule& rule = GetParam();
    engine::Engine engine(engine::EngineOptions{NIGHTCELL_SOURCE_ASSETS, {}, 1});
    const auto text = engine.resources().loadText(std::string("CSV/") + rule.table);
    ASSERT_NE(text, nullptr) << rule.table;
    const auto talks = MyLib::MyCSV::CSVLoadToList(*text);
    ASSERT_TRUE(talks.contains(rule.talk)) << rule.table;
    const MyLib::MyCSV::Grid grid = MyLib::MyCSV::SplitCsvGrid(talks.at(rule.talk));
    EXPECT_GE(grid.rows(), rule.leastLines) << rule.table << " talk " << rule.talk;
    EXPECT_EQ(!grid.cell(grid.rows() - 1, fadeColumn).empty(), rule.fadesOn) << rule.table << " talk " << rule.talk;
    // Talk 1 of Gojitu fades on, so 1 + 2 = 3 must not exist; its talk 2 closes, so 2 + 1 = 3 must
    // not either. A profile may have no talk 2.
    EXPECT_FALSE(talks.contains(rule.fadesOn ? rule.talk + 2 : rule.talk + 1)) << rule.table << " has a talk too many";
}

INSTANTIATE_TEST_SUITE_P(Tables, ExtraTalkTableTest,
                         testing::Values(TableRule{"Gojitu", 1, 1, true}, TableRule{"Gojitu", 2, 6, false},
                                         TableRule{"Profile1", 1, 8, false}, TableRule{"Profile2", 1, 8, false},
                                         TableRule{"Profile3", 1, 8, false}, TableRule{"Profile4", 1, 8, false}));

}  // namespace
