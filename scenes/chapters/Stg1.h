#pragma once

#include "scenes/chapters/ChapterBase.h"

namespace scenes {

// Chapter 1, the cell: six hotspots, four pickups and one combine; the bars
// start the chain guard, meal, blood, and the end of talk 7 clears it.
class Stg1 : public ChapterBase {
    NC_COMPONENT(Stg1, ChapterBase)
public:
    Stg1();

    stage::Routine scKansyuChange();
    stage::Routine scGohanWaterPut();
    stage::Routine scBloodEffect();

    void setObjOpteBg1() override;

protected:
    bool runEndCase(const std::string& talk) override;
    bool runNextLineCase(const std::string& key) override;
    bool runTapCase(const std::string& hotspot) override;
    bool runItemTalkCase(const std::string& itemId) override;
    const Recipe* recipeFor(const std::string& itemId) const override;

private:
    void guardArrives();
    void mealServed();
    void bloodShows();
    void bloodClears();
    void leaveChapter();
    void guardLeaves();
    void showEffectChild(const std::string& name);

    void tapBars() { tapTalk(2); }
    void tapBed() { tapTalk(8); }
    void tapMirror() { tapTalk(9); }
    void tapWindow() { tapTalk(10); }
    void tapToilet() { tapTalk(11); }
    void tapBlanket() { tapTalk(12); }

    void talkItem1() { showItemTalk(20); }
    void talkItem2() { showItemTalk(21); }
    void talkItem3();
    void talkItem10() { showItemTalk(22); }
    void talkItem12() { showItemTalk(23); }
};

}  // namespace scenes
