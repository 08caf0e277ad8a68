#pragma once

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 3, the way out of the cell: the locket's wax seal, the wire in the
// collar and the flame give a small key; the guard's warning brings the hide
// button, and a dummy of bread under the blanket covers the second hiding.
// The beast's lair in view 5 turns the player back, and fear can end the night.
class Stg3 : public ChapterBase {
    NC_COMPONENT(Stg3, ChapterBase)
public:
    static constexpr int scareOdds = 5;

    Stg3();

    void setObjOpteBg2() override;
    void setObjOpteBg4() override;
    void setYarisugosu() override;

    stage::Routine scYarisugosu1();
    stage::Routine scYarisugosu2();

    bool isItem8Used = false;
    bool isBarsChecked = false;
    bool isHonouUsed = false;
    bool isItem11Got = false;
    bool isLagTalkDone = false;
    bool isMoufuUsed = false;
    bool isHidden = false;
    // The guard's warning (talk 7) has ended: only then can the player hide.
    bool isWarningHeard = false;

protected:
    void prepareStart() override;
    int gameOverTalk() const override { return 38; }
    int scareTalk() const override { return 36; }
    int trapTalk() const override { return 18; }
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;
    bool runItemActionCase(const std::string& itemId) override;
    const Recipe* recipeFor(const std::string& itemId) const override;

private:
    // Taps.
    void tapMeal();
    void tapWater();
    void tapBars();
    void tapBed() { tapTalk(26); }
    void tapMirror();
    void tapWindow() { tapTalk(27); }
    void tapToilet() { tapTalk(28); }
    void tapBlanket();
    void tapScrew() { tapTalk(25); }
    void tapCollar();
    void tapFlame();
    void tapStairs() { tapTalk(17); }
    void tapWall() { tapTalk(20); }
    void tapDoorOfViewSix() { tapTalk(23); }
    void tapWallOfViewSix() { tapTalk(24); }
    void tapCat() { tapTalk(22); }
    void tapCeiling() { tapTalk(21); }

    // Item talks.
    void talkItem8() { showItemTalk(34); }
    void talkItem10() { showItemTalk(33); }
    void talkItem11() { showItemTalk(35); }
    void talkItem12();
    void talkItem14();
    void talkItem13();

    // Items used in their close-up.
    void useLocket();

    // Per-line staging.
    void dummyUnderTheBlanket();
    void keyPassedOn();

    // Ends of talks.
    void wireFound();
    void barsLoosened();
    void keyMade();
    void warningHeard();
    void dummyThoughtOn();
    void dummyInPlace();
    void leaveChapter();

    void bindHideButton(bool shown) const;
};

}  // namespace scenes
