#pragma once

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 2, the cell at night: the locket, the hairpin and the mirror's screw
// make a saw for the bars; the branch button then asks whether every trace is
// hidden before the round (game over if not), and five shakes open the bars.
class Stg2 : public ChapterBase {
    NC_COMPONENT(Stg2, ChapterBase)
public:
    static constexpr int screwTurnsToFree = 5;
    static constexpr int barShakesToBreak = 5;

    Stg2();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void closeBgZoomOpt() override;
    void setBunki();

    stage::Routine scBisKaiten();
    stage::Routine scTetugousiTap();

    bool isScrewTalk1 = false;
    bool isScrewTalk2 = false;
    bool isScrewReady = false;
    bool isBarsTalk = false;
    int screwTurnCount = 0;
    int barsShakeCount = 0;
    bool isScrewPutBack = false;
    bool isBenkiUsed = false;
    bool isBarsEvent = false;
    bool isBunkiShown = false;
    bool item5FollowUpShown = false;
    bool isBarsItem3 = false;
    bool isBarsZoomTalk = false;
    bool isKagamiTalk = false;
    bool isItem4Used = false;
    bool isBarsShaking = false;
    bool isScrewTurning = false;

protected:
    void prepareStart() override;
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;
    bool runItemActionCase(const std::string& itemId) override;
    const Recipe* recipeFor(const std::string& itemId) const override;

private:
    // Taps.
    void tapWater() { tapTalk(39); }
    void tapMeal();
    void tapBars();
    void tapBarsZoom();
    void tapBed() { tapTalk(33); }
    void tapMirror();
    void tapMirrorZoom();
    void tapWindow() { tapTalk(34); }
    void tapToilet();
    void tapBlanket() { tapTalk(36); }
    void tapOwnReflection();
    void tapScrew();

    // Item talks.
    void talkItem8() { showItemTalk(2); }
    void talkItem6() { showItemTalk(5); }
    void talkItem7() { showItemTalk(7); }
    void talkItem9() { showItemTalk(10); }
    void talkItem1() { showItemTalk(15); }
    void talkItem2() { showItemTalk(16); }
    void talkItem3();
    void talkItem5() { showItemTalk(22); }
    void talkItem4() { showItemTalk(24); }

    // Items used in their close-up.
    void useLocket();
    void useMemo();

    // Per-line staging.
    void item7Appears();
    void closeUpShadeLeaves();
    void wireFallsSilent() { stopIfPlaying("wire"); }
    void sawFallsSilent() { stopIfPlaying("buriki"); }

    // Ends of talks.
    void memoHandedOver();
    void item7Gone();
    void hairpinFound();
    void barsThoughtOnce();
    void plateComesOff();
    void offerBranch();
    void margarineThoughtOnce();
    void leaveChapter();
    void caughtByTheRound();

    void showBranchButtonWhileOffered() const;
    static void stopIfPlaying(const char* sound);
};

}  // namespace scenes
