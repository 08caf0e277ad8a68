#pragma once

#include <string>

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 6, the night the guard takes the beast upstairs: the wet wick opens
// the smoky passage, the cell key from the lair opens each cell in turn and
// goes back on its nail, and the saw from the tank cuts the cable that holds
// the iron door. No scares and no rest tonight.
class Stg6 : public ChapterBase {
    NC_COMPONENT(Stg6, ChapterBase)
public:
    Stg6();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void setObjOpteBg3() override;
    void setObjOpteBg5() override;
    void setObjOpteBg7() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setObjOpteBg11() override;
    void setObjOpteBg13() override;
    void ctrlGetItem(const stage::Args& args) override;

    // The guard leaves view 3 by his door; the cord in the groove is cut.
    stage::Routine scKansyuOutSide();
    stage::Routine scCodeSetudan();

    bool guardSeen = false;
    bool keyFollowUpShown = false;
    bool keyUsed = false;
    bool item4FollowUpShown = false;
    bool grooveOpened = false;
    bool isItem4Used = false;
    bool doorTalkDone = false;

protected:
    void prepareStart() override;
    int firstTalk() const override { return 29; }
    int gameOverTalk() const override { return 59; }
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;
    const Recipe* recipeFor(const std::string& itemId) const override;

private:
    // The flags of the chapter, by what they record.
    bool& openedCell14() { return stageFlg[1]; }
    bool& openedCell15() { return stageFlg[2]; }
    bool& openedCell16() { return stageFlg[3]; }
    bool& lid1Open() { return stageFlg[11]; }
    bool& lid2Open() { return stageFlg[12]; }

    bool keySelected() const { return selected(15); }
    void showKeyOnItsNail() const;
    void keepTheMainTheme();

    // Taps.
    void tapWater();
    void tapBars() { tapTalk(26); }
    void tapBed() { tapTalk(23); }
    void tapMirror();
    void tapWindow() { tapTalk(24); }
    void tapToilet();
    void tapBlanket() { tapTalk(16); }
    void tapScrew() { tapTalk(22); }
    void tapCell14();
    void tapCell15();
    void tapCell16();
    void tapFlame() { tapTalk(27); }
    void tapWall() { tapTalk(17); }
    void tapIronDoor();
    void tapClawMarks() { tapTalk(21); }
    void tapCat() { tapTalk(19); }
    void tapCeiling() { tapTalk(18); }
    void tapBarrel() { tapTalk(58); }
    void tapNest() { tapTalk(6); }
    void tapCorridorEnd() { tapTalk(7); }
    void tapChandelier() { tapTalk(8); }
    void tapStone() { tapTalk(9); }
    void tapDoor12() { tapTalk(10); }
    void tapIncinerator() { tapTalk(11); }
    void tapTank() { tapTalk(12); }
    void tapDrain() { tapTalk(13); }
    void tapLid1() { toggleLid(1, lid1Open()); }
    void tapLid2() { toggleLid(2, lid2Open()); }
    void tapLid3() { tapTalk(28); }
    void tapGroove();
    void tapKeyRack();
    void tapToCell14();
    void tapToCell15();
    void tapToCell16();
    void tapShelf() { tapTalk(1); }
    void tapCauldron() { tapTalk(2); }
    void tapPipes() { tapTalk(3); }

    // Ends of talks.
    void passageOpenHere();
    void guardLeaves();
    void exitsOpen();
    void keyTaken();
    void keyFollowUp();
    void leaveCell14() { leaveCellFor("9"); }
    void leaveCell15() { leaveCellFor("10"); }
    void leaveCell16() { leaveCellFor("11"); }
    void leaveCellFor(const char* corridorView);
    void sawFollowUp();
    void cutTheCord();
    void wickBurnt() { removeItem("item17"); }
    void leaveChapter();

    // Per-line staging: the fence of the cell swings open and shut.
    void cellOpens() { showViewChild("saku", false); }
    void cellShuts() { showViewChild("saku", true); }

    // Item talks.
    void talkItem4() { showItemTalk(51); }
    void talkItem14() { showItemTalk(31); }
    void talkItem15() { showItemTalk(39); }
    void talkItem16() { showItemTalk(30); }
    void talkItem17() { showItemTalk(34); }
};

}  // namespace scenes
