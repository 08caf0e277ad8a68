#pragma once

#include <string>
#include <vector>

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 5, three interviews: at each of the cells 14, 15 and 16 the opening
// talk leads to a panel of three questions, heard in any order, the panel
// coming back with the answers not yet heard. The next corridor view of 9, 10
// and 11 records the finished interview by its own number; with all three
// recorded, her own cell closes the chapter.
class Stg5 : public ChapterBase {
    NC_COMPONENT(Stg5, ChapterBase)
public:
    Stg5();

    void setObjOpteBg1() override;
    void setObjOpteBg2() override;
    void setObjOpteBg7() override;
    void setObjOpteBg8() override;
    void setObjOpteBg9() override;
    void setObjOpteBg10() override;
    void setObjOpteBg11() override;
    void setObjOpteBg13() override;
    void setAnswerBtn() override;

    bool question1Done = false;
    bool question2Done = false;
    bool question3Done = false;

protected:
    void prepareStart() override;
    int firstTalk() const override { return 26; }
    int gameOverTalk() const override { return 41; }
    int scareTalk() const override { return 39; }
    int trapTalk() const override { return 11; }
    bool takesAnswer(int talk) const override;
    std::vector<std::string> answersFadedFor(int talk) const override;
    double answerSeconds() const override { return 1.5; }
    bool runEndCase(const std::string& talk) override;
    bool runTapCase(const std::string& hotspot) override;

private:
    // The flags of the chapter, by what they record.
    bool& interviewStarted(int cell) { return stageFlg[static_cast<std::size_t>(cell)]; }
    bool& answerHeard(int answer) { return stageFlg[static_cast<std::size_t>(6 + answer)]; }
    bool& interviewWaitsToBeRecorded() { return stageFlg[10]; }
    bool& lid1Open() { return stageFlg[11]; }
    bool& lid2Open() { return stageFlg[12]; }

    bool endInterviewTalk(int talk);
    void recordInterview(bool& done);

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
    void tapLid3() { tapTalk(49); }
    void tapMirror();
    void tapCell14() { tapCell(1); }
    void tapCell15() { tapCell(2); }
    void tapCell16() { tapCell(3); }
    void tapCell(int cell);
    void tapLid1() { toggleLid(1, lid1Open()); }
    void tapLid2() { toggleLid(2, lid2Open()); }
    void toCell14() { fadeMoveView({"14"}); }
    void toCell15() { fadeMoveView({"15"}); }
    void toCell16() { fadeMoveView({"16"}); }

    void leaveChapter();
};

}  // namespace scenes
