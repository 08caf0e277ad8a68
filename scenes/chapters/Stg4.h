#pragma once

#include <optional>
#include <utility>

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 4, three cells: the corridor ring opens one cell at a time (14, then
// 15, then 16); each first meeting is followed by a short talk on the next
// visit of the corridor, the hint of view 4 sends the player home, and view 2
// closes the chapter. The incinerator's lids open and shut on their own.
class Stg4 : public ChapterBase {
    NC_COMPONENT(Stg4, ChapterBase)
public:
    Stg4();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void setObjOpteBg4() override;
    void setObjOpteBg7() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setObjOpteBg11() override;
    void setObjOpteBg13() override;
    void setFooterBtnParamOpt() override;

    bool route16Opened = false;
    bool exitHintShown = false;

protected:
    void prepareStart() override;
    int firstTalk() const override { return 26; }
    int gameOverTalk() const override { return 41; }
    int scareTalk() const override { return 39; }
    int trapTalk() const override { return 11; }
    bool runEndCase(const std::string& talk) override;
    bool runTapCase(const std::string& hotspot) override;

private:
    // The flags of the chapter, by what they record.
    bool& metYuko() { return stageFlg[1]; }
    bool& metNatsumi() { return stageFlg[2]; }
    bool& metCattleya() { return stageFlg[3]; }
    bool& view9TalkShown() { return stageFlg[4]; }
    bool& view10TalkShown() { return stageFlg[5]; }
    bool& view11TalkShown() { return stageFlg[6]; }
    bool& lid1Open() { return stageFlg[11]; }
    bool& lid2Open() { return stageFlg[12]; }

    void delayTalk(int talk);
    // Where the previous and next footer buttons lead from the current view.
    std::optional<std::pair<const char*, const char*>> footerTargets();

    // Taps.
    void tapBarrel() { tapTalk(1); }
    void tapNest() { tapTalk(2); }
    void tapCorridorEnd() { tapTalk(3); }
    void tapChandelier() { tapTalk(4); }
    void tapStone() { tapTalk(5); }
    void tapDoor12() { tapTalk(6); }
    void tapIncinerator() { tapTalk(7); }
    void tapTank() { tapTalk(8); }
    void tapDrain() { tapTalk(9); }
    void tapGroove() { tapTalk(10); }
    void tapBlanket() { tapTalk(12); }
    void tapWall() { tapTalk(13); }
    void tapCeiling() { tapTalk(14); }
    void tapCat() { tapTalk(15); }
    void tapDoor6() { tapTalk(16); }
    void tapStairs() { tapTalk(17); }
    void tapScrew() { tapTalk(18); }
    void tapBed() { tapTalk(19); }
    void tapWindow() { tapTalk(20); }
    void tapToilet() { tapTalk(21); }
    void tapBars() { tapTalk(22); }
    void tapMeal() { tapTalk(23); }
    void tapWater() { tapTalk(24); }
    void tapFlame() { tapTalk(25); }
    void tapLid3() { tapTalk(43); }
    void tapMirror();
    void tapCell14();
    void tapCell15();
    void tapCell16();
    void tapLid1();
    void tapLid2();
    void toCell14() { fadeMoveView({"14"}); }
    void toCell15() { fadeMoveView({"15"}); }
    void toCell16() { fadeMoveView({"16"}); }

    void leaveChapter();
};

}  // namespace scenes
