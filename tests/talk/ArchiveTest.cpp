/*
 * Follows an archive piece from its hidden place in a view to the stored record. ctrlGetArchive
 * opens the close-up, a tap on it stores the piece and shows a message, and about four seconds
 * later play resumes or, when the pair is complete, a second message follows. The tests step the
 * driver through those waits and compare the ArchiveItem string, one character per piece, with
 * what the screen shows.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/script/Send.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"

using engine::Args;

class ArchiveTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        prefs().setString("ArchiveItem", "000000");
        // A view that hides a piece, with the piece put out.
        stage().setBottomObj("Bg/Bg04", stage().bgObj);
        stage().bgObj->findChild("kakusiItem")->setActive(true);
    }
    // The player taps the hidden piece, then its close-up.
    void findPiece(const std::string& piece) {
        engine::send(engine().find("SceneManager"), "ctrlGetArchive", Args{piece});
        ASSERT_TRUE(shown("BottomObj/ZmArchiveItem" + piece + "(Clone)"));
        ASSERT_EQ(driver().tap("ZmArchiveItem" + piece + "(Clone)"), "");
    }
};

TEST_F(ArchiveTest, TheSecondPieceOfAPairCompletesIt) {
    engine::send(engine().find("SceneManager"), "ctrlGetArchive", Args{"3"});
    EXPECT_FALSE(shown("FooterBtns"));
    EXPECT_FALSE(shown("kakusiItem"));
    EXPECT_EQ(stage().itemManager->goZmItem.get(), engine().find("ZmArchiveItem3(Clone)"));
    ASSERT_EQ(driver().tap("ZmArchiveItem3(Clone)"), "");
    EXPECT_FALSE(shown("ZmArchiveItem3(Clone)"));
    EXPECT_TRUE(shown("TouchGuard"));
    ASSERT_TRUE(shown("MiddleObj/archive(Clone)"));
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_5");
    // Piece n sets the nth character, so piece 3 turns "000000" into "001000". NatukiED stays 0
    // because its partner, piece 4, is still absent.
    EXPECT_EQ(prefs().getString("ArchiveItem"), "001000");
    EXPECT_TRUE(stage().isGetArchive[3]);
    driver().advance(4.0);
    EXPECT_FALSE(shown("archive(Clone)")) << "the message goes when play resumes";
    EXPECT_TRUE(shown("FooterBtns"));
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_EQ(prefs().getInt("NatukiED"), 0);

    findPiece("4");
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_5");
    EXPECT_EQ(prefs().getString("ArchiveItem"), "001100");
    // Stops just short of the four seconds the first message lasts; the next 0.1 crosses over to
    // the pair message and sets NatukiED. The guard then stays up for another four seconds.
    driver().advance(3.95);
    EXPECT_EQ(prefs().getInt("NatukiED"), 0);
    driver().advance(0.1);
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_8");
    EXPECT_EQ(prefs().getInt("NatukiED"), 1);
    EXPECT_TRUE(shown("TouchGuard"));
    driver().advance(4.0);
    EXPECT_FALSE(shown("archive(Clone)"));
    EXPECT_TRUE(shown("FooterBtns"));
    EXPECT_FALSE(shown("TouchGuard"));
}

TEST_F(ArchiveTest, APieceOfACompletePairShowsThePairMessageAgain) {
    // Pieces 1 and 2 are both stored, so finding piece 1 completes nothing new, yet message_7
    // still follows message_4.
    prefs().setString("ArchiveItem", "110000");
    findPiece("1");
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_4");
    driver().advance(4.0);
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_7");
    EXPECT_EQ(prefs().getInt("SyoukoED"), 1);
}

TEST_F(ArchiveTest, APieceIsKeptEvenWhenTheArchiveStringIsMissing) {
    prefs().deleteKey("ArchiveItem");
    findPiece("6");
    // The absent string is built with all six places before the sixth is set.
    EXPECT_EQ(prefs().getString("ArchiveItem"), "000001");
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "message_6");
}

TEST_F(ArchiveTest, NoPieceNumberNoCloseUpNoRecord) {
    engine::send(engine().find("SceneManager"), "ctrlGetArchive", Args{"7"});
    engine::send(engine().find("SceneManager"), "ctrlGetArchive", Args{});
    EXPECT_TRUE(shown("FooterBtns")) << "nothing to close would leave the footer hidden";
    EXPECT_TRUE(shown("kakusiItem"));

    // Calls the recording step directly, since no close-up opens for piece 7.
    stage().setArchiveItem("7");
    EXPECT_EQ(spriteName("archive(Clone)/moji"), "archive") << "the pop-up's own picture";
    EXPECT_EQ(prefs().getString("ArchiveItem"), "000000");
    EXPECT_FALSE(stage().chkCharaED("7"));
}
