/*
 * Opens the gallery with chosen endings and checks which pages and buttons are unlocked, how the
 * pages slide, how stills open and close, and how the scene is left. Ending marks 1 to 3 belong to
 * page 1, 4 to 6 to page 2, 7 to 9 to page 3, and mark 10 to page 4. Taps go through the driver
 * and can be caught by a blocker or a lock cover, while messages sent to the manager go around
 * both. A slide has to finish before the next tap can count.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/script/Send.h"
#include "engine/ui/Sprite.h"
#include "menus/GalleryManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

const std::string pages = "UI Root/Screen/goPages";
const std::string blocker = "UI Root/GoAllNonActive";
const std::string nextArrow = "UI Root/Footer/footerBtnB";
const std::string backArrow = "UI Root/Footer/footerBtnA";
const std::string backButton = "UI Root/Footer/goBack";

class GalleryTest : public MenuSceneTest {
protected:
    GalleryManager& gallery() { return *sceneManager()->getComponent<GalleryManager>(); }

    void openGallery(const char* endings, const char* epilogueSeen = nullptr) {
        prefs().setInt("FirstKidou", 1);
        // Null means the pref was never stored, which the unlock cases keep apart from a string of
        // zeros.
        if (endings != nullptr) prefs().setString("ClearEndingNum", endings);
        if (epilogueSeen != nullptr) prefs().setString("gojitudan", epilogueSeen);
        launch();
        goTo("Gallery");
    }

    std::string page(int k, const std::string& child = {}) {
        // page(2, "Lock") gives UI Root/Screen/goPages/Chara2/Lock; without a child the result is
        // the page itself.
        return pages + "/Chara" + std::to_string(k) + (child.empty() ? "" : "/" + child);
    }
    // Both halves are needed, so a page that shows its lock and its content together counts as
    // closed.
    bool pageOpen(int k) { return !shown(page(k, "Lock")) && shown(page(k, "content")); }
    // A button is open when it is shown and its lock cover is not.
    bool buttonOpen(int k, int button) {
        const std::string path = "content/btn" + std::to_string(button);
        // The lock of an open button is inactive, so the search has to include inactive objects.
        // The paths must exist, since the result is used without a null check.
        return engine().findIncludingInactive(page(k, path))->activeSelf() &&
               !engine().findIncludingInactive(page(k, path + "/Lock"))->activeSelf();
    }
    bool buttonShown(int k, int button) {
        return engine().findIncludingInactive(page(k, "content/btn" + std::to_string(button)))->activeSelf();
    }
    std::string btn4LockSprite(int k) {
        return engine().findIncludingInactive(page(k, "content/btn4/Lock"))->getComponent<engine::Sprite>()->spriteName;
    }
    // Page 1 stands at 0 and each page further lowers x by 666, so page 4 stands at -1998.
    float pagesX() { return engine().findIncludingInactive(pages)->localPosition().x; }

    void slide(const std::string& arrow) {
        ASSERT_EQ(driver().tap(arrow), "");
        // A little more than the half second a slide takes. With less, the blocker would still be
        // up and would swallow the next tap.
        driver().advance(0.55);
    }
};

// Index 0 stands for page 1. Entries left out of a braced list are false, so {} means none and
// {true} means page 1 alone. The status has only three entries because page 4's status is not
// checked.
struct UnlockCase {
    const char* what;
    const char* endings;  // nullptr: never stored
    const char* epilogueSeen;
    std::array<bool, 4> pageOpen;
    std::array<bool, 4> btn3Open;
    std::array<bool, 4> btn4Open;
    std::array<const char*, 3> status;
};

class GalleryUnlockTest : public GalleryTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(GalleryUnlockTest, PagesAndButtonsOpenWithTheEndingsReached) {
    const UnlockCase& c = GetParam();
    openGallery(c.endings, c.epilogueSeen);
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_EQ(pageOpen(k), c.pageOpen[i]) << c.what << ", page " << k;
        // Buttons are not judged on a closed page, so the button entries for such a page say
        // nothing.
        if (!c.pageOpen[i]) continue;
        EXPECT_EQ(buttonOpen(k, 3), c.btn3Open[i]) << c.what << ", page " << k << " button 3";
        EXPECT_EQ(buttonOpen(k, 4), c.btn4Open[i]) << c.what << ", page " << k << " button 4";
    }
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_TRUE(buttonShown(k, 4)) << c.what << ", page " << k;
        EXPECT_EQ(gallery().sCharaStatus[static_cast<std::size_t>(k)], c.status[i]) << c.what << ", page " << k;
        // Made into a std::string because comparing two const char* would compare addresses and
        // not text.
        const bool third = std::string(c.status[i]) == "AnotherEndComp";
        // Holds in both directions: the rock2 sprite must be there until the page's third ending
        // is reached and must be gone afterwards.
        EXPECT_EQ(btn4LockSprite(k) == "gallery_button4_rock2", !third) << c.what << ", page " << k;
    }
}

// Page 4 opens with ending 10, but its button 3 also needs the epilogue to have been seen. The
// epilogue mark alone opens nothing. "001" counts as ending 3 reached and the rest not. The
// descriptions contain spaces and commas, which test names cannot have, so the index names each
// case.
INSTANTIATE_TEST_SUITE_P(
    Endings, GalleryUnlockTest,
    testing::Values(
        UnlockCase{"none", "0000000000", nullptr, {}, {}, {}, {"", "", ""}},
        UnlockCase{"the first of each", "1001001000", nullptr,
                   {true, true, true, false}, {}, {}, {"first", "first", "first"}},
        UnlockCase{"only ending 2", "0100000000", nullptr, {true, false, false, false}, {}, {}, {"first", "", ""}},
        UnlockCase{"only ending 3", "0010000000", nullptr,
                   {true, false, false, false}, {true}, {true}, {"AnotherEndComp", "", ""}},
        UnlockCase{"every ending, epilogue unseen", "1111111111", nullptr,
                   {true, true, true, true}, {true, true, true, false}, {true, true, true, true},
                   {"AnotherEndComp", "AnotherEndComp", "AnotherEndComp"}},
        UnlockCase{"every ending, epilogue seen", "1111111111", "1",
                   {true, true, true, true}, {true, true, true, true}, {true, true, true, true},
                   {"AnotherEndComp", "AnotherEndComp", "AnotherEndComp"}},
        UnlockCase{"the epilogue seen without ending 10", "0000000000", "1", {}, {}, {}, {"", "", ""}},
        UnlockCase{"a stored string shorter than ten", "001", nullptr,
                   {true, false, false, false}, {true}, {true}, {"AnotherEndComp", "", ""}},
        UnlockCase{"nothing stored", nullptr, nullptr, {}, {}, {}, {"", "", ""}}),
    [](const testing::TestParamInfo<UnlockCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(GalleryTest, TheArrowsSlideOnePageInHalfASecondBehindTheBlocker) {
    openGallery("1111111111");
    EXPECT_TRUE(audio().isPlaySound("bgm_gallery"));
    EXPECT_TRUE(shown(nextArrow));
    EXPECT_FALSE(shown(backArrow));

    ASSERT_EQ(driver().tap(nextArrow), "");
    EXPECT_TRUE(shown(blocker));
    ASSERT_EQ(driver().tap(nextArrow), "");
    driver().advance(0.25);
    // Halfway through, x must be more than 100 away from both ends, 0 and -666. That proves a
    // gradual slide without tying the test to its exact curve.
    EXPECT_LT(pagesX(), -100.0f);
    EXPECT_GT(pagesX(), -566.0f);
    driver().advance(0.3);
    EXPECT_FALSE(shown(blocker));
    EXPECT_FLOAT_EQ(pagesX(), -666.0f);
    EXPECT_EQ(gallery().iGalleryCharaNum, 2) << "the blocker took the second tap";
    EXPECT_TRUE(shown(nextArrow));
    EXPECT_TRUE(shown(backArrow));

    slide(nextArrow);
    slide(nextArrow);
    // Two more slides lead from page 2 to page 4, which is three steps of 666.
    EXPECT_FLOAT_EQ(pagesX(), -1998.0f);
    EXPECT_FALSE(shown(nextArrow));
    EXPECT_TRUE(shown(backArrow));

    slide(backArrow);
    slide(backArrow);
    slide(backArrow);
    EXPECT_FLOAT_EQ(pagesX(), 0.0f);
    EXPECT_EQ(gallery().iGalleryCharaNum, 1);
    EXPECT_TRUE(shown(nextArrow));
    EXPECT_FALSE(shown(backArrow));
}

TEST_F(GalleryTest, AStillHidesTheArrowsAndTheBackButtonUntilClosed) {
    openGallery("1001001001");
    // Endings 1, 4, 7 and 10 open the four pages, but button 3 on page 1 needs ending 3, so its
    // cover is still in place.
    ASSERT_EQ(driver().tap(page(1, "content/btn3")), "");
    EXPECT_FALSE(exists("still1-3(Clone)")) << "the lock cover takes the tap";

    ASSERT_EQ(driver().tap(page(1, "content/btn1")), "");
    ASSERT_TRUE(shown("still1-1(Clone)"));
    EXPECT_FALSE(shown(nextArrow));
    EXPECT_FALSE(shown(backArrow));
    EXPECT_FALSE(shown(backButton));
    ASSERT_EQ(driver().tap("still1-1(Clone)/close"), "");
    EXPECT_FALSE(exists("still1-1(Clone)"));
    EXPECT_TRUE(audio().isPlaySound("cancel"));
    EXPECT_TRUE(shown(backButton));
    EXPECT_TRUE(shown(nextArrow));
    // Closing a still brings back only the arrows that fit the page: page 1 has nothing before it,
    // and page 4, further down, has nothing after it.
    EXPECT_FALSE(shown(backArrow));

    slide(nextArrow);
    slide(nextArrow);
    slide(nextArrow);
    ASSERT_EQ(driver().tap(page(4, "content/btn2")), "");
    ASSERT_TRUE(shown("still4-2(Clone)"));
    ASSERT_EQ(driver().tap("still4-2(Clone)/close"), "");
    EXPECT_FALSE(shown(nextArrow));
    EXPECT_TRUE(shown(backArrow));
}

TEST_F(GalleryTest, SlidingClosesAnOpenStill) {
    openGallery("1000000000");
    engine::send(sceneManager(), "showStill", engine::Args{"still1-2"});
    ASSERT_TRUE(exists("still1-2(Clone)"));
    // The arrows are hidden while a still is open, so the slide can be started here only by a
    // message.
    engine::send(sceneManager(), "setNextChara");
    EXPECT_FALSE(exists("still1-2(Clone)"));
}

TEST_F(GalleryTest, AProfileArgumentOutsideOneToFourDoesNothing) {
    openGallery("1111111111");
    for (const char* profile : {"", "0", "5", "x", "1.0", " 1", "-4"}) {
        engine::send(sceneManager(), "setGoToProfile", engine::Args{profile});
        // Both handlers can be reached by name, so each has to check the argument itself.
        engine::send(sceneManager(), "scGoToProfile", engine::Args{profile});
        EXPECT_FALSE(gallery().bMoveSceneFlg) << '"' << profile << '"';
    }
    engine::send(sceneManager(), "setGoToProfile", engine::Args{});
    EXPECT_FALSE(shown(blocker));
    EXPECT_FALSE(exists("FadeOut(Clone)"));
    // An accepted profile leaves after four seconds, so the wait goes past that to catch a late
    // change of scene.
    at(5.0);
    EXPECT_EQ(engine().sceneName(), "Gallery");
}

TEST_F(GalleryTest, AProfileLeavesForTheGameInProfileModeAfterFourSeconds) {
    // Ending 6 is the third of page 2, which is what opens button 4 there.
    openGallery("0000010000");
    slide(nextArrow);
    ASSERT_EQ(driver().tap(page(2, "content/btn4")), "");
    EXPECT_TRUE(shown(blocker));
    EXPECT_TRUE(exists("FadeOut(Clone)"));
    // A second request for another profile while the first is under way; iProfileNum must stay 2.
    engine::send(sceneManager(), "setGoToProfile", engine::Args{"3"});
    // Still in the gallery at 3.8 and gone within the next 0.5, so the change has to fall around
    // the four-second mark.
    driver().advance(3.8);
    EXPECT_EQ(engine().sceneName(), "Gallery");
    EXPECT_TRUE(audio().isPlaySound("bgm_gallery")) << "the profile stops the music itself";
    ASSERT_TRUE(leftFor("Game", 0.5));
    EXPECT_EQ(app().iProfileNum, 2);
    EXPECT_TRUE(app().bProfileMode);
}

TEST_F(GalleryTest, TheBackButtonLeavesForTheTitleOnce) {
    openGallery("0000000000");
    ASSERT_EQ(driver().tap(backButton), "");
    EXPECT_TRUE(shown(blocker));
    EXPECT_TRUE(shown("UI Root/GoFadeOut"));
    // Sent after the tap has already started the change, so it must not replace the title as the
    // target.
    engine::send(sceneManager(), "startScene", engine::Args{"Gallery"});
    ASSERT_TRUE(leftFor("Title", 2.5));
    ASSERT_TRUE(waitForScene("Title", 1.0));
}

}  // namespace
